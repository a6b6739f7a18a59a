/*
 * Checks how scenes replace one another, load their atlases, open overlays and answer the back
 * key. Scenes write their lifecycle steps to a shared journal, and `takeJournal` hands over what
 * has gathered and empties it, so each expectation covers only the steps since the last take. Bare
 * calls to it discard the steps of a test's setup. Time moves only through waits on the stage,
 * which lets a test place a request in the middle of loading, showing or hiding.
 */
#include <filesystem>

#include "framework/assets/assets_manager.h"
#include "platform/display/image.h"
#include "tests/support/application/small_application.h"

namespace test {
namespace {

using namespace testing;

struct PageData : SceneData {
    // -1 marks a scene opened without a page, as the "store" check below relies on.
    int page = -1;
};

SceneDataPtr page(int number) {
    const auto data = std::make_shared<PageData>();
    data->page = number;
    return data;
}

/// Replaces the class of the scene "list" with one that `prepare` has worked on.
SmallApplication::Hook withList(std::function<void(JournalScene&)> prepare) {
    // Only the class of the entry is replaced; its other settings stay. `prepare` is captured by
    // value because the factory runs later, once for each "list" scene built, and it works on the
    // scene before anything is shown.
    return [prepare](SmallApplication& small) {
        small.sceneIndex["list"].sceneClass = [prepare](SceneDataPtr data) {
            const auto scene = std::make_shared<JournalScene>(std::move(data));
            prepare(*scene);
            return scene;
        };
    };
}

using Navigation = ApplicationTest;

TEST_F(Navigation, ASceneLoadsItsAtlasUnderTheLoadingOverlayAndFreesItAfterwards) {
    start();
    scene()->switchScene("game");
    EXPECT_THAT(takeJournal(), ElementsAre("main.hide", "loading.layout", "loading.show", "main.destroy",
                                           "loading.progress 0", "game.update"));
    // Back is pressed while the atlas is loading and must have no effect: only progress steps
    // follow.
    stage->pressKey(Key::Back);
    stage->wait(400ms);
    EXPECT_THAT(takeJournal(),
                ElementsAre("loading.progress 0.25", "loading.progress 0.5", "loading.progress 1"));
    // Progress has reached 1, but the overlay stays until the scene itself has been created and
    // shown.
    EXPECT_TRUE(app->mLoadingProgressBar->parent());

    stage->wait(200ms);
    EXPECT_THAT(takeJournal(), ElementsAre("game.create", "game.layout", "game.show", "loading.hide"));
    EXPECT_FALSE(app->mLoadingProgressBar->parent());
    EXPECT_EQ(scene()->lastSceneName(), "main");

    // A weak pointer does not keep the pixels alive, so its expiry after going back shows that
    // leaving the scene freed the atlas.
    const std::weak_ptr pixels = AssetsManager::getTexture("dot", "GAME")->source();
    stage->pressKey(Key::Back);
    EXPECT_EQ(scene()->name(), "main");
    EXPECT_TRUE(pixels.expired());
}

TEST_F(Navigation, AMissingSceneAtlasEndsTheRunByName) {
    for (const char* file : {"game.atf", "game.xml"}) {
        std::filesystem::remove(assets / file);
        reboot();
        start();
        controller().gotoScene("game");
        EXPECT_THAT(fatalFault(), HasSubstr(file));
    }
}

TEST_F(Navigation, BackFollowsTheScenesAction) {
    start();
    scene()->switchScene("list", page(3));
    scene()->switchScene("store");
    EXPECT_EQ(scene()->dataAs<PageData>().page, -1);
    EXPECT_EQ(scene()->data()->name, "store");
    scene()->backScene();
    EXPECT_EQ(scene()->name(), "list");
    // Going back restores the data the scene was opened with, here page 3.
    EXPECT_EQ(scene()->dataAs<PageData>().page, 3);

    scene()->data()->sceneAction = BackAction::PAUSE;
    scene()->showOverlayScene("store");
    takeJournal();
    // With PAUSE as its action, the scene beneath takes the key and the overlay stays open.
    stage->pressKey(Key::Back);
    EXPECT_THAT(takeJournal(), ElementsAre("list.pause"));

    app->startScene();
    EXPECT_FALSE(overlay());
    scene()->showOverlayScene("store");
    takeJournal();
    stage->pressKey(Key::Back);
    // The first press closes the overlay. The second reaches the start scene, which notes "exit"
    // without an exit being requested from the runtime.
    stage->pressKey(Key::Back);
    EXPECT_THAT(takeJournal(), ElementsAre("store.hide", "store.destroy", "exit"));
    EXPECT_FALSE(stage->runtime().exitRequested());
}

TEST_F(Navigation, ARepeatedOrUnknownNameChangesNothing) {
    start();
    controller().gotoScene("list");
    takeJournal();
    controller().gotoScene("list", page(1));
    // Tried twice so that a failed request is shown to leave nothing behind that changes the next
    // one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { controller().gotoScene("nowhere"); },
                    ThrowsMessage<std::invalid_argument>(StrEq("No scene with name 'nowhere' defined")));
    }
    EXPECT_THROW(controller().showOverlayScene("nowhere"), std::invalid_argument);
    EXPECT_THAT(takeJournal(), IsEmpty());
    // Back still leads to "main", so neither the repeated nor the unknown names entered the
    // history.
    controller().back();
    EXPECT_EQ(scene()->name(), "main");
}

