/*
 * Runs the game through one random habit after another, on dice that also drive the world, the
 * line and the seed of each launch. act() draws a habit, performs it, counts its events, lets some
 * time pass and starts the game again if it has asked to exit. Every few hundred events check()
 * looks for floods of calls and for a way back to a start screen. The world, the line and the
 * scenes seen so far outlive the game, which launch() replaces.
 */
#include "tests/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/config/scene_names.h"
#include "platform/runtime/trace.h"
#include "tests/monkey/screen.h"
#include "tests/monkey/way_out.h"

namespace test {
namespace {

using namespace std::chrono;

constexpr int EVENTS_BETWEEN_CHECKS = 400;
constexpr std::size_t REPORTED_LOG_SIZE = 4000;

}  // namespace

// The world and the line keep references to the dice, so the dice must be declared before them.
// launch() needs all the members, so it waits for the body.
Monkey::Monkey(std::string device, std::uint64_t seed)
    : mDevice(std::move(device)),
      mChance(seed),
      mWorld(mChance),
      mLine(std::make_shared<BadLine>(mWorld, mChance)) {
    launch();
}

void Monkey::act() {
    const Habit& habit = pickHabit();
    trace(fmt::format("[Monkey] {}: {} in {}", mEventCount, habit.name, placeOf(*mGame)));
    const int before = mEventCount;
    (this->*habit.perform)();
    // Habits of the hand count through input(), and the others count as one event here.
    if (!habit.byHand) ++mEventCount;
    // A hand that found nothing to do, such as no button in reach, has made no event, and no time
    // passes.
    if (mEventCount > before) pause();
    if (mGame->runtime().exitRequested()) launch();
    // One stroke makes several events, so the distance may overshoot 400. check() then counts on
    // from where it stands.
    if (mEventCount - mEventCountAtCheck >= EVENTS_BETWEEN_CHECKS) check();
}

std::set<std::string> Monkey::unseenScenes() const {
    std::set<std::string> unseen;
    for (const auto& [name, entry] : mGame->app().sceneIndex) {
        if (!mSeenScenes.contains(name)) unseen.insert(name);
    }
    // Every launch shows it, before anybody can watch.
    unseen.erase(SceneName::LOADING);
    return unseen;
}

std::string Monkey::report() const {
    // A launch that throws has already destroyed the game before it, which leaves the optional
    // empty.
    if (!mGame) return "The game is not running";
    const std::string& log = mGame->log();
    // The smaller of the two sizes keeps the subtraction from going below zero. A log of 10,000
    // characters is cut at 6,000, and one of 300 is kept whole.
    std::string text = log.substr(log.size() - std::min(log.size(), REPORTED_LOG_SIZE));
    text += fmt::format("After {} events the game is in {}, and shows", mEventCount, placeOf(*mGame));
    for (const std::string& shown : mGame->texts()) text += " [" + shown + "]";
    return text;
}

const Monkey::Habit& Monkey::pickHabit() {
    // Static, because the caller gets a reference to one of them.
    static constexpr Habit HABITS[] = {
        {"press a button", 400, &Monkey::pressButton, true},
        {"tap anywhere", 50, &Monkey::tapAnywhere, true},
        {"swipe", 50, &Monkey::swipe, true},
        {"fumble", 60, &Monkey::fumble, true},
        {"turn the wheel", 30, &Monkey::turnWheel, true},
        {"press Back", 30, &Monkey::pressBack, true},
        {"press a key", 20, &Monkey::pressOtherKey, true},
        {"type nonsense", 15, &Monkey::typeNonsense, true},
        {"fill the form", 200, &Monkey::fillForms, true},
        {"scribble", 50, &Monkey::scribble, true},
        {"solve the puzzle", 120, &Monkey::solvePuzzles, true},
        {"idle", 8, &Monkey::idle},
        {"paint", 30, &Monkey::paint},
        {"lose the context", 5, &Monkey::loseContext},
        {"deactivate", 15, &Monkey::deactivate},
        {"change the line", 15, &Monkey::changeLine},
        {"let others play", 15, &Monkey::letOthersPlay},
        {"restart", 2, &Monkey::restart},
        {"reinstall", 2, &Monkey::reinstall},
    };
    int total = 0;
    for (const Habit& habit : HABITS) total += habit.weight;
    const Habit* habit = HABITS;
    // The weights add up to 1117. A lot of 470 loses 400 to the buttons and 50 to the taps, and
    // the 20 left are below the 50 of the swipe, which is taken. The lot is below the total, so
    // the walk ends inside the table.
    for (int lot = mChance.below(total); lot >= habit->weight; ++habit) lot -= habit->weight;
    return *habit;
}

void Monkey::launch() {
    const GameOptions options{
        .device = mDevice,
        .dataFolder = mFolder / ("player " + std::to_string(mInstallation)),
        .language = mChance.pick({"en", "de", "jp", "ru", "xx"}),
        .meetingFolder = mFolder / "people",
        .adjust = [this](RuntimeSettings& settings) { settings.seed = mChance.next(); }};
    mGame.emplace(options, [this](TestGame& game) { game.runtime().provide<HttpTransport>(mLine); });

    // The first scene came up before anything listened, so it is noted by hand.
    mSeenScenes.insert(mGame->sceneName());
    mWatch.listen(*mGame->app().sceneContainer, SceneEvent::READY,
                  [this](const SceneEvent& event) { mSeenScenes.insert(event.scene->name()); });
}

void Monkey::check() {
    trace("[Monkey] Looking for the way out");
    mEventCountAtCheck = mEventCount;
    // A fumble may have left fingers down. These reports bypass input(), so they do not count as
    // events.
    for (int finger = 0; finger < FINGERS; ++finger) nativeStage().touch(finger, TouchPhase::Cancelled, {});
    // The storm is looked for on the line as it is, before the line is mended for the way out.
    checkForStorm(*mGame, *mLine);
    mLine->setState(BadLine::State::Sound);
    checkWayOut(*mGame);

    const auto needsLoggingOut = [](const std::string& scene) {
        return scene.starts_with("login") || scene.ends_with("only");
    };
    // Scenes for a player who is logged out stay out of reach while somebody is logged in.
    if (Vantrel::player && std::ranges::any_of(unseenScenes(), needsLoggingOut)) reinstall();
}

/// Often none at all, so that the next event finds a scene that is still loading, or a stale list.
void Monkey::pause() {
    const Milliseconds time = mChance.pick({0ms, 0ms, 16ms, 16ms, 50ms, 120ms, 300ms});
    if (time > 0ms) mGame->wait(time);
}

void Monkey::idle() {
    checkForStorm(*mGame, *mLine);
}

void Monkey::paint() {
    mGame->paint();
}

void Monkey::loseContext() {
    mGame->loseContext();
}

/// Timers run in the background, but no frames do.
void Monkey::deactivate() {
    nativeStage().setActive(false);
    const auto absence = mChance.pick<Milliseconds>({0s, 1s, 5s, 1min, 31min, days(1), days(8)});
    // The time goes in growing parts, and the world's clock keeps step with the game's. An absence
    // of 1 min passes as 0.6 s, 6 s and 60 s.
    for (const Milliseconds part : {absence / 100, absence / 10, absence}) {
        mGame->skip(part);
        mWorld.advance(part);
        mGame->settle();
    }
    nativeStage().setActive(true);
}

void Monkey::changeLine() {
    using enum BadLine::State;
    mLine->setState(mChance.pick({Sound, Sound, Sound, Slow, Flaky, Flaky, Partial, Down}));
}

void Monkey::letOthersPlay() {
    if (Vantrel::player && mChance.oneIn(3)) mWorld.challenge(Vantrel::player->idx);
    mWorld.playWaitingRounds();
}

void Monkey::restart() {
    launch();
}

/// Nothing else logs a player out.
void Monkey::reinstall() {
    // The new number comes first, so that launch() opens an empty data folder.
    ++mInstallation;
    launch();
}

}  // namespace test
