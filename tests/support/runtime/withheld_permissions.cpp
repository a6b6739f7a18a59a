/*
 * Lowers a path's permission bits and this thread's capabilities together, and puts both back at
 * the end, which must come on the same thread.
 */
#include "tests/support/runtime/withheld_permissions.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

WithheldPermissions::WithheldPermissions(fs::path path, fs::perms left)
    : mPath(std::move(path)), mBefore(fs::status(mPath).permissions()) {
    if (::syscall(SYS_capget, &mCapabilities.header, mCapabilities.sets.data()) != 0) {
        throw std::runtime_error("Cannot read the thread's capabilities");
    }
    Capabilities bound = mCapabilities;
    // Only the effective bits go. The permitted ones stay, and without them the destructor could
    // not raise the powers again.
    bound.sets[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    if (!apply(bound)) throw std::runtime_error("Cannot give up the thread's capabilities");
    fs::permissions(mPath, left);
}

WithheldPermissions::~WithheldPermissions() {
    std::error_code ignored;
    // The form with an error code does not throw, which would end the program from a destructor.
    fs::permissions(mPath, mBefore, ignored);
    // The tests after this one would run bound.
    if (!apply(mCapabilities)) std::abort();
}

bool WithheldPermissions::apply(Capabilities capabilities) noexcept {
    return ::syscall(SYS_capset, &capabilities.header, capabilities.sets.data()) == 0;
}

}  // namespace test
