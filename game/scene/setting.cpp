/*
 * Builds the settings list and turns presses and toggles into actions. A press on a row goes by
 * its id to `handleRowPress`, which mostly sends an event up for others to act on, while a toggle
 * goes to `handleToggle` and into the account. Texts are set in `layout`, not when the children
 * are made.
 */
#include "game/scene/setting.h"

#include "framework/app/online_game_application.h"
#include "framework/extensions/rating.h"
#include "framework/extensions/sound_manager.h"
#include "framework/utils/device.h"
#include "game/config/language.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/scene_parts.h"
#include "platform/services/browser.h"

namespace ol {
namespace {

constexpr double LIST_TOP = 60;

/// Only a picture that comes from the avatar service can be changed from here, and a Kindle has no song
/// picker.
std::vector<SettingRow> offeredRows() {
    const PlayerPtr& player = OnlineGameApplication::player;
    // Without a player this is false, so the picture row stays unless the build is standalone.
    const bool socialOnly = player && player->email.empty() && !player->fb_id.empty();

    // The rows are filtered in a copy, so the configured list stays whole for the next time the
    // overlay opens.
    std::vector<SettingRow> rows = Config::SETTINGS_ARRAY;
    std::erase_if(rows, [&](const SettingRow& row) {
        if (row.id == "avator") return Config::STANDALONE || socialOnly;
        return row.id == "music" && CoreApplication::system == System::KINDLE;
    });
    return rows;
}

// Every toggle is stored in the account as 1 or 0; sound must also be switched at once in the
// sound manager.
void handleToggle(const SettingItemRenderer::Toggle& toggle) {
    if (toggle.id == "sound_enabled") SoundManager::setSoundEnabled(toggle.value);
    OnlineGameApplication::updateAccount(toggle.id, toggle.value ? 1 : 0);
}

}  // namespace

void Setting::createChildren() {
    mTitleText = addSceneTitle(*this);
    listen(*addBackButton(*this), TRIGGERED, [this] { dispatchBubbling(VantrelEventType::CLOSE_SETTING); });

    mList = add<List<SettingItemRenderer>>();
    mList->setValues(offeredRows());
    listen(*mList, TRIGGERED, [this](const Event<>& press) {
        // A press that belongs to no row gives null here and is dropped.
        if (const auto* row = mList->rowOf(press)) handleRowPress(row->data()->id);
    });
    listen(*this, SettingItemRenderer::TOGGLED, handleToggle);

    // Added after the list, so that it is drawn above it once a press on the language row makes it
    // visible.
    mLanguagePicker =
        add<LanguagePicker>(whileAlive([this](const LanguageRow& picked) { handleLanguagePick(picked); }));
    mLanguagePicker->visible = false;
}

void Setting::layout(bool /*animated*/) {
    mTitleText->setText(Language::SETTING_TITLE);
    placeList(*mList, points(LIST_TOP), stageHeight() - Config::getAdOffset());
    mList->refreshRows();
}

// An id without a branch here does nothing.
void Setting::handleRowPress(const std::string& id) {
    if (id == "rate") {
        kelvane::Rating::promptForRating();
    } else if (id == "language") {
        mLanguagePicker->visible = true;
        mLanguagePicker->update();
    } else if (id == "help") {
        dispatchBubbling(VantrelEventType::OPEN_TUTORIAL);
    } else if (id == "avator") {
        openInBrowser(Config::AVATAR_LINK);
    } else if (id == "music") {
        dispatchBubbling(VantrelEventType::OPEN_MUSIC_PICKER);
    }
}

void Setting::handleLanguagePick(const LanguageRow& picked) {
    dispatchBubbling(VantrelEventType::CHANGE_LANGUAGE, picked);
    // The rows are refreshed after the event has been sent, so that they can pick up the new
    // language.
    mList->refreshRows();
}

}  // namespace ol
