#pragma once

#include "game/ol.h"
#include "platform/display/button.h"

namespace ol {

/// One puzzle of the level grid: its number or a padlock, and at most one mark. A press makes no sound.
class LevelButton : public Button {
public:
    /// It reads `index` + 1 until `setLock` is first called.
    LevelButton(int index, std::string name);

    /// The puzzle's position in its content.
    int index() const { return mIndex; }

    bool lock() const { return mLock->visible; }
    void setLock(bool locked);
    /// The mark of a finished puzzle. Either way it takes the star away.
    void setPlay(bool shown);
    /// The mark of a perfect one, which takes the place of the other.
    void setStar(bool shown);

private:
    std::shared_ptr<Image> addOverlay(std::string_view texture);

    int mIndex;
    std::string mName;
    std::shared_ptr<Image> mLock;
    std::shared_ptr<Image> mStar;
    std::shared_ptr<Image> mPlay;
};

}  // namespace ol
