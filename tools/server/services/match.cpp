/*
 * Plays the rounds of a match between two players, seen from the one who calls: `mOwn` is his side
 * and `mOther` the opponent's. A round goes through `start` and `end` for each side, and the
 * second `end` decides it, settles both sides and makes room for the next. These steps change the
 * header and the sides in memory, and `save` must follow to keep them, while the balance and the
 * standings are written at once.
 */
#include "tools/server/services/match.h"

#include <fmt/core.h>

#include <utility>

#include "framework/vo/round.h"
#include "platform/data/json.h"
#include "tools/server/services/accounts.h"
#include "tools/server/services/standings.h"

namespace server {
namespace {

/// How long a side waits before it may nudge.
constexpr Seconds PATIENCE = std::chrono::days(1);
constexpr int RINGS_PER_LEVEL = 5;
constexpr std::string_view DRAW = "draw";
/// Far beyond any round's score or Rings, and safe to add to.
constexpr int LARGEST_FIGURE = 1'000'000'000;

Side loadSide(Database& db, Id match, Id player) {
    return db.first<Side>("SELECT * FROM sides WHERE match_idx = ? AND player = ?", {match, player}).value();
}

template <Record T>
T readRoundText(const std::string& text) {
    // The length is checked before parsing, so an overlong text costs nothing to read.
    if (text.size() > LONGEST_ROUND_TEXT)
        throw Refusal(ErrorCode::BadArgument, "The round's record is too long");
    const std::optional<T> record = fromJson<T>(text);
    if (!record) throw Refusal(ErrorCode::BadArgument, "The round's record is unreadable");
    return *record;
}

// Needs a side whose results `end` has stored; an empty text has no value to give.
MatchResults storedResults(const Side& side) {
    return fromJson<MatchResults>(side.results).value();
}

// NaN fails both comparisons and so is refused too.
bool isPlausible(double figure) {
    return figure >= 0 && figure <= LARGEST_FIGURE;
}

}  // namespace

Match::Match(const Call& call, Id idx, Id player) : mCall(call) {
    // The query also tests that the player takes part, so a stranger's match and one that doesn't
    // exist get the same refusal.
    const auto header = call.db.first<MatchHeader>(
        "SELECT * FROM matches WHERE idx = ? AND ? IN (host, guest)", {idx, player});
    if (!header) throw Refusal(ErrorCode::NotYours, "Not your match");
    mHeader = *header;
    mOwn = loadSide(call.db, idx, player);
    mOther = loadSide(call.db, idx, player == mHeader.host ? mHeader.guest : mHeader.host);
}

Match Match::between(const Call& call, Id player, Id opponent) {
    Database& db = call.db;
    if (opponent == player || db.scalar("SELECT 1 FROM players WHERE idx = ?", {opponent}).isNull()) {
        throw Refusal(ErrorCode::BadArgument, "No such opponent");
    }
    // Finds the pair's match whichever of them is host, so a challenge in return continues it
    // instead of opening a second.
    auto idx = fromValue<Id>(db.scalar(
        "SELECT idx FROM matches WHERE ? IN (host, guest) AND ? IN (host, guest)", {player, opponent}));
    if (!idx) {
        idx = db.insert("INSERT INTO matches (host, guest) VALUES (?, ?)", {player, opponent});
        for (const Id each : {player, opponent}) {
            db.save("sides", Side{.match = *idx, .player = each, .waitingSince = call.now.count()});
        }
    }
    return {call, *idx, player};
}

void Match::start(const std::string& gameData) {
    if (mOwn.progress == Progress::Played) throw Refusal(ErrorCode::OutOfTurn, "The round is played already");
    // Whoever starts first sets the puzzles. The other side's `gameData` is ignored, so both play
    // the same round.
    if (mHeader.gameData.empty()) {
        if (readRoundText<GameData>(gameData).index.empty()) {
            throw Refusal(ErrorCode::BadArgument, "The round has no puzzles");
        }
        mHeader.gameData = gameData;
    }
    mOwn.status = MatchStatus::NEW_START;
    mOwn.progress = Progress::Started;
    mHeader.lastPlay = mCall.now.count();
}

std::int64_t Match::end(const std::string& results) {
    if (mOwn.progress != Progress::Started) throw Refusal(ErrorCode::OutOfTurn, "No round is begun");
    auto record = readRoundText<MatchResults>(results);
    if (!isPlausible(record.score) || !isPlausible(record.credits)) {
        throw Refusal(ErrorCode::BadArgument, "The results are out of range");
    }
    // The outcome isn't the client's to tell: it is dropped here, and `settle` fills it in once
    // both scores are known.
    record.result.reset();
    mOwn.results = toJson(toValue(record));
    // A number may be written longer than it was sent.
    if (mOwn.results.size() > LONGEST_ROUND_TEXT)
        throw Refusal(ErrorCode::BadArgument, "The results are too long");
    mOwn.progress = Progress::Played;
    mHeader.lastPlay = mCall.now.count();

    if (mOther.progress == Progress::Played) {
        decideRound();
    } else {
        mOwn.status = MatchStatus::WAIT;
        mOwn.waitingSince = mCall.now.count();
        // `turns` counts decided rounds, so at 0 the opponent has a new match to accept. Only his
        // status changes: `progress` still tells whether he has begun.
        mOther.status = mHeader.turns == 0 ? MatchStatus::ACCEPT : MatchStatus::PLAY;
    }
    // This includes Rings of the round before, when the call that should have collected them was lost.
    return pay();
}

std::int64_t Match::complete() {
    // Results that still wait for the opponent must stay, since `decideRound` reads them. Those of
    // a settled round remain in `lastResults`.
    if (mOwn.progress != Progress::Played) mOwn.results.clear();
    return pay();
}

void Match::nudge() {
    // Restarting the wait makes the next nudge possible only a full day later.
    if (isOverdue()) mOwn.waitingSince = mCall.now.count();
}

MatchPtr Match::describe() const {
    // The game shows the opponent's score only at WAIT, so nobody but the overdue side sees EXPIRED.
    Side own = mOwn;
    // Set on the copy only, so `mOwn` stays at WAIT, which `isOverdue` tests and `save` writes.
    if (isOverdue()) own.status = MatchStatus::EXPIRED;
    const bool isHost = own.player == mHeader.host;
    const Side& host = isHost ? own : mOther;
    const Side& guest = isHost ? mOther : own;

    VO_Match match;
    match.idx = mHeader.idx;
    match.host = host.player;
    match.guest = guest.player;
    match.host_status = host.status;
    match.guest_status = guest.status;
    match.host_results = host.results;
    match.guest_results = guest.results;
    match.last_host_results = host.lastResults;
    match.last_guest_results = guest.lastResults;
    match.turns = mHeader.turns;
    match.last_winner = mHeader.lastWinner;
    match.wins = fmt::format("{},{}", host.wins, guest.wins);
    match.players = fmt::format("{},{}", host.player, guest.player);
    match.lastplay = mHeader.lastPlay;
    match.player_idx = opponent();
    match.game_data = mHeader.gameData;
    return std::make_shared<VO_Match>(std::move(match));
}

void Match::save() const {
    mCall.db.save("matches", mHeader);
    mCall.db.save("sides", mOwn);
    mCall.db.save("sides", mOther);
}

void Match::decideRound() {
    const double ownScore = storedResults(mOwn).score;
    const double otherScore = storedResults(mOther).score;
    // 0 stands for a draw. It must be set before `settle`, which takes each side's outcome from
    // it.
    mHeader.lastWinner = ownScore == otherScore ? 0 : (ownScore > otherScore ? mOwn : mOther).player;
    settle(mOwn);
    settle(mOther);
    // Cleared only after both sides are settled, since `winnersReward` reads the package's id from
    // it. The empty text lets the next `start` set new puzzles.
    mHeader.gameData.clear();
    ++mHeader.turns;
}

void Match::settle(Side& side) const {
    MatchResults record = storedResults(side);
    record.result = mHeader.lastWinner == 0 ? DRAW : MatchResults::LOST;
    if (mHeader.lastWinner == side.player) {
        record.result = MatchResults::WON;
        record.credits += winnersReward();
        ++side.wins;
    }
    side.results = side.lastResults = toJson(toValue(record));
    // Added and not assigned, so Rings not yet collected from an earlier round survive. A winner
    // with 20 credits and a reward of 15 gets 35 here.
    side.unpaid += record.credits;
    side.status = MatchStatus::REMATCH;
    side.progress = Progress::Idle;
    standings::recordRound(mCall, side.player, *record.result, record.score);
}

// Level 2 gives (2 + 1) * 5 = 15 Rings. A package without a level, or an id that the catalogue
// lacks, counts as level 0 and gives 5.
int Match::winnersReward() const {
    const std::string id = readRoundText<GameData>(mHeader.gameData).id;
    double level = 0;
    for (const ol::PackagePtr& package : mCall.catalogue) {
        if (package->id == id) level = package->level.value_or(0);
    }
    return wholePart((level + 1) * RINGS_PER_LEVEL);
}

// Pays the caller's side only; the opponent's Rings wait in `unpaid` until his own `end` or
// `complete`. The balance changes at once but `unpaid` is zeroed in memory, so without `save` the
// same Rings would be paid again.
std::int64_t Match::pay() {
    accounts::addCredit(mCall.db, mOwn.player, mOwn.unpaid);
    return std::exchange(mOwn.unpaid, 0);
}

bool Match::isOverdue() const {
    // Exactly one day already counts as overdue.
    return mOwn.status == MatchStatus::WAIT && mCall.now - Seconds(mOwn.waitingSince) >= PATIENCE;
}

}  // namespace server
