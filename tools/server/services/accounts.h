#pragma once

#include "framework/vo/offline_ledger.h"
#include "tools/server/services/call.h"

/// What a player owns: Rings, items and the results of the single-player puzzles.
namespace server::accounts {

/// The most bytes in the JSON text of one package's results, as sent and as stored. A text is refused
/// before it is read, so that the players and their answers stay small: those of the largest package, 350
/// puzzles, take about 50 KiB.
inline constexpr std::size_t LONGEST_RESULTS = 128 * 1024;
/// The most bytes in the JSON text of one puzzle's result, where the game writes some 130. Results are kept
/// only for the puzzles that the game has, so this bounds what a player stores.
inline constexpr std::size_t LONGEST_RESULT = 256;
/// Each power-up and package is one; the game has two power-ups and 31 packages to buy.
inline constexpr std::size_t MOST_ITEM_KINDS = 64;

/// Opens the account with what the game gives a new device, so that the device's offline ledger, which
/// holds only changes, leads to the balance that the player has been seeing.
void open(const Call& call, Id player);

AccountPtr describe(Database& db, Id player);
/// The count of every item ever owned. One that is used up stays listed, or the game would keep its own
/// count.
ItemCounts items(Database& db, Id player);
/// By package. It is nothing when there are none, which has the game upload all its results.
std::optional<std::map<std::string, VO_Data>> puzzleResults(Database& db, Id player);

/// Changes the balance, which stops at zero.
void addCredit(Database& db, Id player, std::int64_t amount);
/// What of an offline ledger the server reads: results only of the puzzles that the game has, and items of
/// at most `MOST_ITEM_KINDS` kinds, picked out before anything is read, so that what a ledger costs is
/// bounded by the game and not by what a client sends.
OfflineLedger readLedger(const Call& call, const Value& sent);
/// Books what a device has done offline. What is unreadable is passed over, since the device would send a
/// refused ledger again and again, and so is a package that the account holds already, whose price is not
/// charged.
void applyLedger(const Call& call, Id player, const OfflineLedger& ledger);

Value getAccount(const Call& call);
Value updateCredits(const Call& call);
Value update(const Call& call);
Value updateData(const Call& call);
Value buyItem(const Call& call);
Value consumeItem(const Call& call);

}  // namespace server::accounts
