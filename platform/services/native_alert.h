#pragma once

#include <string>
#include <vector>

#include "platform/runtime/owner.h"

namespace platform {

/// The system's own modal dialog.
class NativeAlert {
public:
    struct Button {
        std::string label;
        /// Runs after the dialog has closed; without one the button only closes it.
        Callback action;
    };

    virtual ~NativeAlert() = default;

    /// The back key closes the dialog without choosing a button.
    virtual void show(const std::string& title, const std::string& message, std::vector<Button> buttons) = 0;
};

}  // namespace platform
