#pragma once

#include "platform/display/stage.h"

namespace platform {

class GpuEngine;

struct OrientationChange {
    std::string beforeOrientation;
    std::string afterOrientation;
};

/// The events of the native stage, besides `KEY_DOWN`.
inline constexpr EventType<> RESIZE{"resize"};
inline constexpr EventType<> ACTIVATE{"activate"};
inline constexpr EventType<> DEACTIVATE{"deactivate"};
inline constexpr EventType<OrientationChange> ORIENTATION_CHANGE{"orientationChange"};
/// A GPU context exists, for the first time or again. The engine sends it first, then the native stage.
inline constexpr EventType<> CONTEXT_CREATED{"contextCreated"};

/// The device's screen, in device pixels, and all that passes between the host and the application.
///
/// Its own children are the vector layer, which lies above the GPU engine's stage and gets the first
/// chance at every touch and key. The application object lives there, with its splash.
class NativeStage : public Stage {
public:
    /// What the application asks of the host.
    double frameRate = 60;
    std::string scaleMode = "showAll";
    std::string align;

    /// The host's description of its GPU driver.
    std::string driverInfo;

    /// As large as the screen that the capabilities describe.
    NativeStage();
    ~NativeStage() override;

    /// "default", "rotatedLeft", "rotatedRight" or "upsideDown".
    const std::string& orientation() const { return mOrientation; }
    bool active() const { return mActive; }

    /// Null until the application has made one.
    GpuEngine* engine() const { return mEngine.get(); }
    void setEngine(std::shared_ptr<GpuEngine> engine);

    /// The object that gets typed text and keys; null for none.
    DisplayObjectPtr focus() const;
    void setFocus(DisplayObject* object);

    /// Calls `callback` once, after this frame's animation and before it is drawn.
    void callBeforePaint(const Owner& owner, Callback callback);

    // What the host reports, with points in device pixels.
    void resize(double width, double height);
    void rotate(std::string orientation);
    void setActive(bool active);
    void touch(int id, TouchPhase phase, Point device);
    void wheel(Point device, Point steps);
    void pressKey(Key key);
    void enterText(const std::string& text);
    void composeText(const std::string& text);
    void contextRestored();

    /// Moves tweens and animations on to the clock's time, and brings the controls up to date.
    void advanceFrame();
    /// Paints both layers so that the screen fills `area`, which is in the pixels of the host's window.
    void paintFrame(Painter& painter, const Rect& area);

private:
    struct Request {
        Lifetime owner;
        Callback callback;
    };

    std::string mOrientation = "default";
    bool mActive = true;
    std::shared_ptr<GpuEngine> mEngine;
    std::weak_ptr<DisplayObject> mFocus;
    std::vector<Request> mBeforePaint;
};

/// The run's one native stage.
NativeStage& nativeStage();

}  // namespace platform
