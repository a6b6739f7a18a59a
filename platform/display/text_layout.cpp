/*
 * Breaks a text into lines, shrinks it until it fits the frame, and places each glyph. LineBreaker
 * measures the text once in fractions of the font size, so layOutText() can try one size after
 * another by changing the room alone. The lines of the last size tried become the layout, even if
 * they still do not fit.
 */
#include "platform/display/text_layout.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr double SHRINK_STEP = 0.96;
/// As fractions of the size asked for: words are broken below the first, and shrinking ends at the second.
constexpr double SMALLEST_UNBROKEN = 0.45;
constexpr double SMALLEST = 0.2;
/// The blank above and below the letters of a line, which may stick out of the frame.
constexpr double LEADING = 0.15;

/// A run of the text; its width is a fraction of the font size.
struct Line {
    std::size_t begin;
    std::size_t end;
    double width;
};

bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST =
        U" 、。，．！？：）」』ー・ぁぃぅぇぉっゃゅょァィゥェォッャュョ.,!?:)";
    constexpr std::u32string_view NEVER_LAST = U"（「『(";
    // A space may not begin a line either, so the break comes after a run of spaces and not before
    // it.
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos)
        return false;
    return before == U' ' || before == U'-' || isIdeographic(before) || isIdeographic(after);
}

class LineBreaker {
public:
    LineBreaker(std::u32string_view text, const Font& font) : mText(text) {
        mOffsets.reserve(text.size() + 1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
            // Running totals, one more than there are characters: advances of 0.5, 0.6 and 0.4
            // give 0, 0.5, 1.1 and 1.5, and distance(1, 3) is then 1. A line break takes no room.
            mOffsets.push_back(mOffsets.back() + (text[i] == U'\n' ? 0 : font.advance(text[i], next)));
        }
    }

    double distance(std::size_t begin, std::size_t end) const { return mOffsets[end] - mOffsets[begin]; }

    /// Without `breakWords`, a word wider than `room` gets a line that is too wide.
    std::vector<Line> lines(double room, bool breakWords) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t lastChance = 0;
        for (std::size_t i = 0; i < mText.size(); ++i) {
            if (mText[i] == U'\n') {
                lines.push_back({begin, i, distance(begin, i)});
                // An older lastChance now lies before `begin`, which is how the tests below know
                // to ignore it.
                begin = i + 1;
                continue;
            }
            // Spaces alone at the start of a line give no chance to break, as they would leave an
            // empty line.
            if (i > begin && mayBreakBetween(mText[i - 1], mText[i]) && wrapped(begin, i).end > begin) {
                lastChance = i;
            }
            // Spaces may hang over the edge, and the first character of a line stays however
            // narrow the room is, so no line is cut empty.
            if (mText[i] == U' ' || i == begin || distance(begin, i + 1) <= room) continue;
            if (lastChance <= begin && !breakWords) continue;
            const std::size_t cut = lastChance > begin ? lastChance : i;
            lines.push_back(wrapped(begin, cut));
            begin = cut;
        }
        // Added even when empty, so there is at least one line, which widest() depends on.
        lines.push_back({begin, mText.size(), distance(begin, mText.size())});
        return lines;
    }

private:
    Line wrapped(std::size_t begin, std::size_t end) const {
        while (end > begin && mText[end - 1] == U' ') --end;
        return {begin, end, distance(begin, end)};
    }

    std::u32string_view mText;
    std::vector<double> mOffsets{0};
};

double widest(const std::vector<Line>& lines) {
    return std::max_element(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.width < b.width; })
        ->width;
}

/// How far into the spare room an alignment sets its content.
template <class Alignment>
double share(Alignment alignment) {
    // The values 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

TextLayout layOutText(std::u32string_view text, const Font& font, const TextFrame& frame) {
    // Written as a negation so that a size that is not a number ends here too.
    if (text.empty() || !(frame.fontSize > 0)) return {.fontSize = frame.fontSize};

    const LineBreaker breaker(text, font);
    std::vector<Line> lines;
    double size = frame.fontSize;
    const auto linesHigh = [&] { return static_cast<double>(lines.size()) * font.lineHeight(); };
    for (;; size *= SHRINK_STEP) {
        // Lines are measured at size 1, so the room grows as the size shrinks: a width of 100 is
        // 2.5 at size 40 and 5 at size 20.
        const double room = frame.wordWrap ? frame.width / size : std::numeric_limits<double>::infinity();
        // Asked for size 20, words stay whole until the size falls below 9, and the loop gives up
        // below 4. Without autoScale there is one pass, and words may break at once.
        lines = breaker.lines(room, !frame.autoScale || size < frame.fontSize * SMALLEST_UNBROKEN);
        const bool fits =
            widest(lines) * size <= frame.width && (linesHigh() - LEADING) * size <= frame.height;
        if (fits || !frame.autoScale || size < frame.fontSize * SMALLEST) break;
    }

    TextLayout layout{.fontSize = size, .bounds = {0, 0, widest(lines) * size, linesHigh() * size}};
    // The spare room is negative when the text is too wide, so a share of 0.5 lets it stick out
    // equally on both sides.
    layout.bounds.x = (frame.width - layout.bounds.width) * share(frame.hAlign);
    layout.bounds.y = (frame.height - layout.bounds.height) * share(frame.vAlign);
    double top = layout.bounds.y;
    for (const Line& line : lines) {
        // Each line is aligned by its own width, not by that of the widest.
        const double left = (frame.width - line.width * size) * share(frame.hAlign);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({text[i], {left + breaker.distance(line.begin, i) * size, top}});
        }
        top += font.lineHeight() * size;
    }
    return layout;
}

}  // namespace platform
