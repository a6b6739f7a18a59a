#include "tools/server/services/accounts.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/vo/replies.h"
#include "platform/data/json.h"
#include "tools/server/services/changes.h"

namespace server::accounts {
namespace {

constexpr int STARTING_CREDIT = 100;
constexpr int STARTING_POWERUPS = 5;
constexpr const char* POWERUPS[] = {"powerup_1", "powerup_2"};

/// The only fields of an account that its owner may set.
struct Setting {
    std::string_view field;
    const char* statement;
};

constexpr Setting SETTINGS[] = {
    {"sound_enabled", "UPDATE accounts SET sound_enabled = ? WHERE player_idx = ?"},
    {"music_enabled", "UPDATE accounts SET music_enabled = ? WHERE player_idx = ?"},
    {"notify_enabled", "UPDATE accounts SET notify_enabled = ? WHERE player_idx = ?"},
};

/// Nothing for a text that is no JSON object, or is too long to be read.
std::optional<Value::Members> readRecord(std::string_view text, std::size_t longest) {
    if (text.size() > longest) return std::nullopt;
    return fromJson<Value::Members>(text);
}

ol::PackagePtr packageOf(const Call& call, const std::string& item) {
    const auto found = std::ranges::find(call.catalogue, item, &ol::Package::id);
    return found == call.catalogue.end() ? nullptr : *found;
}

/// Whether `key` names a puzzle of the package: the content's position, "_", and the puzzle's.
bool hasPuzzle(const ol::Package& package, std::string_view key) {
    std::size_t content = 0;
    std::size_t puzzle = 0;
    const char* end = key.data() + key.size();
    const auto [separator, contentError] = std::from_chars(key.data(), end, content);
    if (contentError != std::errc() || separator == end || *separator != '_') return false;
    const auto [last, puzzleError] = std::from_chars(separator + 1, end, puzzle);
    return puzzleError == std::errc() && last == end && content < package.contents.size() &&
           puzzle < ol::PUZZLES_PER_CONTENT;
}

/// Of the results that were sent for the package, those of its puzzles. Null when the game has no such
/// package.
std::optional<Value::Members> ownPuzzles(const Call& call, const std::string& id, const Value& sent) {
    const ol::PackagePtr package = packageOf(call, id);
    if (!package || !sent.isObject()) return std::nullopt;
    Value::Members kept;
    for (const auto& [puzzle, result] : sent.members()) {
        if (hasPuzzle(*package, puzzle)) kept.emplace(puzzle, result);
    }
    return kept;
}

/// The count stops at zero. False, and nothing changes, when the count would go beyond what the game can
/// read, or the item would be one kind too many.
bool addItems(Database& db, Id player, const std::string& item, int amount) {
    const ItemCounts owned = items(db, player);
    const auto found = owned.find(item);
    if (found == owned.end() && owned.size() >= MOST_ITEM_KINDS) return false;
    const std::int64_t count = (found == owned.end() ? 0 : found->second) + std::int64_t{amount};
    if (count > std::numeric_limits<int>::max()) return false;
    db.run("REPLACE INTO items VALUES (?, ?, ?)", {player, item, std::max<std::int64_t>(count, 0)});
    return true;
}

/// Whether the results are those of puzzles that the game has in the package, each within its bound.
bool isOwnPackage(const Call& call, const std::string& package, const Value::Members& results) {
    const auto own = ownPuzzles(call, package, Value::object(results));
    return own && own->size() == results.size() && std::ranges::all_of(results, [](const auto& result) {
               return toJson(result.second).size() <= LONGEST_RESULT;
           });
}

bool holdsPackage(const Call& call, Id player, const std::string& item) {
    return packageOf(call, item) && items(call.db, player)[item] > 0;
}

/// Whether the game lets the player play the package: it is free, or the account holds it.
bool mayPlay(const Call& call, Id player, const std::string& package) {
    const ol::PackagePtr found = packageOf(call, package);
    return found && (!found->lock || holdsPackage(call, player, package));
}

void addCreditOrRefuse(Database& db, Id player, int amount) {
    if (describe(db, player)->credit + amount < 0) throw Refusal(ErrorCode::NotEnough, "Not enough Rings");
    addCredit(db, player, amount);
}

/// Fewer moves are better, and a puzzle that was only opened has no moves at all.
bool isBetter(const Value& result, const Value& other) {
    const double moves = result["bestMoveCount"].toNumber().value_or(0);
    const double otherMoves = other["bestMoveCount"].toNumber().value_or(0);
    return moves > 0 && (otherMoves <= 0 || moves < otherMoves);
}

/// Keeps the better result of each puzzle, so that no device can undo what another has reached. False, and
/// nothing changes, when the results would be too long.
bool mergeResults(const Call& call, Id player, const std::string& package, const Value::Members& incoming) {
    const Value stored =
        call.db.scalar("SELECT vdata FROM puzzle_results WHERE player = ? AND vkey = ?", {player, package});
    Value::Members merged = fromJson<Value::Members>(stored.text()).value_or(Value::Members());
    for (const auto& [puzzle, result] : incoming) {
        if (result.isObject() && !isBetter(merged[puzzle], result)) merged[puzzle] = result;
    }
    std::string text = toJson(Value::object(std::move(merged)));
    if (text.size() > LONGEST_RESULTS) return false;
    call.db.run("REPLACE INTO puzzle_results VALUES (?, ?, ?, ?)",
                {player, package, std::move(text), call.now.count()});
    return true;
}

}  // namespace

void open(const Call& call, Id player) {
    call.db.run("INSERT INTO accounts (player_idx, credit, add_date) VALUES (?, ?, ?)",
                {player, STARTING_CREDIT, call.now.count()});
    for (const char* powerup : POWERUPS) addItems(call.db, player, powerup, STARTING_POWERUPS);
}

AccountPtr describe(Database& db, Id player) {
    return db.shared<VO_Account>("SELECT * FROM accounts WHERE player_idx = ?", {player});
}

ItemCounts items(Database& db, Id player) {
    return fromValue<ItemCounts>(db.pairs("SELECT item, count FROM items WHERE player = ?", {player}))
        .value();
}

std::optional<std::map<std::string, VO_Data>> puzzleResults(Database& db, Id player) {
    const auto records = db.all<VO_Data>(
        "SELECT idx AS account_idx, * FROM puzzle_results JOIN accounts ON player_idx = player WHERE player "
        "= ?",
        {player});
    if (records.empty()) return std::nullopt;

    std::map<std::string, VO_Data> packages;
    for (const VO_Data& record : records) packages.emplace(record.vkey, record);
    return packages;
}

void addCredit(Database& db, Id player, std::int64_t amount) {
    db.run("UPDATE accounts SET credit = max(0, credit + ?) WHERE player_idx = ?", {amount, player});
}

OfflineLedger readLedger(const Call& call, const Value& sent) {
    if (!sent.isObject()) return {};
    Value::Members kept = sent.members();
    kept.erase("items");
    kept.erase("level");
    if (sent["items"].isObject() && sent["items"].members().size() <= MOST_ITEM_KINDS) {
        kept.emplace("items", sent["items"]);
    }
    if (sent["level"].isObject()) {
        Value::Members levels;
        for (const auto& [package, results] : sent["level"].members()) {
            if (auto own = ownPuzzles(call, package, results)) {
                levels.emplace(package, Value::object(std::move(*own)));
            }
        }
        kept.emplace("level", Value::object(std::move(levels)));
    }
    return fromValue<OfflineLedger>(Value::object(std::move(kept))).value_or(OfflineLedger());
}

void applyLedger(const Call& call, Id player, const OfflineLedger& ledger) {
    std::int64_t credit = wholePart(ledger.credits.value_or(0));
    for (const auto& [item, amount] : ledger.items.value_or(ItemCounts())) {
        if (!Call::isShortText(item)) continue;
        if (amount > 0 && holdsPackage(call, player, item)) {
            credit += std::int64_t{amount} * packageOf(call, item)->cost.value_or(0);
        } else {
            addItems(call.db, player, item, amount);
        }
    }
    // After the refunds, since the balance stops at zero.
    addCredit(call.db, player, credit);
    // After the items, since a package bought offline may be played offline.
    for (const auto& [package, texts] : ledger.level.value_or(OfflineLedger::Levels())) {
        if (!mayPlay(call, player, package)) continue;
        Value::Members results;
        for (const auto& [puzzle, text] : texts) {
            if (auto record = readRecord(text, LONGEST_RESULT))
                results.emplace(puzzle, Value::object(std::move(*record)));
        }
        if (!results.empty()) mergeResults(call, player, package, results);
    }
}

Value getAccount(const Call& call) {
    return toValue(describe(call.db, call.accountOwner(1)));
}

Value updateCredits(const Call& call) {
    const Id player = call.accountOwner(1);
    const int amount = call.number(2);
    if (changes::book(call, player)) addCreditOrRefuse(call.db, player, amount);
    return toValue(describe(call.db, player));
}

Value update(const Call& call) {
    const Id player = call.accountOwner(1);
    const Value& changes = call.value(2);
    std::size_t applied = 0;
    for (const auto& [field, statement] : SETTINGS) {
        if (!changes.has(field)) continue;
        call.db.run(statement, {changes[field].truthy(), player});
        ++applied;
    }
    if (applied == 0 || applied != changes.members().size()) {
        throw Refusal(ErrorCode::BadArgument, "Only the settings can be changed");
    }
    return true;
}

Value updateData(const Call& call) {
    const Id player = call.accountOwner(1);
    const std::optional<Value> packages = asObject(call.value(2));
    if (!packages) throw Refusal(ErrorCode::BadArgument, "No results");
    if (!changes::book(call, player)) return true;
    for (const auto& [package, text] : packages->members()) {
        const auto results = readRecord(text.text(), LONGEST_RESULTS);
        // A device uploads every result that it holds, which may be of a package that this player may not
        // play yet: those are passed over, and wait on the device until he may.
        const bool passedOver = results && !mayPlay(call, player, package);
        if (!results || !isOwnPackage(call, package, *results) ||
            (!passedOver && !mergeResults(call, player, package, *results))) {
            throw Refusal(ErrorCode::BadArgument, "The results are unreadable, or beyond their bounds");
        }
    }
    return true;
}

Value buyItem(const Call& call) {
    const Id player = call.accountOwner(1);
    const std::string item = call.name(2);
    const int cost = call.numberFrom(0, 3);
    const int amount = call.numberFrom(1, 4);
    if (changes::book(call, player)) {
        if (holdsPackage(call, player, item)) {
            throw Refusal(ErrorCode::AlreadyHeld, "The account holds that package already");
        }
        addCreditOrRefuse(call.db, player, -cost);
        if (!addItems(call.db, player, item, amount)) {
            throw Refusal(ErrorCode::BadArgument, "That is more than an account can hold");
        }
    }
    return toValue(
        BuyItemReply{.account = describe(call.db, player), .account_items = items(call.db, player)});
}

Value consumeItem(const Call& call) {
    const Id player = call.accountOwner(1);
    const std::string item = call.name(2);
    const int amount = call.numberFrom(1, 3);
    if (!changes::book(call, player)) return true;
    if (items(call.db, player)[item] < amount) {
        throw Refusal(ErrorCode::NotEnough, "Not enough of that item");
    }
    addItems(call.db, player, item, -amount);
    return true;
}

}  // namespace server::accounts
