/*
 * Starts the application under different device profiles, languages and data folders and checks
 * what it has set up by then. The outcome is read from static state such as Config, Vantrel and
 * Language, which describes the game started last. Tests of a restart therefore end one game
 * before they build the next on the same folder.
 */
#include <filesystem>

#include "desktop/device_profile.h"
#include "framework/extensions/sound_manager.h"
#include "game/config/language.h"
#include "platform/display/font.h"
#include "tests/game/app/shell_game.h"
#include "tests/support/runtime/project_folders.h"

namespace test {
namespace {

struct Profile {
    const char* profile;
    const char* system;
    const char* resolution;
    const char* variants;
    bool tablet;
    std::size_t freeCoinRows;
};

// The tablet flag and the scene variants are separate: ipad and kindle count as tablets, with wide
// cells and tablet packages, but use the phone scenes.
constexpr Profile DEVICES[] = {
    {"android-phone", "android", "hd", "ol.scene.phone", false, 2},
    {"android-tablet", "android", "hd", "ol.scene.tablet", true, 2},
    {"iphone", "ios", "sd", "ol.scene.phone", false, 2},
    {"iphone5", "ios", "sd", "ol.scene.phone", false, 2},
    {"ipad", "ios", "sd", "ol.scene.phone", true, 2},
    {"kindle", "kindle", "sd", "ol.scene.phone", true, 1},
    {"web", "web", "sd", "ol.scene.phone", false, 1},
};

TEST(StartUp, ReachesTheRealLoginSceneOnEveryDeviceProfile) {
    // Adding a device profile without a row in the table fails here instead of going untested.
    ASSERT_EQ(std::size(DEVICES), desktop::deviceProfiles().size());
    for (const Profile& device : DEVICES) {
        SCOPED_TRACE(device.profile);
        // A plain TestGame, because ShellGame would register a blank scene in place of the login
        // that is checked here.
        TestGame game({.device = device.profile});
        EXPECT_EQ(game.sceneName(), SceneName::LOGIN);
        EXPECT_THAT(game.texts(), Contains(Language::LOGIN_ARCADE_BUTTON));
        EXPECT_THAT(game.log(), HasSubstr(std::string("[Analytics] /") + device.system + "/FREE/start\n"));

        EXPECT_EQ(game.app().assetsResolution, device.resolution);
        EXPECT_EQ(game.app().classsPath, device.variants);
        EXPECT_EQ(Config::CELL_WIDTH, device.tablet ? 600 : 300);
        EXPECT_EQ(Config::STORE_IAP_ARRAY->size(), device.freeCoinRows);
        EXPECT_NE(findFont("font-A"), findFont(Config::FONT));

        const auto isForTablets = [](const PackagePtr& package) { return package->ipad; };
        EXPECT_EQ(std::ranges::any_of(Config::PUZZLE_PACKAGES, isForTablets), device.tablet);
        EXPECT_EQ(Config::PUZZLE_PACKAGES_INDEX.size(), Config::PUZZLE_PACKAGES.size());
    }
}

TEST(StartUp, AFirstRunStoresTheDefaultsAndContactsOnlyTheLocalServer) {
    ShellGame game;
    game.wait(5s);
    EXPECT_EQ(Vantrel::account->credit, 100);
    EXPECT_EQ(jsonOf(ACCOUNT_ITEMS_GROUP), R"({"powerup_1":5,"powerup_2":5})");
    EXPECT_EQ(jsonOf(OFFLINE_GROUP), R"({"credits":0,"items":{"powerup_1":0,"powerup_2":0},"level":{}})");
    // The player starts with 5 of DOUBLE_SCORE and the store does not list it. The store test on
    // the server's counts sees it listed when the player holds 0.
    EXPECT_THAT(storeIds(), AllOf(Contains(PowerUp::HINTS), Not(Contains(PowerUp::DOUBLE_SCORE))));
    // Each also holds for an empty list, so the list must be shown to contain requests first.
    EXPECT_THAT(game.network().requests,
                AllOf(Not(IsEmpty()), Each(Field(&HttpRequest::url, StartsWith("http://127.0.0.1:47615")))));
}

TEST(StartUp, ARestartKeepsTheDeviceIdAndTheSoundSwitch) {
    const TempFolder folder;
    std::string id;
    {
        // The inner block destroys this game before the next one opens the same folder, so the
        // second has to read what the first stored.
        ShellGame game({.dataFolder = folder.path()});
        id = Vantrel::deviceID;
        EXPECT_THAT(id, MatchesRegex("[0-9a-f]{40}"));
        // Sound and music are separate switches: turning off this one must leave music enabled
        // after the restart.
        Vantrel::updateAccount("sound_enabled", 0);
    }
    {
        ShellGame game({.dataFolder = folder.path()});
        EXPECT_EQ(Vantrel::deviceID, id);
        EXPECT_FALSE(SoundManager::soundEnabled());
        EXPECT_TRUE(SoundManager::musicEnabled());
    }
    // Without the shared folder the game makes a new id, which shows that the equal ids above came
    // from stored data.
    ShellGame elsewhere;
    EXPECT_NE(Vantrel::deviceID, id);
}

TEST(StartUp, TheEmulatorLeavesTheOutsideServicesAlone) {
    ShellGame game({.device = "web",
                    .adjust = [](RuntimeSettings& settings) { settings.capabilities.isDebugger = true; }});
    // The same web profile without the debugger flag does log an analytics line at its start, as
    // the profile test expects. With the flag, neither the start nor this call may leave one.
    Vantrel::trackEvent("goto", "main");
    game.dispatch(VantrelEventType::OPEN_MOREGAME);
    game.dispatch(VantrelEventType::OPEN_FREE);
    game.wait(1s);

    EXPECT_EQ(Vantrel::deviceID, "debug");
    EXPECT_FALSE(Vantrel::pushNotificationSupported);
    EXPECT_THAT(game.log(), Not(HasSubstr("[Analytics]")));
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST(StartUp, AMissingOrDamagedPackageListEndsInAMessageThatNamesIt) {
    const TempFolder assets;
    // Links everything but packs into the temporary folder, so the package list is the one thing
    // that can stop the start.
    for (const auto& entry : std::filesystem::directory_iterator(buildPath("assets"))) {
        if (entry.path().filename() != "packs")
            std::filesystem::create_symlink(entry, assets / entry.path().filename());
    }
    const auto start = [&] {
        ShellGame({.adjust = [&](RuntimeSettings& settings) { settings.assetFolder = assets.path(); }});
    };

    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("packs/packages.data")));
    // The first start finds no file and this one finds a file that cannot be read as a list. The
    // second must fail with the more specific DataError, and both messages must contain the path.
    assets.write("packs/packages.data", "not a list");
    EXPECT_THAT(start, ThrowsMessage<DataError>(HasSubstr("packs/packages.data")));
}

TEST(StartUp, TheLanguageFollowsTheDevicesCode) {
    struct Case {
        std::string code, key, name;
        bool longText;
    };
    // The stored property keeps the device's code as it came, while the language key may differ:
    // kr becomes ko, and FR in capitals falls back to en.
    for (const Case& each : {Case{"kr", "ko", "한국어", false}, Case{"zh-CN", "zh-CN", "English", false},
                             Case{"sw", "sw", "Svenska", true}, Case{"FR", "en", "English", false}}) {
        SCOPED_TRACE(each.code);
        ShellGame game({.language = each.code});
        EXPECT_EQ(*Vantrel::getProperties(LANGUAGE_GROUP), each.code);
        EXPECT_EQ(Vantrel::language, each.key);
        EXPECT_EQ(Config::LOGO_IMAGE, "logo-" + each.key);
        EXPECT_EQ(Language::LANGUAGE_NAME, each.name);
        EXPECT_EQ(Config::LONG_TEXT, each.longText);
    }
}

TEST(StartUp, EveryRowOfThePickerSwitchesAndTheLastPickOutlastsARestart) {
    const TempFolder folder;
    {
        ShellGame game({.dataFolder = folder.path()});
        for (const LanguageRow& row : Language::SUPPORT_LANGUAGE) {
            // Read again for each row, because a switch must lay out the current scene exactly
            // once more.
            const int layouts = game.scene<BlankScene>()->layouts;
            game.dispatch(VantrelEventType::CHANGE_LANGUAGE, row);
            EXPECT_EQ(Language::LANGUAGE_NAME, row.name);
            EXPECT_EQ(game.scene<BlankScene>()->layouts, layouts + 1);
        }
    }
    // The device's code is French here, so the stored pick has to win over it. The expected name
    // is that of the last row in SUPPORT_LANGUAGE and changes if another row is put at the end.
    ShellGame game({.dataFolder = folder.path(), .language = "fr"});
    EXPECT_EQ(Language::LANGUAGE_NAME, "繁體中文");
}

}  // namespace
}  // namespace test
