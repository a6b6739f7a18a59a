#include "desktop/in_driver.h"

#ifdef __SANITIZE_ADDRESS__

#include <sanitizer/lsan_interface.h>

/// The leak checker guesses the extent of a loaded driver's thread-local storage, and crashes when it guesses
/// wrong. The other two options make the quarantine of freed memory smaller and never release it to the
/// system, so that the memory of decoded pictures is not given back and faulted in again picture by picture.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1";
}

desktop::InDriver::InDriver() {
    __lsan_disable();
}

desktop::InDriver::~InDriver() {
    __lsan_enable();
}

#else

desktop::InDriver::InDriver() = default;
desktop::InDriver::~InDriver() = default;

#endif
