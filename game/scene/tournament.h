#pragma once

#include "game/scene/notice_overlay.h"

namespace ol {

/// Shows the player's results in the weekly tournament. Its data is a `TournamentData`.
class Tournament : public NoticeOverlay {
public:
    using NoticeOverlay::NoticeOverlay;

    void layout(bool animated = false) override;
    void show() override;
    void hide() override;
    /// Clears the application's flag too, as an overlay that another one replaces is never hidden.
    void dispose() override;

protected:
    void createChildren() override;

private:
    /// A caption over a number, on one half of the stage.
    struct Column {
        std::shared_ptr<TextField> caption;
        std::shared_ptr<TextField> count;
    };

    std::shared_ptr<Image> addSeparator();
    Column addColumn(Color color);
    static void placeColumn(const Column& column, double left, double top);

    std::shared_ptr<TextField> mSubTitleText;
    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<Image> mUpperLine;
    std::shared_ptr<TextField> mMatchesText;
    std::shared_ptr<Image> mLowerLine;
    Column mWon;
    Column mLost;
};

}  // namespace ol
