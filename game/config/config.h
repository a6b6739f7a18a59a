#pragma once

#include <cstdint>
#include <map>

#include "game/engine/store_row.h"

namespace kelvane {
struct MatchListReply;
struct VO_Match;
}  // namespace kelvane

namespace ol {

/// A page of the tutorial.
struct HelpPage {
    /// The position of its caption in `Language::TUTORIAL_TEXT`.
    int index = 0;
    /// A texture of the help atlas.
    std::string picture;
};

/// A row of the settings list. Its captions are names of keys for `Language::text`, empty where it has none.
struct SettingRow {
    enum class Type { Check, Button, Text };

    Type type = Type::Text;
    /// Of a check row, also the name of the account's flag.
    std::string id{};
    std::string title_locale{};
    std::string button_locale{};
    std::string sub_locale{};
};

/// The game's constants, and the state that the application writes and every screen reads.
class Config {
public:
    Config() = delete;

    /// The addresses are settings of the build. Whatever needs one that is empty is skipped.
    static std::string SERVER_URL;
    static std::string SERVER_URL_DEBUG;
    static std::string PROBE_URL;
    static std::string FACEBOOK_LINK;
    /// The two picture hosts hold their scheme, and no path.
    static std::string SOCIAL_PICTURE_HOST;
    static std::string AVATAR_HOST;
    static std::string AVATAR_LINK;

    static const std::string SALT;
    static constexpr std::uint32_t textColor = 0x333333;
    static constexpr int DEFAULT_CREDITS = 100;
    static constexpr double CELL_POINTS_WIDE = 300;
    static constexpr double CELL_POINTS_HIGH = 60;

    /// The words that mark the cell shape in a package's title. The package data spells the second so.
    static constexpr std::string_view HEX = "Hexagon";
    static constexpr std::string_view SQUARE = "Sqaure";

    /// The head row of the match list, which offers a new match. Only its identity means anything.
    static const std::shared_ptr<VO_Match> MATCH_DUMMY_ITEM;

    static const std::vector<HelpPage> HELP_DATA;
    static const std::vector<SettingRow> SETTINGS_ARRAY;
    static const std::map<std::string, FreeCoinRow> STORE_IAP_DATA;

    static std::string FONT;
    /// The texture of the common atlas that holds the logo in the current language.
    static std::string LOGO_IMAGE;
    /// Whether the current language's texts run long.
    static bool LONG_TEXT;
    /// True until the online hub has been shown for the first time.
    static bool STANDALONE;
    /// The size of a list row on this device.
    static double CELL_WIDTH;
    static double CELL_HEIGHT;

    /// The match list of the last game initialisation, until its daily bonus has been shown.
    static std::shared_ptr<MatchListReply> DAILY_BONUS_DATA;

    /// The list, the index and the store rows share their records, so a purchase shows in all of them.
    static std::vector<PackagePtr> PUZZLE_PACKAGES;
    static std::map<std::string, PackagePtr> PUZZLE_PACKAGES_INDEX;
    /// The store's package tab: the power-ups, then the packages that are still locked.
    static std::vector<StoreRow> STORE_PACKAGES_DATA;
    /// The store's credits tab, once the first scene is ready.
    static std::optional<std::vector<FreeCoinRow>> STORE_IAP_ARRAY;
    /// The very map of the stored item counts.
    static std::shared_ptr<std::map<std::string, int>> ACCOUNT_ITEMS;

    /// How many of a power-up or package the account owns; never below 0.
    static int ownedCount(const std::string& id);
    /// Null for a package that this device does not have.
    static PackagePtr findPackage(const std::string& id);

    /// The margin that screens leave free below their lists and bottom buttons.
    static double getAdOffset();

    /// For this run, talks to the server at `url` and probes it, whatever the build says.
    static void useServer(std::string url);
};

}  // namespace ol
