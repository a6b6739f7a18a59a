#pragma once

#include <string>
#include <string_view>

namespace test {

/// A fresh, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return mPath; }
    std::string operator/(const std::string& name) const { return mPath + "/" + name; }

    /// Makes the file, and the folders on the way to it.
    void write(const std::string& name, std::string_view content) const;

private:
    std::string mPath;
};

}  // namespace test
