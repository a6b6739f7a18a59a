#pragma once

#include "platform/services/song_picker.h"

namespace desktop {

/// The folder that the desktop's settings name for the user's music; empty when there is no home folder.
std::string userMusicFolder();

/// A song picker that lists the audio files in and below a folder. The id of a song is its path.
class MusicFolderPicker final : public platform::SongPicker {
public:
    using Player = std::function<void(const std::string& path)>;

    MusicFolderPicker(std::string folder, Player player)
        : mFolder(std::move(folder)), mPlayer(std::move(player)) {}

    void pickSong() override;
    void playSong(const std::string& songId) override { mPlayer(songId); }

private:
    void showSongs(const std::vector<std::string>& paths);

    std::string mFolder;
    Player mPlayer;
    bool mSearching = false;
};

}  // namespace desktop
