#include "game/scene/loading.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/activity_indicator.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

class BusyScene : public SceneWithBackground {
public:
    using SceneWithBackground::showActivityIndicator;
};

TEST_F(WidgetTest, TheBusyIndicatorPassesFromSceneToSceneAndOutlivesThem) {
    const auto indicator = ActivityIndicator::shareInstance();
    root.add<Loading>()->layout();
    const auto first = root.add<BusyScene>();
    const auto second = root.add<BusyScene>();

    first->showActivityIndicator();
    second->showActivityIndicator();
    first->hideActivityIndicator();
    ASSERT_EQ(indicator->parent(), second.get());
    EXPECT_EQ(indicator->stageBounds().center(), (Point{first->stageWidth() / 2, first->stageHeight() / 2}));

    second->destroy();
    const DisplayObject& image = *indicator->children().front();
    stage.paint();
    EXPECT_EQ(image.rotation, 0);

    first->showActivityIndicator();
    first->showActivityIndicator();
    stage.paint();
    EXPECT_EQ(stage.find<ActivityIndicator>(), indicator);
    EXPECT_DOUBLE_EQ(image.rotation, PI / 90);
}

}  // namespace
}  // namespace test
