#pragma once

#include "game/scene/account_form.h"

namespace ol {

/// Asks for an e-mail address, and leads on to its password or to a new account.
class LoginCreateEmail : public AccountForm {
public:
    using AccountForm::AccountForm;

    void layout(bool animated = false) override;

protected:
    void createChildren() override;
    bool vaildateInput() const override;
    void proceed() override;
    void handleTextInputChange() override;
    void placeControls(double inputWidth) override;

    std::shared_ptr<CustomButton> _backButton;
    std::shared_ptr<TextInput> _emailInput;
    std::shared_ptr<CustomButton> _resetButton;

private:
    void handleCheckEmail(std::optional<bool> registered);
    void resetPassword();
    void handleResetPassword(bool sent);
};

}  // namespace ol
