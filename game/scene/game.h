#pragma once

#include "game/board/board.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/custom_button.h"

namespace ol {

/// What the two play scenes share: the board, the back button, the counters and the board's font. The
/// subclasses place the bottom bar and the counters in it.
class Game : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    /// Sets the counters' captions.
    void layout(bool animated = false) override;
    void destroy() override;

protected:
    /// The size of a caption with its value, in points.
    static constexpr double COUNTER_WIDTH = 104;
    static constexpr double COUNTER_HEIGHT = 24;

    void createChildren() override;
    /// Writes the counters. An override calls this first, and then judges the puzzle.
    virtual void handleBoardUpdate(Board& board);
    /// The handler of the back button, and of those given to `hearButton`; `press.currentTarget` tells which.
    virtual void handleButtonTrigger(const Event<>& press);
    void hearButton(DisplayObject& button);

    /// The two halves of one more counter in the bottom bar.
    std::shared_ptr<TextField> addCounterCaption();
    std::shared_ptr<TextField> addCounterValue();
    /// Puts the top left corner of a counter at a point of the bottom bar.
    static void placeCounter(TextField& caption, TextField& value, double left, double top);

    std::shared_ptr<Sprite> mTopContainer;
    std::shared_ptr<Sprite> mBottomContainer;
    std::shared_ptr<Board> mGameBoard;
    std::shared_ptr<CustomButton> mBackButton;
    std::shared_ptr<TextField> mFlowInfoTitleText;
    std::shared_ptr<TextField> mFlowInfoText;
    std::shared_ptr<TextField> mFillInfoTitleText;
    std::shared_ptr<TextField> mFillInfoText;
    std::shared_ptr<TextField> mMoveInfoTitleText;
    std::shared_ptr<TextField> mMoveInfoText;
};

}  // namespace ol
