/*
 * Turns the user's POSIX locale into the game's own language code. systemLanguage picks the first
 * environment variable with a value, and languageOfLocale trims it and looks it up, passing a
 * language without an entry through as it is.
 */
#include "desktop/system_language.h"

#include <array>
#include <cstdlib>

namespace desktop {

namespace {

// The lookup takes the first match, so a region such as zh_TW must stand before the bare zh.
struct Spelling {
    std::string_view locale;
    std::string_view code;
};

/// Where the game's code is not the locale's language. Swahili must not pass for the game's Swedish.
constexpr std::array<Spelling, 12> SPELLINGS{{{"", "en"},
                                              {"C", "en"},
                                              {"POSIX", "en"},
                                              {"ja", "jp"},
                                              {"nb", "no"},
                                              {"nn", "no"},
                                              {"sv", "sw"},
                                              {"sw", "en"},
                                              {"zh_TW", "zh-TW"},
                                              {"zh_HK", "zh-TW"},
                                              {"zh_MO", "zh-TW"},
                                              {"zh", "zh-CN"}}};

}  // namespace

std::string languageOfLocale(std::string_view locale) {
    // zh_SG.UTF-8 becomes zh_SG and then zh, hence zh-CN; de_DE@euro has no entry and gives de.
    // Cutting at a colon keeps the first of a LANGUAGE list.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view language = withRegion.substr(0, withRegion.find('_'));
    for (const Spelling& spelling : SPELLINGS) {
        if (spelling.locale == withRegion || spelling.locale == language) return std::string(spelling.code);
    }
    return std::string(language);
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset.
        if (const char* locale = std::getenv(variable); locale && *locale) return languageOfLocale(locale);
    }
    // An empty locale matches the first entry, en.
    return languageOfLocale({});
}

}  // namespace desktop
