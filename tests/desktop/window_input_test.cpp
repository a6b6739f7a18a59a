/*
 * Feeds hand-made SDL events to WindowInput and checks what listeners on the stage hear. Touches
 * are recorded as a phase and a stage x, which is the window x less the margin of 100, and keys as
 * the game's own Key values.
 */
#include "desktop/window_input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "desktop/in_driver.h"
#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class WindowEvents : public ::testing::Test {
protected:
    void button(Uint8 which, bool down, int x, int y) {
        input.handle({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                 .button = which,
                                 .state = down,
                                 .x = x,
                                 .y = y}});
    }

    void motion(int x, int y) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }

    void key(SDL_Keysym keysym, bool repeat = false) {
        input.handle({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = keysym}});
    }

    void change(Uint8 what) { input.handle({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    // The order of these members matters: root comes out of device and input is made from window,
    // so each follows what it needs.
    desktop::InDriver inDriver;
    TestStage device;
    Sprite& root = device.startEngine();
    /// The stage is 320 of its pixels wide, with a margin of 100 on either side.
    desktop::Window window{"", {520, 569}, desktop::Window::Kind::Offscreen};
    desktop::WindowInput input{window};
    Owner owner;
};

TEST_F(WindowEvents, TheLeftButtonIsAFingerUntilItIsLiftedOrTheWindowIsMinimised) {
    std::vector<std::pair<TouchPhase, int>> heard;
    owner.listen(*root.add<Quad>(320, 568), TOUCH,
                 [&](const Touch& touch) { heard.emplace_back(touch.phase, touch.position.x); });

    // Neither a move without a button nor the right button starts a touch.
    motion(105, 50);
    button(SDL_BUTTON_RIGHT, true, 105, 50);
    button(SDL_BUTTON_LEFT, true, 110, 50);
    motion(120, 50);
    // Losing the focus leaves the touch alone. Its release is still heard at 450 - 100 = 350,
    // beyond the edge of the stage.
    change(SDL_WINDOWEVENT_FOCUS_LOST);
    button(SDL_BUTTON_LEFT, false, 450, 50);
    button(SDL_BUTTON_LEFT, true, 130, 50);
    // Minimising cancels the touch at its last place, 30. Restoring does not take it up again, so
    // the move to 140 goes unheard.
    change(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(nativeStage().active());
    change(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(nativeStage().active());
    motion(140, 50);

    using enum TouchPhase;
    EXPECT_THAT(heard, ElementsAre(std::pair(Began, 10), std::pair(Moved, 20), std::pair(Ended, 350),
                                   std::pair(Began, 30), std::pair(Cancelled, 30)));
}

TEST_F(WindowEvents, EscapeGoesBackOnceAndPasteWorksOnEveryKeyboard) {
    std::vector<Key> heard;
    owner.listen(nativeStage(), KEY_DOWN, [&](const KeyPress& press) { heard.push_back(press.key); });

    key({.sym = SDLK_ESCAPE});
    key({.sym = SDLK_ESCAPE}, true);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Key::Back));

    // A plain V is no paste, nor is Ctrl with V's place on the keyboard when that key types a k.
    key({SDL_SCANCODE_V, SDLK_v});
    key({SDL_SCANCODE_V, SDLK_k, KMOD_LCTRL});
    EXPECT_THAT(heard, ElementsAre());
    // A Latin letter decides by itself, wherever its key is. When the key types a Cyrillic letter,
    // its place decides.
    key({SDL_SCANCODE_PERIOD, SDLK_v, KMOD_LCTRL});
    key({SDL_SCANCODE_V, U'м', KMOD_LCTRL});
    EXPECT_THAT(heard, ElementsAre(Key::Paste, Key::Paste));
}

}  // namespace
}  // namespace test
