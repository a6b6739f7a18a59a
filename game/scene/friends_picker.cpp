/*
 * Fills a panel with a grouped list of friends and a column of letter buttons that scroll the list
 * to their group. Both are rebuilt from the same groups on each load, so a letter's index is also
 * the index of its group in the list. A pressed row is turned into a match, the friend's present
 * one or a new one, and the status of the player's own side then decides between a nudge, the
 * callback and nothing. Loading needs the list and the letter sprite, so the children must exist
 * first.
 */
#include "game/scene/friends_picker.h"

#include <algorithm>

#include "framework/app/online_game_application.h"
#include "game/config/config.h"
#include "game/scene/opponents.h"
#include "game/ui/scene_parts.h"
#include "game/ui/themed_controls.h"

namespace ol {
namespace {

constexpr double LIST_TOP = 60;
constexpr double BOTTOM_MARGIN = 10;
constexpr double LETTERS_TOP = 70;
/// Between the letters and the rows' pictures, on every device.
constexpr double LETTERS_GAP = 3;
constexpr double LETTER_SIZE = 12;

}  // namespace

void FriendsPicker::load(FriendGroups groups) {
    // The letters read the groups before the move gives them away.
    showLetters(groups);
    mList->setDataProvider(std::move(groups));
}

void FriendsPicker::createChildren() {
    setBackgroundColor(Palette::PLANE);

    const auto back = addBackButton(*this);
    listen(*back, TRIGGERED, [this] {
        visible = false;
        dispatchEvent(CLOSE);
    });
    const auto title = addSceneTitle(*this, "Facebook");
    add<Image>(commonTexture("facebook-icon"))
        ->centerAt(back->x + 2 * back->width(), title->bounds().center().y);

    mList = add<GroupedList<FacebookItemRenderer>>(listHeaderStyle());
    placeList(*mList, points(LIST_TOP), stageHeight() - points(BOTTOM_MARGIN));
    listen(*mList, TRIGGERED, [this](const Event<>& press) { handleRowPress(mList->rowOf(press)); });

    // The sprite's left edge is where the letters end.
    mLetters = add<Sprite>();
    mLetters->moveTo(mList->x + points(FacebookItemRenderer::CONTENT_LEFT - LETTERS_GAP),
                     points(LETTERS_TOP));
}

void FriendsPicker::showLetters(const FriendGroups& groups) {
    // Without this a second load would lay its letters over the old ones.
    mLetters->disposeChildren();
    // Friends in several scripts can have more letters than the column has room for at full size.
    const double room = mList->bottom() - mLetters->y;
    for (int group = 0; group < std::ssize(groups); ++group) {
        const auto letter = mLetters->add<Button>(commonTexture("index-background"), groups[group].header);
        letter->label().setFontName(Config::FONT);
        letter->label().fontSize = points(LETTER_SIZE);
        letter->label().color = Palette::TEXT;
        // With room for 400 and 40 groups, a letter is at most 10 high; with 10 groups the limit
        // is 40 and a lower button keeps its height. An empty vector never gets here, so the
        // division has no zero.
        letter->setHeight(std::min(letter->height(), room / groups.size()));
        // The height is read after the limit was applied, so the letters touch without
        // overlapping.
        letter->moveTo(-letter->width(), group * letter->height());
        listen(*letter, TRIGGERED, [this, group] { mList->scrollToGroup(group); });
    }
}

void FriendsPicker::handleRowPress(const FacebookItemRenderer* row) {
    if (!row) return;
    const VO_Friend& person = *row->data();
    const double ownIdx = OnlineGameApplication::player->idx;
    const MatchPtr match =
        person.match
            ? person.match
            : newMatch(ownIdx,
                       std::make_shared<VO_Player>(VO_Player{.fb_id = person.id, .name = person.name}),
                       ChallengeStatus::BY_FACEBOOK);

    // An absent status equals neither value below, so such a match goes to the callback.
    const std::optional<MatchStatus> status = match->ownSide(ownIdx).status;
    if (status == MatchStatus::EXPIRED) {
        nudgeOpponent(*match);
        // Only the nudged row is drawn again; the list keeps its data.
        mList->refreshRow(row->layoutIndex);
    } else if (status != MatchStatus::WAIT) {
        mCallback(match, match->player);
    }
}

}  // namespace ol
