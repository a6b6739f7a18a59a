/*
 * Checks two behaviours that scenes share: which navigation calls reach the analytics tracker, and
 * how the one ActivityIndicator moves between scenes and survives them.
 */
#include "game/scene/loading.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/activity_indicator.h"
#include "platform/services/analytics_tracker.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

class BusyScene : public SceneWithBackground {
public:
    using SceneWithBackground::showActivityIndicator;
};

class PageLog final : public AnalyticsTracker {
public:
    void setDebug(bool) override {}
    void startNewSession(const std::string&) override {}
    void trackPageView(const std::string& path) override { paths.push_back(path); }

    std::vector<std::string> paths;
};

TEST_F(WidgetTest, OnlyASwitchOfSceneCountsAsAPageView) {
    const auto log = std::make_shared<PageLog>();
    stage.runtime().provide<AnalyticsTracker>(log);
    const auto scene = root.add<SceneWithAds>();
    scene->showOverlayScene("store");
    scene->backScene();
    scene->switchScene("levelselect_single");
    EXPECT_THAT(log->paths, testing::ElementsAre("/android/FREE/goto/levelselect_single"));
}

TEST_F(WidgetTest, TheBusyIndicatorPassesFromSceneToSceneAndOutlivesThem) {
    const auto indicator = ActivityIndicator::shareInstance();
    root.add<Loading>()->layout();
    const auto first = root.add<BusyScene>();
    const auto second = root.add<BusyScene>();

    first->showActivityIndicator();
    second->showActivityIndicator();
    // The indicator has moved to the second scene, so a hide from the first must leave it there.
    first->hideActivityIndicator();
    ASSERT_EQ(indicator->parent(), second.get());
    EXPECT_EQ(indicator->stageBounds().center(), (Point{first->stageWidth() / 2, first->stageHeight() / 2}));

    second->destroy();
    const DisplayObject& image = *indicator->children().front();
    // The destroyed scene took the indicator off the stage, so painting no longer turns its image.
    stage.paint();
    EXPECT_EQ(image.rotation, 0);

    first->showActivityIndicator();
    // A repeated call must not add a second turn per paint: one paint gives PI / 90, or 2 degrees,
    // not 4.
    first->showActivityIndicator();
    stage.paint();
    EXPECT_EQ(stage.find<ActivityIndicator>(), indicator);
    EXPECT_DOUBLE_EQ(image.rotation, PI / 90);
}

}  // namespace
}  // namespace test
