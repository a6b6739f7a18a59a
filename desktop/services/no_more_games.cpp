/*
 * Answers requests for more games with a fixed sheet, and reports a preload as failed in a posted
 * task, not from within the call.
 */
#include "desktop/services/no_more_games.h"

#include "desktop/services/sheet.h"
#include "platform/runtime/runtime.h"

namespace desktop {

void NoMoreGames::preloadContent(const std::string& /*placement*/) {
    platform::post(*this, [this] { dispatchEvent(METADATA_FAILED); });
}

void NoMoreGames::showMoreApps() {
    Sheet::open({.tag = Sheet::STAND_IN,
                 .title = "More games",
                 .message = "There are no more games to show here.",
                 .choices = {{"Close", {}}}});
}

}  // namespace desktop
