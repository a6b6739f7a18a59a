#pragma once

#include <string>

namespace platform {

/// The system's web browser. Reach it through `openInBrowser`, which checks the address.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(const std::string& address) = 0;
};

/// Opens an http or https address. Any other text, the empty one included, opens nothing.
void openInBrowser(const std::string& address);

}  // namespace platform
