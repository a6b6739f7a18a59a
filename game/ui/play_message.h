#pragma once

#include "framework/gpu/basic_sprite.h"
#include "framework/gpu/ui/animated_text_field.h"
#include "game/ol.h"
#include "platform/display/image.h"
#include "platform/runtime/clock.h"

namespace ol {

/// The large message of a match round, centred on this sprite's `y`: a digit of the countdown, or the
/// outcome of a step above its score.
class PlayMessage : public BasicSprite {
public:
    struct Content {
        std::string text;
        /// In points.
        double size;
        /// How long it stays once it has landed.
        Milliseconds hold;
        /// A message with a score lies over the board, and dims it to stay readable.
        std::optional<int> score{};
    };

    /// Calls `ended` when the message has gone again.
    void showMessage(const Content& content, Callback ended);

protected:
    void init() override;

private:
    void showScore(int score);
    void hideMessage();

    std::shared_ptr<Quad> mShade;
    std::shared_ptr<TextField> mText;
    std::shared_ptr<AnimatedTextField> mScoreMessage;
};

}  // namespace ol
