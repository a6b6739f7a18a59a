#pragma once

#include <optional>
#include <string>

namespace desktop {

/// What the command line says.
struct Options {
    std::string device;
    std::string dataFolder;
    /// The game server's address, without a path; empty for the one that the game was built with.
    std::string server;
};

/// Nothing when help was asked for, and has been printed. Throws, with one line, for a bad argument.
std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& applicationName);

}  // namespace desktop
