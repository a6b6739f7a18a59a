/*
 * Holds the texts of the current language in static strings, generated from the key list
 * `VANTREL_TEXT_KEYS` and filled with English at first. `assign` overwrites them from another
 * language's table, while `text` finds one by its key's name. Both walk `KEY_FIELDS`, so a key
 * added to the list reaches the definitions, the lookup and the switch together.
 */
#include "game/config/language.h"

#include "game/config/config.h"
#include "game/config/language_tables.h"
#include "platform/runtime/runtime.h"

namespace ol {
namespace {

// Keeps the order of the table, since help pages refer to captions by position.
std::vector<std::string> captionsOf(const TextTable& table) {
    std::vector<std::string> captions;
    captions.reserve(std::size(table.TUTORIAL_TEXT));
    for (const TextTable::Text& caption : table.TUTORIAL_TEXT) captions.emplace_back(caption.utf8);
    return captions;
}

std::map<std::string, std::string> freeCoinTitlesOf(const TextTable& table) {
    return {{FreeCoinRow::VIDEO, table.IAP_TITLE.video.utf8},
            {FreeCoinRow::OFFER, table.IAP_TITLE.offer.utf8}};
}

// Changes only the first occurrence. The result tells `getTitleName` whether it still has to try
// the other word.
bool replaceFirst(std::string& text, std::string_view word, const std::string& replacement) {
    const std::size_t position = text.find(word);
    if (position == std::string::npos) return false;
    text.replace(position, word.size(), replacement);
    return true;
}

struct KeyField {
    std::string_view name;
    std::string* field;
    TextTable::Text TextTable::*source;
};

// For the key HEX this yields the name "HEX", the address of `Language::HEX` and the matching
// member of `TextTable`.
#define VANTREL_KEY_FIELD(key) {#key, &Language::key, &TextTable::key},
constexpr KeyField KEY_FIELDS[] = {VANTREL_TEXT_KEYS(VANTREL_KEY_FIELD)};

}  // namespace

// Defines the string before the object that refers to it, and pastes the key into that object's
// name to keep the names distinct.
#define VANTREL_DEFINE_TEXT(key)                        \
    std::string Language::key = ENGLISH_TEXTS.key.utf8; \
    const ResetAfterRun RESET_##key{Language::key};
VANTREL_TEXT_KEYS(VANTREL_DEFINE_TEXT)

const std::string Language::OOPS = ">-<";

std::vector<std::string> Language::TUTORIAL_TEXT = captionsOf(ENGLISH_TEXTS);
std::map<std::string, std::string> Language::IAP_TITLE = freeCoinTitlesOf(ENGLISH_TEXTS);
const ResetAfterRun RESET{Language::TUTORIAL_TEXT, Language::IAP_TITLE};

// Several codes may lead to one key, as "kr" and "ko" both do to "ko".
const std::map<std::string, std::string> Language::SUPPORT_LANGUAGE_INDEX{
    {"en", "en"}, {"jp", "jp"}, {"fr", "fr"}, {"de", "de"},       {"it", "it"},       {"nl", "nl"},
    {"pt", "pt"}, {"es", "es"}, {"ru", "ru"}, {"tr", "tr"},       {"no", "no"},       {"sw", "sw"},
    {"da", "da"}, {"ko", "ko"}, {"kr", "ko"}, {"zh-TW", "zh-TW"}, {"zh-CN", "zh-CN"},
};

const std::vector<LanguageRow> Language::SUPPORT_LANGUAGE{
    {"English", "en"}, {"日本語", "jp"},    {"Français", "fr"}, {"German", "de"},  {"Italiano", "it"},
    {"Dutch", "nl"},   {"Português", "pt"}, {"Español", "es"},  {"Русский", "ru"}, {"Türkçe", "tr"},
    {"Norsk", "no"},   {"Svenska", "sw"},   {"Dansk", "da"},    {"한국어", "ko"},  {"繁體中文", "zh-TW"},
};

// `OOPS` is checked apart because it is the same in every language and so is not in the key list.
std::string Language::text(std::string_view key) {
    for (const KeyField& entry : KEY_FIELDS) {
        if (entry.name == key) return *entry.field;
    }
    return key == "OOPS" ? OOPS : std::string();
}

// The square word is tried only when the hexagon word is absent. If `SQUARE` holds "Carré",
// "Sqaure 5" becomes "Carré 5"; a title with neither word comes back unchanged.
std::string Language::getTitleName(std::string title) {
    if (!replaceFirst(title, Config::HEX, HEX)) replaceFirst(title, Config::SQUARE, SQUARE);
    return title;
}

// The captions and free-coin titles lie outside the key list, so they need their own lines here;
// otherwise they would stay in the previous language.
void Language::assign(const TextTable& table) {
    for (const KeyField& entry : KEY_FIELDS) *entry.field = (table.*entry.source).utf8;
    TUTORIAL_TEXT = captionsOf(table);
    IAP_TITLE = freeCoinTitlesOf(table);
}

}  // namespace ol
