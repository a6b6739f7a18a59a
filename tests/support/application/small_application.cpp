/*
 * Provides a small application whose scenes and start-up steps write their names to a journal, and
 * the fixture that runs it. The fixture writes the asset files that the application names, starts
 * a stage with an unreachable network and launches the application on it. Tests then take the
 * journal and compare the order of events. Taking it empties it, so each check sees only what is
 * new.
 */
#include "tests/support/application/small_application.h"

#include "platform/runtime/files.h"

namespace test {

namespace {

constexpr int PICTURE_SIZE = 32;
// The region of 20 by 8 lies within the picture of 32 by 32 that the fixture writes.
constexpr std::string_view ATLAS = R"(<TextureAtlas density="2">
    <SubTexture name="dot" x="0" y="0" width="20" height="8"/></TextureAtlas>)";

ScenePtr makeSlowScene(SceneDataPtr data) {
    const auto scene = std::make_shared<JournalScene>(std::move(data));
    scene->transition = 1s;
    return scene;
}

}  // namespace

void note(const std::string& event) {
    // The journal belongs to the current run, so events of an earlier run do not show up in a
    // later one.
    perRun<Journal>().push_back(event);
}

std::vector<std::string> takeJournal() {
    return std::exchange(perRun<Journal>(), {});
}

void JournalScene::layout(bool) {
    note(name() + ".layout");
}

void JournalScene::show() {
    note(name() + ".show");
    // The event is noted when showing begins, but the base class hears of it only after the
    // transition. The hook comes last and finds the scene shown.
    afterTransition([this] {
        Scene::show();
        if (afterShow) afterShow();
    });
}

void JournalScene::hide() {
    note(name() + ".hide");
    // As with show(), the base class hides the scene only when the transition is over.
    afterTransition([this] { Scene::hide(); });
}

void JournalScene::pause() {
    note(name() + ".pause");
}

void JournalScene::resume() {
    note(name() + ".resume");
}

void JournalScene::update(const SceneUpdate* data) {
    // Without data, or with data that has no progress, this is a plain update. A progress of 0 is
    // still noted as progress.
    note(name() + (data && data->progress ? ".progress " + numberToText(*data->progress) : ".update"));
}

void JournalScene::destroy() {
    note(name() + ".destroy");
    Scene::destroy();
}

void JournalScene::createChildren() {
    note(name() + ".create");
    if (afterCreate) afterCreate();
}

void JournalScene::afterTransition(const Callback& callback) {
    // Without a transition the callback runs within the call, so show() and hide() finish before
    // they return. Otherwise the timer belongs to the scene and falls away with it.
    if (transition == 0ms) return callback();
    setTimeout(*this, transition, callback);
}

SmallApplication::SmallApplication(const Hook& configure) {
    probeURL = "http://127.0.0.1/";
    splashScreenImageURL = "splash.png";
    // These names must match the files that ApplicationTest writes.
    resources = atlasFiles("COMMON", "common");
    resources.push_back({.name = "DATA", .url = "start.data"});

    const SceneClass plain = sceneClass<JournalScene>();
    sceneIndex = {
        {"loading", {plain}},
        {"main", {.sceneClass = plain, .backAction = BackAction::EXIT}},
        {"list", {plain}},
        {"store", {.sceneClass = plain, .loading = false}},
        {"slow", {.sceneClass = makeSlowScene, .loading = false}},
        {"game", {.sceneClass = plain, .backAction = "main", .resources = atlasFiles("GAME", "game")}},
        {"help", {.sceneClass = plain, .resources = atlasFiles("HELP", "help")}}};
    // Last, so that a test can change any of the settings above.
    if (configure) configure(*this);
}

void SmallApplication::showSplashScreen() {
    note("showSplashScreen");
    MobileApplication::showSplashScreen();
}

void SmallApplication::init() {
    note("init");
}

void SmallApplication::applicationReady() {
    // The ratio in the entry shows how far the progress bar had come at this moment.
    note("applicationReady " + numberToText(mLoadingProgressBar->ratio()));
    MobileApplication::applicationReady();
}

void SmallApplication::prepareStartScene() {
    note("prepareStartScene");
}

void SmallApplication::applicationAppear() {
    note("applicationAppear");
    MobileApplication::applicationAppear();
}

void SmallApplication::handleApplicationExit() {
    // Only noted, without a call to the base class, so a test can go on after the exit.
    note("exit");
}

Resources atlasFiles(const std::string& name, const std::string& file) {
    // For "GAME" and "game" this gives GAME from game.atf and GAME-XML from game.xml.
    return {{.name = name, .url = file + ".atf"}, {.name = name + "-XML", .url = file + ".xml"}};
}

ApplicationTest::ApplicationTest() {
    savePng(Bitmap::blank(PICTURE_SIZE, PICTURE_SIZE), assets / "splash.png");
    const Bytes picture = readFile(assets / "splash.png");
    for (const std::string name : {"common", "game", "help"}) {
        // The .atf files hold the bytes of the PNG picture, the same for all three atlases.
        assets.write(name + ".atf", asText(picture));
        assets.write(name + ".xml", ATLAS);
    }
    assets.write("start.data", "first");
    reboot();
}

void ApplicationTest::reboot(RuntimeSettings settings) {
    // The old stage has to end before the new one is built. Both folders stay, so stored data is
    // still there after the reboot.
    stage.reset();
    settings.assetFolder = assets.path();
    settings.dataFolder = data.path();
    stage = std::make_unique<TestStage>(std::move(settings));
    // Installed anew for each stage and unreachable at first; a test that wants a connection has
    // to switch it on.
    network = &FakeNetwork::install();
    network->reachable = false;
}

void ApplicationTest::launch(const SmallApplication::Hook& configure) {
    // A bare pointer that owns nothing. A reboot does not renew it, so launch again before using
    // it.
    app = CoreApplication::launch<SmallApplication>(configure).get();
}

void ApplicationTest::start(const SmallApplication::Hook& configure) {
    launch(configure);
    // A failed assertion leaves only this function, not the test that called it. On success the
    // entries of the start-up are dropped, so the test begins with an empty journal.
    ASSERT_TRUE(arrivesAt(app->startSceneName));
    takeJournal();
}

std::shared_ptr<JournalScene> ApplicationTest::scene() const {
    // Null when there is no current scene or when it is of another class.
    return std::dynamic_pointer_cast<JournalScene>(app->currentScene());
}

std::shared_ptr<JournalScene> ApplicationTest::overlay() const {
    return std::dynamic_pointer_cast<JournalScene>(controller().currentOverlayScene());
}

bool ApplicationTest::arrivesAt(const std::string& name) const {
    // The scene is looked up anew at each check, as it may be missing or change meanwhile. After
    // 10 s the answer is false.
    return stage->waitUntil([&] { return scene() && scene()->name() == name && scene()->ready; }, 10s);
}

std::string ApplicationTest::fatalFault() const {
    try {
        // The fault is thrown out of the wait itself. An empty text means that 3 s passed without
        // one; exceptions of other kinds go on to the test.
        stage->wait(3s);
        return {};
    } catch (const FileError& error) {
        return error.what();
    }
}

}  // namespace test
