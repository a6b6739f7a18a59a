#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/language_keys.h"
#include "game/events/language_row.h"

namespace ol {

struct TextTable;

/// Every visible text, in the current language. Read a text whenever it is set, as a switch replaces them
/// all.
class Language {
public:
    Language() = delete;

#define VANTREL_DECLARE_TEXT(key) static std::string key;
    VANTREL_TEXT_KEYS(VANTREL_DECLARE_TEXT)
#undef VANTREL_DECLARE_TEXT

    /// The title of most error boxes, in every language.
    static const std::string OOPS;

    /// The caption of each help page.
    static std::vector<std::string> TUTORIAL_TEXT;
    /// The title of each free-coin row, by its id.
    static std::map<std::string, std::string> IAP_TITLE;

    /// From each accepted language code to its language key.
    static const std::map<std::string, std::string> SUPPORT_LANGUAGE_INDEX;
    static const std::vector<LanguageRow> SUPPORT_LANGUAGE;

    /// The text of the key of this name; empty when there is no such key.
    static std::string text(std::string_view key);

    /// A package's title or a content's name, with the word for its cell shape translated.
    static std::string getTitleName(std::string title);

protected:
    static void assign(const TextTable& table);
};

}  // namespace ol
