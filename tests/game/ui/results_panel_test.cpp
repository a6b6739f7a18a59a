/*
 * Feeds stored match records to a ResultsPanel on a simulated device and checks the texts, row
 * icons and positions that result. Each test edits the fixture's match, and show() then replaces
 * the panel and lets its animation run out. A panel can write to that match, so the order of steps
 * within a test matters.
 */
#include "game/ui/results_panel.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/result_icon.h"
#include "game/ui/result_message.h"
#include "platform/data/json.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

class ResultsPanelTest : public WidgetTest {
protected:
    ResultsPanelTest() {
        Language::MY_NAME = "Me";
        Language::GAME = "Game";
        Language::CONTINUE = "Continue";
        Language::MULTI_RESULT_WAIT = "Wait";
        Language::MULTI_RESULT_NOT_COMPLETE = "Not Completed";
        Language::MULTI_RESULT_WON = "You Won";
        Language::MULTI_RESULT_LOST = "You Lost";
        Language::MULTI_RESULT_DRAW = "Draw Game";
        Config::PUZZLE_PACKAGES = {std::make_shared<Package>(Package{.count = 5})};
    }

    /// To the guest, until everything has landed.
    void show(bool hasButton, const Callback& callback = {}) {
        // Without this, texts() and findAll() would also report the panel of an earlier call.
        root.disposeChildren();
        root.add<ResultsPanel>(hasButton)->show(match, nullptr, match.player, false, callback);
        stage.wait(3100ms);
    }

    static std::string roundOf(std::size_t games) {
        return toJson(toValue(MatchResults{.timeArray = std::vector<std::optional<double>>(games, 1)}));
    }

    double rowPitch() {
        const auto rows = stage.findAll<ResultIcon>();
        return rows.at(1)->y - rows.at(0)->y;
    }

    VO_Match match{.player = std::make_shared<VO_Player>(VO_Player{.name = "Ada"})};
};

TEST_F(ResultsPanelTest, ShowsTheLastRoundSideBySideAndContinuesOnce) {
    match.guest_results = "pending";
    // Both last results are present, so the panel shows those and leaves guest_results alone.
    match.last_guest_results =
        R"({"score":4321,"credits":9,"timeArray":[5000,0,1,null],"powerupsIndex":{"1":"0","2":"1"},"result":"won"})";
    match.last_host_results = R"({"score":900,"timeArray":[12345.6,null,625],"powerupsIndex":{"3":1}})";
    int continued = 0;
    show(true, [&] { ++continued; });

    // Milliseconds become seconds with two decimals: 12345.6 reads 12.35 and 625 reads 0.63. A
    // time of 0, a null and an entry past the end of the shorter array read as not completed,
    // while 1 ms counts and reads 0.00.
    EXPECT_THAT(stage.texts(), ElementsAre("Me", "4,321", "Ada", "900", "Continue",        //
                                           "1", "Game", "5.00", "12.35",                   //
                                           "2", "Game", "Not Completed", "Not Completed",  //
                                           "3", "Game", "0.00", "0.63",                    //
                                           "4", "Game", "Not Completed", "Not Completed",  //
                                           "You Won", "9"));
    const auto rows = stage.findAll<ResultIcon>();
    const auto marks = stage.findAll<Image>(
        [](Image& image) { return image.texture() == commonTexture("icon-powerup-double"); });
    // The keys of powerupsIndex count from 1: the guest's "2" marks rows[1], the host's "3" marks
    // rows[2], and the guest's "1" with a value of "0" marks nothing.
    ASSERT_THAT(marks, SizeIs(2));
    EXPECT_TRUE(rows[1]->contains(*marks[0]) && marks[0]->right() < 160);
    EXPECT_TRUE(rows[2]->contains(*marks[1]) && marks[1]->x > 160);

    stage.tap("Continue");
    stage.tap("Continue");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(match.guest_results, "pending");
}

TEST_F(ResultsPanelTest, WithoutItsButtonWaitsForAnOpponentWhoseLastResultsAreOld) {
    match.guest_results = R"({"score":10,"timeArray":[1500],"result":"lost"})";
    match.last_host_results = R"({"score":77,"timeArray":[2000]})";
    // show() empties guest_results, so the second half needs this copy to start from the same
    // record.
    const VO_Match played = match;

    // With the host at PLAY the stored 77 is held back and reads Wait; at REMATCH the same record
    // is shown.
    match.host_status = MatchStatus::PLAY;
    show(false);
    EXPECT_THAT(stage.texts(), ElementsAre("Me", "10", "Ada", "Wait", "1", "Game", "1.50", "Wait"));
    EXPECT_EQ(match.guest_results, "");

    match = played;
    match.host_status = MatchStatus::REMATCH;
    show(false);
    EXPECT_THAT(stage.texts(), IsSupersetOf({"77", "2.00", "You Lost", "0"}));
}

TEST_F(ResultsPanelTest, RowsArriveInTurnAndMoveCloserToMakeRoomForTheBand) {
    match.last_guest_results = match.last_host_results = roundOf(4);
    // Called directly because show() would wait until the rows have landed; at 1200 ms the third
    // row is still on its way and the fourth has no icon yet.
    root.add<ResultsPanel>()->show(match, nullptr, nullptr, false);
    stage.wait(1200ms);
    const auto rows = stage.findAll<ResultIcon>();
    ASSERT_THAT(rows, SizeIs(3));
    EXPECT_EQ(rows[1]->x, 0);
    EXPECT_LT(rows[2]->x, 0);
    EXPECT_EQ(rowPitch(), 50);

    // Five rows plus the band squeeze the pitch to 40; without the host's record the band goes and
    // the same rows return to 50.
    match.last_guest_results = roundOf(5);
    show(true);
    EXPECT_EQ(rowPitch(), 40);
    EXPECT_TRUE(stage.shows("Draw Game"));

    match.last_host_results.clear();
    show(true);
    EXPECT_EQ(rowPitch(), 50);
    EXPECT_FALSE(stage.find<ResultMessage>());
}

TEST_F(ResultsPanelTest, AnUnreadableRecordIsNoneAndALongOneIsCut) {
    match.player = nullptr;
    // Text that does not parse, and JSON that is not an object, count as an empty record.
    for (const char* record : {"", "{", "null", "7", "\"text\""}) {
        match.last_guest_results = record;
        show(true);
        EXPECT_THAT(stage.texts(), IsSupersetOf({"Me", "0", "0", "Continue"})) << record;
        EXPECT_FALSE(stage.find<ResultIcon>()) << record;
    }
    match.last_guest_results = match.last_host_results = roundOf(5000);
    show(true);
    EXPECT_THAT(stage.findAll<ResultIcon>(), SizeIs(5));
}

}  // namespace
}  // namespace test
