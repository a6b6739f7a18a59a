/*
 * Translates SDL events into touches, keys, text and wheel turns on the native stage. handle sorts
 * the events; the mouse and direct touches meet in touch, which gives each finger a small number
 * and maps its position from window units to the device's. Text entry goes the other way: start
 * takes a field in device units and turns it into window units for the input method.
 */
#include "desktop/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "platform/display/native_stage.h"
#include "platform/runtime/runtime.h"

namespace desktop {

using namespace platform;

namespace {

// The mouse shares one table with SDL's finger ids, so its id sits at the far end of the range to
// stay clear of theirs.
constexpr std::int64_t MOUSE = std::numeric_limits<std::int64_t>::min();

/// The middle of the pixel, so that the pointer is never on an edge between two cells.
Point pointerAt(int x, int y) {
    return {x + 0.5, y + 0.5};
}

/// On a keyboard of another script, a shortcut lies where its Latin letter would.
SDL_Keycode latinKeyOf(const SDL_Keysym& key) {
    // On a Russian layout the V key gives U+043C, above 0x7F, and counts as v. On Dvorak it gives
    // k, which is ASCII and is kept.
    constexpr SDL_Keycode LAST_ASCII = 0x7F;
    return key.scancode == SDL_SCANCODE_V && key.sym > LAST_ASCII ? SDLK_v : key.sym;
}

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    // Back and Enter count once per press, while Backspace, arrows and the rest repeat when held.
    // A v without Ctrl gives no key, since its letter arrives as text input.
    const auto when = [](bool condition, Key key) { return condition ? std::optional(key) : std::nullopt; };
    switch (latinKeyOf(event.keysym)) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return when(!event.repeat, Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return when(!event.repeat, Key::Enter);
        case SDLK_v: return when(event.keysym.mod & KMOD_CTRL, Key::Paste);
        case SDLK_INSERT: return when(event.keysym.mod & KMOD_SHIFT, Key::Paste);
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// Being minimised or hidden deactivates the stage; losing the focus alone falls to the default and
// changes nothing.
void handleWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return nativeStage().setActive(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return nativeStage().setActive(true);
        default: return;
    }
}

}  // namespace

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return touch(MOUSE, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                         pointerAt(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // Motion comes with no button down too; touch then finds no finger and drops it, so
            // hovering never reaches the stage.
            return touch(MOUSE, TouchPhase::Moved, pointerAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return handleWheel(event);
        case SDL_FINGERDOWN: return handleFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION: return handleFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP: return handleFinger(event, TouchPhase::Ended);
        case SDL_KEYDOWN:
            if (const auto key = keyOf(event.key)) nativeStage().pressKey(*key);
            return;
        case SDL_TEXTINPUT: return nativeStage().enterText(event.text.text);
        case SDL_TEXTEDITING: return nativeStage().composeText(event.edit.text);
        case SDL_WINDOWEVENT: return handleWindowChange(event.window);
        case SDL_RENDER_DEVICE_RESET: return mWindow.recoverContext();
        case SDL_QUIT: return Runtime::current().exit();
        default: return;
    }
}

void WindowInput::start(const Rect& field) {
    const Rect area = mWindow.toDevice().inverted().mapBounds(field);
    const SDL_Rect place{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                         static_cast<int>(area.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

void WindowInput::stop() {
    SDL_StopTextInput();
}

std::string WindowInput::clipboardText() const {
    // The caller of SDL_GetClipboardText owns the buffer and must free it with SDL_free. The
    // returned string is copied out before that happens, and null becomes an empty string.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowInput::touch(std::int64_t finger, TouchPhase phase, Point position) {
    // The first two fingers get 0 and 1. When the first lifts, its slot empties but stays, so the
    // other is still 1, and the next finger takes 0. A move or lift of an unknown finger is
    // dropped.
    auto place = std::find(mFingers.begin(), mFingers.end(), finger);
    if (place == mFingers.end()) {
        if (phase != TouchPhase::Began) return;
        place = std::find(mFingers.begin(), mFingers.end(), std::nullopt);
        // Appending may move the vector's storage, so the iterator is taken anew.
        if (place == mFingers.end()) place = mFingers.emplace(place);
    }
    *place = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger);
    nativeStage().touch(static_cast<int>(place - mFingers.begin()), phase, mWindow.toDevice().map(position));
}

void WindowInput::handleFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) in 400 by 600 is (200,
    // 150).
    const PixelSize size = mWindow.size();
    touch(finger.fingerId, phase, {double{finger.x} * size.width, double{finger.y} * size.height});
}

void WindowInput::handleWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    // SDL normally counts a turn away from the user as positive y; the stage gets the opposite
    // sign.
    nativeStage().wheel(mWindow.toDevice().map(pointerAt(wheel.mouseX, wheel.mouseY)),
                        {wheel.preciseX, -wheel.preciseY});
}

}  // namespace desktop
