/*
 * Switches the game's language by resolving the requested code to a table key, running that
 * table's change function, and then storing the settings that depend on it. A code that is not
 * supported falls back to English.
 */
#include <set>

#include "game/app/vantrel.h"
#include "game/config/config.h"
#include "game/config/language_tables.h"

namespace ol {

namespace {

constexpr const char* FALLBACK_KEY = "en";

/// From each language key to its table. Simplified Chinese has a key of its own, but the English texts.
const std::map<std::string, void (*)()> SUPPORT_LANGUAGE_CLASS{
    {"en", Language_en::change},    {"jp", Language_jp::change}, {"fr", Language_fr::change},
    {"de", Language_de::change},    {"it", Language_it::change}, {"nl", Language_nl::change},
    {"pt", Language_pt::change},    {"es", Language_es::change}, {"ru", Language_ru::change},
    {"tr", Language_tr::change},    {"no", Language_no::change}, {"sw", Language_sw::change},
    {"da", Language_da::change},    {"ko", Language_kr::change}, {"zh-TW", Language_zh_tw::change},
    {"zh-CN", Language_en::change},
};

const std::set<std::string> LONG_TEXT_INDEX{"de", "ru", "it", "es", "tr", "da",
                                            "fr", "pt", "nl", "no", "jp", "sw"};

}  // namespace

void Vantrel::changeLanguage(std::string lang) {
    const auto accepted = Language::SUPPORT_LANGUAGE_INDEX.find(lang);
    const std::string key =
        accepted == Language::SUPPORT_LANGUAGE_INDEX.end() ? FALLBACK_KEY : accepted->second;
    // `at` throws for a key without a table, so every key in `SUPPORT_LANGUAGE_INDEX` needs an
    // entry above. It runs first, so such a failure leaves the stored settings as they were.
    SUPPORT_LANGUAGE_CLASS.at(key)();

    // The property keeps the code as requested, while `language` holds the resolved key: an
    // unsupported "xx" is saved as "xx" but shown as "en".
    setProperties(LANGUAGE_GROUP, std::move(lang));
    language = key;
    Config::LOGO_IMAGE = "logo-" + key;
    Config::LONG_TEXT = LONG_TEXT_INDEX.contains(key);
}

}  // namespace ol
