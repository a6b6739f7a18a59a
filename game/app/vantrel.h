#pragma once

#include <set>

#include "framework/app/match_game_application.h"
#include "game/events/vantrel_event_type.h"
#include "platform/services/cross_promotion.h"
#include "platform/services/song_picker.h"

namespace ol {

/// The game's application: it says what to load and which scenes there are, keeps the packages and the
/// owned items, does what the screens ask for by their events, and synchronises with the server.
class Vantrel : public MatchGameApplication {
public:
    /// The cross-promotion service has a list of more games ready.
    static bool hasMoreGame;
    /// The tournament overlay is open. It clears this itself when it goes.
    static bool inWeeklyTournament;
    static bool pushNotificationSupported;

    /// Adds a signed change of an item's count to the offline ledger.
    static void saveOfflineItems(const std::string& name, int value);
    /// Counts a page view, except on the emulator.
    static void trackEvent(std::string_view category, std::string_view action);

    void showError(const std::string& msg) override;

protected:
    using ItemPrices = std::map<std::string, ItemPrice>;

    void showSplashScreen() override;
    void init() override;
    void initAssets() override;
    void applicationReady() override;
    void prepareStartScene() override;
    void applicationAppear() override;
    void initGame(PlayerPtr loggedIn, Callback callback = {}) override;
    void sendChange(const WaitingChange& change, bool shown) override;
    void gotoLoginScene() override;
    void handleSaveFailure() override;

    /// Takes over the counts, all of them, unlocks the packages owned and locks those sold that are not,
    /// takes the prices of the others, and rebuilds the store's package tab. Without counts it does nothing.
    void updateStoreData(const std::optional<ItemCounts>& account_items,
                         const std::optional<ItemPrices>& items = {});
    void loadFreeCoinRows();

    /// Starts the offer of a `FreeCoinRow`; an edition that has offers overrides it.
    virtual void requestFreeCoins(const std::string& /*rowId*/) {}
    /// Answers the pending free-coin request, when there is one.
    void answerFreeCoins(const std::optional<std::string>& answer = {});

private:
    static constexpr const char* PUZZLE_DATA = "PUZZLE-DATA";

    void tellOfSaveFailure();
    void addDefaultData();
    void fillSceneIndex();
    /// The name of an asset file at this device's resolution.
    std::string assetFile(const std::string& stem, const std::string& extension) const;
    void changeLanguage(std::string lang);
    void requestDeviceId();
    void applySoundSettings();

    void startOutsideServices();
    void startCrossPromotion(CrossPromotion& promotion);
    void handleMoreGamesEvents(const Event<CrossPromotion::Metadata>& event);
    void openMoreGames();
    void openMusicPicker();
    void handleSongChoice(const SongPicker::Choice& choice);

    void loadPuzzlePackages();
    void buyItem(const BuyItemRequest& request);
    bool buyItemOffline(const StoreRow& pack);
    /// Sends a purchase, or sends it again, and answers `answer` once its call has ended.
    void sendPurchase(const WaitingChange& change, bool shown, std::function<void(Purchase)> answer);
    /// Shows the items of a purchase and its cost on the device, whose change is stored already.
    bool showBought(const std::string& item, int amount, int cost);
    /// Takes a new balance with its item counts. Without an account it takes nothing, and answers false.
    bool takeOverAccount(const AccountPtr& updated, const std::optional<ItemCounts>& counts);
    void consumeItem(const ConsumeItemRequest& request);

    /// Gives each game-level event its handler, for the rest of the run.
    void handleGameEvent();
    void openStore(const OpenStoreRequest& request);
    void closeOverlay();
    void openFreeVideo();
    void buyCredit(const BuyCreditRequest& request);
    void submitSingleScore(const SubmitScoreRequest& request);
    void showDailyBonus(const MatchListPtr& data);
    void showWeeklyTouranment(const VO_Stat& stat);

    void handleGameInit(const GameInitPtr& reply);
    void handleGameInitFailure();
    void syncSingleGameLevel(const GameInitReply& reply);
    void bookRestOfLedger();

    FreeCoinsCallback mFreeCoinsCallback;
    /// The first scene other than the loading scene has been shown.
    bool mAppeared = false;
    /// The player whose game initialisation is on the wire.
    std::optional<double> mLoginOnWire;
    /// The opening of the box that the last failed login showed, or 0.
    unsigned mLoginFailureBox = 0;
    /// The packages that must be bought before they can be played.
    std::set<std::string> mSoldPackages;
};

}  // namespace ol
