/*
 * Ties callbacks to an owner through a token that the owner holds and each lifetime watches
 * weakly.
 */
#include "platform/runtime/owner.h"

namespace platform {

Lifetime::Lifetime(const Owner& owner) : mToken(owner.mToken) {}

bool Lifetime::belongsTo(const Owner& owner) const {
    const auto token = mToken.lock();
    return token && *token == &owner;
}

std::shared_ptr<const Owner> Lifetime::hold() const {
    const auto token = mToken.lock();
    return token ? (*token)->weak_from_this().lock() : nullptr;
}

void Owner::renew() {
    // Replacing the token expires the lifetimes taken so far; an owner whose lifetime has ended
    // stays ended.
    if (alive()) mToken = std::make_shared<const Owner*>(this);
}

}  // namespace platform
