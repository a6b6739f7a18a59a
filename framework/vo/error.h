#pragma once

#include "framework/vo/real.h"

namespace kelvane {

/// A failure that the server sends in place of a result.
struct VO_Error {
    static constexpr std::string_view ALIAS = "VO_Error";

    double code = 0;
    std::string msg;

    static void fields(auto& self, auto&& field) {
        field("code", self.code);
        field("msg", self.msg);
    }
};

}  // namespace kelvane
