#pragma once

#include "game/scene/match_data.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/fb_loader_image.h"
#include "game/ui/menu.h"
#include "game/ui/power_up_button.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "platform/controls/list.h"

namespace ol {

/// The lobby, where the player sets a round up by picking one of three packages. Results of the last round
/// that have not been seen come first. It takes `LobbyData`.
class MultiMain : public SceneWithAds {
public:
    using SceneWithAds::SceneWithAds;

    void layout(bool animated = false) override;
    void show() override;
    void update(const SceneUpdate* data = nullptr) override;

protected:
    void createChildren() override;

private:
    LobbyData& lobby() { return dataAs<LobbyData>(); }

    void showResultsPanel();
    void showPackagePanel();

    void pick(const PackagePtr& pack);
    void startMatch(const Round& round);
    void joinRound(const MatchPtr& answer);
    void showError();
    void setPicking(bool picking);

    std::shared_ptr<Menu> mMenu;
    /// Holds all that follows.
    std::shared_ptr<Sprite> mContainer;
    std::shared_ptr<FBLoaderImage> mPlayerImage;
    std::shared_ptr<TextField> mPlayerText;
    std::shared_ptr<Image> mPlayerBackgroundLine;
    std::shared_ptr<List<MultiPuzzlePackageRenderer>> mList;
    /// Double Score and Hints, which only show their counts here.
    std::shared_ptr<PowerUpButton> mBooster1Button;
    std::shared_ptr<PowerUpButton> mBooster2Button;
    /// Opens the store.
    std::shared_ptr<CustomButton> mContinueButton;
};

}  // namespace ol
