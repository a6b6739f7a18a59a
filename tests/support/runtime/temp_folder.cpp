/*
 * Makes a uniquely named folder under the system's temporary folder, and removes it with its
 * content on destruction.
 */
#include "tests/support/runtime/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/runtime/files.h"

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : mPath(fs::temp_directory_path() / "vantrel-XXXXXX") {
    // `mkdtemp` writes the name it chose over the X's in `mPath` itself.
    if (!::mkdtemp(mPath.data())) throw platform::FileError("Cannot make " + mPath);
}

TempFolder::~TempFolder() {
    // Taking the error code keeps `remove_all` from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

void TempFolder::write(const std::string& name, std::string_view content) const {
    fs::create_directories(fs::path(*this / name).parent_path());
    platform::replaceFile(*this / name, platform::asBytes(content));
}

}  // namespace test
