#pragma once

namespace ol {

/// The values given to this build; cmake/settings.cmake says what each one is. The game reads them through
/// `Config` and `SDK`.
struct BuildSettings {
    struct TestProfile {
        const char* id;
        const char* firstName;
        const char* lastName;
        const char* username;
        const char* name;
    };

    /// The accounts at the outside services that differ from one build of the game to the other.
    struct Accounts {
        const char* offerWallId;
        const char* offerWallSecret;
        const char* videoId;
        const char* videoZone;
        const char* promotionToken;
        const char* promotionSecret;
        const char* moreAppsId;
        const char* moreAppsSignature;
    };

    const char* version;
    const char* serverUrl;
    const char* serverUrlDebug;
    const char* probeUrl;
    const char* socialLink;
    const char* storeLink;
    const char* socialPictureHost;
    const char* avatarHost;
    const char* avatarLink;
    const char* salt;
    const char* socialAppId;
    const char* trackingId;
    const char* pushProjectNumber;
    TestProfile testProfile;
    Accounts defaultAccounts;
    Accounts androidAccounts;
};

extern const BuildSettings BUILD_SETTINGS;

}  // namespace ol
