#pragma once

#include "game/scene/scene_with_background.h"
#include "game/ui/custom_button.h"
#include "platform/controls/text_input.h"

namespace ol {

/// For the two scenes that follow the e-mail scene.
struct EmailData : SceneData {
    std::string email;
};

/// What the e-mail account scenes share: a column of titled inputs over a Continue button, which works
/// only while the scene's rule holds.
class AccountForm : public SceneWithBackground {
public:
    /// The fewest characters of a user name or a password, which their titles name.
    static constexpr std::size_t MIN_LENGTH = 6;

    using SceneWithBackground::SceneWithBackground;

protected:
    void createChildren() override;
    /// The first input gets the focus.
    void handleShowAnimationComplete() override;

    virtual bool vaildateInput() const = 0;
    /// Sends the form off; the rule holds.
    virtual void proceed() = 0;
    virtual void handleTextInputChange();
    /// The device's variant calls this when the scene is shown. The width is in stage units.
    virtual void placeControls(double inputWidth);

    /// Each adds the next line of the column.
    std::shared_ptr<TextField> addTitle(std::string text);
    std::shared_ptr<TextInput> addInput(bool masked = false);
    /// While a request is out, the busy indicator takes the place of all but the first title.
    void setWaiting(bool waiting);

    /// Every text of an account has at least `MIN_LENGTH` characters.
    static bool isLongEnough(const TextInput& input);

    /// Where the column begins, in points.
    double mTop = 150;
    std::shared_ptr<TextField> _titleText;
    /// Everything but that title.
    std::shared_ptr<Sprite> mControls;
    std::shared_ptr<CustomButton> _contiuneButton;

private:
    void handleTextInputEnter();
    void handleButtonTriggle();

    std::vector<DisplayObjectPtr> mColumn;
    std::vector<std::shared_ptr<TextInput>> mInputs;
};

}  // namespace ol
