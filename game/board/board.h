#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/board/grid.h"
#include "platform/display/input.h"
#include "platform/runtime/event_loop.h"

namespace ol {

/// The puzzle under the player's finger. It hands touches and hints to the `StrokeRules` and shows their
/// state.
///
/// Add it to the stage first; then, for each puzzle: `load`, `start`, and `end`. A replay is `reset` and
/// `start`. `placeBoard` gives the cell size and the board's position.
class Board : public BasicSprite {
public:
    /// Called after every finished stroke, a hint's too, and after `reset`, while the board is started.
    std::function<void(Board&)> onUpdate;

    /// Lays out the puzzle, with its end points hidden until `start`. Null only unloads.
    void load(TablePtr table, double size);
    /// Removes the cells. A hint that is being replayed stops, but still calls back.
    void unload();
    /// Fades the end points in and takes touches.
    void start();
    /// Stops taking touches, and commits a stroke in progress without calling `onUpdate`.
    void end();
    /// Removes every path and zeroes the counters.
    void reset();
    void showStats();

    /// Draws one flow of the solution as a quick stroke, calls `callback` when that is over, and gives the
    /// flow at once. Null, and no call, when every flow is drawn as in the solution.
    const Flow* showHints(Callback callback = {});

    /// Whether the end points show their flows' numbers.
    bool textVisible() const { return mTextVisible; }
    void setTextVisible(bool wanted);

    bool started() const { return mStarted; }
    /// Whether a stroke or a hint is in progress.
    bool drawing() const { return mRules && mRules->drawing(); }

    int totalFlow() const { return mRules ? mRules->totalFlow() : 0; }
    /// A bridge or a branch point counts once for each of its two flows.
    int totalFill() const { return mRules ? mRules->totalFill() : 0; }
    int flowCount() const { return mRules ? mRules->flowCount() : 0; }
    int fillCount() const { return mRules ? mRules->fillCount() : 0; }
    int moveCount() const { return mRules ? mRules->moveCount() : 0; }

    /// Null before the first `load`.
    const TablePtr& table() const { return mTable; }
    const BoardLayout& layout() const { return mLayout; }
    const Grid& grid(Coord cell) const { return *mGrid.at(mLayout.geometry().cellNumber(cell)); }
    /// In stage coordinates.
    Point cellCenter(Coord cell) const { return localToGlobal(mLayout.cellBox(cell).center()); }

    void dispose() override;

protected:
    void init() override;

private:
    struct Replay {
        Path cells;
        Callback callback;
        std::size_t step = 0;
        TimerId timer = TimerId::None;
    };

    void handleTouchEvent(const Touch& touch);
    std::optional<Cell> followFinger(const Touch& touch);
    void endFlow();
    void redraw();

    void showHintsAnimation(Path cells, Callback callback);
    void animateGrid();
    Callback stopReplay();

    TablePtr mTable;
    BoardLayout mLayout;
    std::optional<StrokeRules> mRules;
    std::optional<Replay> mReplay;
    bool mTextVisible = false;
    bool mStarted = false;

    GridLayers mLayers;
    /// By cell number.
    std::vector<std::shared_ptr<Grid>> mGrid;
    std::shared_ptr<Image> mCursor;
};

}  // namespace ol
