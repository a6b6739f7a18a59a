/*
 * Drives a stage without a display, on the frames that `wait` and `settle` let pass. Input enters
 * at the native stage in device coordinates, so points given in the game stage's units are mapped
 * on the way. Searches walk the display tree anew each time and see only what is visible and not
 * clipped away. Pixels come from an offscreen window that the first `render` makes and later ones
 * use again.
 */
#include "tests/support/stage/test_stage.h"

#include <algorithm>

#include "desktop/device_profile.h"
#include "desktop/in_driver.h"
#include "desktop/window.h"
#include "platform/display/gpu_engine.h"

namespace test {

namespace {

constexpr Milliseconds ONE_FRAME = 16ms;

class Clipboard final : public TextEntry {
public:
    explicit Clipboard(const std::string& text) : mText(text) {}

    void start(const Rect&) override {}
    void stop() override {}
    std::string clipboardText() const override { return mText; }

private:
    // A reference, so that a test can change `TestStage::clipboard` at any time and the next paste
    // reads the new text.
    const std::string& mText;
};

// The stage whose units the tests' points are in. It is looked up at each call, since an engine
// may start in the middle of a test.
Stage& gameStage() {
    GpuEngine* engine = GpuEngine::current();
    return engine ? engine->stage() : nativeStage();
}

// Adds a parent's children in order, each before its own children, so later entries are drawn over
// earlier ones. `clip` is a copy, so what one branch cuts off does not affect its siblings.
void collectVisible(const Sprite& parent, Rect clip, std::vector<DisplayObjectPtr>& found) {
    if (parent.clipRect) clip = clip.intersected(parent.stageBounds());
    for (const DisplayObjectPtr& child : parent.children()) {
        // This passes over the whole branch: a visible child of a hidden parent is not found
        // either.
        if (!child->visible || child->alpha <= 0) continue;
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        const Rect box = child->stageBounds();
        // A container without content has no place to be out of sight at.
        if ((sprite && box.empty()) || !box.intersected(clip).empty()) found.push_back(child);
        // Done even when the sprite itself was left out, since its children are judged by their
        // own boxes.
        if (sprite) collectVisible(*sprite, clip, found);
    }
}

}  // namespace

RuntimeSettings onDevice(std::string_view profile) {
    return {.capabilities = desktop::findDeviceProfile(profile).capabilities()};
}

TestStage::TestStage(RuntimeSettings settings) : TestRun(std::move(settings)) {
    runtime().provide<TextEntry>(std::make_shared<Clipboard>(clipboard));
    nativeStage().driverInfo = "test";
}

TestStage::~TestStage() = default;

Sprite& TestStage::startEngine(double width) {
    const auto root = std::make_shared<Sprite>();
    const Rect screen = nativeStage().viewport;
    // The engine takes a factory for its root. This one hands over the sprite made above, so that
    // the caller gets the same one.
    const auto engine = std::make_shared<GpuEngine>([root] { return root; }, screen);
    engine->stage().stageWidth = width;
    // Keeps the shape of the screen: a width of 320 on a viewport of 640 by 960 gives a height of
    // 480.
    engine->stage().stageHeight = width * screen.height / screen.width;
    engine->start();
    nativeStage().setEngine(engine);
    settle();
    return *root;
}

std::vector<DisplayObjectPtr> TestStage::visibleObjects() const {
    std::vector<DisplayObjectPtr> found;
    const auto collect = [&](const Stage& stage) {
        collectVisible(stage, {0, 0, stage.stageWidth, stage.stageHeight}, found);
    };
    // The native stage comes second because it lies over the engine's, so `find`, which takes the
    // last match, prefers it.
    if (GpuEngine::current()) collect(gameStage());
    collect(nativeStage());
    return found;
}

std::shared_ptr<Button> TestStage::findButton(const std::string& label) const {
    return find<Button>([&](Button& button) { return button.text() == label; });
}

std::vector<std::string> TestStage::texts() const {
    std::vector<std::string> texts;
    for (const auto& field : findAll<TextField>()) {
        if (!field->text().empty()) texts.push_back(field->text());
    }
    return texts;
}

bool TestStage::shows(const std::string& text) const {
    const std::vector<std::string> shown = texts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

void TestStage::touch(int finger, TouchPhase phase, Point point) {
    nativeStage().touch(finger, phase, gameStage().toDevice().map(point));
    wait(ONE_FRAME);
}

void TestStage::press(Point point, int finger) {
    touch(finger, TouchPhase::Began, point);
}

void TestStage::move(Point point, int finger) {
    touch(finger, TouchPhase::Moved, point);
}

void TestStage::release(Point point, int finger) {
    touch(finger, TouchPhase::Ended, point);
}

void TestStage::wheel(Point point, Point steps) {
    nativeStage().wheel(gameStage().toDevice().map(point), steps);
    wait(ONE_FRAME);
}

void TestStage::pressKey(Key key) {
    nativeStage().pressKey(key);
    wait(ONE_FRAME);
}

void TestStage::type(const std::string& text) {
    nativeStage().enterText(text);
    wait(ONE_FRAME);
}

void TestStage::tap(Point point) {
    drag({point});
}

void TestStage::tap(const DisplayObjectPtr& object) {
    if (!object || !object->stage()) throw std::invalid_argument("There is nothing to tap");
    // The object may be on either stage. Its centre goes to device coordinates through its own
    // stage, and back into the game stage's units, which `tap(Point)` expects.
    const Point device = object->stage()->toDevice().map(object->stageBounds().center());
    tap(gameStage().toDevice().inverted().map(device));
}

void TestStage::tap(const std::string& label) {
    const auto text = find<TextField>([&](TextField& field) { return field.text() == label; });
    if (text) return tap(text);

    std::string shown;
    for (const std::string& other : texts()) shown += " [" + other + "]";
    throw std::invalid_argument("Nothing reads \"" + label + "\"; the screen shows" + shown);
}

// The path must hold at least one point. With just one, as from `tap`, it is a press and a release
// with a frame between them.
void TestStage::drag(const std::vector<Point>& path) {
    press(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) move(path[i]);
    release(path.back());
}

void TestStage::swipe(Point from, Point to, Milliseconds time) {
    // 200 ms make 12 steps of 16 ms, so 13 points: the press and twelve moves, with the release on
    // the last point. A time under one frame still makes one step, which also keeps the division
    // below from dividing by zero.
    const int steps = std::max(1, static_cast<int>(time / ONE_FRAME));
    std::vector<Point> path;
    for (int step = 0; step <= steps; ++step) path.push_back(from + (to - from) * (1.0 * step / steps));
    drag(path);
}

const Painter& TestStage::paint() {
    nativeStage().advanceFrame();
    nativeStage().paintFrame(mPainter, nativeStage().viewport);
    return mPainter;
}

Bitmap TestStage::render(std::optional<int> width) {
    // Lets the run settle before the frame is taken, which `paint` does not do.
    settle();
    nativeStage().advanceFrame();

    const desktop::InDriver inDriver;
    // Later calls keep this window, so the `width` they pass has no effect.
    if (!mWindow) {
        const Rect screen = nativeStage().viewport;
        const int across = width.value_or(static_cast<int>(screen.width));
        // Adding 0.5 rounds the height: 300 across on a screen of 640 by 1136 gives 532.5, and so
        // 533 pixels.
        const PixelSize size{across, static_cast<int>(across * screen.height / screen.width + 0.5)};
        mWindow = std::make_unique<desktop::Window>("Test", size, desktop::Window::Kind::Offscreen);
    }
    mWindow->render();
    return mWindow->capture();
}

void TestStage::screenshot(const std::string& path, std::optional<int> width) {
    savePng(render(width), path);
}

void TestStage::loseContext() {
    // With a window the loss goes through its own recovery. Without one there is nothing to
    // recover, and the stage is just told.
    if (mWindow) {
        mWindow->recoverContext();
    } else {
        nativeStage().contextRestored();
    }
    wait(ONE_FRAME);
}

void TestStage::frame() {
    nativeStage().advanceFrame();
}

}  // namespace test
