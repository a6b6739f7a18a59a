#pragma once

#include <string>

namespace desktop {

/// What the stand-ins reach outside the data folder. Each may be empty.
struct StandInSettings {
    /// What the song picker lists.
    std::string musicFolder{};
    /// Where the people of the local social network find each other.
    std::string meetingFolder{};
    /// The page that the rating prompt opens.
    std::string storeAddress{};

    /// With the folders of the user who runs the game.
    static StandInSettings ofUser(std::string storeAddress);
};

/// Provides the run with what takes the place of a phone's outside services on a desktop: dialogs, browser,
/// analytics, device identifier, push token, more games, offer wall, rewarded video, song picker, social
/// network and rating prompt. A chosen song is heard only where a `Mixer` is installed.
void provideStandIns(const StandInSettings& settings);

}  // namespace desktop
