#pragma once

#include "framework/gpu/scene.h"
#include "game/config/puzzle_result.h"
#include "game/ui/custom_button.h"

namespace ol {

/// The dialog over a solved puzzle. There is one at a time, and the scene controller does not know of it.
class AlertGameComplete : public Scene {
public:
    /// The last button that was pressed. `MoreGames` leaves the dialog open.
    enum class Choice { None = -1, Close, Replay, Next, SocialLogin, MoreGames };
    using ChoiceCallback = std::function<void(Choice)>;

    /// Fades the dialog in above everything else. `results` picks the medal, and `callback` is called when
    /// the dialog closes. Does nothing while there is no scene container.
    static void open(std::string title = "Title", std::string message = "Message here",
                     const std::optional<PuzzleResult>& results = {}, ChoiceCallback callback = {});
    /// Without `andDispose` the dialog is kept for the next `open`.
    static void close(bool andDispose = true);

protected:
    void createChildren() override;

private:
    AlertGameComplete() = default;

    void offer(Button& button, Choice choice);
    void present(std::string title, std::string message, const std::optional<PuzzleResult>& results);

    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<Image> mIcon;
    std::shared_ptr<TextField> mMessage;
    std::shared_ptr<CustomButton> mSocialLoginButton;
    std::shared_ptr<CustomButton> mMoreGamesButton;
    ChoiceCallback mCallback;
    Choice mChoice = Choice::None;
};

}  // namespace ol
