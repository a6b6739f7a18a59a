/*
 * Starts the application on blank scenes and wraps the login, purchases and recorded network calls
 * for the tests. A login needs its answers registered before the event is dispatched, and the
 * purchase helper lets the game run for a moment before it reads the outcome.
 */
#include "tests/game/app/shell_game.h"

#include "framework/core/class_registry.h"

namespace test {

namespace {

void registerBlankScenes() {
    for (const std::string name :
         {"Loading", "Login", "Main", "Setting", "Store", "Tutorial", "DailyBonus", "Tournament"}) {
        ClassRegistry::add<BlankScene>("ol.scene." + name);
    }
}

PlayerPtr somePlayer() {
    return std::make_shared<VO_Player>(VO_Player{.idx = ShellGame::PLAYER_IDX, .username = "ann"});
}

}  // namespace

ShellGame::ShellGame(const GameOptions& options, const std::function<void(TestGame&)>& prepare)
    : TestGame(options, [&prepare](TestGame& game) {
          registerBlankScenes();
          if (prepare) prepare(game);
      }) {}

GameInitReply ShellGame::initReply(double credit) {
    return {.player = somePlayer(),
            .account = std::make_shared<VO_Account>(VO_Account{.idx = ACCOUNT_IDX, .credit = credit})};
}

void ShellGame::logIn(const std::optional<GameInitReply>& reply) {
    network().reachable = true;
    network().answer("PlayerServices.startSession", true);
    network().answer("PlayerServices.loginEmail", somePlayer());
    // Without a reply the initialisation has no answer and fails. The main scene is still reached,
    // but the game stays offline, as the last check here expects.
    if (reply) network().answer("GameServices.init", *reply);
    // A failed ASSERT leaves only this function, so the calling test goes on after it.
    ASSERT_TRUE(waitUntil(MobileApplication::internetAvailable));

    dispatch(GameEventType::LOGIN_EMAIL, {"ann@example.org", "secret", {}});
    ASSERT_TRUE(waitForScene(SceneName::MAIN));
    wait(100ms);
    ASSERT_EQ(Vantrel::isOnline(), reply.has_value());
}

std::optional<bool> ShellGame::buy(const StoreRow& row) {
    // Shared with the callback, so an answer that comes after this method has returned still has a
    // valid place to go. It stays empty until then, which differs from a refusal, stored as false.
    const auto answer = std::make_shared<std::optional<bool>>();
    dispatch(VantrelEventType::BUY_ITEM,
             {row, [answer](Purchase outcome) { *answer = outcome == Purchase::Bought; }});
    wait(100ms);
    return *answer;
}

std::vector<std::string> ShellGame::sent(std::string_view wireName) const {
    std::vector<std::string> calls;
    for (const auto& arguments : network().sent(wireName)) calls.push_back(toJson(arguments));
    return calls;
}

std::vector<std::string> storeIds() {
    std::vector<std::string> ids;
    for (const StoreRow& row : Config::STORE_PACKAGES_DATA) ids.push_back(row.id());
    return ids;
}

PackagePtr firstLockedPackage() {
    for (const StoreRow& row : Config::STORE_PACKAGES_DATA) {
        // Rows that sell power-ups have no package and are passed over. The search ends in an
        // exception, so callers can use the result without checking for null.
        if (row.package()) return row.package();
    }
    throw std::logic_error("No package is locked");
}

}  // namespace test
