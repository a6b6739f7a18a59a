/*
 * Runs the lobby in one of two states: the results of the last round, or the opponent above a list
 * of offered packages. A press on an offer locks the controls, draws a round from that package and
 * sends it with START_MATCH. The answer leads to the game scene, either with the drawn round or,
 * through joinRound, with one the answer names instead. A step that fails ends in showError, which
 * unlocks the controls for another pick.
 */
#include "game/scene/multi_main.h"

#include "framework/app/online_game_application.h"
#include "framework/events/match_event_type.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/alert.h"
#include "game/ui/results_panel.h"
#include "game/ui/scene_parts.h"
#include "platform/data/json.h"
#include "platform/runtime/runtime.h"

namespace ol {
namespace {

// Both the number of offers drawn and the number of rows the layout keeps room for.
constexpr std::size_t OFFER_COUNT = 3;

/// In stage units on every device.
constexpr double MARGIN = 10;
// This and the sizes down to BUTTON_GAP go through points() where they are used, except NAME_SIZE,
// which is handed on as it is.
constexpr double PICTURE_SIZE = 50;
constexpr double NAME_HEIGHT = 24;
constexpr double NAME_SIZE = 10;
constexpr double BUTTON_GAP = 5;
constexpr double PICKING_ALPHA = 0.8;

/// Only what the opponent can play too, on whatever device.
std::vector<PackagePtr> drawOffers() {
    // A copy, since the erasing and shuffling below must leave the configured list as it is.
    std::vector<PackagePtr> offers = Config::PUZZLE_PACKAGES;
    std::erase_if(offers, [](const PackagePtr& pack) { return pack->lock || pack->ipad; });
    rng().shuffle(offers);
    // Seven packages left give three offers, two give two. Without the min, resize would fill a
    // short list up with null packages.
    offers.resize(std::min(offers.size(), OFFER_COUNT));
    return offers;
}

}  // namespace

void MultiMain::createChildren() {
    mMenu = add<Menu>();
    mContainer = add<Sprite>();
    // Hidden until showPackagePanel, so that results come up without the offers behind them.
    mMenu->visible = mContainer->visible = false;

    mPlayerImage = mContainer->add<FBLoaderImage>();
    mPlayerImage->setSize(points(PICTURE_SIZE), points(PICTURE_SIZE));
    mPlayerText =
        addLabel(*mContainer, Config::CELL_WIDTH, points(NAME_HEIGHT), "", NAME_SIZE, Palette::GREY);
    mPlayerBackgroundLine = addStrip(*mContainer, stageWidth());

    mList = mContainer->add<List<MultiPuzzlePackageRenderer>>();
    mList->scrollEnabled = false;
    listen(*mList, TRIGGERED, [this](const Event<>& press) {
        // A press that belongs to no row is ignored, as is one while a pick is under way.
        if (const auto* row = mList->rowOf(press); row && mList->enabled) pick(row->data()->package());
    });

    mBooster1Button = mContainer->add<PowerUpButton>("bonus-double");
    mBooster2Button = mContainer->add<PowerUpButton>("bonus-hints");
    mBooster1Button->touchable = mBooster2Button->touchable = false;
    mContinueButton = mContainer->add<CustomButton>();
    listen(*mContinueButton, TRIGGERED,
           [this] { dispatchBubbling(VantrelEventType::OPEN_STORE, {.type = StoreTab::Packages}); });
    SceneWithAds::createChildren();
}

void MultiMain::layout(bool /*animated*/) {
    mMenu->update();
    centerAcross(*mPlayerImage, mMenu->height() + MARGIN);
    centerAcross(*mPlayerText, mPlayerImage->bottom());
    mPlayerBackgroundLine->y = mPlayerText->bottom();

    const double listTop = mPlayerBackgroundLine->bottom() + MARGIN;
    // Keeps room for three rows even when fewer offers were drawn, so the buttons below stay in
    // place.
    placeList(*mList, listTop, listTop + OFFER_COUNT * (Config::CELL_HEIGHT + LIST_GAP));
    mList->refreshRows();

    mContinueButton->setText(Language::MULTI_MAIN_GET_MORE);
    const double booster = mBooster1Button->width();
    // Centres the two boosters, the gap and the store button as one row. With a stage of 320,
    // boosters of 40, a gap of 5 and a button of 115, left is (320 - 80 - 5 - 115) / 2 = 60.
    const double left = (stageWidth() - 2 * booster - points(BUTTON_GAP) - mContinueButton->width()) / 2;
    const double top = mList->bottom() + MARGIN;
    const double line = top + mContinueButton->height() / 2;
    // Each button is placed from the one before, so the order matters. With the numbers above, the
    // boosters are centred at 80 and 120, and the store button starts at 145.
    mBooster1Button->centerAt(left + booster / 2, line);
    mBooster2Button->centerAt(mBooster1Button->right() + booster / 2, line);
    mContinueButton->moveTo(mBooster2Button->right() + points(BUTTON_GAP), top);
}

void MultiMain::update(const SceneUpdate* /*data*/) {
    // Before createChildren has run, the pointers used below are still null.
    if (!hasChildren()) return;
    mMenu->update();
    mBooster1Button->setCount(Config::ownedCount(PowerUp::DOUBLE_SCORE));
    mBooster2Button->setCount(Config::ownedCount(PowerUp::HINTS));
}

/// The lobby counts as shown while its results are up too, so that the back key works there.
void MultiMain::show() {
    const MatchPtr& match = lobby().match;
    if (match && !match->ownSide(OnlineGameApplication::player->idx).results.empty()) {
        showResultsPanel();
    } else {
        showPackagePanel();
    }
    SceneWithAds::show();
}

void MultiMain::showResultsPanel() {
    // Held by value, so that the callback completes the match whose results were shown, even if
    // the lobby has another by then.
    const MatchPtr match = lobby().match;
    const PlayerPtr own = OnlineGameApplication::player;
    ResultsPanel& panel = *add<ResultsPanel>();
    panel.show(*match, own, match->player, match->isHost(own->idx), whileAlive([this, match, own, &panel] {
        dispatchBubbling(MatchEventType::COMPLETE_MATCH, {.match_idx = match->idx, .player_idx = own->idx});
        panel.dispose();
        showPackagePanel();
    }));
}

void MultiMain::showPackagePanel() {
    mMenu->visible = mContainer->visible = true;
    mList->setValues(drawOffers());
    // Without an opponent the picture and name stay as they were.
    if (const PlayerPtr& opponent = lobby().player) {
        mPlayerImage->setPlayerImage(opponent);
        mPlayerText->setText(opponent->name);
    }
}

void MultiMain::pick(const PackagePtr& pack) {
    setPicking(true);
    drawRound(*this, pack, [this](const std::optional<Round>& round) {
        // The match is looked up again, since the lobby may have lost it while the content was
        // loading.
        if (!round || !lobby().match) return showError();
        startMatch(*round);
    });
}

void MultiMain::startMatch(const Round& round) {
    const MatchPtr match = lobby().match;
    match->game_data = toJson(toValue(round.record));
    // The chosen text is copied here, so the comparison still holds if the match's game_data is
    // overwritten before the answer comes.
    const auto handleAnswer = [this, match, round, chosen = match->game_data](const MatchPtr& answer) {
        if (!answer) return showError();
        if (answer->game_data != chosen) return joinRound(answer);
        switchScene(SceneName::GAME_MULTI, matchPlayData(match, round));
    };
    dispatchBubbling(MatchEventType::START_MATCH,
                     {.match = match, .game_data = round.record, .callback = whileAlive(handleAnswer)});
}

/// The round was open already, so its puzzles hold and the pick does not.
void MultiMain::joinRound(const MatchPtr& answer) {
    answer->player = lobby().player;
    loadRound(*this, answer->game_data, [this, answer](const std::optional<Round>& round) {
        if (!round) return showError();
        switchScene(SceneName::GAME_MULTI, matchPlayData(answer, *round));
    });
}

void MultiMain::showError() {
    setPicking(false);
    Alert::open("Notice", Language::ALERT_CONNECTION_ERROR);
}

void MultiMain::setPicking(bool picking) {
    // Only showError unlocks these again. A pick that succeeds leaves them locked and switches to
    // the game.
    mList->enabled = mContinueButton->enabled = mMenu->visible = !picking;
    mList->alpha = picking ? PICKING_ALPHA : 1;
}

}  // namespace ol
