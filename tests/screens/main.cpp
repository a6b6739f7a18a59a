/*
 * Reads the command line, plays the tour of the game and saves a numbered picture at each visit.
 * The tour calls back with the game and the name of the screen, and the callback chooses the file
 * and the size. Errors leave the program as a message and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

#include "game/config/language.h"
#include "tests/support/tour/tour.h"

namespace {

/// The languages that the player can choose.
std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    codes.reserve(ol::Language::SUPPORT_LANGUAGE.size());
    for (const ol::LanguageRow& row : ol::Language::SUPPORT_LANGUAGE) codes.push_back(row.language);
    return codes;
}

int run(int argc, char** argv) {
    test::TourSettings settings;
    std::string folder;
    // Stays empty without the option, and the screenshot then takes the device's own width.
    std::optional<int> width;
    CLI::App parser("Renders every screen of the game to a PNG file");
    parser.add_option("folder", folder, "Where the pictures go")->required();
    parser.add_option("--device", settings.device, "A device profile")->capture_default_str();
    parser.add_option("--language", settings.language, "One of the game's language codes")
        ->capture_default_str()
        ->check(CLI::IsMember(languageCodes()));
    parser.add_option("--width", width, "In pixels (default: the device's)")->check(CLI::Range(100, 4000));
    // Returns from this function on a wrong option or a request for help, so no folder is created
    // then.
    CLI11_PARSE(parser, argc, argv);

    std::filesystem::create_directories(folder);
    int pictures = 0;
    // Refers to local variables, which outlive the tour because it runs to its end below. The
    // third visit, to a screen "menu" with folder "out", gives out/03-menu.png.
    settings.visit = [&](test::TestGame& game, const std::string& screen) {
        game.screenshot(fmt::format("{}/{:02}-{}.png", folder, ++pictures, screen), width);
    };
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
