#include "framework/app/match_game_application.h"

#include <algorithm>
#include <cmath>

#include "framework/app/changes.h"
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

/// Shows and stores Rings that the server has booked already, and tells whether there were any.
bool addGrantedRings(double rings) {
    if (!std::isfinite(rings) || rings <= 0) return false;
    OnlineGameApplication::account->credit += rings;
    CoreApplication::setProperties(ACCOUNT_GROUP, OnlineGameApplication::account);
    return true;
}

std::optional<KeptRound> firstKeptRound(double playerIdx, std::optional<double> matchIdx = {}) {
    const auto kept = CoreApplication::getProperties(KEPT_ROUNDS_GROUP);
    if (!kept) return std::nullopt;
    const auto found = std::ranges::find_if(*kept, [&](const KeptRound& round) {
        return round.player_idx == playerIdx && (!matchIdx || round.match_idx == *matchIdx);
    });
    return found == kept->end() ? std::nullopt : std::optional(*found);
}

void eraseRound(KeptRounds& kept, const KeptRound& forgotten) {
    std::erase_if(kept, [&](const KeptRound& round) {
        return round.match_idx == forgotten.match_idx && round.player_idx == forgotten.player_idx;
    });
}

void forgetRound(const KeptRound& forgotten) {
    CoreApplication::changeProperties(KEPT_ROUNDS_GROUP,
                                      [&](KeptRounds& kept) { eraseRound(kept, forgotten); });
}

/// In one write, so that the round and its id are on the disk together or not at all.
void keepRound(const KeptRound& round) {
    CoreApplication::changeProperties(KEPT_ROUNDS_GROUP, [&](KeptRounds& kept) {
        eraseRound(kept, round);
        kept.push_back(round);
    });
}

/// The player's side shows the round as played, as the server will have it once the round reaches it.
void showAsPlayed(VO_Match& match, const KeptRound& round) {
    auto own = match.ownSide(round.player_idx);
    own.status = MatchStatus::WAIT;
    own.results = toJson(toValue(round.results));
}

/// Each listed match whose round of player `playerIdx` waits on the device shows it as played.
void showKeptRounds(const MatchListReply& list, double playerIdx) {
    const auto kept = CoreApplication::getProperties(KEPT_ROUNDS_GROUP);
    for (const KeptRound& round : kept ? *kept : KeptRounds{}) {
        if (round.player_idx != playerIdx) continue;
        for (const MatchPtr& match : list.matches) {
            if (match && match->idx == round.match_idx) showAsPlayed(*match, round);
        }
    }
}

MatchPtr listedMatch(double matchIdx) {
    const MatchListPtr list = CoreApplication::getProperties(MATCHES_GROUP);
    if (!list) return nullptr;
    const auto found = std::ranges::find_if(
        list->matches, [&](const MatchPtr& match) { return match && match->idx == matchIdx; });
    return found == list->matches.end() ? nullptr : *found;
}

}  // namespace

void MatchGameApplication::saveMatches(const MatchListPtr& data) {
    if (!data) return;
    if (data->players) {
        players = data->players;
        for (const MatchPtr& match : data->matches) match->player = data->findPlayer(match->player_idx);
    }
    if (player) showKeptRounds(*data, player->idx);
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

void MatchGameApplication::init() {
    defaultData.set(KEPT_ROUNDS_GROUP, KeptRounds());
    OnlineGameApplication::init();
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
    if (data) sendKeptRounds();
}

void MatchGameApplication::handleMatchEvents() {
    if (!mLoggedIn || !sceneContainer || std::exchange(mListening, true)) return;
    const auto on = [this](const auto& type, auto handler) {
        handleSceneEvent("handleMatchEvents", type, handler);
    };
    on(MatchEventType::START_MATCH, [this](const StartMatchRequest& request) { startMatch(request); });
    on(MatchEventType::END_MATCH, [this](const EndMatchRequest& request) { endMatch(request); });
    on(MatchEventType::COMPLETE_MATCH,
       [this](const CompleteMatchRequest& request) { completeMatch(request); });
    on(MatchEventType::GOTO_START_MATCH, [] {});
}

void MatchGameApplication::startMatch(const StartMatchRequest& request) {
    // Its played round goes first, lest the server take it for the new one; this round is not begun.
    if (firstKeptRound(player->idx, request.match->idx)) {
        sendKeptRounds();
        if (request.callback) request.callback(nullptr);
        return;
    }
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
    // Kept until the server has answered, so that neither a lost call nor a lost game loses the round.
    keepRound({.match_idx = request.match->idx,
               .player_idx = player->idx,
               .results = request.results,
               .id = newChangeId()});
    mRoundsAwaited[request.match->idx] = request;
    sendKeptRounds();
}

void MatchGameApplication::nameOldRounds() {
    const auto kept = getProperties(KEPT_ROUNDS_GROUP);
    if (!kept || std::ranges::none_of(*kept, [](const KeptRound& round) { return round.id.empty(); })) return;
    changeProperties(KEPT_ROUNDS_GROUP, [](KeptRounds& rounds) {
        for (KeptRound& round : rounds) {
            if (round.id.empty()) round.id = newChangeId();
        }
    });
}

void MatchGameApplication::sendKeptRounds() {
    if (mRoundOnWire || !player) return;
    nameOldRounds();
    const std::optional<KeptRound> round = firstKeptRound(player->idx);
    if (!round) return;

    mRoundOnWire = true;
    const auto handleAnswer = [this, sent = *round](const std::shared_ptr<EndMatchReply>& reply,
                                                    CallOutcome outcome) {
        mRoundOnWire = false;
        if (settlementOf(Change::Round, outcome) == Settlement::Done) {
            forgetRound(sent);
            handleRoundEnd(sent.match_idx, reply);
            return sendKeptRounds();
        }
        // This round and the rest wait for the next login, and show as played meanwhile.
        for (auto& [idx, request] : std::exchange(mRoundsAwaited, {})) {
            showAsPlayed(*request.match, {.player_idx = player->idx, .results = request.results});
            if (request.callback) request.callback(request.match);
        }
        if (const MatchListPtr list = getProperties(MATCHES_GROUP)) showKeptRounds(*list, player->idx);
    };
    GameService::endMatch(round->match_idx, round->player_idx, toJson(toValue(round->results)), round->id,
                          whileAlive(handleAnswer));
}

void MatchGameApplication::handleRoundEnd(double matchIdx, const std::shared_ptr<EndMatchReply>& reply) {
    auto awaited = mRoundsAwaited.extract(matchIdx);
    // A round sent again may have been paid before the login whose balance the device shows, and its repeat
    // answers with what the first call paid; so the device takes the server's balance.
    if (reply && !awaited) getAccount();
    if (reply && awaited) addGrantedRings(reply->credits);
    const MatchPtr match = awaited ? awaited.mapped().match : listedMatch(matchIdx);
    const bool ended = reply && reply->match && match;
    if (ended) {
        takeOverEnd(*match, *reply->match);
        if (!match->player) attachListedOpponent(*match, player->idx);
    }
    if (!awaited) {
        // A round sent again after a login: the hub shows where its match now stands.
        if (ended) updateCurrentScene();
    } else if (awaited.mapped().callback) {
        awaited.mapped().callback(ended ? match : nullptr);
    }
}

void MatchGameApplication::completeMatch(const CompleteMatchRequest& request) {
    GameService::completeMatch(request.match_idx, request.player_idx, whileAlive([this](double rings) {
                                   if (addGrantedRings(rings)) updateCurrentScene();
                               }));
}

}  // namespace kelvane
