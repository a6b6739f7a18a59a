#pragma once

#include "framework/assets/resource.h"
#include "tests/support/stage/test_stage.h"

namespace test {

/// A stage with the size and the UI scale that the game has on a device, but without the application.
class DeviceStage : public TestStage {
public:
    explicit DeviceStage(std::string_view profile = "android-phone");

    Sprite& root() { return *mRoot; }

    /// Loads `file` + ".atf" and its description as the atlas `name`, along with `otherFiles`.
    void loadAtlas(const std::string& name, const std::string& file,
                   const kelvane::Resources& otherFiles = {});

private:
    Sprite* mRoot;
};

}  // namespace test
