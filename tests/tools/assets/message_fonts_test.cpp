/*
 * Checks that the fonts which show the messages at a match's end have a glyph for every character
 * of those messages. For one font the helper walks through a list of language switches, reads the
 * texts that each switch leaves in Language, and looks up their characters in the built font
 * description.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "game/config/language_tables.h"
#include "game/ol.h"
#include "platform/data/utf8.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/runtime/test_run.h"

namespace ol {
namespace {

using ChangeLanguage = void (*)();

// A font that fails to load ends this call and not the calling test, because ASSERT_TRUE returns
// from the function that holds it.
void expectEveryCharacter(const std::string& fontName, const std::vector<ChangeLanguage>& languages) {
    pugi::xml_document font;
    ASSERT_TRUE(font.load_file(test::buildPath("assets/" + fontName + "-hd.fnt").c_str()));
    const pugi::xml_node glyphs = font.child("font").child("chars");

    const test::TestRun run;
    for (const ChangeLanguage change : languages) {
        change();
        // Joined after the switch, since the texts are shared static members that hold one
        // language at a time.
        const std::string messages =
            Language::GAME_TIMESUP + Language::GAME_FINISH + Language::GAME_COMPLETED;
        for (const char32_t character : decodeUtf8(messages)) {
            // The glyph id is the code point in decimal: 'é' is U+00E9 and is looked up as "233".
            // A line break needs no glyph.
            const std::string id = std::to_string(character);
            EXPECT_TRUE(character == '\n' || glyphs.find_child_by_attribute("id", id.c_str()))
                << fmt::format("{} needs '{}' in {} of assets/art/fonts.xml", Language::LANGUAGE_NAME,
                               encodeUtf8({&character, 1}), fontName);
        }
    }
}

TEST(MessageFonts, HoldEveryCharacterOfTheMatchMessages) {
    expectEveryCharacter("font2",
                         {Language_en::change, Language_fr::change, Language_de::change, Language_it::change,
                          Language_nl::change, Language_pt::change, Language_es::change, Language_tr::change,
                          Language_no::change, Language_sw::change, Language_da::change});
    // Simplified Chinese shows the English texts in this font.
    expectEveryCharacter("font3", {Language_ru::change, Language_jp::change, Language_kr::change,
                                   Language_zh_tw::change, Language_en::change});
}

}  // namespace
}  // namespace ol
