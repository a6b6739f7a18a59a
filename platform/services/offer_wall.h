#pragma once

#include <string>

#include "platform/runtime/events.h"

namespace platform {

/// Pays the player in the game's currency for completing offers.
class OfferWall : public EventDispatcher {
public:
    /// Sent once for each amount earned, with the amount as text.
    static constexpr EventType<std::string> CURRENCY_EARNED{"currencyEarned"};

    virtual void connect(const std::string& applicationId, const std::string& secretKey) = 0;
    virtual void setLogging(bool enabled) = 0;
    virtual void setVideoCacheCount(int count) = 0;
    virtual void showOffers() = 0;
};

}  // namespace platform
