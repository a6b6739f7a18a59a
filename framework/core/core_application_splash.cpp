/*
 * Puts up a splash picture and a loading bar, and can fit both to a new orientation. The picture
 * is made by a function if either of the two is set, and otherwise loaded from a file. All
 * measures derive from `appWidth` and `appHeight`, so these must be known first.
 */
#include <algorithm>

#include "framework/core/core_application.h"
#include "platform/display/image.h"
#include "platform/net/loader.h"

namespace kelvane {

namespace {

/// The indicator's measures, as fractions of the screen.
constexpr double BAR_WIDTH = 0.7;
constexpr double BAR_HEIGHT = 0.05;
constexpr double BAR_TOP = 0.8;
constexpr double BAR_CORNER_RADIUS = 0.3;

constexpr double BAR_MOVE_SECONDS = 0.5;

/// Covers the screen without distortion: what does not fit is cut off evenly at both ends.
void cover(Image& image, double width, double height) {
    const Texture& picture = *image.texture();
    // The larger ratio leaves no gap. A 100 by 100 picture on a 200 by 400 screen is scaled by 4,
    // so half its width shows, starting a quarter of the way in.
    const double scale = std::max(width / picture.width(), height / picture.height());
    const double across = width / (picture.width() * scale);
    const double down = height / (picture.height() * scale);
    image.texturePart = {(1 - across) / 2, (1 - down) / 2, across, down};
    image.setSize(width, height);
}

}  // namespace

void CoreApplication::showSplashScreen() {
    if (splashScreenImageClass || splashScreenImageLandscapeClass) {
        makeSplashFromClass();
    } else if (!splashScreenImageURL.empty()) {
        loadSplashFile();
    }
    layOutSplashImages();

    // Options that a subclass has set are kept.
    if (!mLoadingProgressBarOptions) {
        mLoadingProgressBarOptions = ProgressBarOptions{.cornerRadius = appHeight * BAR_CORNER_RADIUS};
    }
    mLoadingProgressBar = mLoadingProgressBarClass(
        static_cast<int>(appWidth * BAR_WIDTH), static_cast<int>(appHeight * BAR_HEIGHT),
        loadingBackgroundColor, loadingColor, *mLoadingProgressBarOptions);
    mLoadingProgressBar->start();
    showProgressBar(0);
}

void CoreApplication::removeSplashScreen() {
    hideProgressBar();
    if (mSplashImage) std::exchange(mSplashImage, nullptr)->dispose();
    if (mSplashLandscapeImage) std::exchange(mSplashLandscapeImage, nullptr)->dispose();
}

void CoreApplication::updateSplashScreen() {
    // Without this check, a call after the splash was removed would make a new picture over the
    // running application.
    if (!mSplashImage && !mSplashLandscapeImage) return;
    // Makes the picture for this orientation the first time it is needed; afterwards both are kept
    // and only their visibility changes.
    makeSplashFromClass();
    layOutSplashImages();
    if (mSplashImage) mSplashImage->visible = isPortrait;
    if (mSplashLandscapeImage) mSplashLandscapeImage->visible = !isPortrait;
    placeProgressBar();
}

void CoreApplication::showProgressBar(double progress) {
    if (!mLoadingProgressBar) return;
    placeProgressBar();
    // Zero is set at once, so a restarted bar does not slide backwards; other values are animated.
    if (progress == 0) {
        mLoadingProgressBar->setRatio(0);
    } else {
        mLoadingProgressBar->moveRatioTo(progress, BAR_MOVE_SECONDS);
    }

    if (mLoadingProgressBar->parent()) return;
    addChild(mLoadingProgressBar);
    mLoadingProgressBar->start();
}

void CoreApplication::hideProgressBar() {
    // The parent tells whether the bar is up, so hiding it twice does no harm.
    if (!mLoadingProgressBar || !mLoadingProgressBar->parent()) return;
    mLoadingProgressBar->removeFromParent();
    mLoadingProgressBar->stop();
}

void CoreApplication::makeSplashFromClass() {
    // A reference, so that the assignment below fills the member itself.
    std::shared_ptr<Image>& image = isPortrait ? mSplashImage : mSplashLandscapeImage;
    const auto& makeTexture = isPortrait ? splashScreenImageClass : splashScreenImageLandscapeClass;
    if (image || !makeTexture) return;

    image = std::make_shared<Image>(makeTexture());
    if (!isPortrait) image->smoothing = Smoothing::None;
    // Index 0 keeps the picture beneath a bar that was added earlier.
    addChildAt(image, 0);
}

void CoreApplication::loadSplashFile() {
    // A blank pixel stands in until the file arrives, because `cover` reads the texture's size. If
    // loading fails, it stays.
    mSplashImage = add<Image>(Texture::fromBitmap(Bitmap::blank(1, 1)));
    loadContent(*mSplashImage, splashScreenImageURL, ContentKind::Image, [this](const LoadResult& result) {
        if (!result.loaded()) return;
        mSplashImage->setTexture(
            Texture::fromBitmap(std::get<std::shared_ptr<const Bitmap>>(result.content)));
        // The visible part was worked out for the blank pixel and has to be computed again for the
        // real picture.
        layOutSplashImages();
    });
}

void CoreApplication::layOutSplashImages() {
    if (mSplashImage) cover(*mSplashImage, appWidth, appHeight);
    if (mSplashLandscapeImage) cover(*mSplashLandscapeImage, appWidth, appHeight);
}

void CoreApplication::placeProgressBar() {
    if (!mLoadingProgressBar) return;
    mLoadingProgressBar->update(appWidth * BAR_WIDTH, appHeight * BAR_HEIGHT);
    mLoadingProgressBar->moveTo(appWidth / 2, appHeight * BAR_TOP);
}

}  // namespace kelvane
