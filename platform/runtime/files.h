#pragma once

#include <string>

#include "platform/data/bytes.h"

namespace platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `FileError` that names the file when it is missing, unreadable or absurdly large.
Bytes readFile(const std::string& path);

/// Replaces the file as a whole: a kill at any moment leaves the old content or the new. Only its user
/// can read it. Throws a `FileError`, and keeps the old content, when the disk refuses.
void replaceFile(const std::string& path, ByteView content);

/// The path of a file that ships with the application. Throws a `FileError` for a name that would lead
/// out of the asset folder.
std::string assetPath(std::string_view name);

}  // namespace platform
