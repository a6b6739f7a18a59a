#pragma once

#include <array>

#include "framework/renderer/custom_data_renderer.h"
#include "game/engine/store_row.h"
#include "game/ui/custom_button.h"
#include "game/ui/rating.h"

namespace ol {

/// The row of a puzzle package or of a power-up offer. `List::setValues` fills a list of them from package
/// records. The row handles no press: the scene hears its button on the list.
class PuzzlePackageRenderer : public CustomDataRenderer<StoreRow> {
protected:
    void initialize() override;
    void commitData() override;
    /// The last step of every fill, and the one in which the variants differ.
    virtual void commitButton(const StoreRow& item);
    void showPrice(const StoreRow& item);

    std::shared_ptr<CustomButton> mButton;

private:
    void commitPowerUp(const PowerUpRow& offer);
    void commitPackage(const Package& pack);
    /// Tells how many it shows.
    int showFeatures(const Package& pack);
    /// The two left edges are in points.
    void placeTexts(double nameLeft, double descriptionLeft);

    std::shared_ptr<TextField> mName;
    std::shared_ptr<TextField> mDescription;
    std::shared_ptr<Rating> mRating;
    std::shared_ptr<Image> mIcon;
    std::shared_ptr<Button> mBadge;
    std::array<std::shared_ptr<Image>, 3> mFeatures;
};

/// In the store every row shows its price.
class StorePuzzlePackageRenderer : public PuzzlePackageRenderer {
protected:
    void commitButton(const StoreRow& item) override { showPrice(item); }
};

/// In the match lobby a row shows what a round of its package earns.
class MultiPuzzlePackageRenderer : public PuzzlePackageRenderer {
protected:
    void commitButton(const StoreRow& item) override;
};

}  // namespace ol
