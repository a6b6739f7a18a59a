/*
 * Registers the board's bitmap font, builds the board between a top and a bottom bar, and keeps
 * three counters in step with it. The board reports each change through its update callback, which
 * rewrites the counter texts. Buttons given to the shared listener all end in one virtual handler,
 * so a subclass can add buttons and sort them out in its override. The font stays registered from
 * the creation of the children until the scene is destroyed.
 */
#include "game/scene/game.h"

#include "framework/assets/assets_manager.h"
#include "game/config/asset_names.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/scene_parts.h"
#include "game/ui/theme.h"
#include "platform/display/bitmap_font.h"

namespace ol {
namespace {

constexpr double CAPTION_SIZE = 8;
constexpr double CAPTION_WIDTH = 44;
constexpr double CAPTION_GAP = 3;
/// Brings a caption down to the baseline of its value.
constexpr double CAPTION_DROP = 3.5;
constexpr double VALUE_SIZE = 18;

// A count of 3 out of 12 gives "3/12".
std::string ratio(int count, int total) {
    return std::to_string(count) + "/" + std::to_string(total);
}

}  // namespace

void Game::createChildren() {
    // The font is registered before the board is added, so a lookup of its name during the board's
    // creation succeeds.
    const auto description = AssetsManager::getAsset<XmlElement>(GAME_FONT_XML);
    registerBitmapFont(FONT_GAME, std::make_shared<BitmapFont>(
                                      AssetsManager::getTexture("game-hd", GAME_ATLAS), *description));

    mGameBoard = add<Board>();
    mGameBoard->onUpdate = whileAlive([this](Board& board) { handleBoardUpdate(board); });

    mTopContainer = add<Sprite>();
    mBackButton = addBackButton(*mTopContainer);
    hearButton(*mBackButton);

    mBottomContainer = add<Sprite>();
    mFlowInfoTitleText = addCounterCaption();
    mFlowInfoText = addCounterValue();
    mFillInfoTitleText = addCounterCaption();
    mFillInfoText = addCounterValue();
    mMoveInfoTitleText = addCounterCaption();
    mMoveInfoText = addCounterValue();
    SceneWithBackground::createChildren();
}

void Game::layout(bool /*animated*/) {
    mFlowInfoTitleText->setText(Language::GAME_INFO_FLOW);
    mFillInfoTitleText->setText(Language::GAME_INFO_FILL);
    mMoveInfoTitleText->setText(Language::GAME_INFO_MOVE);
}

// The base is torn down first, while the font is still registered for whatever uses it.
void Game::destroy() {
    SceneWithBackground::destroy();
    unregisterBitmapFont(FONT_GAME);
}

void Game::handleBoardUpdate(Board& board) {
    mFlowInfoText->setText(ratio(board.flowCount(), board.totalFlow()));
    mFillInfoText->setText(ratio(board.fillCount(), board.totalFill()));
    // Moves are measured against the number of flows, not against a move limit: 6 moves with 5
    // flows read "6/5".
    mMoveInfoText->setText(ratio(board.moveCount(), board.totalFlow()));
}

void Game::handleButtonTrigger(const Event<>& /*press*/) {
    switchScene(SceneName::MAIN);
}

void Game::hearButton(DisplayObject& button) {
    listen(button, TRIGGERED, [this](const Event<>& press) { handleButtonTrigger(press); });
}

std::shared_ptr<TextField> Game::addCounterCaption() {
    auto caption = addLabel(*mBottomContainer, points(CAPTION_WIDTH), points(COUNTER_HEIGHT), "",
                            CAPTION_SIZE, Palette::GREY, HAlign::Right);
    caption->wordWrap = false;
    return caption;
}

std::shared_ptr<TextField> Game::addCounterValue() {
    // The value gets what the caption and the gap leave of the counter: 104 - 44 - 3 = 57 points.
    auto value = addLabel(*mBottomContainer, points(COUNTER_WIDTH - CAPTION_WIDTH - CAPTION_GAP),
                          points(COUNTER_HEIGHT), "0", VALUE_SIZE, BLACK, HAlign::Left);
    value->wordWrap = false;
    return value;
}

// The caption has to move first, because the value starts from its right edge. In points, a
// counter at left 0 has its caption from 0 to 44 and its value from 47 to 104.
void Game::placeCounter(TextField& caption, TextField& value, double left, double top) {
    caption.moveTo(left, top + points(CAPTION_DROP));
    value.moveTo(caption.right() + points(CAPTION_GAP), top);
}

}  // namespace ol
