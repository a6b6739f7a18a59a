#pragma once

#include "game/app/vantrel_iap.h"

namespace ol {

/// The application that is launched: the Android build, which is also what runs on a desktop.
class VantrelAndroid : public VantrelIAP {
protected:
    std::string_view className() const override { return "ol.app::VantrelAndroid"; }

    void showSplashScreen() override;
    void initAssets() override;
    void handleApplicationExit() override;
};

}  // namespace ol
