#pragma once

#include <vector>

#include "platform/display/font.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The box that a text is set in, and how.
struct TextFrame {
    double width = 0;
    double height = 0;
    double fontSize = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = true;
    bool autoScale = true;

    bool operator==(const TextFrame&) const = default;
};

struct TextLayout {
    struct Glyph {
        char32_t character;
        /// At the top of the line.
        Point pen;
    };

    /// Every character but the line breaks and the blanks at which a line was wrapped.
    std::vector<Glyph> glyphs;
    /// Below the frame's when the text had to shrink.
    double fontSize = 0;
    Rect bounds;
};

/// Breaks `text` into lines at blanks, after hyphens and between Chinese and Japanese characters. A text
/// that may shrink does so before it breaks a word.
TextLayout layOutText(std::u32string_view text, const Font& font, const TextFrame& frame);

}  // namespace platform
