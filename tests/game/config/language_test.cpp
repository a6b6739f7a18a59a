/*
 * Switches the shared static texts of Language from one table to the next and checks each table
 * against the English one, the font and the layout. TABLES pairs every change function with the
 * keys whose text has to hold a line break. change() overwrites the texts in place, so a test that
 * compares with English takes a copy through currentTexts() before its loop, and whatever is read
 * after a change belongs to that table.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "game/config/config.h"
#include "game/config/language_tables.h"
#include "game/scene/account_form.h"
#include "game/ui/help_item.h"
#include "platform/data/utf8.h"
#include "platform/display/font.h"
#include "platform/display/text_layout.h"
#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

using namespace ol;
using namespace testing;

using Texts = std::map<std::string, std::string>;

struct Table {
    void (*change)();
    /// Besides the titles of the free-coin rows.
    std::set<std::string> lineBreaks;
    bool titlesBreak = true;
};

/// In the order of the picker's rows.
const std::vector<Table> TABLES{
    {Language_en::change, {}},
    {Language_jp::change, {"LOGIN_ARCADE_BUTTON"}, false},
    {Language_fr::change,
     {"GAME_TIMESUP", "LOGIN_FACEBOOK_LOGIN_BUTTON", "LOGIN_EMAIL_LOGIN_BUTTON", "MAIN_BUTTON_CREATE"}},
    {Language_de::change, {"GAME_TIMESUP"}},
    {Language_it::change, {"GAME_TIMESUP"}},
    {Language_nl::change, {"GAME_TIMESUP"}},
    {Language_pt::change, {"GAME_TIMESUP", "STORE_POWERUP_1_TITLE"}},
    {Language_es::change, {}},
    {Language_ru::change, {}},
    {Language_tr::change, {}},
    {Language_no::change, {"GAME_TIMESUP", "TUTORIAL_TEXT 0"}},
    {Language_sw::change, {"LOGIN_FACEBOOK_LOGIN_BUTTON"}},
    {Language_da::change, {"GAME_TIMESUP"}},
    {Language_kr::change, {}},
    {Language_zh_tw::change, {}, false},
};

// Starts from the IAP_TITLE map, then adds each field that VANTREL_TEXT_KEYS lists under its own
// name and the captions as "TUTORIAL_TEXT 0", "TUTORIAL_TEXT 1" and so on. The result is a copy,
// so a later change() leaves it as it was.
Texts currentTexts() {
    Texts texts = Language::IAP_TITLE;
#define COLLECT(key) texts[#key] = Language::key;
    VANTREL_TEXT_KEYS(COLLECT)
    for (std::size_t index = 0; index < Language::TUTORIAL_TEXT.size(); ++index)
        texts[fmt::format("TUTORIAL_TEXT {}", index)] = Language::TUTORIAL_TEXT[index];
    return texts;
}

// Joins the three characters from each opening brace on, so "{0} of {1}" gives "{0}{1}". The order
// counts: a translation that swaps the two gives "{1}{0}" and differs from the English.
std::string placeholdersOf(const std::string& text) {
    std::string found;
    for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found += text.substr(at, 3);
    return found;
}

TEST(Language, EveryTableKeepsTheFormOfTheEnglishOne) {
    TestRun run;
    const Texts english = currentTexts();
    // The loop uses one row number for both lists, so unequal sizes must end the test here.
    ASSERT_EQ(TABLES.size(), Language::SUPPORT_LANGUAGE.size());

    for (std::size_t row = 0; row < TABLES.size(); ++row) {
        SCOPED_TRACE(Language::SUPPORT_LANGUAGE[row].language);
        TABLES[row].change();
        EXPECT_EQ(Language::LANGUAGE_NAME, Language::SUPPORT_LANGUAGE[row].name);
        EXPECT_THAT(Language::LOGIN_FACEBOOK_LOGIN_BUTTON, ContainsRegex("^    [^ ]"));
        EXPECT_THAT(Language::SINGLE_MAIN_LEVEL_NAME, AllOf(EndsWith(" "), Not(EndsWith("  "))));
        for (const char* key :
             {"DAY", "NOTIFYICATION_MSG_NUDGE", "MAIN_BUTTON_SETTINGS", "PLAYER_SEARCH_FACEBOOK_BUTTON"}) {
            EXPECT_EQ(Language::text(key), english.at(key));
        }

        std::size_t leftInEnglish = 0;
        for (const auto& [key, text] : currentTexts()) {
            // The comparison with this flag works both ways: an unlisted text with a line break
            // fails, and so does a listed one without.
            const bool breaks = Language::IAP_TITLE.contains(key) ? TABLES[row].titlesBreak
                                                                  : TABLES[row].lineBreaks.contains(key);
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(text.find('\n') != std::string::npos, breaks) << key;
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(english.at(key))) << key;
            leftInEnglish += text == english.at(key);
        }
        // Row 0 is English itself, where every text matches. The division is by whole numbers, so
        // with 104 texts at most 19 may stay the same.
        EXPECT_TRUE(row == 0 || leftInEnglish < english.size() / 5)
            << leftInEnglish << " texts are not translated";
    }
}

TEST(Language, TheAccountTitlesNameTheLengthThatTheFormAsksFor) {
    TestRun run;
    const std::string figure = std::to_string(AccountForm::MIN_LENGTH);
    // With a minimum of 6, a title has to contain "6" and must not contain "5", the figure of a
    // rule that is off by one.
    const std::string oneLess = std::to_string(AccountForm::MIN_LENGTH - 1);
    for (const Table& table : TABLES) {
        table.change();
        for (const std::string& title : {Language::LOGIN_USERNAME_TITLE, Language::LOGIN_PASSWORD_TITLE}) {
            EXPECT_THAT(title, AllOf(HasSubstr(figure), Not(HasSubstr(oneLess))));
        }
    }
}

TEST(Language, TheFontDrawsEveryCharacterOfEveryTable) {
    TestStage stage;
    const FontPtr font = findFont(Config::FONT);
    for (const Table& table : TABLES) {
        table.change();
        for (const auto& [key, text] : currentTexts()) {
            for (const char32_t character : decodeUtf8(text)) {
                // A line break is the one character that needs no glyph.
                EXPECT_TRUE(character == '\n' || font->hasGlyph(character)) << key << ": " << text;
            }
        }
    }
}

TEST(Language, EveryTutorialCaptionFitsItsPageAtFullSize) {
    TestStage stage;
    // The captions run at least one past the entries of HELP_DATA. This is read before the first
    // change(), while the texts are still English.
    EXPECT_EQ(Language::TUTORIAL_TEXT.at(Config::HELP_DATA.size()), "Cross the bridge");
    const FontPtr font = findFont(Config::FONT);
    const TextFrame caption{
        .width = HelpItem::WIDTH, .height = HelpItem::CAPTION_HEIGHT, .fontSize = HelpItem::CAPTION_SIZE};
    for (const Table& table : TABLES) {
        table.change();
        for (const std::string& text : Language::TUTORIAL_TEXT) {
            EXPECT_EQ(layOutText(decodeUtf8(text), *font, caption).fontSize, caption.fontSize) << text;
        }
    }
}

TEST(Language, FindsEveryKeyThatASettingsRowNames) {
    for (const SettingRow& row : Config::SETTINGS_ARRAY) {
        for (const std::string& key : {row.title_locale, row.button_locale, row.sub_locale}) {
            // An empty key has to give an empty text, and any other key a text that is not empty.
            EXPECT_EQ(Language::text(key).empty(), key.empty()) << row.id << ": " << key;
        }
    }
}

TEST(Language, TranslatesOneShapeWordOfATitle) {
    TestRun run;
    Language_fr::change();
    // One word is replaced, and only once: the second "Sqaure" stays, and in the next title
    // Hexagon wins although it comes later. "Square" matches no shape word and passes unchanged.
    EXPECT_EQ(Language::getTitleName("Big Sqaure Sqaure"), "Big Carré Sqaure");
    EXPECT_EQ(Language::getTitleName("Sqaure Hexagon"), "Sqaure Hexagone");
    EXPECT_EQ(Language::getTitleName("Square"), "Square");
}

}  // namespace
}  // namespace test
