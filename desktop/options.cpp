/*
 * Turns the command line into Options. The parser offers the names of the device profiles, checks
 * the device and the server, and stores what it reads; what is still open is settled after it. A
 * data folder that was not given is derived from the environment, and slashes at the end of the
 * server's address are dropped.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

#include "desktop/device_profile.h"

namespace desktop {

namespace {

// An unset variable and an empty one count the same. With HOME at /home/ann and no XDG_DATA_HOME,
// the application "Game" saves in /home/ann/.local/share/game.
std::string userDataFolder(const std::string& applicationName) {
    std::string name = applicationName;
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data + ("/" + name);
    if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.local/share/" + name);
    throw std::runtime_error("There is no home folder to save in: name one with --data-dir");
}

// The parser takes an empty text as approval, and any other as the error to report.
std::string checkWebAddress(const std::string& address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    return isWeb ? "" : address + " does not begin with http:// or https://";
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& applicationName) {
    std::vector<std::string> devices;
    for (const DeviceProfile& profile : deviceProfiles()) devices.emplace_back(profile.name);

    Options options{.device = devices.front()};
    CLI::App parser(applicationName);
    parser.add_option("--device", options.device, "The device to pose as")
        ->check(CLI::IsMember(devices))
        ->capture_default_str();
    parser.add_option("--data-dir", options.dataFolder, "Where to save (default: the user's data folder)")
        ->type_name("DIR");
    parser.add_option("--server", options.server, "The game server (default: the one on this machine)")
        ->check(checkWebAddress)
        ->type_name("URL");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        parser.exit(help);
        return std::nullopt;
    }

    // Looked up only now, so that --data-dir works even where no home folder is known.
    if (options.dataFolder.empty()) options.dataFolder = userDataFolder(applicationName);
    while (options.server.ends_with('/')) options.server.pop_back();
    return options;
}

}  // namespace desktop
