#include "game/ui/level_button.h"

#include "game/config/config.h"
#include "game/ui/general_button.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double LABEL_SIZE = 18;
/// Below the label, so that three digits stay clear of the mark.
constexpr double MARK_ROOM = 4;

}  // namespace

LevelButton::LevelButton(int index, std::string name)
    : Button(commonTexture("button-level"), std::to_string(index + 1)),
      mIndex(index),
      mName(std::move(name)),
      mLock(addOverlay("button-level-lock")),
      mStar(addOverlay("icon-level-star")),
      mPlay(addOverlay("icon-level-play")) {
    alpha = BUTTON_ALPHA;
    label().setFontName(Config::FONT);
    label().fontSize = points(LABEL_SIZE);
    label().color = Palette::TEXT;
    setTextBounds({0, 0, width(), height() - points(MARK_ROOM)});
}

void LevelButton::setLock(bool locked) {
    mLock->visible = locked;
    setText(locked ? "" : mName);
}

void LevelButton::setPlay(bool shown) {
    mPlay->visible = shown;
    mStar->visible = false;
}

void LevelButton::setStar(bool shown) {
    mStar->visible = shown;
    if (shown) mPlay->visible = false;
}

/// Hidden, and flush with the lower right corner; the padlock covers the whole face.
std::shared_ptr<Image> LevelButton::addOverlay(std::string_view texture) {
    auto overlay = add<Image>(commonTexture(texture));
    overlay->moveTo(face().width() - overlay->width(), face().height() - overlay->height());
    overlay->visible = false;
    return overlay;
}

}  // namespace ol
