#pragma once

#include "game/scene/account_form.h"

namespace ol {

/// Logs in with the password of the registered address in its `EmailData`.
class LoginCreatePassword : public AccountForm {
public:
    using AccountForm::AccountForm;

    void layout(bool animated = false) override;

protected:
    void createChildren() override;
    bool vaildateInput() const override { return isLongEnough(*_passwordInput); }
    void proceed() override;

    std::shared_ptr<TextInput> _passwordInput;

private:
    /// Only a failure comes back; after a success the online hub replaces this scene.
    void handleLoginEmail();
};

}  // namespace ol
