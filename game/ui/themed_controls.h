#pragma once

#include "game/ui/theme.h"
#include "platform/controls/check.h"
#include "platform/controls/list_header.h"
#include "platform/controls/page_indicator.h"
#include "platform/controls/text_input.h"

namespace ol {

/// How much of the stage's width a dialog takes.
inline constexpr double DIALOG_SHARE_OF_WIDTH = 0.85;

/// What a dialog is added to, above every scene and overlay; null until the engine has its root.
std::shared_ptr<Sprite> dialogRoot();

/// The white card behind a dialog.
std::shared_ptr<NineSliceImage> addPanel(Sprite& parent);
std::shared_ptr<Check> addCheck(Sprite& parent);
std::shared_ptr<PageIndicator> addPageIndicator(Sprite& parent, int pageCount);
/// 300 by 50 points.
std::shared_ptr<TextInput> addTextInput(Sprite& parent);
/// The line over an input that says what to type; as wide as the stage, on which `parent` lies.
std::shared_ptr<TextField> addInputTitle(Sprite& parent, std::string text);

ListHeader::Style listHeaderStyle();

}  // namespace ol
