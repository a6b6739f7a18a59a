/*
 * Takes a player from the login scene to the hub, and from there to a match against a chosen
 * opponent. The steps are built from two helpers: `require` turns a condition that was not met
 * into an exception with the game's log, and `reach` applies it to a scene's arrival. Each way of
 * logging in ends in `reachHub`, which leaves the hub free of its news, so the steps from the hub
 * can follow directly.
 */
#include "tests/support/game/online_steps.h"

#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/activity_indicator.h"
#include "platform/controls/text_input.h"

namespace test {

// The condition is worked out in the caller's argument, so any waiting is over by the time this
// runs.
void require(const TestGame& game, bool happened, const std::string& what) {
    if (!happened) throw std::runtime_error("Not reached: " + what + "\n" + game.log());
}

void reach(TestGame& game, const std::string& scene) {
    require(game, game.waitForScene(scene), scene);
}

namespace {

void tapOnceEnabled(TestGame& game, const std::string& label) {
    const auto enabled = [&] {
        // A button that is missing and one that is disabled both mean "not yet", so the wait
        // covers a scene that is still being built.
        const auto button = game.findButton(label);
        return button && button->enabled;
    };
    require(game, game.waitUntil(enabled), label);
    game.tap(label);
}

}  // namespace

void openEmailScene(TestGame& game) {
    tapOnceEnabled(game, Language::LOGIN_EMAIL_LOGIN_BUTTON);
    reach(game, SceneName::LOGIN_CREATE_EMAIL);
}

// Inputs beyond the given texts keep what they hold, and more texts than inputs make `at` throw.
void fillInputs(TestGame& game, const std::vector<std::string>& texts) {
    const auto inputs = game.findAll<TextInput>();
    for (std::size_t place = 0; place < texts.size(); ++place) {
        const auto& input = inputs.at(place);
        game.tap(input);
        // Backspace deletes to the left, so the caret has to be at the end first. The length is
        // read once, before the deleting shortens the text: "Anna" takes four presses.
        game.pressKey(Key::End);
        for (std::size_t left = input->text().size(); left > 0; --left) game.pressKey(Key::Backspace);
        game.type(texts[place]);
    }
}

// Nothing is tapped before the typing, so the scene's input has to have the focus already. An
// address that leads to another scene than `next` throws.
void enterAddress(TestGame& game, const std::string& email, const std::string& next) {
    openEmailScene(game);
    game.type(email);
    game.tap(Language::CONTINUE);
    reach(game, next);
}

void registerPlayer(TestGame& game, const Person& person) {
    // A new address leads to the scene for the user name, where the password is typed twice.
    // `logIn` expects the password scene instead, so it needs an address that is already
    // registered.
    enterAddress(game, person.email, SceneName::LOGIN_CREATE_USERNAME);
    fillInputs(game, {person.name, person.password, person.password});
    game.tap(Language::CONTINUE);
    reachHub(game);
}

void logIn(TestGame& game, const Person& person) {
    enterAddress(game, person.email, SceneName::LOGIN_CREATE_PASSWORD);
    game.type(person.password);
    game.pressKey(Key::Enter);
    reachHub(game);
}

void logInWithFacebook(TestGame& game) {
    tapOnceEnabled(game, Language::LOGIN_FACEBOOK_LOGIN_BUTTON);
    reachHub(game);
}

void reachHub(TestGame& game) {
    reach(game, SceneName::MAIN);
    // The scene can be ready before its list is there. An overlay ends the wait as well, since it
    // may be what shows first.
    const auto listed = [&] { return game.overlay() || game.shows(Language::TOURNAMENT_SUBTITLE); };
    require(game, game.waitUntil(listed), "the match list");
    // The overlay is asked for anew each time, so a tournament that shows once the daily bonus is
    // closed gets closed too. Other overlays stay open.
    for (const char* news : {SceneName::DAILY_BONUS, SceneName::TOURNAMENT}) {
        if (game.overlayName() == news) game.pressKey(Key::Back);
    }
    game.wait(100ms);
}

std::shared_ptr<MatchItemRenderer> matchRow(const TestGame& game, const std::string& opponent) {
    // A match may have no player yet, so that is checked before the name.
    return game.find<MatchItemRenderer>(
        [&](MatchItemRenderer& row) { return row.data()->player && row.data()->player->name == opponent; });
}

std::shared_ptr<Button> matchButton(const TestGame& game, const std::string& opponent) {
    const auto row = matchRow(game, opponent);
    require(game, row != nullptr, "a match against " + opponent);
    return game.find<Button>([&](Button& button) { return button.parent() == row.get(); });
}

void openOpponentMenu(TestGame& game) {
    game.tap(Language::MAIN_BUTTON_NEW);
    reach(game, SceneName::PLAYER_SEARCH_MAIN);
}

void searchFor(TestGame& game, const std::string& option, const std::string& keyword) {
    game.tap(option);
    reach(game, SceneName::PLAYER_SEARCH);
    game.type(keyword);
    game.tap(Language::PLAYER_SEARCH_CONTINUE_BUTTON);
    // The activity indicator goes away when the answer is in, whether or not the search found
    // anybody.
    require(game, game.waitUntil([&] { return !game.find<ActivityIndicator>(); }), "the search's answer");
}

void challenge(TestGame& game, const std::string& username) {
    openOpponentMenu(game);
    searchFor(game, Language::PLAYER_SEARCH_USERNAME_BUTTON, username);
    reach(game, SceneName::MAIN_MULTI);
}

}  // namespace test
