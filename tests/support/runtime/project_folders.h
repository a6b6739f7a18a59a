#pragma once

#include <string>

namespace test {

/// A path below the root of the checkout.
std::string sourcePath(const std::string& relative);
/// A path below the build folder, such as "assets" or "bin/vantrel".
std::string buildPath(const std::string& relative);

}  // namespace test
