/*
 * Puts a relative path below one of two root folders that are fixed when the tests are compiled.
 */
#include "tests/support/runtime/project_folders.h"

namespace test {

std::string sourcePath(const std::string& relative) {
    return VANTREL_SOURCE_DIR "/" + relative;
}

std::string buildPath(const std::string& relative) {
    return VANTREL_BINARY_DIR "/" + relative;
}

}  // namespace test
