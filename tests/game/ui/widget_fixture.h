/*
 * Gives widget tests a DeviceStage with its root sprite, on a phone profile or, through the
 * derived fixture, an iPad one.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/config/asset_names.h"
#include "game/ui/theme.h"
#include "tests/support/device/device_stage.h"

namespace test {

using namespace ol;

/// A device with the common atlas loaded.
class WidgetTest : public testing::Test {
protected:
    explicit WidgetTest(std::string_view profile = "android-phone") : stage(profile) {
        stage.loadAtlas(COMMON_ATLAS, "common-sd");
    }

    // Must stay declared before root, which is bound to it during construction.
    DeviceStage stage;
    Sprite& root = stage.root();
};

class TabletWidgetTest : public WidgetTest {
protected:
    TabletWidgetTest() : WidgetTest("ipad") {}
};

}  // namespace test
