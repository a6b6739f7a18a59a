/*
 * Builds and places the pieces that several screens share, with sizes given in points and turned
 * into stage units here. The placing functions read the stage through the object they are given,
 * so that object must already be on it.
 */
#include "game/ui/scene_parts.h"

#include <algorithm>

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/theme.h"
#include "platform/display/stage.h"

namespace ol {
namespace {

constexpr double CORNER_BUTTON_SIZE = 40;
constexpr double ICON_ROOM = 28;
constexpr double SHORTEST_STAGE = 480;
constexpr double TITLE_SIZE = 20;

}  // namespace

std::shared_ptr<CustomButton> addBackButton(Sprite& parent) {
    auto button = parent.add<CustomButton>("", "back");
    button->moveTo(points(SCREEN_EDGE), points(SCREEN_EDGE));
    return button;
}

std::shared_ptr<TextField> addSceneTitle(Sprite& parent, std::string text) {
    // The same room is kept on both sides, which centres the title on the stage: 40 + 2 * 5 = 50
    // points each.
    const double left = points(CORNER_BUTTON_SIZE + 2 * SCREEN_EDGE);
    auto title = addLabel(parent, parent.stage()->stageWidth - 2 * left, points(CORNER_BUTTON_SIZE),
                          std::move(text), TITLE_SIZE, Palette::TITLE);
    title->moveTo(left, points(SCREEN_EDGE));
    return title;
}

void placeList(ListBase& list, double top, double bottom) {
    list.setGap(LIST_GAP);
    list.setSize(Config::CELL_WIDTH, bottom - top);
    // The size has to be set first, because the centring reads the list's width.
    centerAcross(list, top);
}

void centerAcross(DisplayObject& object, double top) {
    // The width is read once, so an object that is resized later has to be centred again.
    object.moveTo((object.stage()->stageWidth - object.width()) / 2, top);
}

double spareHeight(const DisplayObject& object) {
    // A stage 568 points high has 88 to spare; one of 480 or less has 0, never a negative height.
    return std::max(0.0, object.stage()->stageHeight - points(SHORTEST_STAGE));
}

std::shared_ptr<CustomButton> addFacebookLoginButton(Sprite& parent) {
    auto button = parent.add<CustomButton>(Language::LOGIN_FACEBOOK_LOGIN_BUTTON, "default", "facebook-icon");
    button->setTitleText(Language::LOGIN_FACEBOOK_BUTTON);
    // The label begins with blanks, which make up the other half of the room for the icon.
    button->setTextPadding(points(ICON_ROOM / 2), points(ICON_ROOM));
    return button;
}

}  // namespace ol
