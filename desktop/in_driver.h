#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace desktop {

/// Marks a scope that calls the GPU driver or the desktop's message bus. Those are unloaded without freeing
/// all that they have allocated, which is no leak of ours.
struct InDriver {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler leaksIgnored;
#endif
};

}  // namespace desktop
