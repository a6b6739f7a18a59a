/*
 * Plays the real program in its window and checks its pictures, its saves and its exit codes. In
 * the journey each step goes to the twin first, which supplies the stage positions and the
 * expected picture; the window then gets the same step in its own pixels. The tests of refusals
 * need no twin: they run the program with bad arguments or surroundings and read what it prints.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "game/config/scene_names.h"
#include "game/config/single_results.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/window/real_window.h"

namespace test {
namespace {

using testing::HasSubstr;

const std::string FIRST = "first_steps";

/// More than the shapes that drift through the background change a pixel by.
constexpr int FAINT = 24;

// Green is the second channel of a pixel. In a picture 100 wide with 4 channels, the point (3, 2)
// is byte 4 * 203 + 1 = 813.
int greenAt(const Bitmap& picture, int x, int y) {
    return picture.pixels.at(Bitmap::CHANNELS * (y * picture.width + x) + 1);
}

// Judges by green alone and leaves out the last row and column of the area. A few pixels may
// differ by more than FAINT: an area of 100 by 50 allows 0.002 * 5000 = 10 of them. Both pictures
// must have the same scale.
bool looksAlike(const Bitmap& one, const Bitmap& other, const Rect& area) {
    constexpr double STRAY_SHARE = 0.002;
    int strays = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom() - 1; ++y) {
        for (int x = static_cast<int>(area.x); x < area.right() - 1; ++x) {
            strays += std::abs(greenAt(one, x, y) - greenAt(other, x, y)) > FAINT;
        }
    }
    return strays <= STRAY_SHARE * area.width * area.height;
}

/// The real window is played in step with a twin of the game in this process. The twin knows where things
/// are and how they must look, and the pointer waits until the window looks so too.
class WindowJourney : public testing::Test {
protected:
    // May be called again: both games are then replaced by new ones on the same folders, so they
    // go on from what was saved there.
    void start() {
        mWindow.emplace(mDisplay, mFolder / "window");
        mTwin.emplace(GameOptions{.dataFolder = mFolder / "twin"});
    }

    // One factor serves both axes. A window 540 wide over a stage 360 wide gives 1.5, so the stage
    // point (100, 40) becomes (150, 60).
    Matrix toWindow() const {
        const double scale = mWindow->width() / mTwin->scene()->stageWidth();
        return Matrix::mapping({0, 0, 1, 1}, {0, 0, scale, scale});
    }

    Rect areaOf(const DisplayObject& object) const { return toWindow().mapBounds(object.stageBounds()); }

    Bitmap expectedPicture() {
        mTwin->wait(3s);
        return mTwin->render(mWindow->width());
    }

    /// Waits until the window shows the object as the twin does once that has come to rest.
    void see(const DisplayObject& object) {
        // The twin is drawn once, while the window is captured anew at each attempt.
        const Bitmap expected = expectedPicture();
        const Rect area = areaOf(object);
        const auto shows = [&] { return looksAlike(expected, mWindow->capture(), area); };
        // An exit of the game ends the wait early, so the picture is compared once more to tell
        // which of the two happened.
        if (eventually([&] { return !mWindow->process().running() || shows(); }) && shows()) return;

        savePng(expected, buildPath("window-expected.png"));
        savePng(mWindow->capture(), buildPath("window-seen.png"));
        throw std::runtime_error("Compare " + buildPath("window-*.png\n") + mWindow->process().output());
    }

    // The path is a copy, since its points are turned into window pixels in place once the twin
    // has used them as stage points.
    void drag(std::vector<Point> path) {
        mTwin->drag(path);
        for (Point& point : path) point = toWindow().map(point);
        mWindow->drag(path);
    }

    // Seeing the button first keeps the pointer from going down before the window has caught up
    // with the twin.
    void click(const DisplayObjectPtr& button) {
        see(*button);
        drag({button->stageBounds().center()});
        mTwin->wait(3s);
    }

    void openLevelGrid() {
        click(buttonOfType(*mTwin, "red"));
        click(findPackageButton(*mTwin, FIRST));
    }

    /// The colours are drawn by lot, so the twin's are no guide: an end point only has to stand out.
    bool showsEndPoints(const Board& board) const {
        const Bitmap picture = mWindow->capture();
        const auto green = [&](Point onStage) {
            const Point pixel = toWindow().map(onStage);
            return greenAt(picture, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        };
        // Two colours may have nearly the same green, so one flow whose first cell differs from
        // its second is enough.
        return std::ranges::any_of(board.table()->flows(), [&](const Flow* flow) {
            const std::vector<Point> cells = centersOf(board, *flow);
            return std::abs(green(cells.at(0)) - green(cells.at(1))) > FAINT;
        });
    }

    void solveBoard() {
        const Board& board = boardOf(*mTwin);
        // A board cannot be compared whole because of its colours, so the button and then the end
        // points show that it is ready for the pointer.
        see(*buttonOfType(*mTwin, "reload"));
        ASSERT_TRUE(eventually([&] { return showsEndPoints(board); }));
        for (const Flow* flow : board.table()->flows()) drag(centersOf(board, *flow));
    }

    // Members go in reverse order: the games end before the display that the window refers to, and
    // the folder with their data goes last.
    TempFolder mFolder;
    VirtualDisplay mDisplay;
    std::optional<RealWindow> mWindow;
    std::optional<TestGame> mTwin;
};

TEST_F(WindowJourney, ALevelSolvedWithThePointerOutlastsAKill) {
    start();
    openLevelGrid();
    // Kept from before the level is solved, to be compared with the same grid after the restart.
    const Bitmap unsolved = expectedPicture();
    click(levelButton(*mTwin, 0));
    solveBoard();
    mTwin->wait(1s);
    see(*buttonOfType(*mTwin, "close"));
    // SIGKILL cannot be caught, so the game has no chance to save on its way out: the result must
    // already be on disk. The expected code is 128 + 9 = 137.
    EXPECT_EQ(mWindow->process().stop(SIGKILL), 128 + SIGKILL);

    // The twin reads a copy, so that the window's own folder stays as the killed game left it for
    // the second start.
    std::filesystem::copy(mFolder / "window", mFolder / "copy");
    mTwin.emplace(GameOptions{.dataFolder = mFolder / "copy"});
    EXPECT_TRUE(SingleResults(FIRST).isFinished(0, 0));

    start();
    openLevelGrid();
    const auto level = levelButton(*mTwin, 0);
    see(*level);
    // Looking like the twin is not enough if neither shows the result, so the button must also
    // differ from its unsolved picture.
    EXPECT_FALSE(looksAlike(unsolved, mWindow->capture(), areaOf(*level)));

    // Escape is the Back key, and a request to close ends the game with no word from the sanitizers.
    mWindow->pressKey("Escape");
    mTwin->pressKey(Key::Back);
    ASSERT_TRUE(mTwin->waitForScene(SceneName::MAIN_SINGLE_ONLY));
    mTwin->wait(3s);
    see(*findPackageButton(*mTwin, FIRST));
    EXPECT_EQ(mWindow->process().stop(SIGTERM), EXIT_SUCCESS) << mWindow->process().output();
}

// The expression has to match the whole output, so a second line fails the test as surely as a
// missing one.
void expectRefusal(const Process::Words& command, const Process::Words& variables,
                   const std::string& reason) {
    Process game(command, variables);
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE) << reason;
    EXPECT_THAT(game.output(), testing::MatchesRegex("Vantrel: [^\n]+\n"));
    EXPECT_THAT(game.output(), HasSubstr(reason));
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const std::string game = buildPath("bin/vantrel");
    expectRefusal({game, "--fast"}, {}, "--fast");
    expectRefusal({game, "--device", "toaster"}, {}, "toaster");
    expectRefusal({game}, {}, "no display");
    expectRefusal({game}, {"DISPLAY=:65000"}, "display");
    // /dev/null is not a folder, so nothing can be created below it.
    expectRefusal({game, "--data-dir", "/dev/null/saves"}, {}, "data folder");

    // The program is copied alone, without the assets that it looks for.
    const TempFolder folder;
    std::filesystem::create_directory(folder / "bin");
    std::filesystem::copy_file(game, folder / "bin/vantrel");
    expectRefusal({folder / "bin/vantrel"}, {}, "asset folder is missing");

    const VirtualDisplay display;
    // This game has to hold its data folder while the second one tries the same, and must survive
    // the attempt.
    RealWindow first(display, folder / "data");
    expectRefusal({game, "--data-dir", folder / "data"}, {display.variable()}, "already running");
    EXPECT_TRUE(first.process().running());
}

}  // namespace
}  // namespace test
