#pragma once

#include <limits>

#include "framework/kelvane.h"
#include "platform/data/record.h"

namespace kelvane {

/// What a real field holds when the server has left it out. Every comparison with it is false.
inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

/// The whole part of a real that came from outside, where a cast would be undefined: 0 for one that is
/// unset or too large.
inline int wholePart(double real) {
    return fromValue<int>(real).value_or(0);
}

}  // namespace kelvane
