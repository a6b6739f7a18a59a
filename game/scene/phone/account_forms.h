#pragma once

#include "game/scene/login_create_email.h"
#include "game/scene/login_create_password.h"
#include "game/scene/login_create_username.h"

namespace ol::phone {

template <std::derived_from<AccountForm> Form>
class FormVariant : public Form {
public:
    using Form::Form;

    void show() override {
        this->placeControls(INPUT_WIDTH);
        Form::show();
    }

private:
    /// In stage units, also on the tablets that use these variants.
    static constexpr double INPUT_WIDTH = 300;
};

using LoginCreateEmail = FormVariant<ol::LoginCreateEmail>;
using LoginCreatePassword = FormVariant<ol::LoginCreatePassword>;
using LoginCreateUsername = FormVariant<ol::LoginCreateUsername>;

}  // namespace ol::phone
