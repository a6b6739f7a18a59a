/*
 * Sends the game's start, match and score calls, each method handing its wire name and positional
 * arguments to a helper of `Service`. `init`, `endMatch` and `completeMatch` go through
 * `callChange`, so the change watcher hears how they ended; the others use `callCommand`.
 * Callbacks are wrapped before they go out, so a caller gets a typed record, a number or the raw
 * value. All calls go through the gateway that `Service::init` makes, which has to exist first.
 */
#include "framework/services/game_service.h"

#include "platform/runtime/trace.h"

namespace kelvane {

// Without a ledger `ChangeId()` is empty, so the packet gets no change id header, though `data`
// keeps its place as the third argument. `withoutOutcome` fits the record callback to `callChange`
// and turns a refusal into a null record; only `settle` learns which way the call ended.
void GameService::init(double game_id, double player_idx, const std::shared_ptr<const OfflineLedger>& data,
                       RecordCallback<GameInitReply> callback, Settle settle) {
    // The ledger's id goes as every change's does, and in the ledger too, where a server reads it.
    callChange(GAME_INIT, data ? data->id : ChangeId(), withoutOutcome(expectRecord(std::move(callback))),
               std::move(settle), game_id, player_idx, data);
}

void GameService::getMatches(double player_idx, RecordCallback<MatchListReply> callback) {
    // An omitted callback stays empty through both wrappers, as `expectRecord` and
    // `withoutOutcome` each return null for an empty one, and the gateway then runs nothing.
    callCommand(GET_PLAYER_MATCHES, expectRecord(std::move(callback)), player_idx);
}

void GameService::getBestMatchPlayer(double player_idx, RecordCallback<VO_Player> callback) {
    callCommand(GET_BEST_MATCH_PLAYER, expectRecord(std::move(callback)), player_idx);
}

// An absent text still takes its place in the argument list: without a `name`, the fourth of the
// six arguments is null and `game_data` stays the fifth.
void GameService::startMatchFacebook(double game_id, double player_idx, const OptionalText& fb_id,
                                     const OptionalText& name, const std::string& game_data,
                                     const std::string& game_state, RecordCallback<VO_Match> callback) {
    callCommand(START_MATCH_FACEBOOK, expectRecord(std::move(callback)), game_id, player_idx, fb_id, name,
                game_data, game_state);
}

void GameService::startMatchEmail(double game_id, double player_idx, const OptionalText& email,
                                  const OptionalText& name, const std::string& game_data,
                                  const std::string& game_state, RecordCallback<VO_Match> callback) {
    callCommand(START_MATCH_EMAIL, expectRecord(std::move(callback)), game_id, player_idx, email, name,
                game_data, game_state);
}

// The first number is a match here, not a game as in the two methods above. All three ids are
// doubles, so the compiler does not notice when they are swapped.
void GameService::startMatch(double match_idx, double player_idx, double other_player_idx,
                             const std::string& game_data, const std::string& game_state,
                             RecordCallback<VO_Match> callback) {
    callCommand(START_MATCH, expectRecord(std::move(callback)), match_idx, player_idx, other_player_idx,
                game_data, game_state);
}

// `expectOutcome` passes on how the call ended, so the caller can tell a refused round from one
// whose answer never came. The empty settle is replaced in `callChange` by one that does nothing,
// which keeps the watcher informed.
void GameService::endMatch(double match_idx, double player_idx, const std::string& data, const ChangeId& id,
                           OutcomeCallback<EndMatchReply> callback) {
    // The round waits on the device already, and one is on the wire at a time.
    callChange(END_MATCH, id, expectOutcome(std::move(callback)), {}, match_idx, player_idx, data);
}

// An answer that does not read as a number becomes 0, so the callback cannot tell a grant of 0
// from a failed call.
void GameService::completeMatch(double match_idx, double player_idx, std::function<void(double)> callback) {
    // It pays, so a lost answer leads to a login, as a lost change does, which shows what the server paid.
    callChange(COMPLETE_MATCH, {},
               withoutOutcome(expect(std::move(callback),
                                     [](const Value& answer) { return answer.toNumber().value_or(0); })),
               {}, match_idx, player_idx);
}

void GameService::notifyMatch(double game_id, double match_idx, double player_idx,
                              const OptionalText& facebook_id, const std::string& msg,
                              ValueCallback callback) {
    callCommand(NOTIFY_MATCH, std::move(callback), game_id, match_idx, player_idx, facebook_id, msg);
}

// The score queries hand over the answer unread, so the caller has to check its shape and expect
// null. Ask for one board at a time: with two calls pending, the second callback replaces the
// first and gets the first board's scores.
void GameService::getWorldScore(double game_id, const Value& leaderboard_id, double start, double length,
                                ValueCallback callback) {
    callCommand(GET_WORLD_SCORE, std::move(callback), game_id, leaderboard_id, start, length);
}

void GameService::getFriendsScore(double game_id, const Value& leaderboard_id,
                                  const OptionalText& player_fb_id, const Value::Array& friends,
                                  ValueCallback callback) {
    trace("getFriendsScore");
    callCommand(GET_FRIENDS_SCORE, std::move(callback), game_id, leaderboard_id, player_fb_id, friends);
}

void GameService::getPlayerScore(double game_id, const Value& leaderboard_id, double player_idx,
                                 const Value::Array& players, ValueCallback callback) {
    callCommand(GET_PLAYER_SCORE, std::move(callback), game_id, leaderboard_id, player_idx, players);
}

// Sent as a plain command, so it carries no change id and the change watcher is not told of it.
void GameService::submitScore(double game_id, const Value& leaderboard_id, double player_idx, double value,
                              ValueCallback callback) {
    callCommand(SUBMIT_SCORE, std::move(callback), game_id, leaderboard_id, player_idx, value);
}

}  // namespace kelvane
