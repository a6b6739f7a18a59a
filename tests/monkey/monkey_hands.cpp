/*
 * Turns each habit of the hand into reports of fingers, wheel and keys. Most habits look up what
 * is on the screen, work out points in device pixels and hand them to stroke(), which sends a
 * whole gesture with the first finger. Each report goes through input(), which is how these habits
 * count their own events. Those that need a button, a form or a started board do nothing when
 * there is none.
 */
#include <fmt/core.h>

#include "game/config/scene_names.h"
#include "platform/controls/text_input.h"
#include "platform/runtime/trace.h"
#include "tests/monkey/monkey.h"
#include "tests/monkey/screen.h"
#include "tests/support/board/board_stage.h"
#include "tests/support/game/arcade_steps.h"

namespace test {
namespace {

constexpr int SWIPE_STEPS = 8;
constexpr int LONGEST_ROUND = 20;
constexpr int LONGEST_STROKE = 30;
constexpr double MOST_WHEEL_STEPS = 8;

/// Buttons that do the same kind of thing, such as those of a level grid, have the same look.
std::string lookOf(const Button& button) {
    const auto* general = dynamic_cast<const GeneralButton*>(&button);
    const Sprite& parent = *button.parent();
    // A locked level only says so, and an open one leads on.
    if (const auto* level = dynamic_cast<const LevelButton*>(&button))
        return level->lock() ? "locked" : "level";
    // The sum of x and y tells buttons of one type under the same kind of parent apart. At (120.4,
    // 30) it reads 150, so a shift of a fraction seldom makes a new look.
    return fmt::format("{} {} {:.0f}", typeid(parent).name(), general ? general->type() : "",
                       button.x + button.y);
}

}  // namespace

/// Of some buttons drawn at random it takes the one that it knows least, which is what gets it deep.
void Monkey::pressButton() {
    const auto buttons = liveButtons(*mGame);
    if (buttons.empty()) return;
    const auto presses = [this, place = placeOf(*mGame)](const Button& button) -> int& {
        // A look that is not in the map yet starts at 0, so an unknown button beats any that was
        // pressed before.
        return mPresses[place + lookOf(button)];
    };
    auto button = mChance.pick(buttons);
    // With 5 buttons there are 0 to 9 further draws. With none, even a well-known button is
    // pressed, so no button is shut out for good.
    for (auto draw = mChance.below(buttons.size() * 2); draw > 0; --draw) {
        if (const auto other = mChance.pick(buttons); presses(*other) < presses(*button)) button = other;
    }
    // Counted under the place where the button was found, before the press can lead elsewhere.
    ++presses(*button);

    trace(fmt::format("[Monkey] [{}] {}", button->text(), lookOf(*button)));
    const Point middle = middleOf(*button);
    stroke({middle});
    // The second tap follows at once on the same point, whatever the first one has opened there.
    if (mChance.oneIn(10)) stroke({middle});
}

void Monkey::tapAnywhere() {
    stroke({anyPoint()});
}

void Monkey::swipe() {
    const Point from = anyPoint();
    const Point way = anyPoint() - from;
    std::vector<Point> path;
    // Nine points, from 0/8 to 8/8 of the way. The 1.0 keeps the division from being one of
    // integers.
    for (int step = 0; step <= SWIPE_STEPS; ++step) path.push_back(from + way * (1.0 * step / SWIPE_STEPS));
    stroke(path, mChance.pick({0ms, 4ms, 16ms}));
}

/// One report of one finger, which may stay down while anything else happens.
void Monkey::fumble() {
    using enum TouchPhase;
    const auto buttons = liveButtons(*mGame);
    // An empty list is caught first, as nothing can be picked from it.
    const Point point = buttons.empty() || mChance.oneIn(2) ? anyPoint() : middleOf(*mChance.pick(buttons));
    const int finger = mChance.below(FINGERS);
    // The phase is drawn without regard to the finger, so it may move or end without having begun.
    input().touch(finger, mChance.pick({Began, Began, Moved, Ended, Ended, Cancelled}), point);
}

void Monkey::turnWheel() {
    const double steps = mChance.between(-MOST_WHEEL_STEPS, MOST_WHEEL_STEPS);
    const Point point = anyPoint();
    input().wheel(point, mChance.pick({Point{0, steps}, Point{steps, 0}}));
}

void Monkey::pressBack() {
    input().pressKey(Key::Back);
}

void Monkey::pressOtherKey() {
    using enum Key;
    input().pressKey(mChance.pick({Backspace, Tab, Enter, Enter, End, Home, Left, Right, Delete, Paste}));
}

void Monkey::typeNonsense() {
    // The text stays on the clipboard, where a later Paste can find it. "\xC3" is the first half
    // of a two-byte UTF-8 character.
    mGame->clipboard = mChance.pick<std::string>(
        {"", " ", "a", "@", "%s{0}'\"\\", "名前😀", "\xC3", "two\nlines", std::string(300, 'W')});
    if (mChance.oneIn(4)) return input().composeText(mGame->clipboard);
    input().enterText(mGame->clipboard);
}

/// Now and then the form that follows too.
void Monkey::fillForms() {
    while (mGame->find<TextInput>(isInReach)) {
        fillForm();
        // After each form there is one chance in three to stop, and nothing else limits the loop
        // while an input stays in reach.
        if (mChance.oneIn(3)) return;
        mGame->wait(500ms);
    }
}

/// As one of the residents, or as somebody new.
void Monkey::fillForm() {
    // Each form ends with an Enter, which counts, so the next stranger gets another number.
    const Person stranger{"monkey" + std::to_string(mEventCount)};
    // Drawn anew for each form, so the password may belong to somebody other than the email before
    // it.
    const Person resident = mChance.pick(World::residents());
    const std::string scene = mGame->sceneName();

    std::vector<std::string> texts{mChance.pick({resident.email, stranger.email})};
    if (scene == SceneName::LOGIN_CREATE_PASSWORD) texts = {resident.password};
    if (scene == SceneName::LOGIN_CREATE_USERNAME)
        texts = {stranger.name, stranger.password, stranger.password};
    if (scene == SceneName::PLAYER_SEARCH && mChance.oneIn(2)) texts = {resident.name};

    const auto inputs = mGame->findAll<TextInput>();
    // Inputs beyond the texts stay as they are, and so do texts beyond the inputs go unused.
    for (std::size_t place = 0; place < std::min(inputs.size(), texts.size()); ++place) {
        // The tap comes first, to give this input the focus before the text is entered. Clearing
        // it by setText() is not an event.
        stroke({middleOf(*inputs[place])});
        inputs[place]->setText("");
        input().enterText(texts[place]);
    }
    input().pressKey(Key::Enter);
}

/// From an end point, in steps of about a cell.
void Monkey::scribble() {
    const auto board = mGame->find<Board>(&Board::started);
    if (!board) return;
    const Coord start = mChance.pick(mChance.pick(board->table()->flows())->blocks())->cell();
    const double reach = board->layout().cellBox(start).width;

    Point point = board->cellCenter(start);
    std::vector<Point> path;
    // Counts down to 0 inclusive, which gives 1 to 30 points. stroke() needs at least one.
    for (int steps = mChance.below(LONGEST_STROKE); steps >= 0; --steps) {
        // The walk itself stays in stage units, and only the copy in the path is in device pixels.
        path.push_back(onScreen(*board, point));
        point = point + Point{mChance.between(-reach, reach), mChance.between(-reach, reach)};
    }
    stroke(path);
}

/// In a match, now and then all that are left of the round.
void Monkey::solvePuzzles() {
    solvePuzzle();
    if (mGame->sceneName() != SceneName::GAME_MULTI || mChance.oneIn(2)) return;
    // Each try takes at least 3 s, 2 here and 1 in solvePuzzle() if a board has started, and
    // leaving the match ends them early.
    for (int tries = 0; tries < LONGEST_ROUND && mGame->sceneName() == SceneName::GAME_MULTI; ++tries) {
        mGame->wait(2s);
        solvePuzzle();
    }
}

void Monkey::solvePuzzle() {
    const auto board = mGame->find<Board>(&Board::started);
    if (!board) return;
    const TablePtr table = board->table();
    for (const Flow* flow : table->flows()) {
        // The flow's own cells, in order, are the solution, so drawing every flow once fills in
        // the board.
        std::vector<Point> path = centersOf(*board, *flow);
        for (Point& point : path) point = onScreen(*board, point);
        stroke(path);
    }
    mGame->wait(1s);
}

// The path must not be empty. One point makes a tap of two events, and n points make n + 1, so a
// swipe of nine points counts ten. Without a step time all of them arrive in one turn.
void Monkey::stroke(const std::vector<Point>& path, Milliseconds stepTime) {
    input().touch(0, TouchPhase::Began, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (stepTime > 0ms) mGame->wait(stepTime);
        input().touch(0, TouchPhase::Moved, path[i]);
    }
    input().touch(0, TouchPhase::Ended, path.back());
}

NativeStage& Monkey::input() {
    ++mEventCount;
    return nativeStage();
}

/// Now and then just off the screen.
Point Monkey::anyPoint() {
    const Rect screen = nativeStage().viewport;
    // On a screen 1000 wide, x runs from -20 to 1020.
    return {screen.width * mChance.between(-0.02, 1.02), screen.height * mChance.between(-0.02, 1.02)};
}

}  // namespace test
