#include "framework/app/match_game_application.h"

#include <cmath>

#include "framework/services/game_service.h"
#include "platform/data/json.h"
#include "platform/runtime/runtime.h"

namespace kelvane {

Milliseconds MatchGameApplication::lastMatchesUpdatedTime{};
std::optional<PlayerMap> MatchGameApplication::players;

namespace {

constexpr Milliseconds FRESH_TIME = 3000ms;

const ResetAfterRun RESET{MatchGameApplication::lastMatchesUpdatedTime, MatchGameApplication::players};

/// The server takes the text "NULL" for a record that is left out.
std::string jsonOrNull(const Value& record) {
    return record.isNull() ? "NULL" : toJson(record);
}

void takeOverStart(VO_Match& match, const VO_Match& started) {
    match.idx = started.idx;
    match.host = started.host;
    match.guest = started.guest;
    match.host_status = started.host_status;
    match.guest_status = started.guest_status;
    match.game_data = started.game_data;
    // A person who was challenged by id or address has a player number only now.
    if (match.challenge_status != ChallengeStatus::BY_PLAYER && match.player)
        match.player->idx = started.player_idx;
}

void takeOverEnd(VO_Match& match, const VO_Match& ended) {
    match.host_results = ended.host_results;
    match.guest_results = ended.guest_results;
    match.last_host_results = ended.last_host_results;
    match.last_guest_results = ended.last_guest_results;
    match.host_status = ended.host_status;
    match.guest_status = ended.guest_status;
}

void attachListedOpponent(VO_Match& match, double ownIdx) {
    const MatchListPtr list = CoreApplication::getProperties(MATCHES_GROUP);
    if (!list || !list->players) return;
    match.player_idx = match.otherSide(ownIdx).playerIdx;
    match.player = list->findPlayer(match.player_idx);
}

/// Shows Rings that the server has booked already, and tells whether there were any.
bool addGrantedRings(double rings) {
    if (!std::isfinite(rings) || rings <= 0) return false;
    OnlineGameApplication::account->credit += rings;
    return true;
}

}  // namespace

void MatchGameApplication::saveMatches(const MatchListPtr& data) {
    if (!data) return;
    if (data->players) {
        players = data->players;
        for (const MatchPtr& match : data->matches) match->player = data->findPlayer(match->player_idx);
    }
    lastMatchesUpdatedTime = runTime();
    saveFacebookContactIndex(data->matches);
    setProperties(MATCHES_GROUP, data);
}

void MatchGameApplication::getMatches(const std::function<void(MatchListPtr)>& callback, bool force) {
    const auto answer = [callback](const MatchListPtr& list) {
        if (callback) callback(list);
    };
    if (!internetAvailable()) return answer(nullptr);

    const bool due = force || runTime() - lastMatchesUpdatedTime > FRESH_TIME;
    if (!player || !due) return answer(getProperties(MATCHES_GROUP));

    GameService::getMatches(player->idx, [answer](const MatchListPtr& list) {
        if (!list) connectionStatus = ConnectionStatus::ERROR;
        saveMatches(list);
        answer(list);
    });
}

void MatchGameApplication::initTextures() {
    handleMatchEvents();
    OnlineGameApplication::initTextures();
}

void MatchGameApplication::initGame(PlayerPtr loggedIn, Callback callback) {
    startSceneName = MAIN_SCENE;
    OnlineGameApplication::initGame(std::move(loggedIn), std::move(callback));
    mLoggedIn = true;
    handleMatchEvents();
}

void MatchGameApplication::initGameComplete(const GameInitPtr& data) {
    if (data) saveMatches(data->matches);
    OnlineGameApplication::initGameComplete(data);
}

void MatchGameApplication::handleMatchEvents() {
    if (!mLoggedIn || !sceneContainer || std::exchange(mListening, true)) return;
    const auto on = [this](const auto& type, auto handler) {
        handleSceneEvent("handleMatchEvents", type, handler);
    };
    on(MatchEventType::START_MATCH, &startMatch);
    on(MatchEventType::END_MATCH, &endMatch);
    on(MatchEventType::COMPLETE_MATCH,
       [this](const CompleteMatchRequest& request) { completeMatch(request); });
    on(MatchEventType::GOTO_START_MATCH, [] {});
}

void MatchGameApplication::startMatch(const StartMatchRequest& request) {
    const auto handleAnswer = [request](const MatchPtr& started) {
        if (started) takeOverStart(*request.match, *started);
        if (request.callback) request.callback(started);
    };
    const std::string data = jsonOrNull(toValue(request.game_data));
    const std::string state = jsonOrNull(request.game_state);

    // A listed match lacks its opponent when the server's list did.
    const VO_Match& match = *request.match;
    const VO_Player other =
        match.player ? *match.player : VO_Player{.idx = match.otherSide(player->idx).playerIdx};
    if (match.challenge_status == ChallengeStatus::BY_FACEBOOK) {
        GameService::startMatchFacebook(GAME_ID, player->idx, absentIfEmpty(other.fb_id),
                                        absentIfEmpty(other.name), data, state, handleAnswer);
    } else if (match.challenge_status == ChallengeStatus::BY_EMAIL) {
        GameService::startMatchEmail(GAME_ID, player->idx, absentIfEmpty(other.email),
                                     absentIfEmpty(other.name), data, state, handleAnswer);
    } else {
        GameService::startMatch(match.idx, player->idx, other.idx, data, state, handleAnswer);
    }
}

void MatchGameApplication::endMatch(const EndMatchRequest& request) {
    const auto handleAnswer = [request](const std::shared_ptr<EndMatchReply>& reply) {
        if (reply) addGrantedRings(reply->credits);
        const bool ended = reply && reply->match;
        if (ended) {
            takeOverEnd(*request.match, *reply->match);
            if (!request.match->player) attachListedOpponent(*request.match, player->idx);
        }
        if (request.callback) request.callback(ended ? request.match : nullptr);
    };
    GameService::endMatch(request.match->idx, player->idx, toJson(toValue(request.results)), handleAnswer);
}

void MatchGameApplication::completeMatch(const CompleteMatchRequest& request) {
    GameService::completeMatch(request.match_idx, request.player_idx, whileAlive([this](double rings) {
                                   if (addGrantedRings(rings)) updateCurrentScene();
                               }));
}

}  // namespace kelvane
