/*
 * Shows one puzzle's tile as it goes from waiting through a running bar to a result. `setTime`
 * moves the bar and stores the time used and the limit; `setStatus` switches the pictures and, at
 * the end, takes the time that counts from those stored values. The last `setTime` therefore has
 * to come before the status that ends the step.
 */
#include "game/ui/step_icon.h"

#include "framework/assets/assets_manager.h"
#include "game/config/asset_names.h"
#include "game/config/language.h"
#include "game/ui/result_icon.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

constexpr double TEXT_SIZE = 10;
constexpr double EDGE = 1;
constexpr double ICON_TOP = 7;
constexpr double MARK_TOP = 8;
constexpr double MARK_SIZE = 15;
constexpr double FADE_SECONDS = 0.5;

TexturePtr gameTexture(std::string_view name) {
    return AssetsManager::getTexture(name, GAME_ATLAS);
}

}  // namespace

void StepIconProgress::init() {
    // Pictures that are already set are kept. The defaults are put in place before the base
    // class's `init` runs.
    if (!_background) _background = std::make_shared<Image>(gameTexture("timer-background"));
    if (!_foreground) _foreground = std::make_shared<Image>(gameTexture("timer-foreground"));
    Progressbar::init();
}

void StepIcon::init() {
    // The tile's `localBounds` are those of this picture in every status, even while the bar is
    // shown instead.
    mBackground = add<Image>(gameTexture("timer-off-background"));
    mProgressBar = add<StepIconProgress>();
    mProgressBar->visible = false;
    mIcon = add<Image>(commonTexture("transparent"));
    mIcon->moveTo(points(EDGE), points(ICON_TOP));

    // Both labels take their size from the bar, so it has to be built before them.
    const Rect bar = mProgressBar->bounds();
    mTimeText = addLabel(*this, bar.width, bar.height, Language::GAME + " " + std::to_string(mStep),
                         TEXT_SIZE, BLACK);
    mTimeText->wordWrap = false;
    mStatusText = addLabel(*this, bar.width, bar.height, "", TEXT_SIZE, BLACK);
    mStatusText->visible = false;

    mPowerupImage = add<Image>(commonTexture("icon-powerup-double"));
    mPowerupImage->setSize(points(MARK_SIZE), points(MARK_SIZE));
    // The mark ends at the right edge of the tile, and `powerup` uses its `x` as the new width of
    // the label.
    mPowerupImage->moveTo(mBackground->right() - points(MARK_SIZE), points(MARK_TOP));
    mPowerupImage->visible = false;
}

void StepIcon::setStatus(Status status) {
    // The tile starts in `WAIT`, as `init` builds it, so setting that status first changes
    // nothing.
    if (std::exchange(mStatus, status) == status) return;
    mBackground->visible = status == Status::WAIT;
    mProgressBar->visible = !mBackground->visible;

    switch (status) {
        case Status::WAIT: return reset();
        // After `setTime(4000, 30000)` a correct answer counts 4000, and a wrong one the full
        // 30000 with no time shown.
        case Status::CORRECT: return showResult("timer-result-correct", formatSeconds(mProgress), mProgress);
        case Status::WRONG: return showResult("timer-result-wrong", "", mTotal);
        case Status::PROGRESS:
            mProgressBar->alpha = 0;
            tween(*mProgressBar, FADE_SECONDS).to(&DisplayObject::alpha, 1);
    }
}

void StepIcon::showResult(std::string_view icon, std::string text, double counted) {
    time = counted;
    mIcon->setTexture(gameTexture(icon));
    mIcon->readjustSize();
    // The bar is filled whatever time was used, as a ground for the result.
    mProgressBar->setProgress(1);
    mStatusText->setText(std::move(text));
    mStatusText->visible = true;
    mTimeText->visible = false;
}

void StepIcon::setTime(double used, double total) {
    // `mProgress` starts at -1, so a first call with 0 still gets through and stores the limit.
    if (used == mProgress) return;
    mProgress = used;
    mTotal = total;
    // 7500 of 30000 fills a quarter. Time over the limit stays at 1, and a limit of 0 is never
    // divided by when `used` is 0 or more.
    mProgressBar->setProgress(used >= total ? 1 : used / total);
}

void StepIcon::powerup() {
    mPowerupImage->visible = true;
    // The label makes way for the mark.
    mTimeText->setWidth(mPowerupImage->x);
}

void StepIcon::reset() {
    mIcon->setTexture(commonTexture("transparent"));
    mProgressBar->setProgress(0);
}

}  // namespace ol
