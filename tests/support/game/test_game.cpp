#include "tests/support/game/test_game.h"

#include "desktop/services/stand_ins.h"
#include "game/config/build_settings.h"
#include "game/config/config.h"
#include "game/scene/register_scenes.h"
#include "platform/services/browser.h"

namespace test {

namespace {

// Opens nothing and notes the address instead. The list is shared with the `TestGame`, so a test
// can read it while the runtime holds the browser.
class RecordingBrowser final : public Browser {
public:
    explicit RecordingBrowser(std::shared_ptr<std::vector<std::string>> opened)
        : mOpened(std::move(opened)) {}

    void open(const std::string& address) override { mOpened->push_back(address); }

private:
    std::shared_ptr<std::vector<std::string>> mOpened;
};

RuntimeSettings settingsFor(const GameOptions& options) {
    RuntimeSettings settings = onDevice(options.device);
    settings.dataFolder = options.dataFolder;
    settings.capabilities.language = options.language;
    settings.capabilities.applicationVersion = BUILD_SETTINGS.version;
    // The caller's changes come last, so they win over the values set above.
    if (options.adjust) options.adjust(settings);
    return settings;
}

// A scene that is current but still on its way in has `ready` unset and does not count as shown.
bool isShown(const std::shared_ptr<Scene>& scene, const std::string& name) {
    return scene && scene->name() == name && scene->ready;
}

}  // namespace

TestGame::TestGame(const GameOptions& options, const std::function<void(TestGame&)>& prepare)
    : TestStage(settingsFor(options)) {
    desktop::provideStandIns({.meetingFolder = options.meetingFolder});
    runtime().provide<Browser>(std::make_shared<RecordingBrowser>(mOpenedLinks));
    if (options.server.empty()) {
        mNetwork = &FakeNetwork::install();
        // The fake network starts out of reach, so a run is offline until `prepare` or the test
        // itself changes that.
        mNetwork->reachable = false;
    } else {
        Config::useServer(options.server);
    }
    registerScenes();
    // The services and scenes are in place here but the application is not, so this is the last
    // chance to change what the start-up finds.
    if (prepare) prepare(*this);

    mApplication = CoreApplication::launch<VantrelAndroid>();
    // The scene is compared with its own name, so whichever scene comes first will do as soon as
    // it is ready.
    if (!waitUntil([this] { return isShown(scene(), sceneName()); })) {
        throw std::runtime_error("The game showed no first scene:\n" + log());
    }
}

FakeNetwork& TestGame::network() const {
    // The fake exists only when the options name no server.
    if (!mNetwork) throw std::logic_error("This run talks to a real server");
    return *mNetwork;
}

std::string TestGame::sceneName() const {
    return scene() ? scene()->name() : "";
}

std::string TestGame::overlayName() const {
    return overlay() ? overlay()->name() : "";
}

bool TestGame::waitForScene(const std::string& name) {
    return waitUntil([&] { return isShown(scene(), name); });
}

bool TestGame::waitForOverlay(const std::string& name) {
    return waitUntil([&] { return isShown(overlay(), name); });
}

void TestGame::gotoScene(const std::string& name, SceneDataPtr data) {
    app().sceneController()->gotoScene(name, std::move(data));
    if (!waitForScene(name)) throw std::runtime_error("The scene did not show: " + name);
}

ScenePtr TestGame::currentOverlay() const {
    // The application may have no controller yet, which counts as having no overlay.
    const SceneController* controller = app().sceneController();
    return controller ? controller->currentOverlayScene() : nullptr;
}

}  // namespace test
