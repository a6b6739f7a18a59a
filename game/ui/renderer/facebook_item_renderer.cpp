/*
 * Builds the row's parts once in `initialize` and fills them from a friend in `commitData`. The
 * button shows the state of a match with that friend, or offers a challenge when there is none.
 */
#include "game/ui/renderer/facebook_item_renderer.h"

#include "game/config/language.h"
#include "game/ui/renderer/opponent_row.h"
#include "game/ui/renderer/row_parts.h"

namespace ol {
namespace {

constexpr double PADDING = 8;
constexpr double NAME_TOP = 9;
constexpr double NAME_HEIGHT = 26;
constexpr double NAME_SIZE = 20;
constexpr double DESCRIPTION_HEIGHT = 16;
constexpr double DESCRIPTION_SIZE = 10;
constexpr double BUTTON_LABEL_SIZE = 14;

}  // namespace

void FacebookItemRenderer::initialize() {
    setUpRow(*this, 0, CONTENT_LEFT);
    mImage = addOpponentPicture(*this, CONTENT_LEFT);
    mButton = addStatusButton(*this, "item-accept", BUTTON_LABEL_SIZE);

    const double left = mImage->right() + points(PADDING);
    // The labels get the room left between the picture and the button, so both must be in place
    // first.
    const double width = mButton->x - points(PADDING) - left;
    mNameText = addLabel(*this, width, points(NAME_HEIGHT), "Match Player Name", NAME_SIZE, Palette::TEXT,
                         HAlign::Left);
    mNameText->moveTo(left, points(NAME_TOP));
    mDescText = addLabel(*this, width, points(DESCRIPTION_HEIGHT), Language::CHALLENGE_NOW, DESCRIPTION_SIZE,
                         Palette::GREY, HAlign::Left);
    mDescText->moveTo(left, mNameText->bottom());
}

void FacebookItemRenderer::commitData() {
    if (!_data) return;
    // The image wants a player, so one is made up with only the friend's id, which is enough to
    // choose the social picture.
    mImage->setPlayerImage(std::make_shared<VO_Player>(VO_Player{.fb_id = _data->id}));
    mNameText->setText(_data->name);
    mDescText->setText(Language::CHALLENGE_NOW);
    // The own side's status decides the button, and the lines below are left to friends without a
    // match.
    if (_data->match) return showMatchStatus(*mButton, _data->match->ownSide(ownPlayerIdx()).status);
    // The row may have shown a match before, so type, text and enabled state are all set again.
    mButton->setType("item-accept");
    mButton->setText(Language::CHALLENGE);
    mButton->enabled = true;
}

}  // namespace ol
