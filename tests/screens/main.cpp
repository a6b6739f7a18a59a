#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

#include "desktop/device_profile.h"
#include "tests/screens/tour.h"

namespace {

int run(int argc, char** argv) {
    test::TourSettings settings{.device = std::string(desktop::deviceProfiles().front().name),
                                .language = "en"};
    CLI::App parser("Renders every screen of the game to a PNG file");
    parser.add_option("folder", settings.folder, "Where the pictures go")->required();
    parser.add_option("--device", settings.device, "A device profile")->capture_default_str();
    parser.add_option("--language", settings.language, "One of the game's language codes")
        ->capture_default_str();
    parser.add_option("--width", settings.width, "In pixels (default: the device's)")
        ->check(CLI::Range(100, 4000));
    CLI11_PARSE(parser, argc, argv);

    std::filesystem::create_directories(settings.folder);
    test::Tour(settings).run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
