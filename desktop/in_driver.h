#pragma once

namespace desktop {

/// Marks a scope that calls the GPU driver or the desktop's message bus. Those are unloaded without freeing
/// all that they have allocated, which the leak checker of a sanitized build is not to hold against us.
class InDriver {
public:
    InDriver();
    InDriver(const InDriver&) = delete;
    InDriver& operator=(const InDriver&) = delete;
    ~InDriver();  // NOLINT(performance-trivially-destructible): not so in a sanitized build.
};

}  // namespace desktop
