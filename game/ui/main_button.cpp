/*
 * Builds a button from its face alone and lays a separate caption over it.
 */
#include "game/ui/main_button.h"

#include "game/ui/general_button.h"
#include "game/ui/theme.h"

namespace ol {

MainButton::MainButton(std::string_view type, std::string titleText, double fontSize)
    : Button(buttonFace(type)),
      title(addLabel(*this, face().width(), face().height() / 4, std::move(titleText), fontSize,
                     Palette::GREY)) {
    alpha = BUTTON_ALPHA;
    // On a face 80 high the caption is 20 high and starts at 60.
    title->y = face().height() - title->height();
}

}  // namespace ol
