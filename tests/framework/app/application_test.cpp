/*
 * Starts a small application on a simulated device and follows it from the splash through its
 * first scene, the background and a restored context. The application and its scenes write their
 * calls into a journal, and takeJournal hands over what has gathered, so each check covers one
 * stretch of the run. launch leaves the application at its splash, start goes on to the first
 * scene, and reboot puts another device in place before either.
 */
#include <filesystem>

#include "framework/assets/assets_manager.h"
#include "framework/core/class_registry.h"
#include "platform/display/gpu_engine.h"
#include "platform/runtime/files.h"
#include "tests/support/application/small_application.h"

namespace test {
namespace {

using namespace testing;
using Application = ApplicationTest;

TEST_F(Application, GoesFromTheSplashToTheFirstScene) {
    launch();
    EXPECT_THAT(takeJournal(), ElementsAre("showSplashScreen", "init"));
    ASSERT_EQ(app->children().size(), 2U);
    EXPECT_EQ(app->children()[0]->bounds(), (Rect{0, 0, 720, 1280}));
    // On this screen of 720 by 1280 the bar takes 70 % of the width, 504, and begins at 80 % of
    // the height, 1024.
    const Rect bar = app->children()[1]->bounds();
    EXPECT_NEAR(bar.center().x, 360, 1);
    EXPECT_NEAR(bar.width, 504, 1);
    EXPECT_NEAR(bar.y, 1024, 1);

    // The square picture loses its sides, and keeps its shape.
    const auto splash = std::static_pointer_cast<Image>(app->children()[0]);
    ASSERT_TRUE(arrivesAt("main"));
    // A screen of 9 to 16 shows 9/16 of a square picture's width. The other 7/16 is cut off in
    // equal parts, so the visible part begins at 7/32. The pointer taken earlier keeps the splash
    // readable after the application has dropped it.
    EXPECT_EQ(splash->texturePart, (Rect{7.0 / 32, 0, 9.0 / 16, 1}));
    // The loading scene covers the change: it is shown before main is created, and hidden only
    // after main is shown.
    EXPECT_THAT(takeJournal(), ElementsAre("applicationReady 0.5", "prepareStartScene", "loading.create",
                                           "loading.layout", "loading.show", "main.create", "main.layout",
                                           "main.show", "loading.hide", "applicationAppear", "main.update"));
    EXPECT_THAT(app->children(), IsEmpty());
    EXPECT_EQ(nativeStage().frameRate, 60);

    // Only the arrival at the first scene announces the application, not a later change of scene.
    controller().gotoScene("list");
    EXPECT_THAT(takeJournal(), Not(Contains("applicationAppear")));
}

TEST_F(Application, StartsWithoutFilesOrSplashAndRefusesASecondInstance) {
    // Neither an empty resource list nor a splash picture that does not exist keeps the
    // application from its first scene.
    start([](SmallApplication& small) {
        small.resources = {};
        small.splashScreenImageURL = "missing.png";
    });
    EXPECT_THAT([&] { launch(); },
                ThrowsMessage<std::logic_error>(StrEq("CoreApplication can only have one instance!")));
    // The refused launch must leave the first instance at work, with its scene still being
    // updated.
    CoreApplication::setProperty("key", 1, DEFAULT_GROUP, true);
    EXPECT_THAT(takeJournal(), ElementsAre("main.layout", "main.update"));
}

TEST_F(Application, DetectsTheDevice) {
    // A row pairs what a device reports with what the application makes of it. The stage keeps the
    // shape of the screen: 720 by 1280 on a phone becomes 320 by 568.9, and 1280 by 800 on a
    // tablet becomes 1024 by 640.
    struct Case {
        std::string os, version;
        int width, height, dpi;
        std::string system, type;
        int index;
        double uiScale, stageWidth, stageHeight, textureScale;
        bool forceKindle = false;
    };
    // Pixels alone do not tell a phone from a tablet: 720 at 200 dpi is 3.6 inches and a phone,
    // while 800 at 160 dpi is 5 inches and a tablet. The name "kindle" does not settle the system
    // either. With AND it is android, with LNX it is kindle, and forceKindle turns even a Linux
    // AND device into one.
    const Case cases[] = {
        {"iPhone1,2", "", 320, 480, 163, "ios", "iphone", 1, 1, 320, 480, 1},
        {"iPhone3,1", "", 640, 960, 326, "ios", "iphone", 1, 1, 320, 480, 1},
        {"iPod4,1", "IOS", 640, 960, 326, "ios", "iphone", 1, 1, 320, 480, 1},
        {"iPhone4,1", "", 640, 960, 326, "ios", "iphone_hd", 1, 1, 320, 480, 2},
        {"iPhone5,1", "", 640, 1136, 326, "ios", "iphone5", 1, 1, 320, 568, 2},
        {"iPad2,1", "IOS", 768, 1024, 132, "ios", "ipad", 2, 2, 768, 1024, 1},
        {"iPad3,1", "IOS", 2048, 1536, 264, "ios", "ipad_hd", 2, 2, 1024, 768, 1},
        {"Linux", "AND", 720, 1280, 320, "android", "android_phone", 3, 1, 320, 320.0 * 1280 / 720, 2},
        {"Linux", "AND", 720, 960, 200, "android", "android_phone", 3, 1, 320, 320.0 * 960 / 720, 2},
        {"Linux", "AND", 1280, 800, 160, "android", "android_tablet", 4, 2, 1024, 640, 1},
        {"kindle", "AND", 600, 1200, 160, "android", "android_tablet", 4, 2, 640, 1280, 1},
        {"kindle", "LNX", 600, 1200, 400, "kindle", "kindle_fire", 5, 2, 640, 1280, 1},
        {"Linux", "AND", 600, 1200, 400, "kindle", "kindle_fire", 5, 2, 640, 1280, 1, true},
        {"Mac OS 10", "MAC", 500, 700, 72, "web", "web", 99, 1, 500, 700, 1},
        {"Other", "", 320, 480, 160, "android", "android_phone", 3, 1, 320, 480, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os + " " + std::to_string(c.width));
        reboot({.capabilities = {.os = c.os,
                                 .version = c.version,
                                 .screenResolutionX = c.width,
                                 .screenResolutionY = c.height,
                                 .screenDPI = static_cast<double>(c.dpi)}});
        // Rows that are wider than high stand for a device held sideways, so the stage is turned
        // before the start.
        if (c.width > c.height) nativeStage().rotate("rotatedLeft");
        CoreApplication::forceKindle = c.forceKindle;
        start();

        EXPECT_EQ(CoreApplication::system, c.system);
        EXPECT_EQ(CoreApplication::isEmulator, c.system == "web");
        EXPECT_EQ(app->deviceType, c.type);
        EXPECT_EQ(CoreApplication::deviceIndex, c.index);
        EXPECT_EQ(CoreApplication::UI_Scale, c.uiScale);
        EXPECT_EQ(Device::resolution, c.type == "iphone" ? "sd" : "hd");
        EXPECT_DOUBLE_EQ(scene()->stageWidth(), c.stageWidth);
        EXPECT_DOUBLE_EQ(scene()->stageHeight(), c.stageHeight);
        EXPECT_EQ(AssetsManager::scaleFactor, c.textureScale);
        // The dot measures 10 for each step of UI scale, so 10 on phones whether their texture
        // scale is 1 or 2, and 20 on tablets.
        EXPECT_EQ(AssetsManager::getTexture("dot", "COMMON")->width(), 10 * c.uiScale);
    }
}

TEST_F(Application, AnEmulatedDeviceWaitsForItsStageSize) {
    reboot({.capabilities = {.os = "Windows", .version = "IOS", .isDebugger = true}});
    launch();
    stage->wait(1s);
    // Not even the splash may come while the size of the stage is unknown.
    EXPECT_THAT(takeJournal(), IsEmpty());

    // The device type hangs on this size, which makes it an iphone5 as in the table of devices.
    nativeStage().resize(640, 1136);
    ASSERT_TRUE(arrivesAt("main"));
    EXPECT_EQ(app->deviceType, "iphone5");
}

TEST_F(Application, ABadStartUpFileEndsTheRunByName) {
    const std::string picture(asText(readFile(assets / "common.atf")));
    // No content means that the file is missing; otherwise the text replaces it. Besides plain
    // nonsense there is a picture cut in half, an atlas without regions, and a region that claims
    // a width of 99.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"start.data", std::nullopt},
        {"common.atf", std::nullopt},
        {"common.atf", "no picture"},
        {"common.atf", picture.substr(0, picture.size() / 2)},
        {"common.xml", "<unclosed"},
        {"common.xml", "<TextureAtlas/>"},
        {"common.xml", R"(<TextureAtlas><SubTexture name="wide" width="99" height="1"/></TextureAtlas>)"},
    };
    for (const auto& [file, content] : cases) {
        // The sound bytes are written back at the end of each round, so that the next case fails
        // by its own file alone.
        const Bytes sound = readFile(assets / file);
        std::filesystem::remove(assets / file);
        if (content) assets.write(file, *content);
        reboot();
        launch();
        EXPECT_THAT(fatalFault(), HasSubstr(file)) << content.value_or("missing");
        EXPECT_FALSE(app->sceneStarted);
        assets.write(file, asText(sound));
    }
}

TEST_F(Application, TheBackgroundPausesTheSceneTheEngineAndTheMonitor) {
    start();
    nativeStage().setActive(false);
    CoreApplication::setProperty("key", 1, DEFAULT_GROUP, true);
    // The pause stops the engine, yet the scene still gets its updates.
    EXPECT_THAT(takeJournal(), ElementsAre("main.pause", "main.update", "main.update"));
    EXPECT_FALSE(GpuEngine::current()->started());

    // The network is back, but the monitor stands still in the background and notices only once
    // the stage is active again.
    network->reachable = true;
    stage->wait(10s);
    EXPECT_FALSE(MobileApplication::internetAvailable());

    nativeStage().setActive(true);
    stage->wait(10s);
    EXPECT_TRUE(MobileApplication::internetAvailable());
    EXPECT_THAT(takeJournal(), ElementsAre("main.resume", "main.update", "main.update"));

    // With this off, the same event neither stops the engine nor reaches the scene.
    app->allowDeactivate = false;
    nativeStage().setActive(false);
    EXPECT_TRUE(GpuEngine::current()->started());
    EXPECT_THAT(takeJournal(), IsEmpty());
}

TEST_F(Application, ANewContextFitsTheStageAgainAndSoftwareHalvesTheFrameRate) {
    start();
    nativeStage().resize(1280, 640);
    // Changed before the restore, so that the new context is already a software one when the frame
    // rate is chosen.
    nativeStage().driverInfo = "A Software rasteriser";
    nativeStage().contextRestored();
    // The shorter side becomes 320 again, so 1280 by 640 halves to 640 by 320. The resize and the
    // new context together cost one layout.
    EXPECT_EQ(app->sceneContainer->children()[0]->bounds(), (Rect{0, 0, 640, 320}));
    EXPECT_THAT(takeJournal(), ElementsAre("main.layout"));
    EXPECT_EQ(nativeStage().frameRate, 30);
}

TEST_F(Application, FindsClassesOnItsClassPath) {
    // The class is registered under its full name and found by its last part, with classsPath in
    // front. Under another path the same short name is unknown and throws.
    ClassRegistry::add<JournalScene>("scenes.phone.Play");
    launch();
    app->classsPath = "scenes.phone";
    EXPECT_TRUE(app->getClass("Play")(nullptr));
    app->classsPath = "scenes.tablet";
    EXPECT_THROW(app->getClass("Play"), std::invalid_argument);
}

}  // namespace
}  // namespace test
