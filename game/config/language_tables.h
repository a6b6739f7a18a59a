#pragma once

#include <array>

#include "game/config/language.h"

namespace ol {

/// The texts of one language. No text has a default, so a table that lacks one does not compile.
struct TextTable {
    struct Text {
        constexpr Text(const char* literal) : utf8(literal) {}

        const char* utf8;
    };

    struct FreeCoinTitles {
        Text video;
        Text offer;
    };

#define VANTREL_DECLARE_TEXT(key) Text key;
    VANTREL_TEXT_KEYS(VANTREL_DECLARE_TEXT)
#undef VANTREL_DECLARE_TEXT

    std::array<Text, 5> TUTORIAL_TEXT;
    FreeCoinTitles IAP_TITLE;
};

/// Also what `Language` holds before the first switch.
extern const TextTable ENGLISH_TEXTS;

struct Language_en : Language {
    static void change();
};

struct Language_jp : Language {
    static void change();
};

struct Language_fr : Language {
    static void change();
};

struct Language_de : Language {
    static void change();
};

struct Language_it : Language {
    static void change();
};

struct Language_nl : Language {
    static void change();
};

struct Language_pt : Language {
    static void change();
};

struct Language_es : Language {
    static void change();
};

struct Language_ru : Language {
    static void change();
};

struct Language_tr : Language {
    static void change();
};

struct Language_no : Language {
    static void change();
};

struct Language_sw : Language {
    static void change();
};

struct Language_da : Language {
    static void change();
};

struct Language_kr : Language {
    static void change();
};

struct Language_zh_tw : Language {
    static void change();
};

}  // namespace ol
