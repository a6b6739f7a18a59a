/*
 * Keeps the identifiers for the outside services in static strings that start with the build's
 * default accounts. Constructing an `SDK_Android` replaces them with the Android accounts, so
 * whatever reads them must run after that construction to get the Android values.
 */
#include "game/config/sdk.h"

#include "game/config/build_settings.h"
#include "game/ol.h"
#include "platform/runtime/runtime.h"

namespace ol {

const std::string SDK::VERSION = "FREE";
const std::string SDK::GOOGLE_ANALYTICS = BUILD_SETTINGS.trackingId;
const std::string SDK::PLAYHAVEN_TOKEN = BUILD_SETTINGS.defaultAccounts.promotionToken;
const std::string SDK::PLAYHAVEN_SECRET = BUILD_SETTINGS.defaultAccounts.promotionSecret;

// Empty until an `SDK_Android` is constructed, like the two `_ANDROID` strings below.
std::string SDK::GCM_PROJECT_ID;
std::string SDK::TAPJOY_ID = BUILD_SETTINGS.defaultAccounts.offerWallId;
std::string SDK::TAPJOY_SECRET = BUILD_SETTINGS.defaultAccounts.offerWallSecret;
std::string SDK::AD_COLONLY_ID = BUILD_SETTINGS.defaultAccounts.videoId;
std::string SDK::AD_COLONLY_VIDEO_ZONE = BUILD_SETTINGS.defaultAccounts.videoZone;
std::string SDK::PLAYHAVEN_TOKEN_ANDROID;
std::string SDK::PLAYHAVEN_SECRET_ANDROID;
std::string SDK::CHATBOOST_ID = BUILD_SETTINGS.defaultAccounts.moreAppsId;
std::string SDK::CHATBOOST_SIGNATURE = BUILD_SETTINGS.defaultAccounts.moreAppsSignature;
// Lists the strings that the constructor below can change; the constants above need no entry.
const ResetAfterRun RESET{SDK::GCM_PROJECT_ID,
                          SDK::TAPJOY_ID,
                          SDK::TAPJOY_SECRET,
                          SDK::AD_COLONLY_ID,
                          SDK::AD_COLONLY_VIDEO_ZONE,
                          SDK::PLAYHAVEN_TOKEN_ANDROID,
                          SDK::PLAYHAVEN_SECRET_ANDROID,
                          SDK::CHATBOOST_ID,
                          SDK::CHATBOOST_SIGNATURE};

// The work is in the side effect: it writes statics, so the values outlast the object and a second
// construction just writes them again.
SDK_Android::SDK_Android() {
    const BuildSettings::Accounts& accounts = BUILD_SETTINGS.androidAccounts;
    GCM_PROJECT_ID = BUILD_SETTINGS.pushProjectNumber;
    TAPJOY_ID = accounts.offerWallId;
    TAPJOY_SECRET = accounts.offerWallSecret;
    AD_COLONLY_ID = accounts.videoId;
    AD_COLONLY_VIDEO_ZONE = accounts.videoZone;
    // The promotion pair has its own Android strings, because `PLAYHAVEN_TOKEN` and
    // `PLAYHAVEN_SECRET` are constants and keep the default account.
    PLAYHAVEN_TOKEN_ANDROID = accounts.promotionToken;
    PLAYHAVEN_SECRET_ANDROID = accounts.promotionSecret;
    CHATBOOST_ID = accounts.moreAppsId;
    CHATBOOST_SIGNATURE = accounts.moreAppsSignature;
}

}  // namespace ol
