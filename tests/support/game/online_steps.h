#pragma once

#include "game/ui/renderer/match_item_renderer.h"
#include "tests/support/game/test_game.h"

/// What a player does on the way to an online match. A step that cannot be taken throws.
namespace test {

/// An e-mail account. The name needs at least 6 characters.
struct Person {
    std::string name;
    std::string email = name + "@example.org";
    std::string password = "secret-" + name;
};

/// Throws, with the game's log, unless `what` has happened.
void require(const TestGame& game, bool happened, const std::string& what);
/// Waits until the scene of that name has finished showing.
void reach(TestGame& game, const std::string& scene);

/// Waits until the server is reachable, and goes from the login scene to the e-mail scene.
void openEmailScene(TestGame& game);
/// Types into the inputs in view, from the top down, in place of what they hold.
void fillInputs(TestGame& game, const std::vector<std::string>& texts);
/// From the login scene to the one that follows the e-mail scene for this address, which is named `next`.
void enterAddress(TestGame& game, const std::string& email, const std::string& next);

/// Each leads from the login scene to the hub, as `reachHub` leaves it.
void registerPlayer(TestGame& game, const Person& person);
void logIn(TestGame& game, const Person& person);
/// As the person of the run's data folder.
void logInWithFacebook(TestGame& game);

/// Waits until the hub has its match list, and closes the daily bonus and the tournament if they show.
void reachHub(TestGame& game);
/// The hub's row for the match against the opponent of that name; null when none is in view.
std::shared_ptr<MatchItemRenderer> matchRow(const TestGame& game, const std::string& opponent);
/// The button of that row.
std::shared_ptr<Button> matchButton(const TestGame& game, const std::string& opponent);

/// From the hub to the menu of ways to an opponent.
void openOpponentMenu(TestGame& game);
/// From that menu through the search that the option `option` opens, until the server has answered.
void searchFor(TestGame& game, const std::string& option, const std::string& keyword);
/// From the hub to the lobby of a new match against the player with that user name.
void challenge(TestGame& game, const std::string& username);

}  // namespace test
