/*
 * Offers the ways to an opponent as a column of buttons that fly in from below the stage and out
 * again. A press first ends the fly-in, then disables the options and runs its action. An action
 * either switches scene, opens the friends picker or enables the options again. The list from
 * visibleOptions drives the layout, both flights and the enabling, so a hidden option leaves no
 * gap in any of them.
 */
#include "game/scene/player_search_main.h"

#include "framework/app/online_game_application.h"
#include "framework/connect/facebook_connect.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/scene/match_data.h"
#include "game/scene/opponents.h"
#include "game/ui/alert.h"
#include "game/ui/scene_parts.h"
#include "platform/data/utf8.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

constexpr double LOGO_SCALE = 0.5;
constexpr double LOGO_GAP = 5;
/// The options begin half of this above the middle of the stage.
constexpr double OPTIONS_HEIGHT = 236;
constexpr double OPTION_GAP = 20;

/// How far below the stage the options come from and go to, in stage units on every device.
constexpr double FLIGHT_DEPTH = 50;
constexpr double FLY_IN_SECONDS = 0.5;
constexpr double FLY_IN_STAGGER = 0.1;
constexpr double FLY_OUT_SECONDS = 0.1;
constexpr double FLY_OUT_STAGGER = 0.05;

/// Within a group the friends keep their order.
FriendGroups groupByInitial(const FriendList& friends) {
    // The map sorts the groups by the bytes of their initial, so A comes before B and accented
    // letters follow Z.
    std::map<std::string, FriendList> byInitial;
    for (const FriendPtr& person : friends) {
        // Decoding first takes a whole character and not just its first byte, which would split a
        // letter such as É. The upper case puts "anna" and "Alex" both under A.
        byInitial[toUpperCase(encodeUtf8(decodeUtf8(person->name).substr(0, 1)))].push_back(person);
    }
    FriendGroups groups;
    for (auto& [initial, members] : byInitial) groups.push_back({initial, std::move(members)});
    return groups;
}

}  // namespace

void PlayerSearchMain::layout(bool /*animated*/) {
    const auto label = [](CustomButton& option, const std::string& text, const std::string& caption) {
        option.setText(text);
        option.setTitleText(caption);
    };
    mTitleText->setText(Language::PLAYER_SEARCH_TITLE);
    mLogoImage->setTexture(commonTexture(Config::LOGO_IMAGE));
    label(*mBestButton, Language::PLAYER_SEARCH_BEST_BUTTON, Language::PLAYER_SEARCH_BEST_TITLE);
    label(*mFacebookButton, Language::PLAYER_SEARCH_FACEBOOK_BUTTON, Language::PLAYER_SEARCH_FACEBOOK_TITLE);
    label(*mEmailButton, Language::PLAYER_SEARCH_EMAIL_BUTTON, Language::PLAYER_SEARCH_EMAIL_TITLE);
    label(*mUsernameButton, Language::PLAYER_SEARCH_USERNAME_BUTTON, Language::PLAYER_SEARCH_USERNAME_TITLE);

    mBackButton->moveTo(backButtonMargin(), backButtonMargin());
    centerAcross(*mLogoImage, mTitleText->bottom() + points(LOGO_GAP));
    // On a stage 480 high, with a point equal to one unit, the first option starts at (480 - 236)
    // / 2 = 122. If it is 44 high, the next starts at 122 + 44 + 20 = 186.
    double top = (stageHeight() - points(OPTIONS_HEIGHT)) / 2;
    for (const auto& option : visibleOptions()) {
        centerAcross(*option, top);
        top = option->bottom() + points(OPTION_GAP);
    }
}

void PlayerSearchMain::show() {
    // The base show is held back until completeShow, so the scene does not count as shown while
    // the options are still flying.
    mFlyingIn = true;
    const auto options = visibleOptions();
    for (std::size_t place = 0; place < options.size(); ++place) {
        const bool last = place + 1 == options.size();
        // Flies to the place that layout gave the option, so layout has to come first. With four
        // options the delays run from 0 to 0.3 seconds, and the last one lands after 0.8 and
        // completes the show.
        tween(*options[place], FLY_IN_SECONDS)
            .from(&Button::y, stageHeight() + FLIGHT_DEPTH)
            .delay(place * FLY_IN_STAGGER)
            .onComplete(last ? whileAlive([this] { completeShow(); }) : Callback());
    }
}

