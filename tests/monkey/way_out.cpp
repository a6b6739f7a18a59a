/*
 * Decides whether the game has come to rest and can still be left. checkForStorm() counts the
 * calls made while nobody touches anything. checkWayOut() repeats a round of waiting for something
 * to press, looking for a working start screen and taking one step towards it. Both throw when
 * their limit is passed, which ends the monkey's play.
 */
#include "tests/monkey/way_out.h"

#include <fmt/core.h>

#include <algorithm>

#include "desktop/services/sheet.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/activity_indicator.h"
#include "game/ui/alert.h"
#include "platform/controls/text_input.h"
#include "tests/monkey/screen.h"
#include "tests/support/game/arcade_steps.h"

namespace test {
namespace {

constexpr Milliseconds QUIET_TIME = 6s;
/// A login makes about five.
constexpr int MOST_QUIET_CALLS = 30;

/// Long enough for the calls that were sent on a bad line to time out, one after the other.
constexpr Milliseconds PATIENCE = 60s;
constexpr Milliseconds GLANCE = 500ms;
constexpr int MOST_STEPS = 30;

void awaitButton(TestGame& game) {
    // Up to 120 glances of 500 ms. Time passes before each look, so the last step has a moment to
    // take effect.
    for (Milliseconds waited = 0ms; waited < PATIENCE; waited += GLANCE) {
        game.wait(GLANCE);
        if (game.find<desktop::Sheet>()) return;
        // An alert over the indicator can be answered, so the game does not count as busy then.
        const bool busy = game.find<ActivityIndicator>() && !game.find<Alert>();
        if (!busy && (!liveButtons(game).empty() || game.find<TextInput>(isInReach))) return;
    }
    throw std::runtime_error("The screen stays busy, or offers nothing");
}

bool offers(const TestGame& game, const DisplayObjectPtr& button) {
    // Compares by identity, so the button must be both enabled and in reach at this moment.
    return std::ranges::count(liveButtons(game), button) > 0;
}

bool isAtStart(const TestGame& game) {
    const std::string place = placeOf(game);
    // The hub counts only while online, since its look alone does not prove that it works.
    if (place == SceneName::MAIN) return Vantrel::isOnline() && offers(game, buttonOfType(game, "add"));
    return place == SceneName::LOGIN && offers(game, game.findButton(Language::LOGIN_EMAIL_LOGIN_BUTTON));
}

void takeSensibleStep(TestGame& game) {
    const auto buttons = liveButtons(game);
    const auto refresh = buttonOfType(game, "refresh");
    const bool inHub = placeOf(game) == SceneName::MAIN && !game.find<desktop::Sheet>();
    // Refreshing goes before the other steps, as an offer to refresh means the hub is not ready
    // yet.
    if (inHub && offers(game, refresh)) return game.tap(refresh);
    // Back closes neither the message box nor the results in the hub.
    if (buttons.size() == 1 && (inHub || dynamic_cast<Alert*>(buttons.front()->parent())))
        return game.tap(buttons.front());
    // In the hub with several buttons and no refresh nothing is done, and the next round just
    // waits and looks again.
    if (!inHub) game.pressKey(Key::Back);
}

}  // namespace

void checkForStorm(TestGame& game, const BadLine& line) {
    const int before = line.callCount();
    game.wait(QUIET_TIME);
    // Only posts count, and 30 of them still pass while 31 do not.
    if (const int calls = line.callCount() - before; calls > MOST_QUIET_CALLS) {
        throw std::runtime_error(fmt::format("Left alone, the game made {} calls", calls));
    }
}

void checkWayOut(TestGame& game) {
    for (int step = 0; step < MOST_STEPS; ++step) {
        awaitButton(game);
        // Looked at before each step, so a game that is already at a start screen is left
        // untouched.
        if (isAtStart(game)) return;
        takeSensibleStep(game);
    }
    throw std::runtime_error("No way leads back to a start screen that works");
}

}  // namespace test
