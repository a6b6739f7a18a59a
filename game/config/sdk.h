#pragma once

#include <string>

namespace ol {

/// The identifiers and keys of the game's accounts at the outside services, all settings of the build.
class SDK {
public:
    /// The edition word of the analytics paths.
    static const std::string VERSION;
    static const std::string GOOGLE_ANALYTICS;

    /// The project number of the Android push registration.
    static std::string GCM_PROJECT_ID;

    /// The offer wall.
    static std::string TAPJOY_ID;
    static std::string TAPJOY_SECRET;

    /// The rewarded video.
    static std::string AD_COLONLY_ID;
    static std::string AD_COLONLY_VIDEO_ZONE;

    /// The cross-promotion.
    static const std::string PLAYHAVEN_TOKEN;
    static const std::string PLAYHAVEN_SECRET;
    static std::string PLAYHAVEN_TOKEN_ANDROID;
    static std::string PLAYHAVEN_SECRET_ANDROID;

    /// The second more-games service.
    static std::string CHATBOOST_ID;
    static std::string CHATBOOST_SIGNATURE;

protected:
    SDK() = default;
};

/// Constructing it writes the values of the Android build into `SDK`.
class SDK_Android : public SDK {
public:
    SDK_Android();
};

}  // namespace ol
