#pragma once

#include "game/scene/account_form_variant.h"
#include "game/scene/login_create_email.h"
#include "game/scene/login_create_password.h"
#include "game/scene/login_create_username.h"

namespace ol::phone {

/// Also on the tablets that use these variants.
inline constexpr int INPUT_WIDTH = 300;

using LoginCreateEmail = AccountFormVariant<ol::LoginCreateEmail, INPUT_WIDTH>;
using LoginCreatePassword = AccountFormVariant<ol::LoginCreatePassword, INPUT_WIDTH>;
using LoginCreateUsername = AccountFormVariant<ol::LoginCreateUsername, INPUT_WIDTH>;

}  // namespace ol::phone
