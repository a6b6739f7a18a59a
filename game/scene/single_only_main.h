#pragma once

#include "game/scene/single_main.h"

namespace ol {

/// The package list of a player without an account. It offers help, and the way to the login scene.
class SingleOnlyMain : public SingleMain {
public:
    using SingleMain::SingleMain;

    void layout(bool animated = false) override;

protected:
    void createChildren() override;
    void updateMenu() override;
    void handleBack() override;
    double listBottom() const override;

private:
    std::shared_ptr<CustomButton> mPlayOnlineButton;
};

}  // namespace ol
