/*
 * Builds every child of a settings row once and, on each fill, shows those that the row's type and
 * id call for. The toggles are read from the account, the avatar and the user name from the
 * player, afresh at each commit. A change of the check goes up as `TOGGLED` with the row's id; the
 * account is not written here. `placeTitle` comes last, since it reads the visibility set before
 * it.
 */
#include "game/ui/renderer/setting_item_renderer.h"

#include "framework/app/online_game_application.h"
#include "game/config/language.h"
#include "game/ui/renderer/row_parts.h"
#include "game/ui/themed_controls.h"

namespace ol {
namespace {

constexpr double LINE_LIFT = 5;
constexpr double MARGIN = 5;
/// Everything in the row is centred on the middle of this.
constexpr double TEXT_HEIGHT = 50;
constexpr double TEXT_SIZE = 12;
constexpr double CHECK_TITLE_LEFT = 60;
constexpr double SUB_TEXT_LEFT = 80;
constexpr double AVATAR_SHARE = 0.8;
constexpr double AVATAR_GAP = 10;
constexpr double BUTTON_LABEL_SIZE = 13;

// Empty when there is no account or the id names no flag; `commitData` then leaves the check's
// state alone.
std::optional<int> accountFlag(const std::string& id) {
    const AccountPtr& account = OnlineGameApplication::account;
    if (!account) return {};
    if (id == "sound_enabled") return account->sound_enabled;
    if (id == "music_enabled") return account->music_enabled;
    if (id == "notify_enabled") return account->notify_enabled;
    return {};
}

std::string titleOf(const SettingRow& row) {
    std::string title = Language::text(row.title_locale);
    const PlayerPtr& player = OnlineGameApplication::player;
    if (row.id == "version") return title + " : " + CoreApplication::getAppVersion();
    if (row.id == "username") return title + " : " + (player ? player->username : "-");
    return title;
}

}  // namespace

void SettingItemRenderer::initialize() {
    setUpRow(*this, LINE_LIFT);
    const double middle = points(TEXT_HEIGHT) / 2;

    mCheck = addCheck(*this);
    mCheck->moveTo(points(MARGIN), middle - mCheck->height() / 2);
    // `_data` is read when the check changes and not when the listener is made, so the event has
    // the id of the row shown at that moment.
    listen(*mCheck, CHANGE, [this] { dispatchBubbling(TOGGLED, {_data->id, mCheck->isSelected()}); });

    const double avatarSize = AVATAR_SHARE * Config::CELL_HEIGHT;
    mAvatar = add<FBLoaderImage>();
    mAvatar->setSize(avatarSize, avatarSize);
    mAvatar->moveTo(points(MARGIN), middle - avatarSize / 2);

    mTitle = addLabel(*this, 0, points(TEXT_HEIGHT), "", TEXT_SIZE, Palette::TEXT, HAlign::Left);
    mSubText = addLabel(*this, Config::CELL_WIDTH / 2, points(TEXT_HEIGHT), "", TEXT_SIZE, Palette::BLUE,
                        HAlign::Left);
    mSubText->x = points(SUB_TEXT_LEFT);

    mButton = add<CustomButton>(Language::SETTING_BUTTON_LANGUAGE, "item-play");
    mButton->label().fontSize = points(BUTTON_LABEL_SIZE);
    mButton->moveTo(Config::CELL_WIDTH - points(MARGIN) - mButton->width(), middle - mButton->height() / 2);
}

void SettingItemRenderer::commitData() {
    if (!_data) return;
    const SettingRow& row = *_data;

    mCheck->visible = row.type == SettingRow::Type::Check;
    mButton->visible = row.type == SettingRow::Type::Button;
    // The sub text and the avatar appear in button rows alone, so neither can meet the check,
    // which needs another type.
    mSubText->visible = mButton->visible && !row.sub_locale.empty();
    mAvatar->visible = mButton->visible && row.id == "avator";

    // The flag is a number, and any value other than 1 shows as off.
    if (const auto flag = accountFlag(row.id)) mCheck->setIsSelected(*flag == 1);
    if (mAvatar->visible) mAvatar->setPlayerImage(OnlineGameApplication::player);
    mTitle->setText(titleOf(row));
    mSubText->setText(Language::text(row.sub_locale));
    mButton->setText(Language::text(row.button_locale));
    placeTitle();
}

/// The title has whatever room the row's other children leave.
void SettingItemRenderer::placeTitle() {
    mTitle->x = points(MARGIN);
    if (mCheck->visible) mTitle->x = points(CHECK_TITLE_LEFT);
    if (mAvatar->visible) mTitle->x = mAvatar->right() + points(AVATAR_GAP);

    double right = Config::CELL_WIDTH;
    // The title ends 5 points before the sub text, or before the button if there is no sub text.
    // Without a button it reaches the row's right edge.
    if (mButton->visible) right = (mSubText->visible ? mSubText->x : mButton->x) - points(MARGIN);
    mTitle->setWidth(right - mTitle->x);
}

}  // namespace ol
