/*
 * Lays out a picture, a title and a score in `init`, and mirrors them for the opponent through
 * `placeFromEdge` for the x and `outward` for the alignment. `setPlayer` and `score` use the parts
 * made there, so they may only be called after it.
 */
#include "game/ui/player_score.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "platform/display/stage.h"

namespace ol {
namespace {

constexpr double MARGIN = 5;
constexpr double TEXT_WIDTH = 100;
constexpr double TITLE_HEIGHT = 20;
constexpr double TITLE_SIZE = 10;
constexpr double SCORE_HEIGHT = 32;
constexpr double SCORE_SIZE = 20;
/// The two boxes overlap, as their texts leave room above and below. This is where they meet the picture.
constexpr double TITLE_MIDDLE = 0.22;
constexpr double SCORE_MIDDLE = 0.68;

}  // namespace

void PlayerScore::init() {
    touchable = false;
    mImage = add<FBLoaderImage>();
    // Comes before the placing, as the mirrored x depends on the width.
    mImage->setSize(points(mPictureSize), points(mPictureSize));
    mImage->y = points(MARGIN);
    placeFromEdge(*mImage, mSide, MARGIN);

    mTitle = addLabel(*this, points(TEXT_WIDTH), points(TITLE_HEIGHT), "", TITLE_SIZE, Palette::GREY);
    mScore = add<AnimatedTextField>(points(TEXT_WIDTH), points(SCORE_HEIGHT), "0", Config::FONT,
                                    points(SCORE_SIZE), Palette::TEXT);
    const auto placeBesidePicture = [this](TextField& text, double middle) {
        text.hAlign = outward(mSide);
        text.wordWrap = false;
        // With a picture of 50 points at 5, the title's middle is at 16 and its box runs from 6 to
        // 26; the score's runs from 23 to 55.
        text.y = mImage->y + mImage->height() * middle - text.height() / 2;
        // The picture and a margin on both sides of it: 60 points for a picture of 50.
        placeFromEdge(text, mSide, mPictureSize + 2 * MARGIN);
    };
    placeBesidePicture(*mTitle, TITLE_MIDDLE);
    placeBesidePicture(*mScore, SCORE_MIDDLE);
}

void PlayerScore::setPlayer(const PlayerPtr& player) {
    mImage->setPlayerImage(player);
    if (mSide == PlayerSide::Own) {
        mTitle->setText(Language::MY_NAME);
    } else if (player) {
        // With no opponent the title stays as it was.
        mTitle->setText(player->name);
    }
}

void placeFromEdge(DisplayObject& object, PlayerSide side, double inset) {
    // The inset is measured to the object's right side: on a stage 320 wide, at one unit a point,
    // an object 100 wide with an inset of 60 gets x 160. The object must be on the stage for
    // either side.
    const double mirrored = object.stage()->stageWidth - points(inset) - object.width();
    object.x = side == PlayerSide::Own ? points(inset) : mirrored;
}

HAlign outward(PlayerSide side) {
    return side == PlayerSide::Own ? HAlign::Left : HAlign::Right;
}

}  // namespace ol
