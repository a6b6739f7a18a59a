#pragma once

#include "framework/services/service.h"
#include "framework/vo/offline_ledger.h"
#include "framework/vo/replies.h"

namespace kelvane {

/// The start of the online game, the matches and the scores.
class GameService final : public Service {
public:
    static constexpr std::string_view GAME_INIT = "GameServices.init";
    static constexpr std::string_view GET_PLAYER_MATCHES = "MatchServices.getMatches";
    static constexpr std::string_view GET_BEST_MATCH_PLAYER = "MatchServices.getBestMatchPlayer";
    static constexpr std::string_view START_MATCH_FACEBOOK = "MatchServices.startMatchFacebook";
    static constexpr std::string_view START_MATCH_EMAIL = "MatchServices.startMatchEmail";
    static constexpr std::string_view START_MATCH = "MatchServices.startMatch";
    static constexpr std::string_view END_MATCH = "MatchServices.endMatch";
    static constexpr std::string_view COMPLETE_MATCH = "MatchServices.completeMatch";
    static constexpr std::string_view NOTIFY_MATCH = "MatchServices.notifyMatch";
    static constexpr std::string_view GET_WORLD_SCORE = "GameServices.getWorldScore";
    static constexpr std::string_view GET_PLAYER_SCORE = "GameServices.getPlayerScore";
    static constexpr std::string_view GET_FRIENDS_SCORE = "GameServices.getFriendsScore";
    static constexpr std::string_view SUBMIT_SCORE = "GameServices.submitScore";

    /// `data` is null when nothing has changed offline.
    /// Books the ledger `data` once for each id that it carries. `settle` is told how this very call ended.
    static void init(double game_id, double player_idx, const std::shared_ptr<const OfflineLedger>& data,
                     RecordCallback<GameInitReply> callback = {}, Settle settle = {});

    static void getMatches(double player_idx, RecordCallback<MatchListReply> callback = {});
    static void getBestMatchPlayer(double player_idx, RecordCallback<VO_Player> callback = {});
    /// `fb_id` and `name` are the challenged friend's.
    static void startMatchFacebook(double game_id, double player_idx, const OptionalText& fb_id,
                                   const OptionalText& name, const std::string& game_data,
                                   const std::string& game_state, RecordCallback<VO_Match> callback = {});
    /// `email` and `name` are the challenged person's.
    static void startMatchEmail(double game_id, double player_idx, const OptionalText& email,
                                const OptionalText& name, const std::string& game_data,
                                const std::string& game_state, RecordCallback<VO_Match> callback = {});
    /// A `match_idx` of 0 asks for a new match.
    static void startMatch(double match_idx, double player_idx, double other_player_idx,
                           const std::string& game_data, const std::string& game_state,
                           RecordCallback<VO_Match> callback = {});
    /// `data` is the JSON text of the round's results, which the server books once under `id`.
    static void endMatch(double match_idx, double player_idx, const std::string& data, const ChangeId& id,
                         OutcomeCallback<EndMatchReply> callback = {});
    /// Answers the Rings granted; 0 on failure.
    static void completeMatch(double match_idx, double player_idx, std::function<void(double)> callback = {});
    /// `player_idx` and `facebook_id` are the opponent's.
    static void notifyMatch(double game_id, double match_idx, double player_idx,
                            const OptionalText& facebook_id, const std::string& msg,
                            ValueCallback callback = {});

    static void getWorldScore(double game_id, const Value& leaderboard_id, double start = 0,
                              double length = 30, ValueCallback callback = {});
    static void getFriendsScore(double game_id, const Value& leaderboard_id, const OptionalText& player_fb_id,
                                const Value::Array& friends, ValueCallback callback = {});
    static void getPlayerScore(double game_id, const Value& leaderboard_id, double player_idx,
                               const Value::Array& players, ValueCallback callback = {});
    static void submitScore(double game_id, const Value& leaderboard_id, double player_idx, double value,
                            ValueCallback callback = {});
};

}  // namespace kelvane
