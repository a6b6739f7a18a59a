#pragma once

#include "framework/vo/match.h"
#include "game/ui/fb_loader_image.h"
#include "game/ui/general_button.h"

/// What the rows of the match list and of the friend picker share. Lengths are in points.
namespace ol {

/// The `idx` of the player who is stored on this device; 0 when there is none.
double ownPlayerIdx();

std::shared_ptr<FBLoaderImage> addOpponentPicture(Sprite& row, double left);
/// At the right end of the row.
std::shared_ptr<GeneralButton> addStatusButton(Sprite& row, std::string_view type, double fontSize);

/// Makes the button say what the player can do in a match with this own status.
void showMatchStatus(GeneralButton& button, std::optional<MatchStatus> status);

}  // namespace ol
