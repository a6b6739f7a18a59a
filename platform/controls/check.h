#pragma once

#include "platform/controls/control.h"
#include "platform/display/button.h"

namespace platform {

/// A check box. It sends `CHANGE` when the user toggles it, and not when it is set.
class Check : public Button {
public:
    struct Skin {
        TexturePtr unselected;
        TexturePtr selected;
        TexturePtr selectedDown;
    };

    explicit Check(Skin skin);

    bool isSelected() const { return mSelected; }
    void setIsSelected(bool selected);

private:
    Skin mSkin;
    bool mSelected = false;
};

}  // namespace platform
