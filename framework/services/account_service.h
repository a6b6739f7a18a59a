#pragma once

#include "framework/services/service.h"
#include "framework/vo/replies.h"

namespace kelvane {

/// The account, with its Rings, items and stored data.
class AccountService final : public Service {
public:
    static constexpr std::string_view GET_ACCOUNT = "AccountServices.getAccount";
    static constexpr std::string_view BUY_ITEM = "AccountServices.buyItem";
    static constexpr std::string_view GET_ITEMS = "AccountServices.getItems";
    static constexpr std::string_view CONSUME_ITEM = "AccountServices.consumeItem";
    static constexpr std::string_view UPDATE_CREDITS = "AccountServices.updateCredits";
    static constexpr std::string_view UPDATE = "AccountServices.update";
    static constexpr std::string_view UPDATE_DATA = "AccountServices.updateData";
    static constexpr std::string_view GET_DATA = "AccountServices.getData";

    static void getAccount(double game_idx, double account_idx, RecordCallback<VO_Account> callback = {});
    /// `amount` is a signed change of the balance. The server books each change id of a player once.
    static void updateCredits(double game_idx, double account_idx, double amount, const ChangeId& id,
                              RecordCallback<VO_Account> callback = {}, Settle settle = {});
    /// `data` holds new values under the names of the account's fields.
    static void update(double game_idx, double account_idx, const Value::Members& data,
                       ValueCallback callback = {});
    /// `key_data` holds the JSON text of each package's single-player results, by package id.
    static void updateData(double game_idx, double account_idx,
                           const std::map<std::string, std::string>& key_data, ValueCallback callback = {});

    static void buyItem(double game_idx, double account_idx, const std::string& item_type, double cost,
                        double amount, const ChangeId& id, RefusalCallback<BuyItemReply> callback = {},
                        Settle settle = {});
    static void consumeItem(double game_idx, double account_idx, const std::string& item_type, double amount,
                            const ChangeId& id, ValueCallback callback = {}, Settle settle = {});
};

}  // namespace kelvane
