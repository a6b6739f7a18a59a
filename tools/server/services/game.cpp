#include "tools/server/services/game.h"

#include <algorithm>

#include "tools/server/services/accounts.h"
#include "tools/server/services/changes.h"
#include "tools/server/services/matches.h"
#include "tools/server/services/players.h"

namespace server::game {
namespace {

/// Those that the game sends to, so that a player's scores are a row or two.
constexpr std::string_view LEADERBOARDS[] = {"score"};

std::map<std::string, ItemPrice> prices(const Catalogue& catalogue) {
    std::map<std::string, ItemPrice> prices;
    for (const ol::PackagePtr& package : catalogue) {
        if (package->lock) prices[package->id].cost = toValue(package->cost);
    }
    return prices;
}

}  // namespace

Value init(const Call& call) {
    const Id player = call.ownPlayer(1);
    const OfflineLedger ledger = accounts::readLedger(call, call.value(2));
    const bool first = changes::book(call, player, ledger.id);
    if (first) accounts::applyLedger(call, player, ledger);
    // The list pays the daily bonus, so it comes before the account is read.
    const MatchListPtr news = matches::list(call, player);
    // A repeat comes only from a device that has not had the first answer, so that bonus is still unseen.
    if (!first) news->bonus += static_cast<double>(changes::paid(call, player));
    changes::notePaid(call, player, static_cast<std::int64_t>(news->bonus));
    return toValue(GameInitReply{
        .matches = news,
        .account_items = accounts::items(call.db, player),
        .items = prices(call.catalogue),
        .data = accounts::puzzleResults(call.db, player),
        .player = players::describe(call.db, player),
        .account = accounts::describe(call.db, player),
    });
}

Value submitScore(const Call& call) {
    const Id player = call.ownPlayer(2);
    const std::string leaderboard = call.name(1);
    if (std::ranges::find(LEADERBOARDS, leaderboard) == std::end(LEADERBOARDS)) {
        throw Refusal(ErrorCode::BadArgument, "No such leaderboard");
    }
    call.db.run("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)",
                {player, leaderboard, call.numberFrom(0, 3)});
    return true;
}

}  // namespace server::game
