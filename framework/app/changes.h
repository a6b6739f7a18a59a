#pragma once

#include "framework/net/remote_connection_service.h"
#include "framework/vo/offline_ledger.h"

namespace kelvane {

/// What becomes of a change once its call has ended.
enum class Settlement {
    /// The server has it, or has said no to it: nothing is left to do.
    Done,
    /// The server may or may not have it, and books it once however often it comes: it stays as it is, and
    /// goes again under its id.
    SendAgain,
};

/// The one rule of changes and outcomes; ARCHITECTURE.md shows it as a table.
constexpr Settlement settlementOf(Change change, CallOutcome outcome) {
    using enum Settlement;
    switch (outcome) {
        case CallOutcome::Answered: return Done;
        // A refused login says nothing of the ledger that it carried, but ends the login that carried none.
        case CallOutcome::Refused: return change == Change::Ledger ? SendAgain : Done;
        case CallOutcome::NotSent:
        case CallOutcome::Unknown: return SendAgain;
    }
    return SendAgain;
}

}  // namespace kelvane
