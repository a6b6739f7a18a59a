/*
 * Turns the events that scenes send into actions of the application: opening and closing overlays,
 * asking for free coins, counting finished games and announcing bonuses. `handleGameEvent` ties
 * each event to its handler, and the other methods do the work through the scene controller.
 * Free-coin requests run in two halves, with the callback kept in a member between the request and
 * its answer. The daily bonus and the tournament are chained, so that the second opens when the
 * first has ended.
 */
#include "framework/services/game_service.h"
#include "game/app/vantrel.h"
#include "game/config/config.h"
#include "game/config/game_groups.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/events/overlay_data.h"
#include "game/ui/alert.h"
#include "platform/services/browser.h"

namespace ol {

namespace {

constexpr const char* TOTAL_COUNTER = "total";
constexpr const char* LEADERBOARD = "score";

}  // namespace

// Call it once, when the scene container exists: the listeners stay for the whole run, and a
// second call would add to them.
void Vantrel::handleGameEvent() {
    using Type = VantrelEventType;
    EventDispatcher& scenes = *sceneContainer;

    listen(scenes, Type::OPEN_SETTING, [this] { sceneController()->showOverlayScene(SceneName::SETTING); });
    listen(scenes, Type::CLOSE_SETTING, [this] { closeOverlay(); });
    listen(scenes, Type::OPEN_STORE, [this](const OpenStoreRequest& request) { openStore(request); });
    listen(scenes, Type::CLOSE_STORE, [this] { closeOverlay(); });
    listen(scenes, Type::OPEN_OFFERWALL, [this] { requestFreeCoins(FreeCoinRow::OFFER); });
    listen(scenes, Type::OPEN_FREE, [this] { openFreeVideo(); });
    listen(scenes, Type::OPEN_MOREGAME, [this] { openMoreGames(); });
    listen(scenes, Type::OPEN_LINK, [](const OpenLinkRequest& request) { openInBrowser(request.link); });
    listen(scenes, Type::OPEN_MUSIC_PICKER, [this] { openMusicPicker(); });
    listen(scenes, Type::OPEN_TUTORIAL, [this] { sceneController()->showOverlayScene(SceneName::TUTORIAL); });
    listen(scenes, Type::OPEN_DAILY_BONUS, [this](const MatchListPtr& latest) {
        // A reply that was put aside goes before the one sent with the event. Taking it out of
        // `Config` means that it is used only once.
        const MatchListPtr waiting = std::exchange(Config::DAILY_BONUS_DATA, nullptr);
        showDailyBonus(waiting ? waiting : latest);
    });
    listen(scenes, Type::CHANGE_LANGUAGE, [this](const LanguageRow& row) {
        changeLanguage(row.language);
        // The scene on show was laid out for the former language, so it is laid out again after
        // the change.
        layoutCurrentScene();
    });
    listen(scenes, Type::SUBMIT_SINGLE_SCORE,
           [this](const SubmitScoreRequest& request) { submitSingleScore(request); });
    listen(scenes, Type::BUY_ITEM, [this](const BuyItemRequest& request) { buyItem(request); });
    listen(scenes, Type::BUY_CREDIT, [this](const BuyCreditRequest& request) { buyCredit(request); });
    listen(scenes, Type::CONSUME_ITEM, [this](const ConsumeItemRequest& request) { consumeItem(request); });
}

void Vantrel::openStore(const OpenStoreRequest& request) {
    const auto data = std::make_shared<StoreData>();
    data->type = request.type;
    sceneController()->showOverlayScene(SceneName::STORE, data);
}

void Vantrel::closeOverlay() {
    sceneController()->removeOverlayScene();
    updateCurrentScene();
}

void Vantrel::openFreeVideo() {
    // The video goes the same way as a purchase of coins. An answer without a row means that none
    // was watched, and the player is told so.
    buyCredit({FreeCoinRow::VIDEO, [](const std::optional<std::string>& watchedRow) {
                   if (!watchedRow) Alert::open(Language::OOPS, Language::ALERT_NO_VIDEO);
               }});
}

void Vantrel::buyCredit(const BuyCreditRequest& request) {
    // The callback is stored before the request starts, so that an answer given during the call
    // already finds it.
    mFreeCoinsCallback = request.callback;
    requestFreeCoins(request.id);
}

void Vantrel::answerFreeCoins(const std::optional<std::string>& answer) {
    // The member is emptied before the callback runs. A second answer then finds nothing to call,
    // and a callback that starts a new request does not have its own callback wiped out.
    if (const FreeCoinsCallback callback = std::exchange(mFreeCoinsCallback, nullptr)) callback(answer);
}

void Vantrel::submitSingleScore(const SubmitScoreRequest& request) {
    if (request.pack_id.empty()) return;
    int total = 0;
    // Packages and the total share one map, so no package may have the id "total". If a package
    // stands at 3 and the total at 9, they become 4 and 10, and 10 is what is sent as the score.
    changeProperties(SINGLE_GAME_LEVEL_COUNT_GROUP, [&](ScoreCounts& counts) {
        ++counts[request.pack_id];
        total = ++counts[TOTAL_COUNTER];
    });
    if (player) {
        GameService::submitScore(GAME_ID, LEADERBOARD, player->idx, total, request.callback);
    } else if (request.callback) {
        // Without a player there is nobody to send it for, which is answered as a failure is.
        request.callback(Value());
    }
}

void Vantrel::showDailyBonus(const MatchListPtr& data) {
    // Returning here leaves the news in the reply, so a bonus that arrives while the tournament is
    // open can still be shown by a later call. An unset bonus fails the comparison and counts as
    // none.
    if (inWeeklyTournament || !data || !data->stat || !(data->bonus > 0 || data->weekly_tourenment)) return;

    // The hub gets the same reply again for as long as it is cached, so its news are taken out of it.
    const double bonus = std::exchange(data->bonus, 0);
    const bool tournamentDue = std::exchange(data->weekly_tourenment, false);
    // The stat is copied into the callback, which may run long after this method has returned,
    // when the overlay closes.
    const auto complete =
        whileAlive([this, tournamentDue, stat = *data->stat](const SceneDataPtr& /*result*/) {
            if (tournamentDue) showWeeklyTouranment(stat);
        });

    sceneController()->removeOverlayScene();
    // With no bonus, the callback is run directly and opens the tournament at once. With a bonus
    // of 50 and a tournament due, the bonus overlay comes first and the tournament follows from
    // its callback.
    if (!(bonus > 0)) return complete(nullptr);

    const auto overlay = std::make_shared<DailyBonusData>();
    // An unset or oversized number from the server becomes 0 here instead of going through an
    // undefined cast.
    overlay->daily_bonus = wholePart(data->stat->daily_bonus);
    overlay->credit = wholePart(bonus);
    overlay->callback = complete;
    sceneController()->showOverlayScene(SceneName::DAILY_BONUS, overlay);
}

void Vantrel::showWeeklyTouranment(const VO_Stat& stat) {
    // The flag is set and tested in one step, so a second call while the tournament is open shows
    // no further overlay. The overlay itself clears the flag when it goes.
    if (std::exchange(inWeeklyTournament, true)) return;
    const auto data = std::make_shared<TournamentData>();
    data->stat = stat;
    sceneController()->showOverlayScene(SceneName::TOURNAMENT, data);
}

}  // namespace ol
