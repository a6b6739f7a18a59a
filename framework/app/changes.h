#pragma once

#include "framework/net/remote_connection_service.h"

namespace kelvane {

/// The kinds of change of what the player has that a call carries to the server.
enum class Change {
    /// An item used while online, stored as an online change before its call leaves.
    UsedItem,
    /// Rings credited while online, such as a rewarded video's or the offer wall's; stored as an online
    /// change before its call leaves.
    Credit,
    /// An item bought while online: its cost and its items together.
    Purchase,
    /// A puzzle's result, which waits in the ledger already.
    Results,
    /// A finished round, which waits in "kept_rounds".
    Round,
    /// The offline ledger, uploaded by a login under an id of its own.
    Ledger,
};

/// What becomes of a change once its call has ended.
enum class Settlement {
    /// The server has it, or has said no to it: nothing is left to do.
    Done,
    /// Nothing reached the server: the change goes whole into the offline ledger for the next login.
    IntoLedger,
    /// The server may have it and cannot tell a repeat, so it is not sent again: the next login's counts
    /// say whether the server has it. A used item or a credit waits as an online change, which the login
    /// compares with the server's value and moves into the ledger when it was not carried out; a purchase
    /// leaves its row unsold until then.
    AskTheServer,
    /// The server may have it and takes it once however often it comes: it stays as it is and goes again.
    SendAgain,
};

/// The one rule of changes and outcomes; ARCHITECTURE.md shows it as a table.
constexpr Settlement settlementOf(Change change, CallOutcome outcome) {
    using enum Settlement;
    switch (outcome) {
        case CallOutcome::Answered: return Done;
        case CallOutcome::Refused: return change == Change::Ledger ? SendAgain : Done;
        case CallOutcome::NotSent:
            if (change == Change::UsedItem || change == Change::Credit) return IntoLedger;
            return change == Change::Purchase ? Done : SendAgain;
        case CallOutcome::Unknown:
            if (change == Change::UsedItem || change == Change::Credit || change == Change::Purchase) {
                return AskTheServer;
            }
            return SendAgain;
    }
    return SendAgain;
}

}  // namespace kelvane
