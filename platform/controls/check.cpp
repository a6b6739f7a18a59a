/*
 * Turns a button into a check box by keeping its picture in step with `mSelected`.
 */
#include "platform/controls/check.h"

namespace platform {

Check::Check(Skin skin) : Button(skin.unselected), mSkin(std::move(skin)) {
    listen(*this, TRIGGERED, [this] {
        // The state changes before the event goes out, so listeners read the new value.
        setIsSelected(!mSelected);
        dispatchEvent(CHANGE);
    });
    listen(*this, TOUCH, [this](const Touch& touch) {
        // Only a selected box has a picture for being pressed.
        if (mSelected && enabled) face().setTexture(touch.over() ? mSkin.selected : mSkin.selectedDown);
    });
}

void Check::setIsSelected(bool selected) {
    mSelected = selected;
    face().setTexture(selected ? mSkin.selected : mSkin.unselected);
}

}  // namespace platform
