#pragma once

#include "game/engine/store_row.h"
#include "game/events/language_row.h"
#include "platform/data/value.h"
#include "platform/runtime/events.h"

namespace kelvane {
struct MatchListReply;
}

namespace ol {

enum class StoreTab { Credits, Packages };

struct OpenStoreRequest {
    /// The store falls back to its packages while the credits tab is not available.
    StoreTab type = StoreTab::Credits;
};

struct OpenLinkRequest {
    std::string link;
};

struct SubmitScoreRequest {
    std::string pack_id;
    /// Gets the server's answer; null on failure.
    std::function<void(const Value&)> callback;
};

/// How a purchase with Rings ended: bought (or waiting to be sent again, which shows as bought), or refused
/// for want of Rings, because the account holds the package already, or for another reason.
enum class Purchase { Bought, Short, Held, Refused };

struct BuyItemRequest {
    StoreRow pack;
    std::function<void(Purchase)> callback;
};

/// Told the id of the free-coin row when its video was watched, and nothing when the offer wall opened.
using FreeCoinsCallback = std::function<void(const std::optional<std::string>& watchedRow)>;

struct BuyCreditRequest {
    /// The id of a `FreeCoinRow`.
    std::string id;
    FreeCoinsCallback callback;
};

struct ConsumeItemRequest {
    std::string id;
    int amount = 0;
};

/// What screens and widgets ask of the application, by dispatching these bubbling.
struct VantrelEventType {
    /// This edition shows no advertisements, so nobody listens for these two.
    static constexpr EventType<> SHOW_AD{"showAd"};
    static constexpr EventType<> HIDE_AD{"hideAd"};

    static constexpr EventType<OpenStoreRequest> OPEN_STORE{"openStore"};
    static constexpr EventType<> CLOSE_STORE{"closeStore"};
    static constexpr EventType<> OPEN_SETTING{"openSetting"};
    static constexpr EventType<> CLOSE_SETTING{"closeSetting"};
    static constexpr EventType<> OPEN_OFFERWALL{"openOfferwall"};
    static constexpr EventType<> OPEN_FREE{"openFree"};
    static constexpr EventType<> OPEN_MOREGAME{"openMoreGame"};
    static constexpr EventType<OpenLinkRequest> OPEN_LINK{"openLink"};
    static constexpr EventType<> OPEN_MUSIC_PICKER{"openMusicPicker"};
    static constexpr EventType<> OPEN_TUTORIAL{"openTutorial"};
    /// Carries the match-list reply itself, not a copy: its bonus and tournament are shown only once.
    static constexpr EventType<std::shared_ptr<MatchListReply>> OPEN_DAILY_BONUS{"openDailyBonus"};
    static constexpr auto OPEN_TOURNAMENT = OPEN_DAILY_BONUS;
    static constexpr EventType<LanguageRow> CHANGE_LANGUAGE{"changeLanguage"};
    static constexpr EventType<SubmitScoreRequest> SUBMIT_SINGLE_SCORE{"submitSingleScore"};
    static constexpr EventType<BuyItemRequest> BUY_ITEM{"buyItem"};
    static constexpr EventType<BuyCreditRequest> BUY_CREDIT{"buyCredit"};
    static constexpr EventType<ConsumeItemRequest> CONSUME_ITEM{"consumeItem"};
};

}  // namespace ol
