#pragma once

#include "framework/gpu/scene.h"
#include "game/app/vantrel_android.h"
#include "tests/support/net/fake_network.h"
#include "tests/support/stage/test_stage.h"

namespace test {

using namespace ol;

struct GameOptions {
    /// The name of a device profile.
    std::string device = "android-phone";
    /// Empty for a fresh one. Give two runs the same folder to restart the game.
    std::string dataFolder{};
    /// The device's language code.
    std::string language = "en";
    /// The address of a real server, such as `TestServer::url`. Without one, a `FakeNetwork` takes every
    /// request, and is unreachable until the test says otherwise.
    std::string server{};
    /// Runs that share it are friends on the social network.
    std::string meetingFolder{};
    /// Changes the run's settings beyond the above.
    std::function<void(RuntimeSettings&)> adjust{};
};

/// The real application with the desktop's stand-ins, on a device without a display, sound or browser.
class TestGame : public TestStage {
public:
    /// Launches the game and waits for its first scene; throws when none comes. `prepare` runs just before
    /// the launch, when it can replace a service or a scene class, or set the network up.
    explicit TestGame(const GameOptions& options = {}, const std::function<void(TestGame&)>& prepare = {});

    VantrelAndroid& app() const { return *mApplication.lock(); }
    /// Only in a run without a real server.
    FakeNetwork& network() const;

    /// Empty when there is none.
    std::string sceneName() const;
    std::string overlayName() const;

    /// Null when there is none, or one of another class.
    template <class T = Scene>
    std::shared_ptr<T> scene() const {
        return std::dynamic_pointer_cast<T>(app().currentScene());
    }

    template <class T = Scene>
    std::shared_ptr<T> overlay() const {
        return std::dynamic_pointer_cast<T>(currentOverlay());
    }

    /// Each waits until the scene of that name has finished showing, and tells whether it did.
    [[nodiscard]] bool waitForScene(const std::string& name);
    [[nodiscard]] bool waitForOverlay(const std::string& name);

    /// Goes there at once, as if a screen had asked; throws when the scene does not show.
    void gotoScene(const std::string& name, SceneDataPtr data = nullptr);

    /// Sends an event to the application as a screen does.
    template <class Payload>
    void dispatch(const EventType<Payload>& type, const std::type_identity_t<Payload>& data = {}) {
        app().sceneContainer->dispatchBubbling(type, data);
    }

    /// The addresses that the game has opened in the browser.
    const std::vector<std::string>& openedLinks() const { return *mOpenedLinks; }

private:
    ScenePtr currentOverlay() const;

    std::weak_ptr<VantrelAndroid> mApplication;
    FakeNetwork* mNetwork = nullptr;
    std::shared_ptr<std::vector<std::string>> mOpenedLinks = std::make_shared<std::vector<std::string>>();
};

}  // namespace test
