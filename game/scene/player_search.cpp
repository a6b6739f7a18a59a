/*
 * Looks up a player by the typed text and leads on to a lobby with a new match. findPlayer locks
 * the input and sends the search, handleMatchPlayer turns down an empty result, and checkPlayer
 * turns down an opponent who is already in the match list. The scene's PlayerSearchData chooses
 * between name and address.
 */
#include "game/scene/player_search.h"

#include "framework/app/online_game_application.h"
#include "framework/services/player_service.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/scene/match_data.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"
#include "game/ui/themed_controls.h"

namespace ol {
namespace {

/// The same in every language.
constexpr const char* REFUSAL_TITLE = "Oops...";

}  // namespace

void PlayerSearch::layout(bool /*animated*/) {
    mSearchButton->setText(Language::PLAYER_SEARCH_CONTINUE_BUTTON);
    const Tops top = tops();
    centerAcross(*mTitleText, top.title);
    centerAcross(*mInput, top.input);
    centerAcross(*mSearchButton, top.button);
}

void PlayerSearch::show() {
    mTitleText->setText(byEmail() ? Language::PLAYER_SEARCH_EMAIL_TITLE
                                  : Language::PLAYER_SEARCH_USERNAME_TITLE);
    if (byEmail()) mInput->setText(dataAs<PlayerSearchData>().email);
    mInput->setFocus();
    SceneWithBackground::show();
}

void PlayerSearch::createChildren() {
    listen(*addBackButton(*this), TRIGGERED, [this] { backScene(); });
    mTitleText = addInputTitle(*this, Language::PLAYER_SEARCH_TITLE_EMAIL);
    mInput = addTextInput(*this);
    listen(*mInput, ENTER, [this] { findPlayer(); });
    mSearchButton = add<CustomButton>();
    listen(*mSearchButton, TRIGGERED, [this] { findPlayer(); });
}

void PlayerSearch::findPlayer() {
    const std::string keyword = mInput->text();
    // Enter on an empty input sends nothing and locks nothing.
    if (keyword.empty()) return;
    showActivityIndicator();
    // Keeps Enter and the button from starting a second search before the answer. Only a refusal
    // in handleMatchPlayer enables them again, as the other ways lead to another scene.
    mInput->enabled = mSearchButton->enabled = false;
    PlayerService::searchPlayer(OnlineGameApplication::GAME_ID, keyword, byEmail() ? "email" : "username",
                                whileAlive([this](const PlayerPtr& found) { handleMatchPlayer(found); }));
}

void PlayerSearch::handleMatchPlayer(const PlayerPtr& found) {
    hideActivityIndicator();
    // Players who find themselves are told the same as when nobody was found.
    if (found && found->idx != OnlineGameApplication::player->idx) return checkPlayer(found);
    mInput->enabled = mSearchButton->enabled = true;
    Alert::open(REFUSAL_TITLE, Language::ALERT_PLAYER_NOT_FOUND);
}

void PlayerSearch::checkPlayer(const PlayerPtr& opponent) {
    const MatchListPtr list = CoreApplication::getProperties(MATCHES_GROUP);
    // Without a match list the opponent counts as new.
    if (list && list->findPlayer(opponent->idx)) {
        Alert::open(REFUSAL_TITLE, Language::ALERT_PLAYER_ALREADY_MATCH, Language::BACK,
                    whileAlive([this] { switchScene(SceneName::MAIN); }));
    } else {
        switchScene(SceneName::MAIN_MULTI, lobbyData(newMatch(OnlineGameApplication::player->idx, opponent)));
    }
}

}  // namespace ol
