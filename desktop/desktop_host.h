#pragma once

#include <functional>

#include "desktop/options.h"

namespace desktop {

struct Application {
    std::string name;
    std::string version;
    /// Provides the services and puts the application object on the native stage.
    std::function<void(const Options&)> start;
};

/// Runs the application in a window until it ends, and gives the process's exit code. A fault that ends
/// it early is reported in one line.
int runOnDesktop(int argc, const char* const* argv, const Application& application);

}  // namespace desktop
