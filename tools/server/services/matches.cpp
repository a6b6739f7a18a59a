/*
 * Answers the calls about matches. A call works out which player it acts for, builds a `Match` on
 * that player's side, lets it apply the rules and then saves it; a `Refusal` thrown on the way
 * leaves before `save`. The calls that may pay Rings first ask `changes::book`, and when that
 * answers false they give the sum from `changes::paid` and leave the match as it is.
 */
#include "tools/server/services/matches.h"

#include "tools/server/services/changes.h"
#include "tools/server/services/match.h"
#include "tools/server/services/players.h"
#include "tools/server/services/standings.h"

namespace server::matches {
namespace {

Value start(Match match, const Value& gameData) {
    match.start(gameData.text());
    match.save();
    return toValue(match.describe());
}

}  // namespace

MatchListPtr list(const Call& call, Id player) {
    // The visit runs before the matches are read, and its reply already carries the news; the rest
    // adds the matches and their opponents.
    auto reply = std::make_shared<MatchListReply>(standings::visit(call, player));
    PlayerMap& opponents = reply->players.emplace();
    // A challenge is a match with no finished round in which the player has not begun. `newness`
    // ranks challenges apart from the rest, so the smaller limit strikes challenges only: of 25
    // challenges and 90 other matches, the 5 oldest challenges drop out, and the last LIMIT cuts
    // the remaining 110 to the newest 100.
    const auto listed = call.db.all<MatchHeader>(
        R"(SELECT idx FROM (
               SELECT idx, lastplay, turns = 0 AND progress = ?2 AS challenge,
                      row_number() OVER (PARTITION BY turns = 0 AND progress = ?2
                                         ORDER BY lastplay DESC, idx DESC) AS newness
               FROM matches JOIN sides ON match_idx = idx AND player = ?1)
           WHERE NOT challenge OR newness <= ?3
           ORDER BY lastplay DESC, idx DESC LIMIT ?4)",
        {player, static_cast<int>(Progress::Idle), MOST_LISTED_CHALLENGES, MOST_LISTED_MATCHES});
    for (const MatchHeader& header : listed) {
        const Match match(call, header.idx, player);
        reply->matches.push_back(match.describe());
        opponents.emplace(match.opponent(), players::describe(call.db, match.opponent()));
    }
    return reply;
}

Value getMatches(const Call& call) {
    return toValue(list(call, call.ownPlayer(0)));
}

Value getBestMatchPlayer(const Call& call) {
    // When the caller has a match with everybody, no row is found and the id falls back to 0,
    // which is nobody.
    const Value stranger = call.db.scalar(
        R"(SELECT player_idx FROM accounts
           WHERE player_idx != ?1
             AND NOT EXISTS (SELECT 1 FROM matches WHERE ?1 IN (host, guest) AND player_idx IN (host, guest))
           ORDER BY last_login_date DESC, idx DESC LIMIT 1)",
        {call.ownPlayer(0)});
    return toValue(players::describe(call.db, fromValue<Id>(stranger).value_or(0)));
}

Value startMatch(const Call& call) {
    const Id player = call.ownPlayer(1);
    const Id idx = call.number(0);
    // Index 0 asks for the match with the player in argument 2; with any other index that argument
    // is not read.
    return start(idx == 0 ? Match::between(call, player, call.number(2)) : Match(call, idx, player),
                 call.value(3));
}

Value startMatchFacebook(const Call& call) {
    const Id player = call.ownPlayer(1);
    const Id opponent = players::inviteFriend(call, player, call.name(2), call.optionalName(3));
    return start(Match::between(call, player, opponent), call.value(4));
}

Value startMatchEmail(const Call& call) {
    const Id player = call.ownPlayer(1);
    const Id opponent = players::inviteByEmail(call, player, call.name(2), call.optionalName(3));
    return start(Match::between(call, player, opponent), call.value(4));
}

Value endMatch(const Call& call) {
    const Id player = call.ownPlayer(1);
    Match match(call, call.number(0), player);
    const std::string results = call.value(2).text();
    if (!changes::book(call, player)) {
        return toValue(EndMatchReply{.match = match.describe(),
                                     .credits = static_cast<double>(changes::paid(call, player))});
    }
    const std::int64_t credits = match.end(results);
    changes::notePaid(call, player, credits);
    // Built before `complete` counts the results as seen, so the outcome is still in the reply.
    const EndMatchReply reply{.match = match.describe(), .credits = static_cast<double>(credits)};
    // Who finishes a round sees its outcome in this answer, and must not be shown it again.
    match.complete();
    match.save();
    return toValue(reply);
}

Value completeMatch(const Call& call) {
    const Id player = call.ownPlayer(1);
    Match match(call, call.number(0), player);
    if (!changes::book(call, player)) return changes::paid(call, player);
    const std::int64_t credits = match.complete();
    changes::notePaid(call, player, credits);
    match.save();
    return credits;
}

Value notifyMatch(const Call& call) {
    const Id player = call.caller();
    Match match(call, call.number(1), player);
    // A mismatch is refused before `nudge` changes anything.
    if (call.number(2) != match.opponent()) throw Refusal(ErrorCode::NotYours, "Not your opponent");
    match.nudge();
    match.save();
    return true;
}

}  // namespace server::matches
