#pragma once

#include "game/events/vantrel_event_type.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/menu.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "platform/controls/list.h"

namespace ol {

/// The list of puzzle packages, which opens an owned one and sells a locked one. Its data, if any, is a
/// `PackageListData`.
class SingleMain : public SceneWithAds {
public:
    using SceneWithAds::SceneWithAds;

    void layout(bool animated = false) override;
    /// The store may have sold a package, or changed the balance, while it covered the list.
    void update(const SceneUpdate* data = nullptr) override;

protected:
    void createChildren() override;
    virtual void updateMenu();
    virtual void handleBack();
    /// Where the list ends.
    virtual double listBottom() const;

    std::shared_ptr<Menu> mMenu;

private:
    void handleRowPress(const PuzzlePackageRenderer& row);
    void openPackage(PackagePtr pack);
    void handlePurchase(Purchase outcome, double position);
    void setBusy(bool busy);

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<List<PuzzlePackageRenderer>> mList;
};

}  // namespace ol
