#pragma once

#include <gmock/gmock.h>

#include "framework/app/mobile_application.h"
#include "framework/gpu/scene.h"
#include "tests/support/net/fake_network.h"
#include "tests/support/stage/test_stage.h"

namespace test {

using namespace kelvane;

/// What the small application and its scenes have done, such as "init" or "main.show".
struct Journal : std::vector<std::string> {};

void note(const std::string& event);
/// The entries since the last call.
std::vector<std::string> takeJournal();

Resources atlasFiles(const std::string& name, const std::string& file);

class JournalScene : public Scene {
public:
    using Scene::Scene;

    /// How long `show` and `hide` take.
    Milliseconds transition = 0ms;
    Callback afterCreate;
    Callback afterShow;

    void layout(bool animated = false) override;
    void show() override;
    void hide() override;
    void pause() override;
    void resume() override;
    void update(const SceneUpdate* data = nullptr) override;
    void destroy() override;

protected:
    void createChildren() override;

private:
    void afterTransition(const Callback& callback);
};

/// An application of plain scenes. "main" exits on back, "game" and "help" load an atlas, and "slow" takes
/// a second to show and to hide.
class SmallApplication : public MobileApplication {
public:
    using Hook = std::function<void(SmallApplication&)>;

    /// `configure` runs before any step of the start-up.
    explicit SmallApplication(const Hook& configure = {});

    using MobileApplication::getClass;
    using MobileApplication::mLoadingProgressBar;
    using MobileApplication::startScene;

protected:
    void showSplashScreen() override;
    void init() override;
    void applicationReady() override;
    void prepareStartScene() override;
    void applicationAppear() override;
    void handleApplicationExit() override;
};

/// A device whose asset folder holds the small application's files. Its data folder outlasts a restart.
class ApplicationTest : public testing::Test {
protected:
    ApplicationTest();

    /// Ends the run and begins another.
    void reboot(RuntimeSettings settings = onDevice("android-phone"));
    void launch(const SmallApplication::Hook& configure = {});
    /// Launches, waits for the first scene and clears the journal.
    void start(const SmallApplication::Hook& configure = {});

    SceneController& controller() const { return *app->sceneController(); }
    std::shared_ptr<JournalScene> scene() const;
    std::shared_ptr<JournalScene> overlay() const;
    /// Waits until the scene is current and shown.
    [[nodiscard]] bool arrivesAt(const std::string& name) const;
    /// The message of the fault that ends the run within a few seconds; empty when there is none.
    std::string fatalFault() const;

    TempFolder assets;
    TempFolder data;
    std::unique_ptr<TestStage> stage;
    FakeNetwork* network = nullptr;
    SmallApplication* app = nullptr;
};

}  // namespace test
