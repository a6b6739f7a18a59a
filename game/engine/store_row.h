#pragma once

#include "game/engine/package.h"

namespace ol {

/// The item ids of the power-ups, which the server knows them by too.
struct PowerUp {
    static constexpr const char* DOUBLE_SCORE = "powerup_1";
    static constexpr const char* HINTS = "powerup_2";
};

/// The offer of a few of one power-up.
struct PowerUpRow {
    std::string id;
    std::string title;
    std::string desc;
    /// A texture of the common atlas.
    std::string icon;
    /// In Rings.
    int cost = 0;
    int amount = 0;
};

/// Something that Rings buy: a puzzle package or an offer of power-ups.
class StoreRow {
public:
    StoreRow() = default;
    StoreRow(PackagePtr package) : mPackage(std::move(package)) {}
    StoreRow(PowerUpRow powerUp) : mPowerUp(std::move(powerUp)) {}

    /// Exactly one of the two is set, unless the row is empty.
    const PackagePtr& package() const { return mPackage; }
    const std::optional<PowerUpRow>& powerUp() const { return mPowerUp; }

    std::string id() const;
    /// In Rings; nothing for a package without a price.
    std::optional<int> cost() const;
    /// How many units a purchase adds: at least one.
    int amount() const;

private:
    PackagePtr mPackage;
    std::optional<PowerUpRow> mPowerUp;
};

/// A way to earn Rings, on the store's credits tab.
struct FreeCoinRow {
    static constexpr const char* VIDEO = "vantrel_free_1";
    static constexpr const char* OFFER = "vantrel_free_2";

    /// Orders the rows.
    int index = 0;
    std::string id;
    /// A texture of the common atlas.
    std::string icon;
    /// In English; the row shows `Language::IAP_TITLE` instead.
    std::string name;
};

}  // namespace ol
