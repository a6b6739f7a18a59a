#pragma once

#include <functional>

#include "platform/data/value.h"

namespace platform {

/// The social network, as its library on the device offers it. Every answer comes in a later turn of the
/// loop.
class SocialNetwork {
public:
    enum class SessionOutcome { Opened, Cancelled, Failed };

    using Permissions = std::vector<std::string>;
    /// Gets the network's decoded object, or null.
    using Answer = std::function<void(const Value&)>;

    virtual ~SocialNetwork() = default;

    virtual void init(const std::string& applicationId, const std::string& urlSchemeSuffix) = 0;
    virtual void setLogging(bool enabled) = 0;
    /// Empty while there is no session.
    virtual std::string accessToken() const = 0;

    virtual void openSession(const Permissions& toRead, std::function<void(SessionOutcome)> answer) = 0;
    virtual void reauthorize(const Permissions& toPublish, std::function<void(bool success)> answer) = 0;

    virtual void requestGraph(std::string_view path, const Value::Members& parameters,
                              std::string_view method, Answer answer) = 0;
    virtual void openDialog(std::string_view name, const Value::Members& parameters, Answer answer) = 0;
};

}  // namespace platform
