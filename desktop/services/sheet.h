#pragma once

#include "platform/display/button.h"
#include "platform/services/native_alert.h"

namespace desktop {

/// A modal card on the vector layer, above the game. It takes every touch and key until it closes.
/// Its sizes are points of a phone, and it scales with the screen.
class Sheet final : public platform::Sprite {
public:
    using Choice = platform::NativeAlert::Button;

    struct Content {
        /// A small line above the title; none when empty.
        std::string tag{};
        std::string title{};
        std::string message{};
        /// Anything else, `CONTENT_WIDTH` wide, between the message and the buttons.
        platform::DisplayObjectPtr body{};
        /// Each closes the sheet and then runs its action. Of two in a row the right one stands out, and of a
        /// stack the first.
        std::vector<Choice> choices{};
        /// Runs when the Back key has closed the sheet.
        platform::Callback onBack{};
    };

    /// The tag of a sheet that takes the place of an outside service.
    static constexpr const char* STAND_IN = "DESKTOP STAND-IN";
    static constexpr double CONTENT_WIDTH = 240;
    static constexpr platform::Color ACCENT = 0x2590B2;
    static constexpr platform::Color MIST = 0xE9ECED;

    /// Puts a new sheet on top of everything.
    static Sheet& open(Content content);
    static std::shared_ptr<platform::Button> makeButton(const std::string& label, double width, double height,
                                                        bool main);

    explicit Sheet(Content content);

    /// Closes the sheet and then runs `action`, when there is one.
    void close(platform::Callback action = {});

private:
    /// Each of these adds to the card at `top`, and answers where the next thing goes.
    double addText(const std::string& text, double top, double fontSize, platform::Color color);
    double addChoices(const std::vector<Choice>& choices, double top);

    void fitToScreen();

    std::shared_ptr<platform::Quad> mScrim;
    std::shared_ptr<platform::Sprite> mCard;
};

}  // namespace desktop
