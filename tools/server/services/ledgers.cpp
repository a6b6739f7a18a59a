/*
 * Applies an uploaded ledger and remembers its id, so that a second upload under that id changes
 * nothing.
 */
#include "tools/server/services/ledgers.h"

#include "tools/server/services/accounts.h"

namespace server::ledgers {

void book(const Call& call, Id player, const OfflineLedger& ledger) {
    // An id that is too long or holds a zero byte counts as none, so such a ledger is applied at
    // every upload.
    if (!ledger.id || !Call::isShortText(*ledger.id)) return accounts::applyLedger(call, player, ledger);

    const Value booked = call.db.scalar("SELECT count(*) FROM booked_ledgers WHERE player = ? AND id = ?",
                                        {player, *ledger.id});
    if (booked.toNumber() > 0) return;
    accounts::applyLedger(call, player, ledger);
    call.db.run("INSERT INTO booked_ledgers (player, id) VALUES (?, ?)", {player, *ledger.id});
    // Runs after the insert, so the new id is among the 64 that stay.
    call.db.run(
        "DELETE FROM booked_ledgers WHERE player = ?1 AND rowid NOT IN (SELECT rowid FROM booked_ledgers "
        "WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {player, REMEMBERED_IDS});
}

}  // namespace server::ledgers
