/*
 * Checks when a control is built and drawn, and what Check, NineSliceImage and PageIndicator put
 * on the stage. The tests change a control or touch the stage, let frames pass, and then compare
 * recorded calls, textures, vertices or batches with numbers that follow from the sizes of blank
 * textures.
 */
#include "platform/controls/check.h"
#include "platform/controls/nine_slice_image.h"
#include "platform/controls/page_indicator.h"
#include "tests/platform/controls/controls_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class Recorder : public Control {
public:
    std::vector<std::string> calls;

private:
    void initialize() override { calls.emplace_back("initialize"); }

    void draw() override {
        // A draw for both reasons is recorded as "datasize", and one for neither as an empty text,
        // so a needless draw would show too.
        calls.push_back(std::string(isInvalid(Invalidation::Data) ? "data" : "") +
                        (isInvalid(Invalidation::Size) ? "size" : ""));
    }
};

TEST_F(ControlsTest, AControlIsBuiltOnceAndDrawnOnceAFrameForWhatChanged) {
    const auto control = std::make_shared<Recorder>();
    control->setSize(10, 10);
    stage.wait(50ms);
    root.addChild(control);
    stage.wait(50ms);

    control->removeFromParent();
    root.addChild(control);
    control->setSize(20, 20);
    control->setSize(30, 30);
    stage.wait(50ms);
    control->setSize(30, 30);
    stage.wait(50ms);
    // The two sizes set within one frame end in one "size", coming back to the stage repeats
    // neither "initialize" nor "data", and setting 30 by 30 again draws nothing.
    EXPECT_THAT(control->calls, ElementsAre("initialize", "datasize", "size"));
}

TEST_F(ControlsTest, ACheckReportsOnlyTheUsersToggles) {
    const Check::Skin skin{blankTexture(36, 36), blankTexture(36, 36), blankTexture(36, 36)};
    const auto check = root.add<Check>(skin);
    // A reference to the running count, so the later checks see it grow.
    const int& changes = count(*check, CHANGE);
    check->setIsSelected(true);
    EXPECT_EQ(changes, 0);

    stage.press({18, 18});
    EXPECT_EQ(check->face().texture(), skin.selectedDown);
    stage.release({18, 18});
    EXPECT_FALSE(check->isSelected());
    EXPECT_EQ(check->face().texture(), skin.unselected);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, ANineSliceKeepsItsCornersUntilThereIsNoRoomForThem) {
    const auto image = nativeStage().add<NineSliceImage>(blankTexture(32, 32), Rect{0.25, 0.25, 0.5, 0.5});
    const auto cornerEnd = [&] {
        const Painter::Vertex vertex = stage.paint().vertices().at(3);
        return Point{vertex.x, vertex.y};
    };
    image->setSize(200, 100);
    // A quarter of 32 pixels makes corners of 8. At a height of 10 two of them would need 16, so
    // each gets 5, while the width still has room for 8.
    EXPECT_EQ(cornerEnd(), (Point{8, 8}));
    EXPECT_EQ(stage.paint().vertices().back().x, 200);

    image->setSize(200, 10);
    EXPECT_EQ(cornerEnd(), (Point{8, 5}));
}

TEST_F(ControlsTest, APageIndicatorMarksOneOfItsDots) {
    const TexturePtr selected = blankTexture(8, 8);
    const auto indicator = root.add<PageIndicator>(blankTexture(8, 8), selected);
    indicator->pageCount = 4;
    indicator->selectedIndex = 2;

    EXPECT_EQ(indicator->width(), 56);
    const Painter::Batch marked = stage.paint().batches().at(1);
    EXPECT_EQ(marked.source, selected->source());
    // Quads are drawn in the order of the dots: 0 and 1 share the first batch, and the other
    // texture of dot 2 starts a new one.
    EXPECT_EQ(marked.firstQuad, 2U);
    EXPECT_EQ(marked.quadCount, 1U);
}

}  // namespace
}  // namespace test
