/*
 * Looks fonts up by name among the registered bitmap fonts and falls back to one outline font,
 * which is made at the first unmatched name and then shared; both are kept in per-run state.
 */
#include "platform/display/font.h"

#include <map>

#include "platform/display/outline_font.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

struct Fonts {
    std::map<std::string, FontPtr> bitmapFonts;
    FontPtr embedded;
};

}  // namespace

void registerBitmapFont(const std::string& name, FontPtr font) {
    // Registering a name again replaces its font, while those who hold the earlier pointer keep
    // that font alive.
    perRun<Fonts>().bitmapFonts[name] = std::move(font);
}

void unregisterBitmapFont(const std::string& name) {
    perRun<Fonts>().bitmapFonts.erase(name);
}

FontPtr findFont(const std::string& name) {
    auto& fonts = perRun<Fonts>();
    if (const auto font = fonts.bitmapFonts.find(name); font != fonts.bitmapFonts.end()) return font->second;
    if (!fonts.embedded) fonts.embedded = std::make_shared<OutlineFont>("fonts");
    return fonts.embedded;
}

}  // namespace platform
