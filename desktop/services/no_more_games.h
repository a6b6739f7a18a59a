#pragma once

#include "platform/services/cross_promotion.h"
#include "platform/services/more_apps.h"

namespace desktop {

/// Stands in for both lists of more games, with a sheet that says that there are none.
class NoMoreGames final : public platform::CrossPromotion, public platform::MoreApps {
public:
    void create(const Credentials& /*credentials*/) override {}
    void reportGameOpen() override {}
    /// There is nothing to load, so it always fails.
    void preloadContent(const std::string& placement) override;
    void sendContentRequest(const std::string& /*placement*/) override { showMoreApps(); }

    void init(const std::string& /*applicationId*/, const std::string& /*signature*/) override {}
    void showMoreApps() override;
};

}  // namespace desktop
