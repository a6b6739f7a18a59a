/*
 * Draws a fraction as a cropped fill over a background. Setting the fraction, at once or by a
 * tween, ends in `update`, which derives the fill from the background's width.
 */
#include "framework/gpu/ui/progressbar.h"

#include "framework/assets/assets_manager.h"
#include "platform/tween/tween.h"

namespace kelvane {

namespace {

constexpr double MOVE_SECONDS = 0.5;

}  // namespace

void Progressbar::setProgress(double value) {
    if (value != _progress) setProgress(value, false);
}

void Progressbar::setProgress(double value, bool animated) {
    if (animated) {
        // The tween moves `_progress` itself, so `progress()` returns values in between until it
        // ends.
        tween(*this, MOVE_SECONDS).to(&Progressbar::_progress, value).onUpdate([this] { update(); });
    } else {
        _progress = value;
        update();
    }
}

void Progressbar::update() {
    // Before `init` there are no images by default; the fraction is kept, and `init` draws it.
    if (!_foreground || !_background) return;
    // Width and texture part shrink together: at 0.25 a background 200 wide gets a fill of 50 that
    // shows the left quarter of its picture.
    _foreground->setWidth(_background->width() * _progress);
    _foreground->texturePart = {0, 0, _progress, 1};
}

void Progressbar::setSize(double w, double h) {
    if (_background) _background->setSize(w, h);
    if (_foreground) _foreground->setSize(w, h);
}

void Progressbar::dispose() {
    _foreground = _background = nullptr;
    BasicSprite::dispose();
}

void Progressbar::init() {
    if (!_background)
        _background = std::make_shared<Image>(AssetsManager::getTexture("progressbar-background"));
    if (!_foreground) _foreground = std::make_shared<Image>(AssetsManager::getTexture("progressbar-fill"));
    addChild(_background);
    addChild(_foreground);
    update();
}

}  // namespace kelvane
