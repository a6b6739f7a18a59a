/*
 * Recognises a repeated change by the pair of player and id in `booked_changes`. A service calls
 * `book` before it changes anything and skips the change on false; `notePaid` and `paid` then work
 * on the row that `book` has inserted.
 */
#include "tools/server/services/changes.h"

namespace server::changes {
namespace {

std::optional<std::string> idOf(const Call& call, const std::optional<std::string>& ledgerId) {
    // The header wins over the ledger's id, which counts only when there is no header.
    if (call.changeId.isNull()) {
        if (ledgerId && ledgerId->size() > LONGEST_ID) {
            throw Refusal(ErrorCode::BadArgument, "The ledger's id is too long");
        }
        return ledgerId;
    }
    // A header that isn't a text becomes the empty id, which the next check refuses.
    const std::string& id = call.changeId.isText() ? call.changeId.text() : std::string();
    if (id.empty() || id.size() > LONGEST_ID || id.find('\0') != std::string::npos) {
        throw Refusal(ErrorCode::BadArgument, "The change id must be a short text");
    }
    return id;
}

}  // namespace

bool book(const Call& call, Id player, const std::optional<std::string>& ledgerId) {
    const std::optional<std::string> id = idOf(call, ledgerId);
    if (!id) return true;
    if (call.db.scalar("SELECT 1 FROM booked_changes WHERE player = ? AND id = ?", {player, *id}).truthy()) {
        return false;
    }
    call.db.run("INSERT INTO booked_changes (player, id) VALUES (?, ?)", {player, *id});
    // The subquery finds the 1001st newest row, and that one and older ones go. With 1000 rows or
    // fewer it gives null, and nothing is deleted.
    call.db.run(
        "DELETE FROM booked_changes WHERE player = ?1 AND rowid <= (SELECT rowid FROM booked_changes "
        "WHERE player = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
        {player, REMEMBERED_IDS});
    return true;
}

// Replaces the figure kept before, so a repeat must add `paid` to its own sum first, as
// `game::init` does.
void notePaid(const Call& call, Id player, std::int64_t rings) {
    if (const auto id = idOf(call, std::nullopt)) {
        call.db.run("UPDATE booked_changes SET paid = ? WHERE player = ? AND id = ?", {rings, player, *id});
    }
}

std::int64_t paid(const Call& call, Id player) {
    const auto id = idOf(call, std::nullopt);
    if (!id) return 0;
    const Value rings =
        call.db.scalar("SELECT paid FROM booked_changes WHERE player = ? AND id = ?", {player, *id});
    return fromValue<std::int64_t>(rings).value_or(0);
}

}  // namespace server::changes
