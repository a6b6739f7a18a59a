#pragma once

#include "game/scene/scene_with_background.h"
#include "game/ui/custom_button.h"

namespace ol {

/// The first screen of a player who is not saved on the device: Facebook, e-mail, or play without an account.
class Login : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    void layout(bool animated = false) override;
    void update(const SceneUpdate* data = nullptr) override;

protected:
    void createChildren() override;
    void handleButtonTriggle(const Event<>& press);

    std::shared_ptr<Image> mLogoImage;
    std::shared_ptr<TextField> mOnlineTitleText;
    std::shared_ptr<CustomButton> mFacebookLoginButton;
    std::shared_ptr<CustomButton> mEmailLogin;
    std::shared_ptr<TextField> mOfflineTitleText;
    std::shared_ptr<CustomButton> mPlayButton;

private:
    /// Only a failure comes back; after a success the online hub replaces this scene.
    void handleFacebookLogin();
    void enableOnlineButtons(bool enabled);

    /// Everything but the logo.
    std::shared_ptr<Sprite> mChoices;
};

}  // namespace ol
