/*
 * Shows a number as text, either at once or by counting towards it. Both ways change
 * `animationTarget.value` and then rebuild the whole text in `_update`.
 */
#include "framework/gpu/ui/animated_text_field.h"

#include <cmath>

#include "framework/utils/string_util.h"
#include "platform/tween/tween.h"

namespace kelvane {

namespace {

constexpr double COUNT_SECONDS = 0.5;
constexpr std::string_view PLACEHOLDER = "%val";
/// Numbers may come from a server, and one beyond this has no whole value to show.
constexpr double LARGEST_NUMBER = 0x1p53;

long long wholePart(double number) {
    // The fraction is cut off, so 12.9 gives 12 and -12.9 gives -12. NaN fails the comparison and
    // gives 0, like a number out of range.
    return std::abs(number) <= LARGEST_NUMBER ? static_cast<long long>(number) : 0;
}

}  // namespace

AnimatedTextField::AnimatedTextField(double width, double height, std::string text, std::string fontName,
                                     double fontSize, Color color, bool bold)
    : TextField(width, height, std::move(text), std::move(fontName), fontSize, color, bold) {}

void AnimatedTextField::setValue(double value) {
    tween(animationTarget, COUNT_SECONDS).to(&Count::value, value).onUpdate(whileAlive([this] {
        _update();
    }));
}

void AnimatedTextField::update(double value) {
    // A count still running would otherwise overwrite the new value at its next step.
    killTweensOf(animationTarget);
    animationTarget.value = value;
    _update();
}

void AnimatedTextField::_update() {
    std::string shown = textTemplate.empty() ? std::string(PLACEHOLDER) : textTemplate;
    // With the template "Score: %val" and 12.9 reached, the number put in is 12. A template
    // without the placeholder is shown unchanged.
    if (const std::size_t place = shown.find(PLACEHOLDER); place != std::string::npos) {
        shown.replace(place, PLACEHOLDER.size(), formatNumber(wholePart(animationTarget.value)));
    }
    setText(std::move(shown));
}

}  // namespace kelvane
