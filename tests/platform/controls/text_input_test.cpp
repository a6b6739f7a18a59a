/*
 * Checks how a text input takes keys, taps, pastes and composed text, and what it shows of them.
 * TextInputTest taps its input first, so typed text arrives there without further ado. The tests
 * compare the text that the input holds with the text on the stage, since the two differ for long,
 * composed and secret texts.
 */
#include "platform/controls/text_input.h"

#include "tests/platform/controls/controls_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class TextInputTest : public ControlsTest {
protected:
    TextInputTest() { stage.tap(input); }

    std::shared_ptr<TextInput> addInput(double top) {
        auto added = root.add<TextInput>(TextInput::Style{.background = blankTexture(8, 8)});
        added->setSize(200, 50);
        added->y = top;
        return added;
    }

    void pressKeys(std::initializer_list<Key> keys) {
        for (const Key key : keys) stage.pressKey(key);
    }

    // Made before the counters that listen to it, and before the constructor's body taps it.
    std::shared_ptr<TextInput> input = addInput(0);
    const int& changes = count(*input, CHANGE);
    const int& enters = count(*input, ENTER);
};

TEST_F(TextInputTest, KeysEditWholeCharactersAtTheCaret) {
    stage.type("añ日c");
    // Delete and Right do nothing at the end. Left steps before the "c", and Backspace takes the
    // whole "日", which is three bytes long.
    pressKeys({Key::Delete, Key::Right, Key::Left, Key::Backspace});
    EXPECT_EQ(input->text(), "añc");
    // At the start Backspace and Left do nothing. Right passes the "a" and Delete takes the "ñ",
    // which leaves the caret where the "b" belongs.
    pressKeys({Key::Home, Key::Backspace, Key::Left, Key::Right, Key::Delete});
    stage.type("b");
    stage.pressKey(Key::End);
    stage.type("d");
    stage.pressKey(Key::Enter);

    EXPECT_THAT(stage.texts(), ElementsAre("abcd"));
    // Typing three times, one Backspace and one Delete; keys that change nothing are not reported.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(idleAllocations(stage), 0U);
}

TEST_F(TextInputTest, ATapPlacesTheCaretAndALongTextSlidesToKeepItInView) {
    input->setText("world");
    stage.tap(Point{2, 25});
    stage.type("hello ");
    EXPECT_EQ(input->text(), "hello world");

    input->setText(std::string(60, 'm'));
    stage.tap(Point{198, 25});
    stage.type("!");
    // At 59 or 60 the mark is next to the last letter, so the tap near the right edge met the end
    // of the text and not its middle.
    EXPECT_GE(input->text().find('!'), 59U);
}

TEST_F(TextInputTest, ALongTextShowsOnlyTheLettersThatFitWhole) {
    stage.type("someone.with.a.long.name@example.org");
    for (const Key end : {Key::End, Key::Home}) {
        stage.pressKey(end);
        // The field holds only a part of the text, cut anew for each end, so it must be shorter
        // than the input's text and occur in it unbroken.
        const auto line = stage.find<TextField>();
        const Sprite* window = line->parent();
        ASSERT_TRUE(window && window->clipRect);
        EXPECT_GE(line->x + line->textBounds().x, window->clipRect->x) << line->text();
        EXPECT_LE(line->x + line->textBounds().right(), window->clipRect->right()) << line->text();
        EXPECT_LT(line->text().size(), input->text().size());
        EXPECT_NE(input->text().find(line->text()), std::string::npos) << line->text();
    }
}

TEST_F(TextInputTest, APasteIsCleanedAndBounded) {
    stage.clipboard = "me@\texample.org\r\n";
    stage.pressKey(Key::Paste);
    EXPECT_EQ(input->text(), "me@example.org");

    stage.clipboard = std::string(100'000, 'x');
    // The second paste meets an input that already holds text, and the limit must hold there too.
    pressKeys({Key::Paste, Key::Paste});
    EXPECT_EQ(input->text().size(), TextInput::MAX_LENGTH);
}

TEST_F(TextInputTest, ComposedTextShowsButCountsOnlyWhenFinished) {
    stage.type("a");
    nativeStage().composeText("にほ");
    // While a text is being composed, these keys must neither delete the "a" nor report ENTER.
    pressKeys({Key::Backspace, Key::Enter});
    EXPECT_THAT(stage.texts(), ElementsAre("aにほ"));
    EXPECT_EQ(input->text(), "a");
    EXPECT_EQ(enters, 0);

    // The finished text takes the place of the composed one instead of following it.
    stage.type("日本");
    EXPECT_THAT(stage.texts(), ElementsAre("a日本"));
}

TEST_F(TextInputTest, APasswordNeverShows) {
    input->setDisplayAsPassword(true);
    stage.type("sé");
    nativeStage().composeText("k");
    stage.wait(20ms);
    // One dot for each character, not byte: "é" has two bytes. The letter still being composed is
    // hidden as well, though it is not yet part of the text.
    EXPECT_THAT(stage.texts(), ElementsAre("•••"));
    EXPECT_EQ(input->text(), "sé");
}

TEST_F(TextInputTest, AHiddenOrDisabledInputTakesNoKeys) {
    // Each flag is set back before the next is tried, so each must stop the keys by itself.
    for (bool* flag : {&root.visible, &input->enabled}) {
        *flag = false;
        stage.type("x");
        stage.pressKey(Key::Enter);
        *flag = true;
    }
    EXPECT_EQ(changes + enters, 0);
}

TEST_F(TextInputTest, TabGoesRoundTheUsableInputsAndBackIsLeftToTheApplication) {
    // Tab has to pass over this hidden input, going from the first to the last and then round to
    // the first.
    addInput(60)->visible = false;
    const auto last = addInput(120);
    stage.pressKey(Key::Tab);
    EXPECT_TRUE(last->hasFocus());
    stage.pressKey(Key::Tab);
    EXPECT_TRUE(input->hasFocus());

    stage.pressKey(Key::Back);
    EXPECT_TRUE(stage.runtime().exitRequested());
}

}  // namespace
}  // namespace test
