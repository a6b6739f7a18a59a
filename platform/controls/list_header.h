#pragma once

#include "platform/controls/control.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"

namespace platform {

/// The band above each group of a grouped list.
class ListHeader : public Control {
public:
    struct Style {
        double height = 24;
        /// From the sides to the text.
        double indent = 12;
        double fontSize = 14;
        Color color = BLACK;
        Color backgroundColor = WHITE;
    };

    explicit ListHeader(const Style& style);

    const std::string& text() const { return mLabel->text(); }
    void setText(std::string text) { mLabel->setText(std::move(text)); }

private:
    void draw() override;

    std::shared_ptr<Quad> mBackground;
    std::shared_ptr<TextField> mLabel;
    double mIndent;
};

}  // namespace platform
