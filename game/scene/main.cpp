/*
 * Runs the online hub, with its menu, five main buttons, statistics and list of matches. Each
 * update puts the scene into its offline look and starts a watch on the login, then fetches the
 * matches or asks for a login, depending on the connection. The reply brings the online controls
 * back and fills the list. A pressed match leads, by the status and results of the player's own
 * side, to a nudge, the lobby, the results or a round, and the controls are blocked while a round
 * or an opponent is sought.
 */
#include "game/scene/main.h"

#include <algorithm>

#include "framework/app/match_game_application.h"
#include "framework/events/game_event_type.h"
#include "framework/events/match_event_type.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/events/vantrel_event_type.h"
#include "game/scene/match_data.h"
#include "game/scene/opponents.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"
#include "platform/runtime/runtime.h"

namespace ol {
namespace {

using Online = OnlineGameApplication;

/// In stage units on every device.
constexpr double GAP = 10;
// These four are passed through points() where they are used, unlike GAP.
constexpr double PANEL_GAP = 5;
constexpr double PANEL_BUTTON_TOP = 5;
constexpr double MARGIN = 10;
constexpr double BOTTOM_MARGIN = 50;

constexpr double WAITING_ALPHA = 0.5;
constexpr Milliseconds AUTHENTICATE_DELAY = 1000ms;
// A login asked for by update starts after one delay, so the first check comes one delay after
// that.
constexpr Milliseconds LOGIN_WATCH_INTERVAL = 2 * AUTHENTICATE_DELAY;

}  // namespace

void Main::layout(bool /*animated*/) {
    setCaptions();

    const auto buttons = {mButtonA, mButtonB, mButtonC, mButtonD, mButtonE};
    const double pitch = mButtonA->width() + GAP;
    // Each pitch includes a gap, so one is added back for the last button. Five buttons 50 wide on
    // a stage 320 wide give (320 - 300 + 10) / 2 = 15, and the row ends at 305, 15 from the right
    // edge.
    double left = (stageWidth() - buttons.size() * pitch + GAP) / 2;
    for (const auto& button : buttons) {
        button->moveTo(left, mMenu->bottom() + GAP);
        left += pitch;
    }

    mStatistic->y = mButtonA->bottom() + points(PANEL_GAP);
    mAddButton->moveTo(points(MARGIN), mStatistic->y + points(PANEL_BUTTON_TOP));
    mRefreshButton->moveTo(stageWidth() - points(MARGIN) - mRefreshButton->width(), mAddButton->y);

    placeList(*mList, mStatistic->bottom() + GAP, stageHeight() - points(BOTTOM_MARGIN));
    mNewMatchButton->centerAt(stageWidth() / 2, stageHeight() / 2);
}

void Main::show() {
    // Read before the base shows the scene, so that anything this sets off finds the player of the
    // moment.
    mCurrentPlayer = CoreApplication::getProperties(PLAYER_GROUP);
    SceneWithAds::show();
}

void Main::update(const SceneUpdate* data) {
    if (!mControls) return;
    showOffline();
    watchLogin(false);
    // An update with data, or one for a scene that is not active, stops here with the offline look
    // and the watch in place.
    if (data || !activated()) return;
    mMenu->update();
    if (!MobileApplication::internetAvailable()) return;

    // A login that is under way ends in another update.
    showActivityIndicator();
    if (Online::isOnline()) return fetchMatches(false);
    if (Online::isDisconnected()) {
        setTimeout(*this, AUTHENTICATE_DELAY, [this] { dispatchBubbling(GameEventType::AUTHENTICATE); });
    }
}

void Main::createChildren() {
    Config::STANDALONE = false;
    const auto openSearch = [this] { switchScene(SceneName::PLAYER_SEARCH_MAIN); };

    mControls = add<Sprite>();
    mMenu = mControls->add<Menu>();
    mButtonA = addMainButton("main-online", openSearch);
    mButtonB = addMainButton("main-arcade", [this] { switchScene(SceneName::MAIN_SINGLE); });
    mButtonC = addMainButton(
        "main-fb", [this] { dispatchBubbling(VantrelEventType::OPEN_LINK, {Config::FACEBOOK_LINK}); });
    mButtonD = addMainButton("main-help", [this] { dispatchBubbling(VantrelEventType::OPEN_TUTORIAL); });
    mButtonE = addMainButton("main-more", [this] { dispatchBubbling(VantrelEventType::OPEN_MOREGAME); });

    mStatistic = mControls->add<StatisticPanel>();
    mAddButton = addButton("add", openSearch);
    mRefreshButton = addButton("refresh", [this] { refresh(); });

    mList = mControls->add<List<MatchItemRenderer>>();
    listen(*mList, TRIGGERED, [this](const Event<>& press) { handleRowPress(mList->rowOf(press)); });
    mNewMatchButton = addButton("default", openSearch);
    mNewMatchButton->visible = false;
}

std::shared_ptr<MainButton> Main::addMainButton(std::string_view type, Callback action) {
    auto button = mControls->add<MainButton>(type);
    listen(*button, TRIGGERED, std::move(action));
    return button;
}

std::shared_ptr<CustomButton> Main::addButton(std::string_view type, Callback action) {
    auto button = mControls->add<CustomButton>("", type);
    listen(*button, TRIGGERED, std::move(action));
    return button;
}

void Main::setCaptions() {
    mMenu->update();
    mButtonA->setTitleText(Language::MAIN_BUTTON_NEW);
    mButtonB->setTitleText(Language::MAIN_BUTTON_ARCADE);
    mButtonC->setTitleText(Language::MAIN_BUTTON_SETTINGS);
    mButtonD->setTitleText(Language::TUTORIAL_TITLE);
    mButtonE->setTitleText(Language::MAIN_BUTTON_MORE);
    mStatistic->update();
    mList->refreshRows();
    mNewMatchButton->setText(Language::MAIN_BUTTON_CREATE);
    mNewMatchButton->setTitleText(Language::MAIN_BUTTON_CREATE_TITLE);
}

// Only the first main button is disabled; the other four stay usable without a login.
void Main::showOffline() {
    mAddButton->visible = mRefreshButton->visible = mList->visible = mNewMatchButton->visible = false;
    mButtonA->enabled = false;
    mStatistic->stop();
}

void Main::refresh() {
    showActivityIndicator();
    showOffline();
    // A login that is still under way also counts as not disconnected. Unlike update, this fetch
    // is forced, and a lost login is started again under a watch that knows it is the second try.
    if (!Online::isDisconnected()) return fetchMatches(true);
    dispatchBubbling(GameEventType::INIT);
    watchLogin(true);
}

/// A login that fails is not tried again by itself, so the busy indicator makes way for the refresh button.
/// When that does not help either, the server may have forgotten the player, who then has to log in anew.
void Main::watchLogin(bool retried) {
    // Renewed before each timeout, so that a new watch takes the place of the one before it.
    mLoginWatch.renew();
    setTimeout(mLoginWatch, LOGIN_WATCH_INTERVAL, whileAlive([this, retried] {
                   if (Online::isOnline()) return;
                   // Neither online nor disconnected means that the login is still running, so the
                   // watch goes round again with the same flag.
                   if (!Online::isDisconnected()) return watchLogin(retried);
                   hideActivityIndicator();
                   mRefreshButton->visible = MobileApplication::internetAvailable();
                   // The alert and the login scene need both a failed retry and an internet
                   // connection; without a connection, logging in anew could not succeed.
                   if (!retried || !mRefreshButton->visible) return;
                   Alert::open(Language::OOPS, Language::ALERT_CONNECTION_ERROR, Language::OK,
                               whileAlive([this] { switchScene(SceneName::LOGIN); }));
               }));
}

void Main::fetchMatches(bool force) {
    MatchGameApplication::getMatches(whileAlive([this](const MatchListPtr& reply) { handleMatches(reply); }),
                                     force);
}

void Main::handleMatches(const MatchListPtr& reply) {
    hideActivityIndicator();
    mRefreshButton->visible = true;
    // Without a reply the login is started over, and of the controls that the offline look hides
    // only the refresh button is back.
    if (!reply) return dispatchBubbling(GameEventType::INIT);

    dispatchBubbling(VantrelEventType::OPEN_DAILY_BONUS, reply);
    mNewMatchButton->visible = reply->matches.empty();
    if (!reply->matches.empty()) showMatches(reply->matches);
    mButtonA->enabled = true;
    mAddButton->visible = true;
    mStatistic->start(wholePart(reply->time));
}

/// The cached list itself is put in order, once, so that a nudged match keeps its place until the next fetch.
void Main::showMatches(std::vector<MatchPtr>& matches) {
    // The dummy item at the front marks a list that is already sorted, so the same cached list
    // gets neither a second sort nor a second dummy. The list must not be empty here, which the
    // caller ensures.
    if (matches.front() != Config::MATCH_DUMMY_ITEM) {
        const double ownIdx = mCurrentPlayer ? mCurrentPlayer->idx : 0;
        // The order is that of the MatchStatus values, with an absent status counted as WAIT.
        // Matches of equal status keep the order they came in.
        std::ranges::stable_sort(matches, {}, [ownIdx](const MatchPtr& match) {
            return match->ownSide(ownIdx).status.value_or(MatchStatus::WAIT);
        });
        // This changes the caller's vector: three matches become four rows, with the dummy as the
        // first.
        matches.insert(matches.begin(), Config::MATCH_DUMMY_ITEM);
    }
    mList->setDataProvider(matches);
    mList->visible = true;
}

void Main::handleRowPress(const MatchItemRenderer* row) {
    if (!MobileApplication::internetAvailable()) return showOffline();
    const MatchPtr match = row ? row->data() : nullptr;
    // A press that belongs to no row, or to a row without a match, opens the player search.
    if (!match) return switchScene(SceneName::PLAYER_SEARCH_MAIN);
    if (match == Config::MATCH_DUMMY_ITEM) return startBestMatch();

    const auto own = match->ownSide(Online::player->idx);
    if (own.status == MatchStatus::WAIT) return;
    if (own.status == MatchStatus::EXPIRED) {
        nudgeOpponent(*match);
        mList->refreshRow(row->index());
    } else if (own.status == MatchStatus::REMATCH) {
        switchScene(SceneName::MAIN_MULTI, lobbyData(match));
    } else if (own.results.empty()) {
        // A status not handled above, or none at all, is decided by the results: with none the
        // round starts at once, otherwise they are shown first.
        startMatch(match);
    } else {
        showResults(match);
    }
}

void Main::startBestMatch() {
    if (!Online::account) return;
    setWaiting(true);
    showActivityIndicator();
    findBestMatch(*this, [this](const MatchPtr& match) {
        hideActivityIndicator();
        // With no opponent found the player stays here, so the controls have to be released.
        if (!match) return setWaiting(false);
        switchScene(SceneName::MAIN_MULTI, lobbyData(match));
    });
}

void Main::showResults(const MatchPtr& match) {
    const PlayerPtr& own = Online::player;
    // The index is copied because own refers to a shared static, which may change before the
    // player continues. The match is captured as a shared pointer and so outlives the list's data.
    const auto handleContinue = [this, match, ownIdx = own->idx] {
        dispatchBubbling(MatchEventType::COMPLETE_MATCH, {.match_idx = match->idx, .player_idx = ownIdx});
        startMatch(match);
    };
    // The panel is added to the scene itself and not to mControls, so it stays visible while they
    // are hidden.
    mControls->visible = false;
    mResultPanel = add<ResultsPanel>();
    mResultPanel->show(*match, own, match->player, match->isHost(own->idx), whileAlive(handleContinue));
}

void Main::startMatch(const MatchPtr& match) {
    setWaiting(true);
    // An empty round means that the match's data could not be turned into one, and the player is
    // told to upgrade.
    loadRound(*this, match->game_data, [this, match](const std::optional<Round>& round) {
        if (round) return playRound(match, *round);
        restoreControls();
        Alert::open(Language::OOPS, Language::ALERT_PLEASE_UPGRADE, Language::CONTINUE,
                    whileAlive([this] { switchScene(SceneName::MAIN); }));
    });
}

void Main::playRound(const MatchPtr& match, const Round& round) {
    // A null answer means that the match did not start, so the hub comes back instead of the game.
    const auto handleAnswer = [this, match, round](const MatchPtr& started) {
        if (started) return switchScene(SceneName::GAME_MULTI, matchPlayData(match, round));
        restoreControls();
        Alert::open(Language::OOPS, Language::ALERT_CONNECTION_ERROR);
    };
    dispatchBubbling(MatchEventType::START_MATCH, {.match = match, .callback = whileAlive(handleAnswer)});
}

void Main::setWaiting(bool waiting) {
    mControls->touchable = mList->enabled = !waiting;
    mList->alpha = waiting ? WAITING_ALPHA : 1;
}

void Main::restoreControls() {
    // The member is emptied before the panel is disposed, so it never points to a disposed one. A
    // round started straight from the list has no panel, and the test skips this.
    if (const auto panel = std::exchange(mResultPanel, nullptr)) panel->dispose();
    mControls->visible = true;
    setWaiting(false);
}

}  // namespace ol
