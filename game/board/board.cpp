/*
 * Runs the puzzle board by turning touches and hints into strokes on `mRules`, then redrawing
 * every cell from the result. `load` builds rules, layout and cells from one table; `start` and
 * `end` switch touch handling through `mStarted`. A player's stroke and a replayed hint use the
 * same rule calls and both finish in `endFlow`. While `mReplay` is set, touches are ignored and a
 * timer drives the steps.
 */
#include "game/board/board.h"

#include <algorithm>

#include "framework/assets/assets_manager.h"
#include "framework/extensions/sound_manager.h"
#include "game/board/flow_colors.h"
#include "game/config/asset_names.h"
#include "platform/runtime/runtime.h"

namespace ol {
namespace {

constexpr double BOARD_ALPHA = 0.999;
constexpr Color CURSOR_COLOR = 0xFF0000;
constexpr double CURSOR_ALPHA = 0.3;
/// The labels wait until the last dot has faded in.
constexpr Milliseconds LABEL_DELAY = 1s;
constexpr Milliseconds HINT_DURATION = 100ms;
constexpr std::string_view PICK_SOUND = "Pick";

}  // namespace

void Board::init() {
    alpha = BOARD_ALPHA;
    // The list is in stacking order, from backdrops up to labels. Only the cells take touches, so
    // the layers above them must not catch the finger first.
    for (auto* layer : {&mLayers.backdrops, &mLayers.cells, &mLayers.pipes, &mLayers.bridges,
                        &mLayers.pipesOnBridges, &mLayers.dots, &mLayers.labels}) {
        *layer = add<Sprite>();
        (*layer)->touchable = layer == &mLayers.cells;
    }
    mLayers.labels->blendMode = BlendMode::Add;
    listen(*mLayers.cells, TOUCH, [this](const Touch& touch) { handleTouchEvent(touch); });

    mCursor = add<Image>(AssetsManager::getTexture("grid-cursor", GAME_ATLAS));
    mCursor->color = CURSOR_COLOR;
    mCursor->alpha = CURSOR_ALPHA;
    mCursor->centerPivot();
    // The cursor follows the finger on top of the cells, and would otherwise take the touches
    // meant for them.
    mCursor->touchable = false;
    mCursor->visible = false;
}

void Board::load(TablePtr table, double size) {
    unload();
    if (!table) return;

    mTable = std::move(table);
    mRules.emplace(*mTable);
    mLayout = BoardLayout(mTable->geometry(), size);
    // Colors are assigned before the cells are created below, since each cell is built from a
    // block of this table.
    FlowColors::assign(*mTable);
    mLayers.labels->visible = false;
    mCursor->visible = false;

    const GridStyle style(mLayout);
    for (const Block* block : mTable->map())
        mGrid.push_back(mLayers.cells->add<Grid>(*block, style, mLayers));
}

void Board::unload() {
    // Posted rather than called, so that the callback does not run in the middle of unloading.
    if (const Callback callback = stopReplay()) post(*this, callback);
    for (; !mGrid.empty(); mGrid.pop_back()) mGrid.back()->dispose();
}

void Board::start() {
    mStarted = true;
    for (const auto& grid : mGrid) grid->fadeIn();
    // The setting is read again when the timer fires, so a change made during the delay is
    // respected.
    if (mTextVisible) setTimeout(*this, LABEL_DELAY, [this] { mLayers.labels->visible = mTextVisible; });
}

void Board::end() {
    // Cleared first, so that the `showStats` inside `endFlow` does not reach `onUpdate`.
    mStarted = false;
    if (mRules) endFlow();
}

void Board::reset() {
    if (!mRules) return;
    mRules->reset();
    redraw();
    showStats();
}

void Board::showStats() {
    if (mStarted && onUpdate) onUpdate(*this);
}

void Board::setTextVisible(bool wanted) {
    if (std::exchange(mTextVisible, wanted) != wanted && mLayers.labels) mLayers.labels->visible = wanted;
}

void Board::dispose() {
    unload();
    mTable = nullptr;
    BasicSprite::dispose();
}

void Board::handleTouchEvent(const Touch& touch) {
    // A finger that was down before a hint began still reports here.
    if (!mStarted || mReplay || mGrid.empty()) return;

    // While a stroke is in progress, another finger coming down does not start a new one.
    if (touch.phase == TouchPhase::Began && !drawing()) {
        const std::optional<Cell> cell = followFinger(touch);
        if (!cell) return;
        // The cursor shows only if the rules accept the cell as the start of a stroke.
        mCursor->visible = mRules->startFlow(*cell);
        redraw();
        SoundManager::playSound(PICK_SOUND);
    } else if (touch.phase == TouchPhase::Moved && drawing()) {
        const std::optional<Cell> cell = followFinger(touch);
        if (cell && mRules->updateFlow(*cell)) redraw();
    } else if (touch.over() && drawing()) {
        endFlow();
        SoundManager::playSound(PICK_SOUND);
    }
}

/// Moves the cursor to the finger, and gives the cell under it unless that is a blocker.
std::optional<Cell> Board::followFinger(const Touch& touch) {
    const Point point = globalToLocal(touch.position);
    mCursor->moveTo(point.x, point.y);
    const std::optional<Coord> cell = mLayout.cellAt(point);
    if (!cell || mTable->getBlock(*cell)->isBlocker) return std::nullopt;
    return mLayout.geometry().cellNumber(*cell);
}

void Board::endFlow() {
    mCursor->visible = false;
    mRules->endFlow();
    redraw();
    showStats();
}

void Board::redraw() {
    // Looks and cells are matched by index, so `mGrid` must keep the order of the table's blocks.
    const std::vector<CellLook> looks = drawFlows(*mRules);
    for (std::size_t cell = 0; cell < mGrid.size(); ++cell) mGrid[cell]->show(looks[cell]);
}

const Flow* Board::showHints(Callback callback) {
    while (mReplay) animateGrid();  // An earlier hint was paid for, so it is completed first.

    const CellMap::Route* route = mGrid.empty() ? nullptr : mRules->flowToHint();
    if (!route) return nullptr;
    showHintsAnimation(route->cells, std::move(callback));
    return *std::ranges::find(mTable->flows(), route->group, &Flow::group);
}

void Board::showHintsAnimation(Path cells, Callback callback) {
    // Touches stay off until `stopReplay` turns them on again, so every way out of a replay has to
    // go through it.
    touchable = false;
    mCursor->visible = false;
    mRules->startFlow(cells.front());
    mReplay = Replay{std::move(cells), std::move(callback)};
    animateGrid();
}

void Board::animateGrid() {
    Replay& replay = *mReplay;
    // `showHints` may call this directly while a step is still scheduled. Without clearing it, the
    // old timer would fire as an extra step.
    clearTimer(replay.timer);
    mRules->updateFlow(replay.cells[replay.step]);
    if (++replay.step < replay.cells.size()) {
        redraw();
        // The time is shared among the cells, so long and short flows take about as long: 10 cells
        // get 10 ms each.
        const Milliseconds interval = HINT_DURATION / static_cast<int>(replay.cells.size());
        replay.timer = setTimeout(*this, interval, [this] { animateGrid(); });
        return;
    }

    // The replay is cleared before `endFlow` and the callback run, so both find the board free,
    // and the callback may ask for another hint.
    const Callback callback = stopReplay();
    endFlow();
    // `endFlow` calls `onUpdate`, which may have disposed of the board.
    if (callback && alive()) callback();
}

/// Gives the callback of the replay that was running, if any.
Callback Board::stopReplay() {
    if (!mReplay) return {};
    clearTimer(mReplay->timer);
    touchable = true;
    // `mReplay` is emptied in the same step that hands out the callback, so a replay's callback
    // can be given only once.
    return std::exchange(mReplay, std::nullopt)->callback;
}

}  // namespace ol
