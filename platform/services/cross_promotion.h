#pragma once

#include <string>

#include "platform/runtime/events.h"

namespace platform {

/// Shows a list of other games at named places of this one.
class CrossPromotion : public EventDispatcher {
public:
    struct Credentials {
        std::string token;
        std::string secret;
        std::string androidToken;
        std::string androidSecret;
    };

    struct Metadata {
        std::string contentName;
    };

    static constexpr EventType<Metadata> METADATA_LOADED{"METADATA_LOADED"};
    static constexpr EventType<Metadata> METADATA_FAILED{"METADATA_FAILED"};

    virtual void create(const Credentials& credentials) = 0;
    virtual void reportGameOpen() = 0;
    /// Ends in one of the two metadata events.
    virtual void preloadContent(const std::string& placement) = 0;
    virtual void sendContentRequest(const std::string& placement) = 0;
};

}  // namespace platform
