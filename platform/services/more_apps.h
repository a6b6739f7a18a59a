#pragma once

#include <string>

namespace platform {

/// The second source of a list of other games, for devices that the cross-promotion does not serve.
class MoreApps {
public:
    virtual ~MoreApps() = default;

    virtual void init(const std::string& applicationId, const std::string& signature) = 0;
    virtual void showMoreApps() = 0;
};

}  // namespace platform
