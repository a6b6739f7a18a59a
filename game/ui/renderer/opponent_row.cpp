/*
 * Builds the picture and the status button that rows share, and turns a match status into the
 * button's look. A row places the button once with `addStatusButton`; `showMatchStatus` then sets
 * its type, text and enabled state from `lookOf` at each fill.
 */
#include "game/ui/renderer/opponent_row.h"

#include "framework/app/online_groups.h"
#include "framework/core/core_application.h"
#include "game/config/config.h"
#include "game/config/language.h"

namespace ol {
namespace {

constexpr double PICTURE_SIZE = 45;

struct StatusLook {
    std::string_view type;
    // Refers to the string and does not copy it, so a look must not be built from a temporary.
    const std::string& text;
    bool enabled = true;
};

constexpr std::string_view OPPONENTS_TURN = "item-wait";

StatusLook lookOf(MatchStatus status) {
    switch (status) {
        case MatchStatus::NEW_START: return {"item-accept", Language::RESUME};
        case MatchStatus::ACCEPT: return {"item-accept", Language::ACCEPT};
        case MatchStatus::PLAY: return {"item-play", Language::PLAY};
        case MatchStatus::REMATCH: return {"item-play", Language::REMATCH};
        case MatchStatus::EXPIRED: return {OPPONENTS_TURN, Language::NUDGE};
        // Takes `WAIT`, `NONE` and each status not named above; a match without a status arrives
        // here as `NONE`.
        default: return {OPPONENTS_TURN, Language::WAIT, false};
    }
}

}  // namespace

double ownPlayerIdx() {
    const PlayerPtr player = CoreApplication::getProperties(PLAYER_GROUP);
    return player ? player->idx : 0;
}

std::shared_ptr<FBLoaderImage> addOpponentPicture(Sprite& row, double left) {
    auto picture = row.add<FBLoaderImage>();
    picture->setSize(points(PICTURE_SIZE), points(PICTURE_SIZE));
    picture->moveTo(points(left), (Config::CELL_HEIGHT - picture->height()) / 2);
    picture->touchable = false;
    return picture;
}

std::shared_ptr<GeneralButton> addStatusButton(Sprite& row, std::string_view type, double fontSize) {
    auto button = row.add<GeneralButton>("", type);
    button->label().fontSize = points(fontSize);
    button->moveTo(Config::CELL_WIDTH - button->width(), (Config::CELL_HEIGHT - button->height()) / 2);
    return button;
}

void showMatchStatus(GeneralButton& button, std::optional<MatchStatus> status) {
    const StatusLook look = lookOf(status.value_or(MatchStatus::NONE));
    button.setType(look.type);
    button.setText(look.text);
    button.enabled = look.enabled;
    // `EXPIRED` shares this type with the waiting look, so the nudge button gets the grey label
    // too, though it stays enabled.
    if (look.type == OPPONENTS_TURN) button.label().color = Palette::GREY;
}

}  // namespace ol
