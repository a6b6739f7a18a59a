/*
 * Sets up the game around the base application's start-up steps: colours and server settings,
 * default data, the asset list, fonts and the first scene. Most steps override a
 * `MatchGameApplication` method and call the base version at a chosen point, so what stands before
 * or after that call matters. State passes between the steps through members and the static fields
 * of `Config`. Save failures are held back until a scene has appeared that can show them.
 */
#include "game/app/vantrel.h"

#include "framework/assets/assets_manager.h"
#include "framework/connect/facebook_connect.h"
#include "framework/display/circle_progress_bar.h"
#include "framework/extensions/sound_manager.h"
#include "game/config/asset_names.h"
#include "game/config/build_settings.h"
#include "game/config/config.h"
#include "game/config/game_groups.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/alert.h"
#include "game/ui/background.h"
#include "platform/display/animation_clock.h"
#include "platform/display/bitmap_font.h"
#include "platform/runtime/runtime.h"

namespace ol {

namespace {

constexpr int VANTREL_GAME_ID = 2;
constexpr const char* GATEWAY_PATH = "/vantrel.gateway.php";
constexpr const char* EMBEDDED_FONT = "CustomFont";

constexpr int STARTING_POWER_UPS = 5;
constexpr int DEBUG_POWER_UPS = 1000;
constexpr int DEBUG_CREDITS = 10000;

constexpr Color PAGE_COLOR = 0xEEEEED;
constexpr Color INDICATOR_COLOR = 0x57B5CC;
constexpr Color INDICATOR_TRACK_COLOR = 0x999999;

/// The glyph sheet is a picture of the common atlas, and ends in "-hd" at every resolution.
struct StartUpFont {
    const char* name;
    const char* sheet;
    const char* description;
};

// Each description is a key that `initAssets` lists in `resources`, and each sheet is looked up in
// the common atlas. A font added here needs both, or `prepareStartScene` throws.
constexpr StartUpFont START_UP_FONTS[] = {
    {FONT_NUMBER, "font-number-hd", "FONT-NUMBER-XML"},
    {FONT_A, "font2-hd", "FONT-A-XML"},
    {FONT_B, "font3-hd", "FONT-B-XML"},
};

// Both limits are exclusive: a width of 768 gets radius 45, and a width of 320 gets radius 25.
ProgressBarOptions indicatorFor(double screenWidth) {
    if (screenWidth > 768) return {.radius = 90, .thickness = 20};
    if (screenWidth > 320) return {.radius = 45, .thickness = 10};
    return {.radius = 25, .thickness = 5};
}

std::optional<SocialProfile> testProfile() {
    // The id alone decides whether there is a test profile; the other fields may be empty.
    const BuildSettings::TestProfile& profile = BUILD_SETTINGS.testProfile;
    if (std::string_view(profile.id).empty()) return std::nullopt;
    return SocialProfile{.id = profile.id,
                         .name = profile.name,
                         .first_name = profile.firstName,
                         .last_name = profile.lastName,
                         .username = profile.username};
}

ItemCounts powerUps(int count) {
    return {{PowerUp::DOUBLE_SCORE, count}, {PowerUp::HINTS, count}};
}

}  // namespace

bool Vantrel::hasMoreGame = false;
bool Vantrel::inWeeklyTournament = false;
bool Vantrel::pushNotificationSupported = false;
const ResetAfterRun RESET{Vantrel::hasMoreGame, Vantrel::inWeeklyTournament,
                          Vantrel::pushNotificationSupported};

// The look of the loading indicator and the test profile are set before the base call, so that
// they are in place when it runs.
void Vantrel::showSplashScreen() {
    SERVER_VERSION = "production";
    debug = false;
    Config::FONT = EMBEDDED_FONT;

    backgroundColor = PAGE_COLOR;
    loadingColor = {INDICATOR_COLOR, INDICATOR_COLOR};
    loadingBackgroundColor = INDICATOR_TRACK_COLOR;
    mLoadingProgressBarClass = ProgressBar::classOf<CircleProgressBar>();
    mLoadingProgressBarOptions = indicatorFor(appWidth);
    FacebookConnect::TEST_PROFILE = testProfile();

    MatchGameApplication::showSplashScreen();
}

void Vantrel::init() {
    // The server version decides the default credits and the gateway address, while the power-ups
    // in `addDefaultData` go by `debug`. A debug set-up that wants all of them has to change both.
    const bool debugServer = SERVER_VERSION == "debug";
    startSceneName = SceneName::LOGIN;
    GAME_ID = VANTREL_GAME_ID;
    FB_APP_ID = BUILD_SETTINGS.socialAppId;
    DEFAULT_CREDITS = debugServer ? DEBUG_CREDITS : Config::DEFAULT_CREDITS;
    SERVER_GATEWAY_URL = (debugServer ? Config::SERVER_URL_DEBUG : Config::SERVER_URL) + GATEWAY_PATH;
    probeURL = Config::PROBE_URL;

    // Cell sizes are configured in points and scaled here, so 100 points at a `UI_Scale` of 2
    // become 200.
    Config::CELL_WIDTH = Config::CELL_POINTS_WIDE * UI_Scale;
    Config::CELL_HEIGHT = Config::CELL_POINTS_HIGH * UI_Scale;
    Config::ACCOUNT_ITEMS = std::make_shared<ItemCounts>();

    MatchGameApplication::init();
    addDefaultData();
}

// What the game falls back on for a group with nothing stored yet. The owned power-ups begin at 5
// each, or 1000 with `debug`.
void Vantrel::addDefaultData() {
    defaultData.set(SINGLE_GAME_LEVEL_GROUP, ResultsByPackage());
    defaultData.set(SINGLE_GAME_LEVEL_COUNT_GROUP, ScoreCounts());
    defaultData.set(ACCOUNT_ITEMS_GROUP, powerUps(debug ? DEBUG_POWER_UPS : STARTING_POWER_UPS));

    const std::shared_ptr<OfflineLedger> ledger = defaultData.get(OFFLINE_GROUP);
    // The ledger counts signed changes and not stock, so its items start at 0 whatever the player
    // owns. Its `level` is made present but empty.
    ledger->items = powerUps(0);
    ledger->level.emplace();
}

void Vantrel::initAssets() {
    // The resolution has to be copied before the list below is built, because `assetFile` puts it
    // into the file names.
    assetsDevice = Device::device;
    assetsResolution = Device::resolution;
    fillSceneIndex();

    resources = {
        {PUZZLE_DATA, std::string(PACKAGE_LIST_URL)},
        {COMMON_ATLAS, assetFile("common", ".atf")},
        {"COMMON-XML", assetFile("common", ".xml")},
        {"FONT-XML", assetFile("font", ".fnt")},
        {"FONT-A-XML", assetFile("font2", ".fnt")},
        {"FONT-B-XML", assetFile("font3", ".fnt")},
        {"FONT-NUMBER-XML", assetFile("font-number", ".fnt")},
        {GAME_FONT_XML, assetFile("game", ".fnt")},
    };
    MatchGameApplication::initAssets();
}

std::string Vantrel::assetFile(const std::string& stem, const std::string& extension) const {
    // With a resolution of "hd", the stem "common" and the extension ".atf" give "common-hd.atf".
    return stem + "-" + assetsResolution + extension;
}

void Vantrel::applicationReady() {
    MatchGameApplication::applicationReady();
    changeLanguage(language);
    if (!isEmulator) requestDeviceId();

    // The packages are loaded first, since `updateStoreData` locks and unlocks them by the counts
    // it is given.
    loadPuzzlePackages();
    const std::shared_ptr<ItemCounts> storedItems = getProperties(ACCOUNT_ITEMS_GROUP);
    // Missing counts are passed as an empty map and not as an absent one: `updateStoreData` does
    // nothing without counts, and the sold packages would then not be locked.
    updateStoreData(storedItems ? *storedItems : ItemCounts());

    applySoundSettings();
    if (!isEmulator) startOutsideServices();
}

void Vantrel::applySoundSettings() {
    // Without an account there are no settings to apply, and the sound manager keeps its present
    // ones. With one, any number but 0 switches the sound on.
    if (!account) return;
    SoundManager::setMusicEnabled(account->music_enabled != 0);
    SoundManager::setSoundEnabled(account->sound_enabled != 0);
}

// Registers the start-up fonts and puts the background on the animation clock before the base
// class prepares the scene, which can then use both.
void Vantrel::prepareStartScene() {
    for (const StartUpFont& font : START_UP_FONTS) {
        const TexturePtr sheet = AssetsManager::getTexture(font.sheet, COMMON_ATLAS);
        const auto description = AssetsManager::getAsset<XmlElement>(font.description);
        // A missing sheet and a missing description are treated alike. The throw ends the start-up
        // step, so neither the remaining fonts nor the background are set up.
        if (!sheet || !description) throw DataError(std::string("The font is damaged: ") + font.name);
        registerBitmapFont(font.name, std::make_shared<BitmapFont>(sheet, *description));
    }

    backgroundSkin = Background::instance();
    animationClock().add(*backgroundSkin);
    MatchGameApplication::prepareStartScene();
}

void Vantrel::applicationAppear() {
    // The handlers are attached before the base call, so that events sent by a scene it shows find
    // them in place.
    handleGameEvent();
    loadFreeCoinRows();
    MatchGameApplication::applicationAppear();
    // Set only after the base call. A save that fails during that call is still held back by
    // `handleSaveFailure`, and the check below then tells of it once.
    mAppeared = true;
    if (!isEverythingStored()) tellOfSaveFailure();
}

void Vantrel::handleSaveFailure() {
    MatchGameApplication::handleSaveFailure();
    // Before the first scene there is nowhere to tell it, and `applicationAppear` does.
    if (mAppeared) tellOfSaveFailure();
}

void Vantrel::tellOfSaveFailure() {
    Alert::open(Language::OOPS, Language::ALERT_SAVE_ERROR);
}

void Vantrel::gotoLoginScene() {
    MatchGameApplication::gotoLoginScene();
    // The base class does its part even when there is no scene controller yet; only the change of
    // scene is left out.
    if (SceneController* controller = sceneController()) controller->gotoScene(SceneName::LOGIN);
}

void Vantrel::showError(const std::string& msg) {
    Alert::open("Error", msg, "OK");
    MatchGameApplication::showError(msg);
}

}  // namespace ol
