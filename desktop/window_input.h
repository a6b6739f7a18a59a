#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/window.h"
#include "platform/display/input.h"

union SDL_Event;

namespace desktop {

/// Turns what happens to the window into what would happen on the device: the mouse is a finger, Escape
/// is the Back key, and minimising deactivates.
class WindowInput final : public platform::TextEntry {
public:
    explicit WindowInput(Window& window) : mWindow(window) {}

    void handle(const SDL_Event& event);

    void start(const platform::Rect& field) override;
    void stop() override;
    std::string clipboardText() const override;

private:
    /// `position` is in the window's units.
    void touch(std::int64_t finger, platform::TouchPhase phase, platform::Point position);
    void handleFinger(const SDL_Event& event, platform::TouchPhase phase);
    void handleWheel(const SDL_Event& event);

    Window& mWindow;
    /// The host's names of the fingers that are down; a finger's place here is its id on the stage.
    std::vector<std::optional<std::int64_t>> mFingers;
};

}  // namespace desktop