void PlayerSearchMain::hide() {
    // Cleared before the flight, so that a best-match answer arriving during it no longer switches
    // scene.
    ready = touchable = false;
    const auto options = visibleOptions();
    for (std::size_t place = 0; place < options.size(); ++place) {
        killTweensOf(*options[place]);  // A fly-in that has yet to start would take the option back.
        // The lowest option leaves first. Of four, the last waits 0.05 seconds and the first 0.2,
        // so the first is gone at 0.3 and its completion hides the scene.
        tween(*options[place], FLY_OUT_SECONDS)
            .to(&Button::y, stageHeight() + FLIGHT_DEPTH)
            .delay((options.size() - place) * FLY_OUT_STAGGER)
            .onComplete(place == 0 ? whileAlive([this] { SceneWithAds::hide(); }) : Callback());
    }
}

void PlayerSearchMain::createChildren() {
    mBackButton = addBackButton(*this);
    listen(*mBackButton, TRIGGERED, [this] {
        completeShow();
        switchScene(SceneName::MAIN);
    });
    mTitleText = addSceneTitle(*this);
    mLogoImage = add<Image>(commonTexture(Config::LOGO_IMAGE));
    mLogoImage->scaleX = mLogoImage->scaleY = LOGO_SCALE;

    mBestButton = addOption("red", [this] { startBestMatch(); });
    mFacebookButton = addOption("default", [this] { chooseFriend(); });
    // Players without a Facebook id do not get this option.
    mFacebookButton->visible = OnlineGameApplication::player && !OnlineGameApplication::player->fb_id.empty();
    mEmailButton = addOption("default", [this] { openSearch(SearchType::Email); });
    mUsernameButton = addOption("default", [this] { openSearch(SearchType::Username); });

    mFriendsPicker =
        add<FriendsPicker>(whileAlive([this](const MatchPtr& match, const PlayerPtr& /*player*/) {
            switchScene(SceneName::MAIN_MULTI, lobbyData(match));
        }));
    mFriendsPicker->visible = false;
    // The press that opened the picker disabled the options, so closing it has to enable them.
    listen(*mFriendsPicker, FriendsPicker::CLOSE, [this] { enableOptions(true); });
}

std::shared_ptr<CustomButton> PlayerSearchMain::addOption(std::string_view type, Callback action) {
    auto option = add<CustomButton>("", type);
    // The options are disabled before the action runs, so a second press cannot start another one.
    // An action that stays on this screen must enable them again.
    listen(*option, TRIGGERED, [this, action = std::move(action)] {
        completeShow();
        enableOptions(false);
        action();
    });
    return option;
}

std::vector<std::shared_ptr<CustomButton>> PlayerSearchMain::visibleOptions() const {
    std::vector options{mBestButton, mFacebookButton, mEmailButton, mUsernameButton};
    std::erase_if(options, [](const auto& option) { return !option->visible; });
    return options;
}

void PlayerSearchMain::enableOptions(bool enabled) {
    for (const auto& option : visibleOptions()) option->enabled = enabled;
}

void PlayerSearchMain::completeShow() {
    // The flag is cleared as it is read, so the base show runs once, whether a press or the last
    // landing comes first.
    if (std::exchange(mFlyingIn, false)) SceneWithAds::show();
}

void PlayerSearchMain::startBestMatch() {
    // Without an account no request is sent, and the options become usable again.
    if (!OnlineGameApplication::account) return enableOptions(true);
    showActivityIndicator();
    findBestMatch(*this, [this](const MatchPtr& match) {
        hideActivityIndicator();
        if (!match) return enableOptions(true);
        // An answer that comes while the player is leaving must not turn them round.
        if (ready) switchScene(SceneName::MAIN_MULTI, lobbyData(match));
    });
}

void PlayerSearchMain::chooseFriend() {
    // An emulator gets the picker without a Facebook connection.
    if (FacebookConnect::connected() || CoreApplication::isEmulator) return openFriendPicker();
    enableOptions(true);
    Alert::open("Alert", "You didn't connect to facebook.");
}

void PlayerSearchMain::openFriendPicker() {
    const auto friends = CoreApplication::getProperties(FRIENDS_GROUP);
    // A list that never arrived and an empty one are both reported as a connection error.
    if (!friends || friends->empty()) {
        enableOptions(true);
        return Alert::open(Language::OOPS, Language::ALERT_CONNECTION_ERROR);
    }
    const auto matches = CoreApplication::getProperties(FACEBOOK_INDEX_GROUP);
    for (const FriendPtr& person : *friends) {
        // Set anew for each friend at every opening, so a match that has left the index is cleared
        // to null. The contains check is needed because at throws for a missing key.
        person->match = matches && matches->contains(person->id) ? matches->at(person->id) : nullptr;
    }
    mFriendsPicker->visible = true;
    mFriendsPicker->load(groupByInitial(*friends));
}

void PlayerSearchMain::openSearch(SearchType type) {
    // The search scene reads its kind from this object, so each search gets its own.
    const auto search = std::make_shared<PlayerSearchData>();
    search->type = type;
    switchScene(SceneName::PLAYER_SEARCH, search);
}

}  // namespace ol
