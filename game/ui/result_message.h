#pragma once

#include "framework/gpu/basic_sprite.h"
#include "game/ol.h"
#include "platform/display/text_field.h"

namespace ol {

/// A band across the stage with a message above an amount of Rings.
class ResultMessage : public BasicSprite {
public:
    ResultMessage(std::string message, double credits) : mMessage(std::move(message)), mCredits(credits) {}

    void setMessage(std::string message);

protected:
    void init() override;

private:
    std::string mMessage;
    double mCredits;
    std::shared_ptr<TextField> mMessageText;
};

}  // namespace ol
