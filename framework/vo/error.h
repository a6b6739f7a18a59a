#pragma once

#include "framework/vo/real.h"

namespace kelvane {

/// A failure that the server sends in place of a result.
struct VO_Error {
    static constexpr std::string_view ALIAS = "VO_Error";
    /// The codes that the game tells apart: too few Rings or items, and a package that the account holds.
    static constexpr double NOT_ENOUGH = 6;
    static constexpr double ALREADY_HELD = 9;

    double code = 0;
    std::string msg;

    static void fields(auto& self, auto&& field) {
        field("code", self.code);
        field("msg", self.msg);
    }
};

}  // namespace kelvane
