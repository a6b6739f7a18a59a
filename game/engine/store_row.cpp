/*
 * Answers a row's id, price and amount from whichever item it holds; an empty row has an empty id,
 * no price and one unit.
 */
#include "game/engine/store_row.h"

#include <algorithm>

namespace ol {

std::string StoreRow::id() const {
    if (mPackage) return mPackage->id;
    return mPowerUp ? mPowerUp->id : std::string();
}

std::optional<int> StoreRow::cost() const {
    if (mPowerUp) return mPowerUp->cost;
    return mPackage ? mPackage->cost : std::nullopt;
}

int StoreRow::amount() const {
    if (mPackage) return std::max(mPackage->amount, 1);
    return mPowerUp ? std::max(mPowerUp->amount, 1) : 1;
}

}  // namespace ol
