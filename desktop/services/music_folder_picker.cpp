/*
 * Finds the user's music folder and lets a song be chosen from it. pickSong searches in the
 * background and hands the sorted paths to showSongs, which opens a sheet; a pressed row is sent
 * on as SONG_CHOSEN, and leaving the sheet as CANCELLED. mSearching is set from the request until
 * the results arrive, so a second request meanwhile does nothing.
 */
#include "desktop/services/music_folder_picker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/services/sheet.h"
#include "platform/controls/list.h"
#include "platform/runtime/runtime.h"

namespace desktop {

using namespace platform;
namespace fs = std::filesystem;

namespace {

/// Bounds the search of a huge library.
constexpr int MAX_ENTRIES_VISITED = 50'000;
constexpr double ROW_HEIGHT = 38;
constexpr double ROW_GAP = 4;
/// Half a row peeks out, to show that the list scrolls.
constexpr double MAX_ROWS_IN_VIEW = 6.5;

// Goes by the extension alone, in lower case, so "Tune.MP3" passes; the contents are not looked
// at.
bool isSong(const fs::path& path) {
    static constexpr std::array EXTENSIONS{".flac", ".mp3", ".oga", ".ogg", ".opus", ".wav"};
    std::string extension = path.extension();
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::ranges::find(EXTENSIONS, extension) != EXTENSIONS.end();
}

// File system errors do not throw here: a folder that cannot be opened gives an empty list, and a
// failure midway gives what was found until then. The limit counts every entry visited, not just
// songs. Sorting is needed, as directories are read in no particular order.
std::vector<std::string> findSongs(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (int visited = 0; entry != end(entry) && visited < MAX_ENTRIES_VISITED; ++visited) {
        if (isSong(entry->path()) && entry->is_regular_file(error)) paths.push_back(entry->path());
        entry.increment(error);
    }
    std::ranges::sort(paths);
    return paths;
}

/// Its item is the song's path.
class SongRow final : public ListItemRenderer<std::string> {
public:
    SongRow() {
        setSize(Sheet::CONTENT_WIDTH, ROW_HEIGHT);
        mButton = Sheet::makeButton("", Sheet::CONTENT_WIDTH, ROW_HEIGHT, false);
        mButton->label().fontSize = 13;
        mButton->label().hAlign = HAlign::Left;
        addChild(mButton);
    }

    const ItemPtr& data() const override { return mPath; }
    void setData(ItemPtr path) override {
        mPath = std::move(path);
        // Shows "Tune" for "/music/Tune.ogg", and nothing for a row without an item.
        mButton->setText(mPath ? fs::path(*mPath).stem().string() : "");
    }

    ListBase* owner() const override { return mOwner; }
    void setOwner(ListBase* owner) override { mOwner = owner; }
    int index() const override { return mIndex; }
    void setIndex(int index) override { mIndex = index; }

private:
    std::shared_ptr<Button> mButton;
    ItemPtr mPath;
    ListBase* mOwner = nullptr;
    int mIndex = -1;
};

}  // namespace

std::string userMusicFolder() {
    const char* home = std::getenv("HOME");
    if (!home) return {};
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream settings((config && *config ? fs::path(config) : fs::path(home) / ".config") /
                           "user-dirs.dirs");

    constexpr std::string_view KEY = "XDG_MUSIC_DIR=\"";
    constexpr std::string_view HOME = "$HOME";
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(KEY)) continue;
        // Takes what stands between the quotes. With a home of /home/ann, "$HOME/Songs" becomes
        // /home/ann/Songs; a text that does not start with $HOME is returned as it stands.
        const std::string folder = line.substr(KEY.size(), line.rfind('"') - KEY.size());
        return folder.starts_with(HOME) ? home + folder.substr(HOME.size()) : folder;
    }
    // Reached also when the settings file is missing, as the first getline then fails.
    return fs::path(home) / "Music";
}

void MusicFolderPicker::pickSong() {
    if (std::exchange(mSearching, true)) return;
    // Both lambdas share the vector, and the search gets its own copy of the folder, so the
    // background work does not touch this object.
    const auto paths = std::make_shared<std::vector<std::string>>();
    const auto show = [this, paths] {
        mSearching = false;
        showSongs(*paths);
    };
    eventLoop().runInBackground(
        *this, [paths, folder = mFolder] { *paths = findSongs(folder); }, show);
}

void MusicFolderPicker::showSongs(const std::vector<std::string>& paths) {
    const Callback cancel = whileAlive([this] { dispatchEvent(CANCELLED); });
    Sheet::Content content{.title = "Choose a song", .choices = {{"Cancel", cancel}}, .onBack = cancel};
    if (paths.empty()) {
        content.message = "There are no songs in your music folder.\n" + mFolder;
        Sheet::open(std::move(content));
        return;
    }

    const auto list = std::make_shared<List<SongRow>>();
    const double rowsInView = std::min(static_cast<double>(paths.size()), MAX_ROWS_IN_VIEW);
    // The last row has no gap below it: 2 songs give 2 * 42 - 4 = 80, and 7 or more give 6.5 * 42
    // - 4 = 269.
    list->setSize(Sheet::CONTENT_WIDTH, rowsInView * (ROW_HEIGHT + ROW_GAP) - ROW_GAP);
    list->setGap(ROW_GAP);
    list->setValues(paths);
    content.body = list;
    Sheet& sheet = Sheet::open(std::move(content));
    sheet.listen(*list, TRIGGERED, whileAlive([this, &sheet](const Event<>& press) {
        // The path is read from the row first, while the sheet that shows the list is still open.
        const Choice choice{*List<SongRow>::rowOf(press)->data()};
        sheet.close();
        dispatchEvent(SONG_CHOSEN, choice);
    }));
}

}  // namespace desktop
