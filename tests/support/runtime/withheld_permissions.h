#pragma once

#include <linux/capability.h>

#include <array>
#include <filesystem>

namespace test {

/// Takes the permissions of a file or a folder down to `left` for as long as it lives, and lets them bind
/// this thread as they bind any user, also when the tests run as root: root gives up, on this thread, the
/// powers that pass over permission bits.
class WithheldPermissions {
public:
    WithheldPermissions(std::filesystem::path path, std::filesystem::perms left);
    WithheldPermissions(const WithheldPermissions&) = delete;
    WithheldPermissions& operator=(const WithheldPermissions&) = delete;
    ~WithheldPermissions();

private:
    struct Capabilities {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    };

    /// Whether this thread now has them.
    static bool apply(Capabilities capabilities) noexcept;

    std::filesystem::path mPath;
    std::filesystem::perms mBefore;
    Capabilities mCapabilities;
};

}  // namespace test