TEST_F(Navigation, TheEntryAndThenTheRequestDecideOnTheLoadingOverlay) {
    start();
    // "store" is opened without data, so its entry alone must rule out the loading overlay; for
    // "list" the request's own data does it.
    scene()->switchScene("store");
    const auto quiet = std::make_shared<SceneData>();
    quiet->loading = false;
    scene()->switchScene("list", quiet);
    EXPECT_EQ(scene()->name(), "list");
    EXPECT_THAT(takeJournal(), Not(Contains("loading.show")));
}

TEST_F(Navigation, ARequestDuringLoadingShowingOrHidingIsCarriedOut) {
    start();
    controller().gotoScene("game");
    // Overtakes "game" while it is still loading.
    controller().gotoScene("slow");
    ASSERT_TRUE(stage->waitUntil([&] { return scene()->name() == "slow"; }));
    // "slow" is already the current scene but is still being shown, so this request has to wait
    // until that is over.
    controller().gotoScene("store");
    stage->wait(1500ms);
    EXPECT_THAT(takeJournal(), Contains("slow.hide").Times(1));

    // "slow" is hiding by now. "list" takes the place of "store", which is not created, and "slow"
    // is not hidden a second time.
    controller().gotoScene("list");
    ASSERT_TRUE(arrivesAt("list"));
    EXPECT_THAT(takeJournal(), AllOf(Not(Contains("slow.hide")), Not(Contains("store.create"))));

    controller().gotoScene("slow");
    stage->pressKey(Key::Back);
    EXPECT_TRUE(arrivesAt("list"));
}

TEST_F(Navigation, NoSequenceOfRequestsLeavesItStuck) {
    start();
    const std::string names[] = {"main", "list", "store", "slow", "game"};
    // A fixed seed makes the sequence repeatable, so a failing round can be run again.
    Random dice(7);
    for (int round = 0; round < 40; ++round) {
        for (int request = 0; request < 8; ++request) {
            switch (dice.below(5)) {
                case 0: controller().back(); break;
                case 1: controller().showOverlayScene(dice.below(2) ? "help" : "slow"); break;
                case 2: controller().removeOverlayScene(); break;
                // Draws 3 and 4 both land here, which makes this request twice as likely as each
                // of the others.
                default: controller().gotoScene(names[dice.below(5)]);
            }
            if (dice.below(2)) stage->wait(Milliseconds(dice.below(700)));
        }
        // Whatever the requests did, a restart must settle on the named scene within 5 s. Round 7,
        // for example, takes names[2], "store".
        app->startSceneName = names[round % 5];
        app->startScene();
        stage->wait(5s);
        ASSERT_TRUE(scene()->name() == app->startSceneName && scene()->ready && scene()->visible) << round;
        // The scene container must be the frontmost child; an overlay left open would lie above
        // it.
        ASSERT_EQ(app->sceneContainer->children().back(), app->sceneContainer->container) << round;
        ASSERT_THAT(app->children(), IsEmpty()) << round;
    }
}

TEST_F(Navigation, ASceneIsHeardOnlyOnceItIsShown) {
    start(withList([](JournalScene& list) {
        // This switch comes before the scene is shown and is dropped; the one made in `afterShow`
        // is followed, so "game" becomes current.
        list.afterCreate = [&list] { list.switchScene("store"); };
        list.afterShow = [&list] { list.switchScene("game"); };
    }));
    controller().gotoScene("list");
    EXPECT_EQ(scene()->name(), "game");
    EXPECT_THAT(takeJournal(), AllOf(Not(Contains("list.update")), Not(Contains("loading.hide"))));
    EXPECT_TRUE(arrivesAt("game"));
}

