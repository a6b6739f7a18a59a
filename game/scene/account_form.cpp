/*
 * Builds the form and guards its submission. `addTitle` and `addInput` append to `mColumn`, which
 * `placeControls` stacks from top to bottom, so the order of the calls is the order on the screen.
 * Edits run `vaildateInput` again to switch the button, and both the button and Enter lead to
 * `proceed`.
 */
#include "game/scene/account_form.h"

#include "game/config/language.h"
#include "game/ui/scene_parts.h"
#include "game/ui/themed_controls.h"
#include "platform/data/utf8.h"

namespace ol {
namespace {

constexpr double BUTTON_GAP = 20;

}  // namespace

void AccountForm::createChildren() {
    mControls = add<Sprite>();
    _titleText = addTitle("");
    // Moves the title from `mControls` to the scene itself, so that `setWaiting` does not hide it.
    addChild(_titleText);
    _contiuneButton = mControls->add<CustomButton>(Language::CONTINUE);
    _contiuneButton->enabled = false;
    listen(*_contiuneButton, TRIGGERED, [this] { handleButtonTriggle(); });
}

void AccountForm::handleShowAnimationComplete() {
    // The scene must have added at least one input by now.
    mInputs.front()->setFocus();
    SceneWithBackground::handleShowAnimationComplete();
}

void AccountForm::handleTextInputChange() {
    _contiuneButton->enabled = vaildateInput();
}

void AccountForm::placeControls(double inputWidth) {
    for (const auto& input : mInputs) input->setWidth(inputWidth);
    double top = points(mTop);
    for (const DisplayObjectPtr& line : mColumn) {
        centerAcross(*line, top);
        top = line->bottom();
    }
    centerAcross(*_contiuneButton, top + points(BUTTON_GAP));
}

std::shared_ptr<TextField> AccountForm::addTitle(std::string text) {
    auto title = addInputTitle(*mControls, std::move(text));
    mColumn.push_back(title);
    return title;
}

std::shared_ptr<TextInput> AccountForm::addInput(bool masked) {
    auto input = addTextInput(*mControls);
    input->setDisplayAsPassword(masked);
    listen(*input, CHANGE, [this] { handleTextInputChange(); });
    listen(*input, ENTER, [this] { handleTextInputEnter(); });
    mColumn.push_back(input);
    mInputs.push_back(input);
    return input;
}

void AccountForm::setWaiting(bool waiting) {
    mControls->visible = !waiting;
    if (waiting) {
        showActivityIndicator();
    } else {
        hideActivityIndicator();
    }
}

bool AccountForm::isLongEnough(const TextInput& input) {
    // Counts characters, not bytes: six times "é" is 12 bytes in UTF-8 but 6 characters.
    return decodeUtf8(input.text()).size() >= MIN_LENGTH;
}

void AccountForm::handleTextInputEnter() {
    if (_contiuneButton->enabled) handleButtonTriggle();
}

void AccountForm::handleButtonTriggle() {
    // `proceed` relies on the rule, so it is tested once more at the moment of sending.
    if (!vaildateInput()) return;
    setWaiting(true);
    proceed();
}

}  // namespace ol
