#pragma once

#include <gmock/gmock.h>

#include "game/config/config.h"
#include "game/config/game_groups.h"
#include "game/config/scene_names.h"
#include "platform/data/json.h"
#include "tests/support/game/test_game.h"

namespace test {

using namespace testing;

/// An empty scene that counts what the application asks of it.
class BlankScene : public Scene {
public:
    using Scene::Scene;

    void layout(bool /*animated*/) override { ++layouts; }
    void update(const SceneUpdate* data) override { ++(data ? updatesWithData : updates); }

    int layouts = 0;
    int updates = 0;
    int updatesWithData = 0;
};

/// The real application under blank scenes, so that only the test asks anything of it.
class ShellGame : public TestGame {
public:
    static constexpr double PLAYER_IDX = 7;
    static constexpr double ACCOUNT_IDX = 70;

    explicit ShellGame(const GameOptions& options = {}, const std::function<void(TestGame&)>& prepare = {});

    /// The reply of a server whose account holds `credit` Rings.
    static GameInitReply initReply(double credit = 1000);

    /// Logs in on the fake network, which answers the game initialisation with `reply`, or fails it.
    void logIn(const std::optional<GameInitReply>& reply = initReply());

    /// The purchase's answer; nothing when none comes.
    std::optional<bool> buy(const StoreRow& row);

    /// The JSON text of the arguments of each call of that name.
    std::vector<std::string> sent(std::string_view wireName) const;
};

std::vector<std::string> storeIds();
/// The package that a store offers first.
PackagePtr firstLockedPackage();

template <class T>
std::string jsonOf(PropertyGroup<T> group) {
    return toJson(toValue(CoreApplication::getProperties(group)));
}

}  // namespace test
