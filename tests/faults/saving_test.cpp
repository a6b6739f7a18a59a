#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "framework/app/online_groups.h"
#include "game/config/game_groups.h"
#include "game/config/language.h"
#include "game/config/single_results.h"
#include "tests/support/game/test_game.h"
#include "tests/support/runtime/withheld_permissions.h"

namespace test {
namespace {

const SingleResults RESULTS("faults");

/// Results are numbered, and each has a move count of its own.
void storeResult(int number) {
    RESULTS.recordCompletion(0, number, {.moveCount = number + 1});
}

bool hasResult(int number) {
    return RESULTS.find(0, number).value_or(PuzzleResult()).bestMoveCount == number + 1;
}

/// How many results the running game has, counted up to the first that it lacks.
int resultCount() {
    int count = 0;
    while (hasResult(count)) ++count;
    return count;
}

int countFiles(const std::string& folder, std::string_view namePart) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        count += file.path().filename().string().find(namePart) != std::string::npos;
    }
    return count;
}

/// As much of the game as storing results takes. It starts in a fraction of the time.
class ResultKeeper : public CoreApplication {
protected:
    void init() override {
        defaultData.set(SINGLE_GAME_LEVEL_GROUP, ResultsByPackage());
        defaultData.set(OFFLINE_GROUP, StoredLedger());
    }
};

struct KeeperRun : TestStage {
    explicit KeeperRun(const std::string& folder) : TestStage(settingsFor(folder)) {
        const auto keeper = CoreApplication::launch<ResultKeeper>();
        if (!waitUntil([&] { return keeper->activated; })) throw std::runtime_error("The store did not load");
    }

    static RuntimeSettings settingsFor(const std::string& folder) {
        RuntimeSettings settings = onDevice("android-phone");
        settings.dataFolder = folder;
        return settings;
    }
};

void killSelfAfter(std::chrono::nanoseconds delay) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
    // A time of zero would stop the timer.
    const itimerspec time{.it_value = {seconds.count(), std::max(1L, (delay - seconds).count())}};
    timer_t timer{};
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 ||
        ::timer_settime(timer, 0, &time, nullptr) != 0) {
        std::abort();
    }
}

/// Stores one result after another, and writes to `report` how many it has, at the start and after each. The
/// kill comes `moment` times as long after the second as that one took, so on any machine it falls anywhere
/// within a save.
[[noreturn]] void storeUntilKilled(const std::string& folder, double moment, int report) noexcept {
    const KeeperRun run(folder);
    const int found = resultCount();
    for (int count = found; ::write(report, &count, sizeof count) > 0; ++count) {
        const SystemClock stopwatch;
        storeResult(count);
        if (count == found + 1) killSelfAfter(std::chrono::round<Microseconds>(stopwatch.elapsed() * moment));
    }
    std::abort();
}

/// What a game in a process of its own reported before it was killed.
std::vector<int> playAndGetKilled(const std::string& folder, double moment) {
    std::array<int, 2> pipeEnds{};
    if (::pipe(pipeEnds.data()) != 0) throw std::runtime_error("Cannot make a pipe");
    const auto [listening, reporting] = pipeEnds;
    const pid_t child = ::fork();
    if (child == 0) storeUntilKilled(folder, moment, reporting);

    ::close(reporting);
    std::vector<int> counts;
    for (int count = 0; ::read(listening, &count, sizeof count) > 0;) counts.push_back(count);
    ::close(listening);
    int status = 0;
    EXPECT_TRUE(::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return counts;
}

/// For a long run, set VANTREL_KILLS to the number of kills.
TEST(KillDuringSaves, LosesNoResultThatWasStored) {
    constexpr int USUAL_KILLS = 25;
    const char* asked = std::getenv("VANTREL_KILLS");
    const int kills = asked ? std::stoi(asked) : USUAL_KILLS;

    const TempFolder data;
    Random chance(1);
    int stored = 0;
    int killsInsideAWrite = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::vector<int> counts = playAndGetKilled(data.path(), chance.uniform());
        ASSERT_GE(counts.at(0), stored) << "after kill " << kill;
        stored = counts.back();
        killsInsideAWrite += countFiles(data.path(), ".new") > 0;
    }

    const KeeperRun run(data.path());
    EXPECT_GE(resultCount(), stored);
    EXPECT_GE(stored, kills);
    EXPECT_EQ(countFiles(data.path(), ".damaged"), 0);
    RecordProperty("results", stored);
    RecordProperty("killsInsideAWrite", killsInsideAWrite);
}

