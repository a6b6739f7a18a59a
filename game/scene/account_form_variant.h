#pragma once

#include "game/scene/account_form.h"

namespace ol {

/// A device's variant of an account scene: the scene with inputs of its width, in stage units.
template <std::derived_from<AccountForm> Form, int InputWidth>
class AccountFormVariant : public Form {
public:
    using Form::Form;

    void show() override {
        this->placeControls(InputWidth);
        Form::show();
    }
};

}  // namespace ol
