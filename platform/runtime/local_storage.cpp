/*
 * Keeps each named object in a checksummed file of its own, under a folder that is locked for as
 * long as the storage lives. Reading turns every failure into a null value: a damaged file is
 * renamed out of the way, while one without read permission is remembered in mUnreadable, which
 * write consults before it replaces anything. Writing encodes through the tables kept for that
 * name, which prepare can fill beforehand.
 */
#include "platform/runtime/local_storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/data/amf3.h"
#include "platform/data/percent_encoding.h"
#include "platform/data/zlib.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace platform {

namespace {

/// A file is this, the checksum of the rest, and one AMF3 value.
constexpr std::string_view SIGNATURE = "OBJ1";

Bytes pack(const Value& value, Amf3Segments& segments) {
    const Bytes content = encodeAmf3(value, segments);
    ByteWriter file;
    file.writeBytes(asBytes(SIGNATURE));
    file.writeU32(checksum(content));
    file.writeBytes(content);
    return file.take();
}

Value unpack(ByteView bytes) {
    ByteReader file(bytes);
    // The signature and checksum are tested before decoding, so the decoder is given only content
    // that matches what was packed. A DataError from here makes read set the file aside.
    if (file.readText(SIGNATURE.size()) != SIGNATURE) throw DataError("It is not a stored object");
    const std::uint32_t expected = file.readU32();
    const ByteView content = file.readBytes(file.remaining());
    if (checksum(content) != expected) throw DataError("Its checksum is wrong");
    return decodeAmf3(content);
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

/// A folder that cannot be made shows when it is opened.
void makeFolders(const std::string& path) {
    for (std::size_t end = 0; end != std::string::npos;) {
        // The search starts one past the last slash, so a leading slash is not taken for a folder.
        // "/a/b" makes "/a" and then "/a/b", where the search finds no more slashes and the loop
        // ends. A folder that exists already just makes mkdir fail, which is ignored.
        end = path.find('/', end + 1);
        ::mkdir(path.substr(0, end).c_str(), S_IRWXU);
    }
}

void setAside(const std::string& path, std::string_view reason) {
    std::string aside = path + ".damaged";
    // A rename would replace an existing file, so a free name is sought to keep earlier damaged
    // copies: first "x.dat.damaged", then "x.dat.damaged2", "x.dat.damaged3" and so on.
    for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    trace(fmt::format("[LocalStorage] {} is damaged ({}) and {}", path, reason,
                      moved ? "was set aside as " + aside : "could not be set aside"));
}

}  // namespace

LocalStorage::LocalStorage(std::string folder) : mFolder(std::move(folder)) {
    makeFolders(mFolder);
    // The lock is on the folder itself, and the system lifts it however the process ends.
    mLock = ::open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mLock < 0) {
        throw FileError(fmt::format("Cannot open the data folder {}: {}", mFolder, std::strerror(errno)));
    }
    if (::flock(mLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(mLock);
        throw FileError(fmt::format("Another game is already running on the data folder {}", mFolder));
    }
}

LocalStorage::~LocalStorage() {
    ::close(mLock);
}

LocalStorage& LocalStorage::current() {
    Runtime& runtime = Runtime::current();
    // The run owns the storage, so the folder is unlocked when the run ends and the next run can
    // lock it again.
    if (LocalStorage* storage = runtime.find<LocalStorage>()) return *storage;
    return runtime.provide<LocalStorage>(std::make_shared<LocalStorage>(runtime.settings().dataFolder));
}

Value LocalStorage::read(std::string_view name) const {
    const std::string path = pathOf(name);
    if (!exists(path)) return {};
    try {
        return unpack(readFile(path));
    } catch (const FileError& error) {
        // A file that may not be read is not known to be damaged, and setting it aside would lose it.
        if (error.error() != EACCES && error.error() != EPERM) {
            setAside(path, error.what());
            return {};
        }
        trace(fmt::format("[LocalStorage] {} is left as it is. {}", path, error.what()));
        // From here on write refuses this name, since renaming a new file over the old one needs
        // no permission to read it and would lose the object.
        mUnreadable.emplace(name);
    } catch (const std::runtime_error& error) {
        setAside(path, error.what());
    }
    return {};
}

bool LocalStorage::isUnreadable(std::string_view name) const {
    return mUnreadable.contains(name);
}

bool LocalStorage::write(std::string_view name, const Value& value) const {
    if (isUnreadable(name)) {
        trace(fmt::format("[LocalStorage] {} was not stored over the object that could not be read", name));
        return false;
    }
    try {
        // The lookup makes an empty entry on the first write of a name. Packing finishes before
        // replaceFile is entered, so an encoding that throws leaves the stored file untouched.
        replaceFile(pathOf(name), pack(value, mTables[std::string(name)]));
        return true;
    } catch (const std::runtime_error& error) {
        trace(fmt::format("[LocalStorage] {} was not stored. {}", name, error.what()));
        return false;
    }
}

void LocalStorage::prepare(std::string_view name, const Value& value) const {
    encodeAmf3(value, mTables[std::string(name)]);
}

std::string LocalStorage::pathOf(std::string_view name) const {
    // The encoding turns a slash in the name into an escape, so the name stays a single file
    // directly in the folder.
    return fmt::format("{}/{}.dat", mFolder, percentEncode(name));
}

}  // namespace platform
