#pragma once

#include <optional>

#include "platform/display/button.h"
#include "platform/display/native_stage.h"
#include "tests/support/runtime/test_run.h"

namespace desktop {
class Window;
}

namespace test {

/// The settings of a run on one of the desktop's device profiles.
RuntimeSettings onDevice(std::string_view profile);

/// A device without a display. It runs frames on virtual time, finds things on the screen, sends fingers
/// and keys down the real input path, and renders with the real renderer when asked to.
///
/// Points are in the coordinates of the engine's stage, or of the native stage while there is no engine.
class TestStage : public TestRun {
public:
    explicit TestStage(RuntimeSettings settings = onDevice("android-phone"));
    ~TestStage() override;

    /// For tests that run no application: starts an engine whose stage is `width` units wide, and gives
    /// its root.
    Sprite& startEngine(double width = 320);

    /// Everything of the type that can be seen, on both layers, in drawing order.
    template <class T>
    std::vector<std::shared_ptr<T>> findAll(const std::function<bool(T&)>& matches = {}) const {
        std::vector<std::shared_ptr<T>> found;
        for (const DisplayObjectPtr& object : visibleObjects()) {
            auto candidate = std::dynamic_pointer_cast<T>(object);
            if (candidate && (!matches || matches(*candidate))) found.push_back(std::move(candidate));
        }
        return found;
    }

    /// The topmost of those; null when there is none.
    template <class T>
    std::shared_ptr<T> find(const std::function<bool(T&)>& matches = {}) const {
        const auto found = findAll<T>(matches);
        return found.empty() ? nullptr : found.back();
    }

    std::shared_ptr<Button> findButton(const std::string& label) const;
    /// Every text that can be seen; `EXPECT_THAT(stage.texts(), Contains("Play"))` fails informatively.
    std::vector<std::string> texts() const;
    bool shows(const std::string& text) const;

    /// Each of these lets a frame pass.
    void press(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void release(Point point, int finger = 0);
    void wheel(Point point, Point steps);
    void pressKey(Key key);
    void type(const std::string& text);

    void tap(Point point);
    /// Taps the middle of the object, whatever lies over it. Throws for null.
    void tap(const DisplayObjectPtr& object);
    /// Taps the topmost text that reads `label`. Throws when none shows.
    void tap(const std::string& label);
    /// Comes down on the first point, visits the others one a frame, and lifts.
    void drag(const std::vector<Point>& path);
    /// A straight drag that takes `time`.
    void swipe(Point from, Point to, Milliseconds time = 200ms);

    /// The quads of the present frame, which need no GPU.
    const Painter& paint();
    /// Renders the present frame at `width` pixels across, or at the device's resolution. The first call
    /// fixes the size.
    Bitmap render(std::optional<int> width = {});
    void screenshot(const std::string& path, std::optional<int> width = {});
    void loseContext();

    std::string clipboard;

protected:
    void frame() override;

private:
    std::vector<DisplayObjectPtr> visibleObjects() const;
    void touch(int finger, TouchPhase phase, Point point);

    Painter mPainter;
    std::unique_ptr<desktop::Window> mWindow;
};

}  // namespace test
