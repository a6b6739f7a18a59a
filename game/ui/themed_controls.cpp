/*
 * Creates the dialogs' root and card and the input controls with the game's pictures and colours,
 * so that callers need no texture names. The `add` functions attach the new control to the parent
 * and return it for the caller to place.
 */
#include "game/ui/themed_controls.h"

#include "platform/display/gpu_engine.h"
#include "platform/display/stage.h"

namespace ol {

namespace {

/// The part of a card's or a field's picture that stretches.
constexpr Rect STRETCHING_CENTER{0.25, 0.25, 0.5, 0.5};

}  // namespace

std::shared_ptr<Sprite> dialogRoot() {
    const GpuEngine* engine = GpuEngine::current();
    // The result is also null when the engine's root is not a `Sprite`, so callers have to test
    // it.
    return engine ? std::dynamic_pointer_cast<Sprite>(engine->root()) : nullptr;
}

std::shared_ptr<NineSliceImage> addPanel(Sprite& parent) {
    // The middle half of the picture stretches each way, while the outer quarters keep the corners
    // in shape at any card size.
    return parent.add<NineSliceImage>(commonTexture("popup-background"), STRETCHING_CENTER);
}

std::shared_ptr<Check> addCheck(Sprite& parent) {
    return parent.add<Check>(Check::Skin{.unselected = commonTexture("check-background"),
                                         .selected = commonTexture("check-selected"),
                                         .selectedDown = commonTexture("check-selected-down")});
}

std::shared_ptr<PageIndicator> addPageIndicator(Sprite& parent, int pageCount) {
    auto indicator = parent.add<PageIndicator>(commonTexture("page-dot"), commonTexture("page-dot-selected"));
    indicator->pageCount = pageCount;
    return indicator;
}

std::shared_ptr<TextInput> addTextInput(Sprite& parent) {
    auto input = parent.add<TextInput>(TextInput::Style{.background = commonTexture("input-background"),
                                                        .backgroundCenter = STRETCHING_CENTER,
                                                        .fontSize = points(17),
                                                        .color = Palette::TEXT,
                                                        .caretColor = Palette::BLUE});
    // `setSize` works in stage units, so both lengths are converted first.
    input->setSize(points(300), points(50));
    return input;
}

std::shared_ptr<TextField> addInputTitle(Sprite& parent, std::string text) {
    // The width comes from the stage, so `parent` must be on it already. The font size of 12 is
    // passed unconverted, because `addLabel` converts it.
    return addLabel(parent, parent.stage()->stageWidth, points(40), std::move(text), 12, Palette::GREY);
}

ListHeader::Style listHeaderStyle() {
    // Unlike in `addLabel`, the font size has to be converted here, along with the other lengths.
    return {.height = points(22),
            .indent = points(16),
            .fontSize = points(13),
            .color = Palette::GREY,
            .backgroundColor = Palette::MIST};
}

}  // namespace ol