TEST_F(Navigation, APanelsReadinessIsNotItsHosts) {
    start(withList([](JournalScene& list) {
        list.afterCreate = [&list] {
            // The panel is a scene too, and its becoming ready must not start the host's layout:
            // "panel added" has to come before "list.layout".
            list.add<Scene>();
            note("panel added");
        };
    }));
    controller().showOverlayScene("list");
    EXPECT_THAT(takeJournal(),
                ElementsAre("list.create", "panel added", "list.layout", "list.show", "list.update"));
    controller().gotoScene("list");
    EXPECT_THAT(takeJournal(), ElementsAre(_, _, _, _, "list.create", "panel added", "list.layout", _, _, _));
}

TEST_F(Navigation, AReplacedOverlayEndsSilentlyAndLeavesItsCallback) {
    start();
    std::vector<SceneDataPtr> results;
    scene()->showOverlayScene("store", nullptr,
                              [&](const SceneDataPtr& result) { results.push_back(result); });
    const std::weak_ptr replaced = overlay();
    // The timer belongs to the overlay about to be replaced. It is due after 1 s, within the 2 s
    // wait, so "timer" would reach the journal if it outlived its owner.
    setTimeout(*overlay(), 1s, [] { note("timer"); });
    takeJournal();

    overlay()->showOverlayScene("list");
    stage->wait(2s);
    EXPECT_THAT(takeJournal(), Each(StartsWith("list.")));
    EXPECT_TRUE(replaced.expired());
    EXPECT_FALSE(scene()->visible);

    const SceneDataPtr result = page(1);
    // The callback given with "store" passes to its replacement and receives this result. The
    // overlay opened afterwards has none, so one result is all that arrives.
    overlay()->removeOverlayScene(result);
    controller().showOverlayScene("list");
    controller().removeOverlayScene();
    EXPECT_THAT(results, ElementsAre(result));
    EXPECT_TRUE(scene()->visible);
}

TEST_F(Navigation, ARemovalCallbackMayOpenAnotherOverlay) {
    start();
    controller().showOverlayScene("store", nullptr, [&](const SceneDataPtr&) {
        controller().showOverlayScene("list", nullptr, [](const SceneDataPtr&) { note("second callback"); });
    });
    controller().removeOverlayScene();
    // The overlay opened inside the callback must survive the removal that is still under way, and
    // its own callback must not run yet.
    EXPECT_THAT(takeJournal(), AllOf(Contains("store.destroy").Times(1), Not(Contains("second callback"))));
    EXPECT_EQ(overlay()->name(), "list");
    EXPECT_FALSE(scene()->visible);

    controller().removeOverlayScene();
    EXPECT_THAT(takeJournal(), ElementsAre("second callback", "list.hide", "list.destroy"));
}

TEST_F(Navigation, AnOverlayClosedWhileLoadingLeavesNothingBehind) {
    start();
    // Covers a removal before any time has passed and one 200 ms into the loading.
    for (const Milliseconds time : {0ms, 200ms}) {
        controller().showOverlayScene("help");
        if (time > 0ms) stage->wait(time);
        // A layout at this moment must reach "main" only, since "help" has not been created.
        app->sceneContainer->layout();
        controller().removeOverlayScene();
        stage->wait(2s);
        EXPECT_THAT(takeJournal(), ElementsAre("main.layout", "help.hide", "help.destroy"));
        EXPECT_FALSE(AssetsManager::getTexture("HELP"));
        EXPECT_FALSE(app->mLoadingProgressBar->parent());
    }
}

TEST_F(Navigation, AScenesBackgroundFillsTheStageBehindItsChildren) {
    start();
    const auto panel = std::make_shared<JournalScene>();
    const auto child = panel->add<Sprite>();
    panel->setBackgroundAlpha(0.5);
    scene()->addChild(panel);
    // Adding the panel a second time must not create it again, hence a single ".create".
    panel->removeFromParent();
    scene()->addChild(panel);
    EXPECT_THAT(takeJournal(), ElementsAre(".create"));
    // The background sits at index 0, behind the child that was added before it.
    ASSERT_THAT(panel->children(), ElementsAre(_, child));
    EXPECT_DOUBLE_EQ(panel->children()[0]->height(), panel->stageHeight());

    panel->alpha = 0;
    panel->setBackgroundColor(WHITE);
    EXPECT_THAT(panel->children(), ElementsAre(child));
}

}  // namespace
}  // namespace test
