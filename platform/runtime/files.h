#pragma once

#include <string>

#include "platform/data/bytes.h"

namespace platform {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, int error = 0) : std::runtime_error(what), mError(error) {}

    /// The system's error number, such as `EACCES`; 0 when the system gave none.
    int error() const { return mError; }

private:
    int mError;
};

/// Throws a `FileError` that names the file when it is missing, unreadable or absurdly large.
Bytes readFile(const std::string& path);

/// Replaces the file as a whole in one durable step: the new content is written beside the old and
/// synchronised, renamed over it, and the folder synchronised, so that a kill or a power cut at any
/// moment leaves the old content or the new. Only its user can read it. Throws a `FileError` when the
/// disk refuses; the file then holds its old content, or the new one when only the folder failed.
void replaceFile(const std::string& path, ByteView content);

/// The path of a file that ships with the application. Throws a `FileError` for a name that would lead
/// out of the asset folder.
std::string assetPath(std::string_view name);

}  // namespace platform
