#pragma once

#include "game/ui/custom_button.h"
#include "platform/controls/list_base.h"

/// The pieces that give the screens one look. Each is added to a parent that lies on the stage.
namespace ol {

/// From a screen's corner buttons to the edges of the stage, in points.
inline constexpr double SCREEN_EDGE = 5;
/// Between the rows of a list, in stage units on every device.
inline constexpr double LIST_GAP = 2;

/// In the top left corner.
std::shared_ptr<CustomButton> addBackButton(Sprite& parent);
/// Centred on the line of the back button, with room for a button on either side.
std::shared_ptr<TextField> addSceneTitle(Sprite& parent, std::string text = {});

/// Gives a list that lies on the stage the game's width and gap, and centres it from `top` to `bottom`.
void placeList(ListBase& list, double top, double bottom);

/// Puts the top of an object that lies on the stage at `top`, midway between the stage's sides.
void centerAcross(DisplayObject& object, double top);

/// How much higher an object's stage is than the shortest phone's, which every screen must fit.
double spareHeight(const DisplayObject& object);

/// The button that leads to the Facebook login, in the current language.
std::shared_ptr<CustomButton> addFacebookLoginButton(Sprite& parent);

}  // namespace ol
