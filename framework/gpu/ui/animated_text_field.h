#pragma once

#include "framework/kelvane.h"
#include "platform/display/text_field.h"

namespace kelvane {

/// A text field that counts to a number. Its initial text stays until it is first given one.
class AnimatedTextField : public TextField {
public:
    /// When set, it is shown with the number in place of its first "%val".
    std::string textTemplate;

    AnimatedTextField(double width, double height, std::string text, std::string fontName = "Verdana",
                      double fontSize = 12, Color color = BLACK, bool bold = false);

    /// Counts from the number reached so far.
    void setValue(double value);
    /// Shows the number at once, and ends a count that is under way.
    void update(double value = 0);
    /// Redraws the text from the number reached.
    void _update();

protected:
    struct Count : Owner {
        double value = 0;
    };

    Count animationTarget;
};

}  // namespace kelvane
