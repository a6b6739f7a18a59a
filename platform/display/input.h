#pragma once

#include <string>

#include "platform/display/geometry.h"
#include "platform/runtime/events.h"

namespace platform {

class DisplayObject;

/// A touch is cancelled when another object captures it or the application is deactivated.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One report about one finger.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In stage coordinates.
    Point position;
    /// What the finger came down on; all its later reports bubble from there too.
    DisplayObject* target = nullptr;

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct Wheel {
    /// In notches; positive moves towards the end of the content: rightwards, and down.
    Point steps;
};

/// `Back` is the device's Back key; `Paste` is whatever the host's keys for it are.
enum class Key : std::uint32_t {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    End = 35,
    Home = 36,
    Left = 37,
    Right = 39,
    Delete = 46,
    Paste = 0x01000100,
    Back = 0x01000016,
};

struct KeyPress {
    Key key;
    mutable bool defaultPrevented = false;

    /// Takes the key: no later receiver gets it, and the Back key does not close the application.
    void preventDefault() const { defaultPrevented = true; }
};

/// These two bubble.
inline constexpr EventType<Touch> TOUCH{"touch"};
inline constexpr EventType<Wheel> WHEEL{"wheel"};

/// Offered to the children of the native stage from the top down, then to the object that has the focus,
/// and last to the native stage itself.
inline constexpr EventType<KeyPress> KEY_DOWN{"keyDown"};

/// These go to the object that has the focus: finished text, and what an input method is still composing.
inline constexpr EventType<std::string> TEXT_INPUT{"textInput"};
inline constexpr EventType<std::string> TEXT_COMPOSITION{"textComposition"};
inline constexpr EventType<> FOCUS_OUT{"focusOut"};

/// The host's keyboard and clipboard; a service.
class TextEntry {
public:
    virtual ~TextEntry() = default;

    /// Starts delivering text. An input method shows its window by `field`, which is in device pixels.
    virtual void start(const Rect& field) = 0;
    virtual void stop() = 0;
    virtual std::string clipboardText() const = 0;
};

}  // namespace platform
