/*
 * Types into the account scenes of a running TestGame and looks at what the form then allows,
 * shows and sends. The first test checks the rule of each scene on both sides of its limit, and
 * the second follows a reset mail through a slow network.
 */
#include <gmock/gmock.h>

#include "framework/services/player_service.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/activity_indicator.h"
#include "platform/controls/text_input.h"
#include "tests/support/game/online_steps.h"

namespace test {
namespace {

using Texts = std::vector<std::string>;

TEST(AccountForm, ContinueWorksOnlyWhileTheRuleHolds) {
    struct Case {
        const char* scene;
        Texts texts;
        bool holds;
    };
    // The cases sit at the edges: six characters pass and five do not. "слово" has five characters
    // but ten bytes in UTF-8, so it passes if bytes are counted.
    const Case cases[] = {
        {SceneName::LOGIN_CREATE_EMAIL, {"a@b.cd"}, true},
        {SceneName::LOGIN_CREATE_EMAIL, {"ab@b.c"}, false},
        {SceneName::LOGIN_CREATE_PASSWORD, {"123456"}, true},
        {SceneName::LOGIN_CREATE_PASSWORD, {"12345"}, false},
        {SceneName::LOGIN_CREATE_PASSWORD, {"слово"}, false},
        {SceneName::LOGIN_CREATE_USERNAME, {"annika", "123456", "123456"}, true},
        {SceneName::LOGIN_CREATE_USERNAME, {"annie", "123456", "123456"}, false},
        {SceneName::LOGIN_CREATE_USERNAME, {"annika", "12345", "12345"}, false},
        {SceneName::LOGIN_CREATE_USERNAME, {"annika", "123456", "123457"}, false},
    };
    TestGame game;
    for (const auto& [scene, texts, holds] : cases) {
        SCOPED_TRACE(testing::PrintToString(texts));
        game.gotoScene(scene);
        fillInputs(game, texts);
        const auto button =
            game.find<CustomButton>([](CustomButton& candidate) { return candidate.type() == "default"; });
        EXPECT_EQ(button->enabled, holds);
        const auto mark =
            game.find<Image>([](Image& image) { return image.texture() == commonTexture("password-ready"); });
        // The mark is looked at only where there are several inputs. It follows the whole form:
        // "annie" is too short, so matching passwords do not change its colour.
        if (texts.size() > 1) {
            EXPECT_EQ(mark->color, holds ? 0x1CD350u : 0x333333u);
        }
        if (holds) continue;
        // Enter must not get round the disabled button, neither to an error nor to a request.
        game.pressKey(Key::Enter);
        EXPECT_FALSE(game.shows(Language::OOPS) || game.find<ActivityIndicator>());
    }
}

TEST(AccountForm, AResetMailIsAskedForOnceAndTheFormReturns) {
    TestGame game;
    game.network().reachable = true;
    game.network().answer(PlayerService::SEND_RESET_PASSWORD, true);
    openEmailScene(game);
    EXPECT_FALSE(game.findButton(Language::LOGIN_RESET_BUTTON)->enabled);

    // The delay keeps the request open while Enter is pressed. It is set only now, so that
    // reaching the scene is not slowed down.
    game.network().latency = 1s;
    game.type("Ann@example.org");
    game.tap(Language::LOGIN_RESET_BUTTON);
    EXPECT_FALSE(game.find<TextInput>());
    game.pressKey(Key::Enter);
    game.wait(3s);
    EXPECT_TRUE(game.shows(Language::ALERT_PASSWORD_RESET));
    // A CHECK_EMAIL would mean that Enter had submitted the address as well.
    EXPECT_THAT(game.network().sent(PlayerService::CHECK_EMAIL), testing::IsEmpty());

    game.tap("OK");
    EXPECT_EQ(game.find<TextInput>()->text(), "Ann@example.org");
}

}  // namespace
}  // namespace test
