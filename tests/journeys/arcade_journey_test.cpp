/*
 * Plays the arcade mode through a simulated game, with taps, swipes and the back key, and checks
 * texts, scenes, stored results and network calls. The shared steps build on one another:
 * enterArcade, openPackage and openLevel each start from the screen that the one before leaves,
 * and solvePuzzle needs an open board. Slots count from 0 within a page of 50, while captions
 * count from 1 across the whole package, so slot 0 of the second page is Level 51. Tests about
 * lasting state run two games over one data folder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/gpu/ui/animated_text_field.h"
#include "framework/services/account_service.h"
#include "framework/services/player_service.h"
#include "game/config/config.h"
#include "game/config/game_groups.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/config/single_results.h"
#include "game/engine/content_file.h"
#include "game/scene/language_picker.h"
#include "game/ui/activity_indicator.h"
#include "game/ui/alert.h"
#include "game/ui/alert_game_complete.h"
#include "game/ui/power_up_button.h"
#include "game/ui/theme.h"
#include "platform/controls/list_base.h"
#include "platform/controls/page_indicator.h"
#include "platform/data/json.h"
#include "platform/runtime/files.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/game/arcade_steps.h"

namespace test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

/// It has three contents.
const std::string FIRST = "first_steps";

void startLevel(TestGame& game, int slot) {
    enterArcade(game);
    openPackage(game, FIRST);
    openLevel(game, slot);
}

// Anchored at the end of the text, so that 5 does not also accept Level 51.
auto showsLevel(int number) {
    return Contains(EndsWith("\nLevel " + std::to_string(number)));
}

// Looks at direct children only and skips hidden images, so an icon that is present but invisible
// does not count.
bool showsPicture(const Sprite& parent, std::string_view name) {
    return std::ranges::any_of(parent.children(), [&](const DisplayObjectPtr& child) {
        const auto image = std::dynamic_pointer_cast<Image>(child);
        return image && image->visible && image->texture() == commonTexture(name);
    });
}

// Needs the dialog to be open: its close button is dereferenced to reach the parent that holds the
// medal.
bool dialogShows(const TestGame& game, std::string_view medal) {
    return showsPicture(*buttonOfType(game, "close")->parent(), medal);
}

/// Three moves that leave nothing behind but their count.
void dither(TestGame& game) {
    Board& board = boardOf(game);
    // The taps alternate between two flow heads and add 3 to the move count of a later solve.
    for (const int flow : {1, 0, 1}) game.tap(board.cellCenter(board.table()->flows()[flow]->head()->cell()));
}

// The swipe goes left, to the following page; the second of waiting lets the turn finish, since
// buttons do not react during it.
void turnPage(TestGame& game) {
    game.swipe({280, 300}, {60, 300});
    game.wait(1s);
}

// Replaces the owned count rather than adding to it; the tests call it before the level opens.
void giveHints(int count) {
    (*Config::ACCOUNT_ITEMS)[PowerUp::HINTS] = count;
}

// A failed ASSERT leaves just this helper, and the calling test runs on.
void pressBack(TestGame& game, const std::string& expectedScene) {
    game.pressKey(Key::Back);
    ASSERT_TRUE(game.waitForScene(expectedScene)) << game.sceneName();
    EXPECT_EQ(game.overlayName(), "");
    game.wait(100ms);
}

/// Gives the game a copy of its files, in which `name` holds `content` or, without one, is missing.
GameOptions withPackFile(const TempFolder& folder, const std::string& name,
                         const std::optional<Bytes>& content) {
    namespace fs = std::filesystem;
    const std::string shipped = [] {
        const TestRun run;
        return Runtime::current().settings().assetFolder;
    }();
    // The copy lives inside the caller's folder, which therefore has to outlive the game.
    const std::string copy = folder / "assets";
    fs::copy(shipped, copy, fs::copy_options::recursive);
    fs::remove(copy + "/packs/" + name);
    if (content) replaceFile(copy + "/packs/" + name, *content);
    // Captured by value, since adjust runs after this function has returned.
    return {.adjust = [copy](RuntimeSettings& settings) { settings.assetFolder = copy; }};
}

ContentFile shippedContent(const std::string& name) {
    const TestRun run;
    return readContentFile(readFile(assetPath("packs/" + name)));
}

TEST(ArcadeJourney, APerfectSolveOpensTheNextLevelForGood) {
    const TempFolder folder;
    const GameOptions options{.dataFolder = folder / "data"};
    {
        TestGame game(options);
        enterArcade(game);
        openPackage(game, FIRST);
        // A new player starts with slots 0 to 3 open and 4 to 49 locked.
        for (int slot = 0; slot < 50; ++slot) EXPECT_EQ(levelButton(game, slot)->lock(), slot >= 4) << slot;
        game.tap(levelButton(game, 4));
        EXPECT_THAT(game.texts(), Contains("Level Locked"));
        game.tap("OK");

        // A puzzle that was only looked at opens nothing.
        openLevel(game, 3);
        EXPECT_FALSE(buttonOfType(game, "next"));
        EXPECT_THAT(game.texts(), Contains("-"));
        // Opening the puzzle already stores a record for it, under content 0 and slot 3, but an
        // empty one must not unlock slot 4.
        EXPECT_EQ(CoreApplication::getProperties(OFFLINE_GROUP)->level->at(FIRST).at("0_3"), "{}");
        tapButton(game, "back");
        ASSERT_TRUE(game.waitForScene(SceneName::LEVELSELECT_SINGLE_ONLY));
        game.wait(100ms);
        EXPECT_TRUE(levelButton(game, 4)->lock());

        openLevel(game, 3);
        solvePuzzle(game);
        EXPECT_THAT(game.texts(), Contains(EndsWith(" level 4")));
        EXPECT_TRUE(dialogShows(game, "icon-result-star"));
        EXPECT_THAT(game.network().sent(AccountService::UPDATE_DATA), testing::IsEmpty());

        // Without the internet the dialog's login cannot be pressed.
        tapButton(game, "default");
        tapButton(game, "close");
        ASSERT_TRUE(game.waitForScene(SceneName::LEVELSELECT_SINGLE_ONLY));
        game.wait(100ms);
        EXPECT_EQ(levelButton(game, 4)->text(), "5");
    }
    // The first game has ended with its block, so what this one shows comes from the data folder.
    TestGame game(options);
    enterArcade(game);
    openPackage(game, FIRST);
    EXPECT_TRUE(showsPicture(*levelButton(game, 3), "icon-level-star"));
    EXPECT_FALSE(showsPicture(*levelButton(game, 3), "icon-level-play"));
    EXPECT_TRUE(levelButton(game, 5)->lock());
    openLevel(game, 4);
    EXPECT_THAT(game.texts(), showsLevel(5));
}

TEST(ArcadeJourney, ThePuzzleThatAGameOpensWithIsTracedFlowByFlow) {
    TestGame game;
    startLevel(game, 2);
    const std::vector<Flow*>& flows = boardOf(game).table()->flows();
    std::string lines;
    for (std::size_t position = 0; position < flows.size(); ++position) {
        lines += fmt::format("flow {} : {}\n", position, flows[position]->toString());
    }
    // All flows are joined before the comparison, so the log must hold them as one unbroken block
    // in table order.
    EXPECT_THAT(game.log(), HasSubstr(lines));
}

TEST(ArcadeJourney, AWorseReplayKeepsTheBestAndLosesTheStar) {
    TestGame game;
    startLevel(game, 0);
    const int flows = boardOf(game).totalFlow();
    const std::string noFlows = "0/" + std::to_string(flows);
    EXPECT_THAT(game.texts(), IsSupersetOf({noFlows, "0/" + std::to_string(boardOf(game).totalFill())}));

    drawFlow(game, boardOf(game), *boardOf(game).table()->flows()[0]);
    // The count is on screen twice, and both places have to follow.
    EXPECT_THAT(game.texts(), Contains("1/" + std::to_string(flows)).Times(2));
    tapButton(game, "reload");
    EXPECT_THAT(game.texts(), Contains(noFlows).Times(2));
    tapButton(game, "text");
    EXPECT_TRUE(boardOf(game).textVisible());

    solvePuzzle(game);
    tapButton(game, "reload");
    EXPECT_FALSE(game.find<AlertGameComplete>());
    EXPECT_THAT(game.texts(), Contains(noFlows).Times(2));
    // The dash of an unsolved puzzle is gone, because the reset clears the board but not the
    // stored best.
    EXPECT_THAT(game.texts(), testing::Not(Contains("-")));

    // The three extra moves make this solve worse: with 5 flows it would take 8 moves, while the
    // best stays 5.
    dither(game);
    solvePuzzle(game);
    EXPECT_TRUE(dialogShows(game, "icon-result-play"));
    const PuzzleResult result = SingleResults(FIRST).find(0, 0).value();
    EXPECT_EQ(result.moveCount, flows + 3);
    EXPECT_EQ(result.bestMoveCount, flows);

    pressBack(game, SceneName::LEVELSELECT_SINGLE_ONLY);
    EXPECT_FALSE(game.find<AlertGameComplete>());
    // The level list follows the latest solve, so the star is lost although the best count is
    // kept.
    EXPECT_TRUE(showsPicture(*levelButton(game, 0), "icon-level-play"));
    EXPECT_FALSE(showsPicture(*levelButton(game, 0), "icon-level-star"));
}

TEST(ArcadeJourney, PreviousAndNextCrossTheEdgeOfAContent) {
    TestGame game;
    // With 49 levels finished, slot 49, the last of the first page, can be opened.
    finishLevels(FIRST, 49);
    startLevel(game, 49);
    solvePuzzle(game);
    tapButton(game, "next");
    EXPECT_THAT(game.texts(), showsLevel(51));
    // Level 51 is not solved yet, so there is nothing to move on to.
    EXPECT_FALSE(buttonOfType(game, "next"));
    tapButton(game, "prev");
    EXPECT_THAT(game.texts(), showsLevel(50));
    tapButton(game, "next");

    pressBack(game, SceneName::LEVELSELECT_SINGLE_ONLY);
    EXPECT_EQ(game.find<PageIndicator>()->selectedIndex, 1);
    EXPECT_EQ(game.find<PageIndicator>()->pageCount, 3);
    EXPECT_THAT(game.texts(),
                IsSupersetOf({Config::findPackage(FIRST)->contents[1].name, std::string("51")}));
    EXPECT_TRUE(levelButton(game, 1)->lock());
}

TEST(ArcadeJourney, TheArrowsTurnPagesAndNothingIsPressedMeanwhile) {
    TestGame game;
    // The arrows are recognised by their texture. The first and last pages have one, a middle page
    // two, and none is shown while a page turns.
    const auto arrows = [&] {
        return game.findAll<Button>(
            [](Button& button) { return button.face().texture() == commonTexture("button-level-arrow"); });
    };
    enterArcade(game);
    openPackage(game, FIRST);
    ASSERT_EQ(arrows().size(), 1U);
    game.tap(arrows().back());
    game.wait(50ms);
    EXPECT_THAT(arrows(), testing::IsEmpty());
    // Pressed in the middle of the turn, so it must be ignored: a second later the scene is
    // unchanged.
    tapButton(game, "back");
    game.wait(1s);
    EXPECT_EQ(game.sceneName(), SceneName::LEVELSELECT_SINGLE_ONLY);
    EXPECT_EQ(arrows().size(), 2U);

    turnPage(game);
    ASSERT_EQ(arrows().size(), 1U);
    game.tap(arrows().front());
    game.wait(1s);
    EXPECT_EQ(game.find<PageIndicator>()->selectedIndex, 1);

    // A package of one content has no page to turn to.
    Config::findPackage(FIRST)->contents.resize(1);
    // The list has to be left and entered again for the level scene to be built with the shortened
    // package.
    tapButton(game, "back");
    ASSERT_TRUE(game.waitForScene(SceneName::MAIN_SINGLE_ONLY));
    game.wait(100ms);
    openPackage(game, FIRST);
    EXPECT_THAT(arrows(), testing::IsEmpty());
    EXPECT_EQ(game.find<PageIndicator>()->pageCount, 1);
}

TEST(ArcadeJourney, TheEndOfAPackageLeadsBackToItsPlaceInTheList) {
    TestGame game;
    const PackagePtr pack = Config::findPackage("hex_mix");
    const int pages = static_cast<int>(pack->contents.size());
    // Every level is finished, so slot 49 of the last page offers a next button even before it is
    // solved again.
    finishLevels(pack->id, pages * PUZZLES_PER_CONTENT);
    enterArcade(game);
    findPackageButton(game, pack->id);
    const double position = game.find<ListBase>()->scrollPosition();
    // At position 0 the final comparison would pass even if the list had lost its place.
    ASSERT_GT(position, 0);

    openPackage(game, pack->id);
    for (int page = 1; page < pages; ++page) turnPage(game);
    openLevel(game, 49);
    tapButton(game, "next");
    ASSERT_TRUE(game.waitForScene(SceneName::MAIN_SINGLE_ONLY));
    game.wait(100ms);
    EXPECT_EQ(game.find<ListBase>()->scrollPosition(), position);
}

TEST(ArcadeJourney, HintsRunOutAndAreBoughtInTheStore) {
    TestGame game;
    giveHints(2);
    game.app().updateCredits(300);
    startLevel(game, 0);
    const auto hints = game.find<PowerUpButton>();
    // Each hint draws one flow, so the board and the owned count move in opposite directions: 1
    // left means 1 flow, 0 left means 2.
    for (const int left : {1, 0}) {
        game.tap(hints);
        game.wait(300ms);
        EXPECT_EQ(hints->count(), left);
        EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), left);
        EXPECT_EQ(boardOf(game).flowCount(), 2 - left);
    }

    game.tap(hints);
    ASSERT_TRUE(game.waitForOverlay(SceneName::STORE));
    game.wait(100ms);
    game.tap(findPackageButton(game, PowerUp::HINTS));
    pressBack(game, SceneName::GAME_SINGLE);
    EXPECT_EQ(hints->count(), 5);
    EXPECT_EQ(boardOf(game).flowCount(), 2);

    // The two flows drawn before the purchase stay on the board. With 5 flows in all, 3 hints
    // solve it and 2 of the 5 remain. At most 5 flows may be missing here, or the hints would run
    // out.
    const int missing = boardOf(game).totalFlow() - 2;
    for (int hint = 0; hint < missing; ++hint) {
        game.tap(hints);
        game.wait(300ms);
    }
    EXPECT_TRUE(game.find<AlertGameComplete>());
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 5 - missing);
}

TEST(ArcadeJourney, TheHintButtonNeverStaysDisabled) {
    TestGame game;
    giveHints(3);
    startLevel(game, 0);
    const auto hints = game.find<PowerUpButton>();

    // A move to another puzzle, or a reset, cuts the hint's replay short.
    game.tap(hints);
    tapButton(game, "next");
    game.wait(300ms);
    EXPECT_EQ(boardOf(game).fillCount(), 0);
    EXPECT_TRUE(hints->touchable);

    game.tap(hints);
    tapButton(game, "reload");
    game.wait(300ms);
    EXPECT_TRUE(hints->touchable);

    // A solved board has nothing to hint.
    solvePuzzle(game);
    AlertGameComplete::close();
    game.tap(hints);
    EXPECT_TRUE(hints->touchable);
    // Of the 3 hints, the two whose replay was cut short are still charged, and the tap on the
    // solved board is not.
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 1);
}

TEST(ArcadeJourney, APackageIsBoughtOfflineAndADearerOneRefused) {
    TestGame game;
    enterArcade(game);
    EXPECT_EQ(findPackageButton(game, "pocket")->text(), "50");
    const double position = game.find<ListBase>()->scrollPosition();
    game.tap(findPackageButton(game, "pocket"));
    game.wait(1s);
    EXPECT_EQ(findPackageButton(game, "pocket")->text(), "Play");
    EXPECT_EQ(game.find<ListBase>()->scrollPosition(), position);
    // This is the balance: the 50 paid came from 100, and the remaining 50 cannot pay the 75 asked
    // below.
    EXPECT_EQ(game.find<AnimatedTextField>()->text(), "50");

    game.tap(findPackageButton(game, "footbridges"));
    EXPECT_THAT(game.texts(), Contains("Not enough RINGS"));
    game.tap("OK");
    EXPECT_EQ(findPackageButton(game, "footbridges")->text(), "75");
    EXPECT_EQ(OnlineGameApplication::account->credit, 50);
    openPackage(game, "pocket");
}

TEST(ArcadeJourney, ALanguageChangeRelabelsTheListAndLasts) {
    const TempFolder folder;
    const GameOptions options{.dataFolder = folder / "data"};
    {
        TestGame game(options);
        enterArcade(game);
        game.tap("Settings");
        ASSERT_TRUE(game.waitForOverlay(SceneName::SETTING));
        game.wait(100ms);
        game.tap(Language::SETTING_BUTTON_LANGUAGE);
        game.wait(1s);
        game.tap("German");
        game.wait(1s);
        tapButton(game, "back");
        game.wait(100ms);

        // Without this, the checks below could pass on a list that kept its old captions, since
        // they compare with the current Language values.
        ASSERT_NE(Language::PLAY, "Play");
        EXPECT_THAT(game.texts(),
                    IsSupersetOf({Language::SINGLE_MAIN_TITLE, Language::PLAY,
                                  Language::SINGLE_MAIN_ONLY_BUTTON, Language::HEX + " Start"}));
    }
    const TestGame game(options);
    EXPECT_EQ(CoreApplication::language, "de");
    EXPECT_THAT(game.texts(), Contains(Language::LOGIN_ARCADE_BUTTON));
}

TEST(ArcadeJourney, TheBackKeyLeadsFromEveryScreenToTheExitDialog) {
    TestGame game;
    startLevel(game, 0);
    EXPECT_FALSE(buttonOfType(game, "prev"));
    tapButton(game, "square-help");
    ASSERT_TRUE(game.waitForOverlay(SceneName::TUTORIAL));
    pressBack(game, SceneName::GAME_SINGLE);
    pressBack(game, SceneName::LEVELSELECT_SINGLE_ONLY);
    pressBack(game, SceneName::MAIN_SINGLE_ONLY);

    for (const auto& [caption, overlay] : {std::pair{"Shop", SceneName::STORE},
                                           {"Settings", SceneName::SETTING},
                                           {"Help", SceneName::TUTORIAL}}) {
        game.tap(caption);
        ASSERT_TRUE(game.waitForOverlay(overlay));
        pressBack(game, SceneName::MAIN_SINGLE_ONLY);
    }
    // The language picker goes with the settings that it covers.
    game.tap("Settings");
    ASSERT_TRUE(game.waitForOverlay(SceneName::SETTING));
    game.wait(1s);
    game.tap(Language::SETTING_BUTTON_LANGUAGE);
    ASSERT_TRUE(game.find<LanguagePicker>());
    pressBack(game, SceneName::MAIN_SINGLE_ONLY);
    EXPECT_FALSE(game.find<LanguagePicker>());
    pressBack(game, SceneName::LOGIN);

    // NO must leave the game running, which the second round with YES depends on.
    for (const bool leaves : {false, true}) {
        game.pressKey(Key::Back);
        game.wait(500ms);
        game.tap(leaves ? "YES" : "NO");
        game.wait(500ms);
        EXPECT_EQ(game.runtime().exitRequested(), leaves);
    }
}

TEST(ArcadeJourney, OnlyAFirstCompletionIsUploaded) {
    TestGame game({}, [](TestGame& launching) {
        launching.network().reachable = true;
        launching.network().answer(PlayerService::START_SESSION, true);
    });
    // Level 0 counts as finished beforehand, so solving it again is no first completion.
    finishLevels(FIRST, 1);
    startLevel(game, 0);
    OnlineGameApplication::connectionStatus = ConnectionStatus::ONLINE;
    solvePuzzle(game);
    EXPECT_THAT(game.network().sent(AccountService::UPDATE_DATA), testing::IsEmpty());

    tapButton(game, "next");
    solvePuzzle(game);
    const std::vector<Value> uploads = game.network().sent(AccountService::UPDATE_DATA);
    ASSERT_EQ(uploads.size(), 1U);
    // The upload carries the whole package's results as JSON text, so the level finished earlier
    // is in it beside the new one.
    const Value results = parseJson(uploads[0].at(2)[FIRST].text());
    EXPECT_TRUE(results["0_0"]["finish"].truthy() && results["0_1"]["finish"].truthy());
}

TEST(ArcadeJourney, TheLoginButtonsFollowTheConnection) {
    TestGame game;
    const auto email = buttonOfType(game, "green");
    EXPECT_FALSE(email->enabled);
    game.network().reachable = true;
    // The buttons follow the connection with a delay, hence the wait instead of an immediate
    // check.
    EXPECT_TRUE(game.waitUntil([&] { return email->enabled && buttonOfType(game, "default")->enabled; }));
    game.scene()->setActivated(false);
    EXPECT_FALSE(email->enabled);
}

TEST(ArcadeJourney, AFailedFacebookLoginLeadsToAWorkingLoginScene) {
    TestGame game;
    game.network().reachable = true;
    // The delay keeps the answer away long enough for the indicator to be seen right after the
    // tap.
    game.network().latency = 200ms;
    ASSERT_TRUE(game.waitUntil(MobileApplication::internetAvailable));
    const auto failLogin = [&] {
        tapButton(game, "default");
        EXPECT_TRUE(game.find<ActivityIndicator>());
        ASSERT_TRUE(game.waitUntil([&] { return game.find<Alert>() != nullptr; }));
        game.tap("OK");
        ASSERT_TRUE(game.waitForScene(SceneName::LOGIN));
        EXPECT_FALSE(game.find<ActivityIndicator>());
    };
    failLogin();
    startLevel(game, 0);
    solvePuzzle(game);
    // This time the login starts from the completion dialog, yet it too must end on the login
    // scene.
    failLogin();
    enterArcade(game);
}

TEST(ArcadeJourney, AShortContentIsSteppedOver) {
    const TempFolder folder;
    ContentFile content = shippedContent("first_steps_1.pak");
    // The cut page holds Levels 1 to 7, but the next page still starts at 51, since numbering goes
    // by 50 a page.
    content.index.resize(7);
    TestGame game(withPackFile(folder, "first_steps_1.pak", writeContentFile(content)));
    finishLevels(FIRST, 7);
    enterArcade(game);
    openPackage(game, FIRST);
    EXPECT_EQ(game.findAll<LevelButton>().size(), 7U);

    turnPage(game);
    openLevel(game, 0);
    tapButton(game, "prev");
    EXPECT_THAT(game.texts(), showsLevel(7));
    tapButton(game, "next");
    EXPECT_THAT(game.texts(), showsLevel(51));
}

TEST(ArcadeJourney, AMissingOrDamagedContentFileLeadsBackToTheList) {
    // The empty optional removes the file; the three bytes replace it with something that cannot
    // be read as content.
    for (const std::optional<Bytes>& content : {std::optional<Bytes>(), std::optional(Bytes{1, 2, 3})}) {
        const TempFolder folder;
        TestGame game(withPackFile(folder, "first_steps_2.pak", content));
        enterArcade(game);
        openPackage(game, FIRST);
        ASSERT_TRUE(game.find<Alert>());
        game.tap(Language::OK);
        ASSERT_TRUE(game.waitForScene(SceneName::MAIN_SINGLE_ONLY));
        game.wait(100ms);
        openPackage(game, "classic");
        openLevel(game, 0);
    }
}

TEST(ArcadeJourney, ADamagedPuzzleLeavesThePlayerWithTheOneBefore) {
    const TempFolder folder;
    ContentFile content = shippedContent("first_steps_1.pak");
    // Replaces just the puzzle in slot 1; the rest of the file stays readable.
    content.pack[content.index[1]] = Value::object({{"w", -1}});
    TestGame game(withPackFile(folder, "first_steps_1.pak", writeContentFile(content)));
    startLevel(game, 0);
    solvePuzzle(game);
    tapButton(game, "next");
    game.tap(Language::OK);
    // The board of Level 1 stays in place, and the reload and solve below show that it still
    // works.
    EXPECT_THAT(game.texts(), showsLevel(1));
    tapButton(game, "reload");
    solvePuzzle(game);
    EXPECT_TRUE(game.find<AlertGameComplete>());
}

}  // namespace
}  // namespace test