/// A limit on the size of files stands in for the full disk, and fails a write after its first bytes. To fill
/// a real one, set VANTREL_SMALL_DISK to a folder on a small file system.
class FullDisk : public testing::Test {
protected:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &mUsualLimit);
        std::filesystem::create_directory(mDataFolder);
    }

    ~FullDisk() override {
        makeRoom();
        std::filesystem::remove_all(mDataFolder);
        std::signal(SIGXFSZ, mUsualHandler);
    }

    void fill() const {
        constexpr rlim_t FIRST_BYTES = 10;
        if (mSmallDisk) {
            for (std::ofstream ballast(mBallast); ballast;) ballast.put(0);
        } else {
            const rlimit limit{FIRST_BYTES, mUsualLimit.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    }

    void makeRoom() const {
        std::filesystem::remove(mBallast);
        ::setrlimit(RLIMIT_FSIZE, &mUsualLimit);
    }

    TestGame& restart() { return mGame.emplace(GameOptions{.dataFolder = mDataFolder}); }

    const TempFolder mFreshFolder;
    const char* const mSmallDisk = std::getenv("VANTREL_SMALL_DISK");
    const std::string mDataFolder = (mSmallDisk ? mSmallDisk : mFreshFolder.path()) + "/vantrel-data";
    const std::string mBallast = mDataFolder + ".ballast";

private:
    const sighandler_t mUsualHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit mUsualLimit{};
    std::optional<TestGame> mGame;
};

TEST_F(FullDisk, KeepsWhatWasStoredAndStoresAgainOnceThereIsRoom) {
    restart();
    storeResult(0);
    fill();
    storeResult(1);

    const TestGame& game = restart();
    EXPECT_EQ(resultCount(), 1);
    storeResult(1);
    EXPECT_EQ(resultCount(), 2) << "the game goes on with what it could not store";
    EXPECT_NE(game.log().find("was not stored"), std::string::npos);
    EXPECT_EQ(countFiles(mDataFolder, ".new"), 0);

    makeRoom();
    storeResult(2);
    restart();
    EXPECT_EQ(resultCount(), 3);
}

bool showsSaveFailure(TestGame& game) {
    game.settle();
    return game.shows(Language::ALERT_SAVE_ERROR);
}

TEST_F(FullDisk, TellsOnceWhileSavesFailAndStoresWhatItKeptWithTheNextWrite) {
    TestGame& game = restart();
    fill();
    storeResult(0);
    EXPECT_TRUE(showsSaveFailure(game));
    game.tap(Language::OK);
    storeResult(1);
    EXPECT_FALSE(showsSaveFailure(game)) << "the player has been told";
    EXPECT_FALSE(CoreApplication::isStored(SINGLE_GAME_LEVEL_GROUP));

    makeRoom();
    CoreApplication::setProperty("device_token", Value("token"));
    EXPECT_TRUE(CoreApplication::isEverythingStored());
    fill();
    storeResult(2);
    EXPECT_TRUE(showsSaveFailure(game)) << "saves fail again";

    makeRoom();
    restart();
    EXPECT_EQ(resultCount(), 2);
}

TEST_F(FullDisk, AtTheFirstStartDoesNotMakeTheSecondAFirstStartToo) {
    fill();
    restart();
    makeRoom();
    storeResult(0);

    restart();
    EXPECT_EQ(resultCount(), 1);
}

TEST(ReadOnlyDataFolder, TellsAtTheFirstSceneAndPlaysOnWithWhatItKeeps) {
    const TempFolder data;
    const WithheldPermissions readOnly(
        data.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    TestGame game({.dataFolder = data.path()});
    EXPECT_TRUE(showsSaveFailure(game));
    storeResult(0);
    EXPECT_TRUE(hasResult(0));
    EXPECT_FALSE(CoreApplication::isEverythingStored());
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

}  // namespace
}  // namespace test
