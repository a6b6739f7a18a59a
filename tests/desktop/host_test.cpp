/*
 * Exercises what the desktop host derives from its surroundings: the game's language code from a
 * locale name, and Options from the command line. Refused arguments arrive as exceptions, while a
 * request for help gives an empty optional.
 */
#include <gtest/gtest.h>

#include "desktop/options.h"
#include "desktop/system_language.h"

namespace desktop {
namespace {

std::optional<Options> parse(std::vector<const char*> arguments) {
    // The program name goes in front, where argv has it, and counts in the size.
    arguments.insert(arguments.begin(), "game");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data(), "Game");
}

// Swedish is "sw" to the game, so the Swahili sw_KE must fall back to "en" and not pass for
// Swedish.
TEST(SystemLanguage, ReachesTheGameInItsOwnCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"ja_JP.UTF-8", "jp"}, {"sv_SE", "sw"},          {"sw_KE", "en"},
        {"nb_NO", "no"},       {"nn_NO", "no"},       {"zh_TW.UTF-8", "zh-TW"}, {"zh_CN", "zh-CN"},
        {"fr_BE@euro", "fr"},  {"pt_BR:en", "pt"},    {"C.UTF-8", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(languageOfLocale(locale), code) << locale;
}

TEST(CommandLine, TakesGoodArgumentsAndRefusesBadOnes) {
    const auto options =
        parse({"--device", "ipad", "--data-dir", "saves", "--server", "http://127.0.0.1:1/"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->device, "ipad");
    EXPECT_EQ(options->dataFolder, "saves");
    // The slash at the end is dropped.
    EXPECT_EQ(options->server, "http://127.0.0.1:1");
    EXPECT_EQ(parse({"--data-dir", "saves"})->device, "android-phone");

    // Help is printed and nothing starts.
    EXPECT_FALSE(parse({"--help"}));

    EXPECT_THROW(parse({"--device", "toaster"}), std::exception);
    EXPECT_THROW(parse({"--server", "file:///etc"}), std::exception);
    EXPECT_THROW(parse({"--fast"}), std::exception);
}

}  // namespace
}  // namespace desktop
