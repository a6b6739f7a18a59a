/*
 * Defines the shared state behind `Config`: addresses copied from `BUILD_SETTINGS`, fixed tables
 * for the help, settings and store screens, and data that starts out empty until the application
 * fills it. The statics that may change are registered in groups with `ResetAfterRun` objects. The
 * functions at the end look things up in that data or redirect the server addresses.
 */
#include "game/config/config.h"

#include <algorithm>

#include "framework/core/core_application.h"
#include "framework/vo/match.h"
#include "game/config/build_settings.h"
#include "platform/runtime/runtime.h"

namespace ol {

std::string Config::SERVER_URL = BUILD_SETTINGS.serverUrl;
std::string Config::SERVER_URL_DEBUG = BUILD_SETTINGS.serverUrlDebug;
std::string Config::PROBE_URL = BUILD_SETTINGS.probeUrl;
std::string Config::FACEBOOK_LINK = BUILD_SETTINGS.socialLink;
std::string Config::SOCIAL_PICTURE_HOST = BUILD_SETTINGS.socialPictureHost;
std::string Config::AVATAR_HOST = BUILD_SETTINGS.avatarHost;
std::string Config::AVATAR_LINK = BUILD_SETTINGS.avatarLink;
// Statics of one source file are initialised from top to bottom, so this has to stay below the
// strings it refers to. A new changeable static belongs in one of these groups too.
const ResetAfterRun RESET_ADDRESSES{Config::SERVER_URL,    Config::SERVER_URL_DEBUG,    Config::PROBE_URL,
                                    Config::FACEBOOK_LINK, Config::SOCIAL_PICTURE_HOST, Config::AVATAR_HOST,
                                    Config::AVATAR_LINK};

const std::string Config::SALT = BUILD_SETTINGS.salt;

const MatchPtr Config::MATCH_DUMMY_ITEM = std::make_shared<VO_Match>();

// Each number indexes `Language::TUTORIAL_TEXT`, which holds five captions, so it must stay
// between 0 and 4.
const std::vector<HelpPage> Config::HELP_DATA{{0, "help-1"}, {1, "help-2"}, {2, "help-3"}, {3, "help-4"}};

// The fields go by position: type, id, title, button, sub-caption. Trailing ones left out stay
// empty. `Language::text` gives an empty string for a caption name it does not know, so a misspelt
// key shows up only as a blank.
const std::vector<SettingRow> Config::SETTINGS_ARRAY{
    {SettingRow::Type::Check, "sound_enabled", "SETTING_CHECK_SOUND"},
    {SettingRow::Type::Check, "notify_enabled", "SETTING_CHECK_NOTIFY"},
    {SettingRow::Type::Button, "music", "SETTING_CHECK_MUSIC", "SETTING_BUTTON_SELECT"},
    {SettingRow::Type::Button, "language", "SETTING_LANGUAGE", "SETTING_BUTTON_LANGUAGE", "LANGUAGE_NAME"},
    {SettingRow::Type::Button, "help", "TUTORIAL_TITLE", "TUTORIAL_TITLE"},
    {SettingRow::Type::Text, "username", "SETTING_USERNAME"},
    {SettingRow::Type::Button, "avator", "SETTING_AVATOR", "SETTING_BUTTON_LANGUAGE"},
    {SettingRow::Type::Button, "rate", "SETTING_RATE", "SETTING_BUTTON_RATE"},
    {SettingRow::Type::Text, "version", "VERSION"},
    {SettingRow::Type::Text, "copyright", "COPYRIGHTS"},
};

const std::map<std::string, FreeCoinRow> Config::STORE_IAP_DATA{
    {FreeCoinRow::VIDEO, {0, FreeCoinRow::VIDEO, "icon-store-free", "Free coins\nby watching video"}},
    {FreeCoinRow::OFFER, {2, FreeCoinRow::OFFER, "icon-store-free", "Free coins\nby completing offer"}},
};

std::string Config::FONT = "CustomFont";
std::string Config::LOGO_IMAGE = "logo-en";
bool Config::LONG_TEXT = false;
bool Config::STANDALONE = true;
double Config::CELL_WIDTH = CELL_POINTS_WIDE;
double Config::CELL_HEIGHT = CELL_POINTS_HIGH;
const ResetAfterRun RESET_LOOK{Config::FONT,       Config::LOGO_IMAGE, Config::LONG_TEXT,
                               Config::STANDALONE, Config::CELL_WIDTH, Config::CELL_HEIGHT};

std::shared_ptr<MatchListReply> Config::DAILY_BONUS_DATA;
std::vector<PackagePtr> Config::PUZZLE_PACKAGES;
std::map<std::string, PackagePtr> Config::PUZZLE_PACKAGES_INDEX;
std::vector<StoreRow> Config::STORE_PACKAGES_DATA;
// No value means that the list was not built yet, which differs from a list without rows.
std::optional<std::vector<FreeCoinRow>> Config::STORE_IAP_ARRAY;
std::shared_ptr<std::map<std::string, int>> Config::ACCOUNT_ITEMS;
const ResetAfterRun RESET_DATA{Config::DAILY_BONUS_DATA,      Config::PUZZLE_PACKAGES,
                               Config::PUZZLE_PACKAGES_INDEX, Config::STORE_PACKAGES_DATA,
                               Config::STORE_IAP_ARRAY,       Config::ACCOUNT_ITEMS};

// A missing map, an unknown id and a negative count all give 0: a stored -2 is reported as 0, a
// stored 3 as 3. `find` is used because `[]` would add an entry to the shared map.
int Config::ownedCount(const std::string& id) {
    if (!ACCOUNT_ITEMS) return 0;
    const auto found = ACCOUNT_ITEMS->find(id);
    return found == ACCOUNT_ITEMS->end() ? 0 : std::max(found->second, 0);
}

PackagePtr Config::findPackage(const std::string& id) {
    const auto found = PUZZLE_PACKAGES_INDEX.find(id);
    return found == PUZZLE_PACKAGES_INDEX.end() ? nullptr : found->second;
}

double Config::getAdOffset() {
    return 2 * CoreApplication::UI_Scale;
}

// Trailing slashes go first, so "host//" becomes "host". The picture and link addresses keep their
// values.
void Config::useServer(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    SERVER_URL = url;
    SERVER_URL_DEBUG = url;
    PROBE_URL = url;
}

}  // namespace ol
