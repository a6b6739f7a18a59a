#pragma once

#include "game/scene/account_form.h"

namespace ol {

/// Makes an account, with a user name and a password, for the new address in its `EmailData`.
class LoginCreateUsername : public AccountForm {
public:
    using AccountForm::AccountForm;

protected:
    void createChildren() override;
    bool vaildateInput() const override { return vaildateUsername(); }
    void proceed() override;
    void handleTextInputChange() override;
    void placeControls(double inputWidth) override;

    std::shared_ptr<TextInput> _usernameInput;
    std::shared_ptr<TextField> _passwordText;
    std::shared_ptr<TextInput> _passwordInput;
    std::shared_ptr<TextField> _passwordVerifyText;
    std::shared_ptr<TextInput> _passwordVerifyInput;
    /// Green while the rule holds.
    std::shared_ptr<Image> _readyImage;

private:
    bool vaildateUsername() const;
    /// Only a failure comes back; after a success the online hub replaces this scene.
    void handleCreateUsername();
};

}  // namespace ol
