#pragma once

#include "game/scene/notice_overlay.h"
#include "game/ui/result_message.h"

namespace ol {

/// Shows how far the player's run of daily visits has come, and the Rings that the server has granted for
/// today. Its data is a `DailyBonusData`.
class DailyBonus : public NoticeOverlay {
public:
    using NoticeOverlay::NoticeOverlay;

    void layout(bool animated = false) override;
    void show() override;

protected:
    void createChildren() override;

private:
    void createTiles();
    bool earnedRings();

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<Sprite> mTiles;
    std::shared_ptr<TextField> mSubTitleText;
    std::shared_ptr<ResultMessage> mMessage;
};

}  // namespace ol
