/*
 * Draws a value as full, half and empty stars. Before `init` has made the stars a new value is
 * just stored, as there is nothing to loop over.
 */
#include "game/ui/rating.h"

#include "game/ui/theme.h"

namespace ol {

void Rating::setValue(double value) {
    if (std::exchange(mValue, value) != value) drawStars();
}

void Rating::init() {
    for (int index = 0; index < STAR_COUNT; ++index) {
        const auto star = mStars.emplace_back(add<Image>(commonTexture("rating-empty")));
        if (mSize > 0) star->setSize(mSize, mSize);
        star->x = index * star->width();
    }
    drawStars();
}

void Rating::drawStars() {
    for (int index = 0; index < std::ssize(mStars) && 2 * index < mMax; ++index) {
        // The stars stand for 0, 2, 4 and so on: a value of 2 gives one full star and a half one,
        // and 3 gives two full ones.
        const double threshold = 2 * index;
        const char* dimmer = mValue == threshold ? "rating-half" : "rating-empty";
        mStars[index]->setTexture(commonTexture(mValue > threshold ? "rating-full" : dimmer));
    }
}

}  // namespace ol
