#pragma once

#include "framework/gpu/ui/animated_text_field.h"
#include "game/events/vantrel_event_type.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/renderer/iap_item_renderer.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "platform/controls/list.h"

namespace ol {

/// The overlay in which Rings are spent, on one tab, and earned, on the other. Its data, if any, is a
/// `StoreData`.
class Store : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    void layout(bool animated = false) override;
    /// Follows the balance, and offers the credits tab only while the internet can be reached.
    void update(const SceneUpdate* data = nullptr) override;

protected:
    void createChildren() override;

private:
    struct Tab {
        std::shared_ptr<TextField> caption;
        std::shared_ptr<Button> pressArea;
    };

    /// Each tells where it ends.
    double createRingsLine();
    double createTabs(double top);
    Tab addTab(StoreTab tab, double left, double top);
    void createLists(double top);

    void selectTab(StoreTab tab);
    void showBalance();

    void buyItem(const StoreRow& item);
    void handlePurchase(Purchase outcome, double position);
    void requestFreeRings(const FreeCoinRow& offer);
    void handleOfferOpened();

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<AnimatedTextField> mBalance;
    Tab mPackagesTab;
    Tab mCreditsTab;
    /// Disabled while a purchase waits for its answer.
    std::shared_ptr<List<StorePuzzlePackageRenderer>> mPackagesList;
    std::shared_ptr<List<IAPItemRenderer>> mCreditsList;
};

}  // namespace ol
