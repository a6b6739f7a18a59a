/*
 * Reads whole files, replaces them durably and turns asset names into paths. The writing helpers
 * return an error number instead of throwing, so that replaceFile can still remove its draft
 * before fail turns the number into a FileError. Reading has nothing to tidy up by hand and calls
 * fail directly, since File closes the stream as the exception leaves.
 */
#include "platform/runtime/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

constexpr off_t MAX_FILE_SIZE = off_t{256} << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void fail(std::string_view action, const std::string& path, int error) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, std::strerror(error)), error);
}

/// Gives the error number, or 0 once the content is on the disk.
int writeDurably(const std::string& path, ByteView content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return errno;

    int error = 0;
    // One write may take only part of the content, so the view shrinks by what was taken until it
    // is empty. An interrupted call leaves the view as it was, and the same bytes are tried again.
    while (!content.empty() && error == 0) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    // Closing can report a failed write too, but it must not replace the error that came first.
    if (::close(descriptor) != 0 && error == 0) error = errno;
    return error;
}

/// Gives the error number, or 0 once the folder that holds `path` has its entries on the disk.
int syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // For "saves/a.dat" this is "saves", and for a bare "a.dat" it is the current folder. For
    // "/a.dat" the slash is at 0, and the minimum of 1 keeps "/" instead of an empty path.
    const std::string folder =
        slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

}  // namespace

Bytes readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    struct stat status {};
    if (!file || ::fstat(::fileno(file.get()), &status) != 0) fail("read", path, errno);
    if (S_ISDIR(status.st_mode)) fail("read", path, EISDIR);
    if (status.st_size > MAX_FILE_SIZE) fail("read", path, EFBIG);

    Bytes content(static_cast<std::size_t>(status.st_size));
    // The content is read as a single item, so a file that has shrunk since fstat gives 0 and
    // fails instead of returning a half-filled buffer. An empty file skips the call, which would
    // give 0 as well.
    if (!content.empty() && std::fread(content.data(), content.size(), 1, file.get()) != 1) {
        fail("read", path, EIO);
    }
    return content;
}

void replaceFile(const std::string& path, ByteView content) {
    const std::string draft = path + ".new";
    int error = writeDurably(draft, content);
    if (error == 0 && std::rename(draft.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(draft.c_str());
        fail("write", path, error);
    }
    // Until the folder is on the disk too, a power cut may bring back the old name's content.
    if (const int folderError = syncFolderOf(path); folderError != 0) fail("write", path, folderError);
}

std::string assetPath(std::string_view name) {
    // The added slashes let one search find a parent step anywhere: ".." becomes "/../" and "a/.."
    // becomes "/a/../", while "a..b" holds no such step and passes.
    if (name.starts_with('/') || fmt::format("/{}/", name).find("/../") != std::string::npos) {
        throw FileError(fmt::format("{} is not one of the application's files", name));
    }
    return fmt::format("{}/{}", Runtime::current().settings().assetFolder, name);
}

}  // namespace platform
