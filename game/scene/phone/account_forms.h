#pragma once

#include "game/scene/login_create_email.h"
#include "game/scene/login_create_password.h"
#include "game/scene/login_create_username.h"
#include "game/ui/theme.h"

namespace ol::phone {

template <std::derived_from<AccountForm> Form>
class FormVariant : public Form {
public:
    using Form::Form;

    void show() override {
        this->placeControls(points(INPUT_WIDTH));
        Form::show();
    }

private:
    /// In points, since some tablets use these variants too.
    static constexpr double INPUT_WIDTH = 300;
};

using LoginCreateEmail = FormVariant<ol::LoginCreateEmail>;
using LoginCreatePassword = FormVariant<ol::LoginCreatePassword>;
using LoginCreateUsername = FormVariant<ol::LoginCreateUsername>;

}  // namespace ol::phone
