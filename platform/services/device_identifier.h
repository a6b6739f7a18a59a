#pragma once

#include <functional>
#include <string>

namespace platform {

/// Names this device, differently for each salt.
class DeviceIdentifier {
public:
    using Answer = std::function<void(const std::string& identifier)>;

    virtual ~DeviceIdentifier() = default;

    /// Answers in a later turn of the loop, or never.
    virtual void request(const std::string& salt, Answer answer) = 0;
};

}  // namespace platform
