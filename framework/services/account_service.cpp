/*
 * Turns account operations into gateway calls. Reading an account and `update` go through
 * `callCommand`; credits, result data and items go through `callChange`, which also takes a change
 * id and a settle argument. The callbacks are wrapped on the way to fit the form that each of the
 * two expects.
 */
#include "framework/services/account_service.h"

namespace kelvane {

void AccountService::getAccount(double game_idx, double account_idx, RecordCallback<VO_Account> callback) {
    callCommand(GET_ACCOUNT, expectRecord(std::move(callback)), game_idx, account_idx);
}

// Two wrappers are nested: the inner one adapts the typed account callback, and the outer one fits
// a callback that takes no outcome to `callChange`.
void AccountService::updateCredits(double game_idx, double account_idx, double amount, const ChangeId& id,
                                   RecordCallback<VO_Account> callback, Settle settle) {
    callChange(UPDATE_CREDITS, id, withoutOutcome(expectRecord(std::move(callback))), std::move(settle),
               game_idx, account_idx, amount);
}

// Unlike the changes, this passes no id along.
void AccountService::update(double game_idx, double account_idx, const Value::Members& data,
                            ValueCallback callback) {
    callCommand(UPDATE, std::move(callback), game_idx, account_idx, data);
}

void AccountService::updateData(double game_idx, double account_idx,
                                const std::map<std::string, std::string>& key_data, ValueCallback callback) {
    // The results wait in the offline ledger already, and are sent again until a login has taken them.
    callChange(UPDATE_DATA, {}, withoutOutcome(std::move(callback)), {}, game_idx, account_idx, key_data);
}

// The callback is wrapped by `expectRefusal` alone and not by `withoutOutcome`, unlike in the
// other changes. Cost comes before amount in the arguments, and both are doubles, so a swap would
// compile.
void AccountService::buyItem(double game_idx, double account_idx, const std::string& item_type, double cost,
                             double amount, const ChangeId& id, RefusalCallback<BuyItemReply> callback,
                             Settle settle) {
    callChange(BUY_ITEM, id, expectRefusal(std::move(callback)), std::move(settle), game_idx, account_idx,
               item_type, cost, amount);
}

void AccountService::consumeItem(double game_idx, double account_idx, const std::string& item_type,
                                 double amount, const ChangeId& id, ValueCallback callback, Settle settle) {
    callChange(CONSUME_ITEM, id, withoutOutcome(std::move(callback)), std::move(settle), game_idx,
               account_idx, item_type, amount);
}

}  // namespace kelvane
