#include <gmock/gmock.h>

#include <filesystem>

#include "framework/services/account_service.h"
#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "game/config/config.h"
#include "game/config/game_groups.h"
#include "game/config/language.h"
#include "game/config/scene_names.h"
#include "game/ui/renderer/iap_item_renderer.h"
#include "game/ui/renderer/puzzle_package_renderer.h"
#include "platform/controls/list.h"
#include "platform/data/json.h"
#include "platform/runtime/files.h"
#include "tests/support/game/arcade_steps.h"
#include "tests/support/game/match_steps.h"
#include "tests/support/game/online_steps.h"
#include "tests/support/net/lossy_line.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/server/test_server.h"
#include "tests/support/tour/server_away_steps.h"

namespace test {
namespace {

using Online = OnlineGameApplication;
using Fault = LossyLine::Fault;

/// What `startOnline` credits, enough for three purchases of Hints.
constexpr int STARTING_CREDIT = 3 * HINTS_PRICE;

/// A player's side of a match: the match's turns, and whether the player has played the round under way.
struct Side {
    double idx = 0;
    double turns = 0;
    double played = 0;

    bool operator==(const Side&) const = default;

    static void fields(auto& self, auto&& field) {
        field("idx", self.idx);
        field("turns", self.turns);
        field("played", self.played);
    }
};

/// What a player has, as the server or a device holds it.
struct Holdings {
    double rings = 0;
    std::map<std::string, int> items;
    /// The keys of the solved puzzles, by package.
    std::map<std::string, std::set<std::string>> solved;
    /// By match.
    std::map<double, Side> rounds;

    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        out << held.rings << " Rings";
        for (const auto& [item, count] : held.items) out << ", " << count << ' ' << item;
        for (const auto& [package, keys] : held.solved) {
            out << ", " << keys.size() << " solved in " << package;
        }
        for (const auto& [match, side] : held.rounds) {
            out << ", match " << match << " at turn " << side.turns << (side.played ? " played" : "");
        }
        return out;
    }
};

void addSolved(Holdings& held, const std::string& package, const PackageResults& results) {
    for (const auto& [key, result] : results) {
        if (result.hasBest()) held.solved[package].insert(key);
    }
}

/// Players whose changes reach the real server late, twice or not at all, on one device or two, and who
/// expect each change to count once, on their own account.
class ChangeOnceJourney : public testing::Test {
protected:
    /// Ends the run before.
    TestGame& launch() { return launchOn(phone); }
    TestGame& launchOn(const TempFolder& device) { return launchOnLossyLine(mGame, device, server, line); }

    TestGame& game() { return *mGame; }
    void endRun() { mGame.reset(); }

    /// The person, newly registered on the phone, online in the hub with `STARTING_CREDIT` more Rings.
    void startOnline(const Person& person) {
        if (!mGame) launch();
        if (Online::player) {
            logInAs(person, true);
        } else {
            registerPlayer(game(), person);
        }
        game().app().updateCredits(STARTING_CREDIT);
        game().wait(1s);
    }

    /// As the login scene does, while another player may be the saved one; a new person registers.
    void logInAs(const Person& person, bool isNew = false) {
        if (isNew) {
            game().dispatch(GameEventType::CREATE_EMAIL_PLAYER,
                            {person.name, person.email, person.password, {}});
        } else {
            game().dispatch(GameEventType::LOGIN_EMAIL, {person.email, person.password, {}});
        }
        const bool online = game().waitUntil(
            [&] { return Online::isOnline() && Online::player && Online::player->email == person.email; });
        require(game(), online, person.name + " online");
        game().wait(1s);
    }

    /// As a screen asks, with the row of that id; gives what the purchase answered.
    std::optional<Purchase> buy(const std::string& id = PowerUp::HINTS) {
        const auto row = std::ranges::find(Config::STORE_PACKAGES_DATA, id, &StoreRow::id);
        if (row == Config::STORE_PACKAGES_DATA.end()) return std::nullopt;
        auto answer = std::make_shared<std::optional<Purchase>>();
        game().dispatch(VantrelEventType::BUY_ITEM,
                        {*row, [answer](Purchase outcome) { *answer = outcome; }});
        game().wait(1s);
        return *answer;
    }

    /// From the hub.
    void openStore() {
        game().tap(Language::STORE_TITLE);
        require(game(), game().waitForOverlay(SceneName::STORE), "the store");
        game().tap(Language::STORE_BUTTON_PACKAGE);
        game().wait(1s);
    }

    bool offeredInStore(const std::string& id) {
        const auto list = game().find<List<StorePuzzlePackageRenderer>>();
        return std::ranges::any_of(list->dataProvider(), [&](const auto& row) { return row->id() == id; });
    }

    /// The buy button of the open store's row of that id, scrolled into view.
    void tapBuy(const std::string& id) {
        const auto list = game().find<List<StorePuzzlePackageRenderer>>();
        const auto button = [&] {
            return game().find<CustomButton>([&](CustomButton& candidate) {
                const auto* row = dynamic_cast<PuzzlePackageRenderer*>(candidate.parent());
                return row && row->data()->id() == id;
            });
        };
        for (int step = 0; !button() && step < 20; ++step) {
            list->scrollToPosition(step * list->height() / 2);
            game().wait(100ms);
        }
        game().tap(button());
        game().wait(3s);
    }

    /// The cheapest package that the store sells.
    static StoreRow cheapestPackage() {
        std::optional<StoreRow> cheapest;
        for (const StoreRow& row : Config::STORE_PACKAGES_DATA) {
            if (row.package() && row.cost() && (!cheapest || *row.cost() < *cheapest->cost())) cheapest = row;
        }
        return cheapest.value();
    }

    void useHint() {
        game().dispatch(VantrelEventType::CONSUME_ITEM, {.id = std::string(PowerUp::HINTS), .amount = 1});
        game().wait(1s);
    }

    void credit(double rings) {
        game().app().updateCredits(rings);
        game().wait(1s);
    }

    /// Both newly registered and online, each on a device of their own; `challenger` challenges `challenged`
    /// and picks the round's puzzles.
    void challengeOnTwoDevices(const Person& challenged, const TempFolder& challengedDevice,
                               const Person& challenger, const TempFolder& challengerDevice) {
        launchOn(challengedDevice);
        startOnline(challenged);
        launchOn(challengerDevice);
        startOnline(challenger);
        challenge(game(), challenged.name);
        pickPackage(game());
    }

    void whileAway(const std::function<void()>& change) { test::whileAway(game(), server, change); }
    void settleDown() { test::settleDown(game()); }

    Holdings onServer(const Person& person) {
        server::Database db(server.databasePath());
        const double idx =
            db.scalar("SELECT idx FROM players WHERE email = ?", {person.email}).toNumber().value();
        Holdings held{
            .rings = db.scalar("SELECT credit FROM accounts WHERE player_idx = ?", {idx}).toNumber().value()};
        const ItemCounts counts =
            fromValue<ItemCounts>(db.pairs("SELECT item, count FROM items WHERE player = ?", {idx})).value();
        for (const auto& [item, count] : counts) {
            if (count != 0) held.items[item] = count;
        }
        const auto results = fromValue<std::map<std::string, std::string>>(
                                 db.pairs("SELECT vkey, vdata FROM puzzle_results WHERE player = ?", {idx}))
                                 .value();
        for (const auto& [package, text] : results) {
            addSolved(held, package, fromValue<PackageResults>(parseJson(text)).value());
        }
        for (const Side& side : db.all<Side>("SELECT idx, turns, results != '' AS played FROM matches "
                                             "JOIN sides ON match_idx = idx AND player = ?",
                                             {idx})) {
            held.rounds[side.idx] = side;
        }
        return held;
    }

    /// A round that waits on the device counts as played, as it will be once the server has it.
    static Holdings onDevice() {
        Holdings held{.rings = Online::account->credit};
        for (const auto& [item, count] : *Config::ACCOUNT_ITEMS) {
            if (count != 0) held.items[item] = count;
        }
        if (const auto results = Online::getProperties(SINGLE_GAME_LEVEL_GROUP)) {
            for (const auto& [package, puzzles] : *results) addSolved(held, package, puzzles);
        }
        const double own = Online::player->idx;
        const auto kept = Online::getProperties(KEPT_ROUNDS_GROUP);
        const auto waits = [&](double match) {
            return kept && std::ranges::any_of(*kept, [&](const KeptRound& round) {
                       return round.match_idx == match && round.player_idx == own;
                   });
        };
        const MatchListPtr list = Online::getProperties(MATCHES_GROUP);
        for (const MatchPtr& match : list ? list->matches : std::vector<MatchPtr>{}) {
            if (!match || !(match->idx > 0)) continue;
            const bool played = !match->ownSide(own).results.empty() || waits(match->idx);
            held.rounds[match->idx] = {
                .idx = match->idx, .turns = match->turns, .played = played ? 1.0 : 0.0};
        }
        return held;
    }

    /// The player is online, and the server holds for them what they had at `markStart`, changed by `rings`
    /// and by `items`, each change counted once. When they are on the device, it shows just that, and the
    /// server holds the puzzles that it has solved and its rounds; otherwise the server keeps the solved
    /// puzzles and rounds that the device last showed them.
    void expectCounted(const Person& person, double rings, const std::map<std::string, int>& items = {}) {
        require(game(), game().waitUntil([&] { return Online::isOnline(); }), "online");
        Holdings& start = mStart.at(person.email);
        Holdings expected = start;
        expected.rings += rings;
        for (const auto& [item, count] : items) {
            if ((expected.items[item] += count) == 0) expected.items.erase(item);
        }
        const Holdings held = onServer(person);
        const bool onThisDevice = Online::player->email == person.email;
        if (onThisDevice) {
            expected.solved = start.solved = held.solved;
            expected.rounds = start.rounds = held.rounds;
        }
        EXPECT_EQ(held, expected) << person.name;
        if (!onThisDevice) return;
        EXPECT_EQ(onDevice(), held) << person.name;
        for (const auto& [item, count] : expected.items) {
            const PackagePtr package = Config::findPackage(item);
            EXPECT_TRUE(!package || !package->lock) << item;
        }
    }

    /// What the server holds for the person now is where `expectCounted` counts from.
    void markStart(const Person& person) { mStart[person.email] = onServer(person); }

    TestServer server{readPackageList(readFile(buildPath("assets/packs/packages.data")))};
    TempFolder phone;
    Person alice{"alice_a"};
    Person bruno{"bruno_b"};
    LossyLine* line = nullptr;

private:
    std::optional<TestGame> mGame;
    std::map<std::string, Holdings> mStart;
};

// A's purchase, Hint and Rings made offline, and a package that A bought online, are A's alone when B logs in
// on the same device before A has come back; they reach A at A's next login there. The puzzle that A solved
// offline is in the results that the device keeps, and so reaches both.
TEST_F(ChangeOnceJourney, AnotherPlayersLoginOnTheDeviceCarriesNoneOfTheFirstOnesChanges) {
    startOnline(bruno);
    markStart(bruno);
    startOnline(alice);
    const StoreRow package = cheapestPackage();
    ASSERT_EQ(buy(package.id()), Purchase::Bought);
    markStart(alice);
    reachHub(game());
    whileAway([&] {
        ASSERT_EQ(buy(), Purchase::Bought);
        useHint();
        credit(30);
        game().tap(Language::MAIN_BUTTON_ARCADE);
        reach(game(), SceneName::MAIN_SINGLE);
        openPackage(game(), "first_steps");
        openLevel(game(), 3);
        solvePuzzle(game());
        line->failNext(PlayerService::AUTHENTICATE, Fault::AnswerLost);
        line->beforeSending(PlayerService::AUTHENTICATE, [this] {
            game().dispatch(GameEventType::LOGIN_EMAIL, {bruno.email, bruno.password, {}});
        });
    });
    settleDown();
    ASSERT_EQ(Online::player->email, bruno.email);
    expectCounted(bruno, 0);
    expectCounted(alice, 0);
    EXPECT_TRUE(Config::findPackage(package.id())->lock);

    logInAs(alice);
    settleDown();
    expectCounted(alice, 30 - HINTS_PRICE, {{PowerUp::HINTS, HINTS_PER_PURCHASE - 1}});
    expectCounted(bruno, 0);
    EXPECT_TRUE(onServer(alice).solved["first_steps"].contains("0_3"));
}

// An upload whose answer was lost for A is A's: B's login does not book it again on B.
TEST_F(ChangeOnceJourney, AnUploadOfOnePlayerWhoseAnswerIsLostIsNotBookedOnAnother) {
    startOnline(bruno);
    markStart(bruno);
    startOnline(alice);
    markStart(alice);
    whileAway([&] {
        ASSERT_EQ(buy(), Purchase::Bought);
        line->failNext(INIT, Fault::AnswerLost);
        line->beforeSending(INIT, [this] {
            game().dispatch(GameEventType::LOGIN_EMAIL, {bruno.email, bruno.password, {}});
        });
    });
    settleDown();
    ASSERT_EQ(Online::player->email, bruno.email);
    expectCounted(bruno, 0);
    expectCounted(alice, -HINTS_PRICE, {{PowerUp::HINTS, HINTS_PER_PURCHASE}});
    logInAs(alice);
    settleDown();
    expectCounted(alice, -HINTS_PRICE, {{PowerUp::HINTS, HINTS_PER_PURCHASE}});
}

// A change whose outcome is unknown, and then one made offline before the game is back: both count.
TEST_F(ChangeOnceJourney, AnOfflineChangeAfterOneOfUnknownOutcomeCountsBesideIt) {
    struct Case {
        std::string_view lostCall;
        std::function<void()> lost;
        std::function<void()> offline;
        double rings;
        int hints;
    };
    const auto useHint = [this] { this->useHint(); };
    const auto credit = [this] { this->credit(25); };
    const auto buyHints = [this] { EXPECT_EQ(buy(), Purchase::Bought); };
    const std::vector<Case> cases{
        {AccountService::CONSUME_ITEM, useHint, useHint, 0, -2},
        {AccountService::UPDATE_CREDITS, credit, credit, 50, 0},
        {AccountService::UPDATE_CREDITS, credit, buyHints, 25 - HINTS_PRICE, HINTS_PER_PURCHASE},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        SCOPED_TRACE(row);
        const Person person{"player" + std::to_string(row)};
        startOnline(person);
        markStart(person);
        line->failNext(cases[row].lostCall, Fault::LostOnTheWay);
        // The login that follows the loss does not answer before the offline change is made.
        line->failNext(INIT, Fault::RefusedBeforeSending);
        cases[row].lost();
        require(game(), !Online::isOnline(), "offline");
        cases[row].offline();
        settleDown();
        expectCounted(person, cases[row].rings, {{PowerUp::HINTS, cases[row].hints}});
    }
}

// Rings that the server pays by itself, or a second credit that is answered, beside a credit of unknown
// outcome: each counts once.
TEST_F(ChangeOnceJourney, CreditsOfUnknownOutcomeCountBesideWhatTheServerPaysMeanwhile) {
    startOnline(alice);
    markStart(alice);
    line->failNext(AccountService::UPDATE_CREDITS, Fault::LostOnTheWay);
    line->beforeSending(AccountService::UPDATE_CREDITS, [this] {
        server::Database(server.databasePath()).run("UPDATE accounts SET credit = credit + 27", {});
    });
    credit(50);
    settleDown();
    expectCounted(alice, 77);

    line->failNext(AccountService::UPDATE_CREDITS, Fault::LostOnTheWay);
    game().app().updateCredits(40);
    game().app().updateCredits(25);
    settleDown();
    expectCounted(alice, 77 + 65);
}

// A change whose call is lost again when a login sends it again, while that login is answered, goes again.
TEST_F(ChangeOnceJourney, AChangeLostAgainDuringALoginThatIsAnsweredGoesAgain) {
    startOnline(alice);
    markStart(alice);
    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    useHint();
    settleDown();
    EXPECT_EQ(line->sentCount(AccountService::CONSUME_ITEM), 3);
    expectCounted(alice, 0, {{PowerUp::HINTS, -1}});
}

// A call that reaches the server only after the login that followed its loss counts once.
TEST_F(ChangeOnceJourney, AChangeThatArrivesAfterTheNextLoginCountsOnce) {
    startOnline(alice);
    markStart(alice);
    line->failNext(AccountService::CONSUME_ITEM, Fault::ArrivesLate);
    line->failNext(AccountService::UPDATE_CREDITS, Fault::ArrivesLate);
    useHint();
    credit(50);
    settleDown();
    line->deliverLate();
    game().wait(2s);
    launch();
    reachHub(game());
    settleDown();
    expectCounted(alice, 50, {{PowerUp::HINTS, -1}});
}

// The transport sends a change again by itself and calls it not sent: it counts once.
TEST_F(ChangeOnceJourney, AChangeThatTheTransportSendsAgainCountsOnce) {
    startOnline(alice);
    markStart(alice);
    line->failNext(AccountService::CONSUME_ITEM, Fault::RetriedByTheTransport);
    line->failNext(AccountService::BUY_ITEM, Fault::RetriedByTheTransport);
    useHint();
    EXPECT_EQ(buy(), Purchase::Bought);
    settleDown();
    expectCounted(alice, -HINTS_PRICE, {{PowerUp::HINTS, HINTS_PER_PURCHASE - 1}});
}

// A package whose purchase answer is lost shows as bought, also after a restart without the server, and is
// neither sold again nor charged twice.
TEST_F(ChangeOnceJourney, APackageWhosePurchaseAnswerIsLostIsNotSoldAgainAfterARestart) {
    startOnline(alice);
    markStart(alice);
    const StoreRow package = cheapestPackage();
    line->failNext(AccountService::BUY_ITEM, Fault::AnswerLost);
    EXPECT_EQ(buy(package.id()), Purchase::Bought);
    EXPECT_THAT(game().texts(), testing::Not(testing::Contains(Language::ALERT_CONNECTION_ERROR)));
    EXPECT_FALSE(Config::findPackage(package.id())->lock);
    endRun();

    server.stop();
    launch();
    game().wait(5s);
    EXPECT_FALSE(Config::findPackage(package.id())->lock);
    EXPECT_EQ(buy(package.id()), std::nullopt);
    server.restart();
    settleDown();
    expectCounted(alice, -*package.cost(), {{package.id(), 1}});
}

// An offline purchase whose upload cannot be stored as booked, over three starts: booked once.
TEST_F(ChangeOnceJourney, AnUploadWhoseIdCannotBeStoredIsBookedOnceOverManyStarts) {
    startOnline(alice);
    markStart(alice);
    whileAway([&] { ASSERT_EQ(buy(), Purchase::Bought); });
    endRun();
    // From now on, nothing more of the ledger can be stored.
    for (const auto& file : std::filesystem::directory_iterator(phone.path())) {
        const std::string name = file.path().filename().string();
        if (name.find("offline") != std::string::npos && name.ends_with(".dat")) {
            std::filesystem::create_directory(file.path().string() + ".new");
        }
    }
    for (int start = 0; start < 3; ++start) {
        launch();
        reachHub(game());
        settleDown();
        expectCounted(alice, -HINTS_PRICE, {{PowerUp::HINTS, HINTS_PER_PURCHASE}});
    }
}

// A ledger that an older version stored, without a player or ids and with an online change, is the stored
// player's, and each of its changes counts once over many starts.
TEST_F(ChangeOnceJourney, ALedgerOfAnOlderVersionIsTheStoredPlayersAndCountsOnce) {
    startOnline(alice);
    markStart(alice);
    endRun();
    server.stop();
    launch();
    game().wait(3s);
    StoredLedger old;
    old.credits = 30;
    old.items = ItemCounts{{PowerUp::HINTS, HINTS_PER_PURCHASE}};
    old.online = {{.item = std::string(PowerUp::HINTS), .delta = -1}};
    Online::setProperties(OFFLINE_GROUP, old);
    endRun();

    server.restart();
    for (int start = 0; start < 3; ++start) {
        launch();
        reachHub(game());
        settleDown();
        expectCounted(alice, 30, {{PowerUp::HINTS, HINTS_PER_PURCHASE - 1}});
    }
}

// A login's answer rebuilds the open store: the row of a package that the player now holds goes, and the
// Hints badge shows the server's count.
TEST_F(ChangeOnceJourney, TheOpenStoreShowsTheServersRowsOnceALoginHasAnswered) {
    startOnline(alice);
    const StoreRow package = cheapestPackage();
    openStore();
    ASSERT_TRUE(offeredInStore(package.id()));

    // Another device buys the package and five Hints meanwhile; a lost Hint leads to a login.
    server::Database db(server.databasePath());
    const double idx = Online::player->idx;
    db.run("INSERT INTO items (player, item, count) VALUES (?, ?, 1)", {idx, package.id()});
    db.run("UPDATE items SET count = count + 5 WHERE player = ? AND item = ?",
           {idx, std::string(PowerUp::HINTS)});
    markStart(alice);
    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    useHint();
    settleDown();
    EXPECT_FALSE(offeredInStore(package.id()));
    const auto badge = game().find<Button>([](Button& button) {
        const auto* row = dynamic_cast<PuzzlePackageRenderer*>(button.parent());
        return row && row->data()->id() == PowerUp::HINTS &&
               button.text() == std::to_string(Config::ownedCount(PowerUp::HINTS));
    });
    EXPECT_TRUE(badge);
    expectCounted(alice, 0, {{PowerUp::HINTS, -1}});
}

// A purchase that the server refuses, since another device of the account has bought or spent meanwhile, says
// why only when Rings are short; the store takes the server's balance, counts and rows at once, and what the
// account holds is not offered again.
TEST_F(ChangeOnceJourney, APurchaseThatTheServerRefusesSaysWhyAndTheStoreTakesTheServersFigures) {
    startOnline(alice);
    const StoreRow package = cheapestPackage();
    openStore();
    server::Database db(server.databasePath());
    const double idx = Online::player->idx;
    db.run("INSERT INTO items (player, item, count) VALUES (?, ?, 1)", {idx, package.id()});
    db.run("UPDATE accounts SET credit = credit - ? WHERE player_idx = ?", {*package.cost(), idx});
    markStart(alice);
    tapBuy(package.id());
    EXPECT_FALSE(game().shows(Language::STORE_ALERT_TITLE));
    EXPECT_FALSE(offeredInStore(package.id()));
    EXPECT_EQ(line->sentCount(AccountService::BUY_ITEM), 1);
    expectCounted(alice, 0);

    // This time the login that follows loses its answer, and the game keeps trying until one brings them.
    db.run("UPDATE accounts SET credit = 0 WHERE player_idx = ?", {idx});
    markStart(alice);
    line->failNext(PlayerService::AUTHENTICATE, Fault::AnswerLost);
    tapBuy(PowerUp::HINTS);
    EXPECT_TRUE(game().shows(Language::STORE_ALERT_TITLE));
    settleDown();
    expectCounted(alice, 0);
}

// The refreshes of the open store that a failed call and its login bring keep the tab and the place in the
// list that the player is on.
TEST_F(ChangeOnceJourney, TheOpenStoreKeepsItsPlaceThroughAFailedCallAndALogin) {
    startOnline(alice);
    openStore();
    game().tap(Language::STORE_BUTTON_PACKAGE);
    game().wait(1s);
    const auto list = game().find<List<StorePuzzlePackageRenderer>>();
    ASSERT_TRUE(list);
    list->scrollToPosition(list->height());
    game().wait(1s);
    const double position = list->scrollPosition();
    ASSERT_GT(position, 0);

    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    useHint();
    settleDown();
    whileAway([] {});
    settleDown();
    EXPECT_EQ(list->scrollPosition(), position);
    EXPECT_FALSE(game().find<List<IAPItemRenderer>>());
}

// A login on a new day pays its bonus; when the answer is lost, the login that follows shows it, and it is
// paid once.
TEST_F(ChangeOnceJourney, TheDaysBonusOfALoginWhoseAnswerIsLostIsShownAfterTheNext) {
    constexpr int SECOND_DAYS_BONUS = 20;
    startOnline(alice);
    markStart(alice);
    server.advance(24h);
    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    line->failNext(INIT, Fault::AnswerLost);
    const int logins = line->sentCount(INIT);
    useHint();
    require(game(), game().waitForOverlay(SceneName::DAILY_BONUS), "the daily bonus");
    EXPECT_EQ(line->sentCount(INIT), logins + 2);
    EXPECT_THAT(game().texts(), testing::Contains(testing::HasSubstr(std::to_string(SECOND_DAYS_BONUS))));
    expectCounted(alice, SECOND_DAYS_BONUS, {{PowerUp::HINTS, -1}});
}

// A change that each login sends again and loses keeps the logins to their back-off of 2 s, then 4 s, then
// 8 s, although every answered login updates the hub, which would otherwise log in again itself.
TEST_F(ChangeOnceJourney, AChangeLostAtEveryLoginLeavesTheLoginsToTheirBackOff) {
    constexpr int LOSSES = 5;
    startOnline(alice);
    markStart(alice);
    for (int loss = 0; loss < LOSSES; ++loss)
        line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    const int logins = line->sentCount(INIT);
    useHint();
    game().wait(14s);
    EXPECT_LE(line->sentCount(INIT) - logins, 3);
    settleDown();
    expectCounted(alice, 0, {{PowerUp::HINTS, -1}});
}

// A new player's first login loses its answer and opens the box; the login that the game then makes by
// itself pays the day's bonus, whose overlay never shares the screen with that box.
TEST_F(ChangeOnceJourney, TheBonusOfTheLoginAfterAFailedOneNeverSharesTheScreenWithItsBox) {
    launch();
    line->failNext(INIT, Fault::AnswerLost);
    enterAddress(game(), alice.email, SceneName::LOGIN_CREATE_USERNAME);
    fillInputs(game(), {alice.name, alice.password, alice.password});
    game().tap(Language::CONTINUE);
    require(game(), game().waitUntil([&] { return game().shows(Language::ALERT_CONNECTION_ERROR); }),
            "the box");
    bool bonusShown = false;
    for (int step = 0; step < 600; ++step) {
        game().wait(100ms);
        const bool bonusUp = game().overlayName() == SceneName::DAILY_BONUS;
        ASSERT_FALSE(bonusUp && game().shows(Language::ALERT_CONNECTION_ERROR)) << step;
        bonusShown = bonusShown || bonusUp;
    }
    EXPECT_TRUE(bonusShown);
}

// A round whose end loses its answer is kept until the server has it, and played once: both players' devices
// show the round as the server has it.
TEST_F(ChangeOnceJourney, ARoundWhoseEndLosesItsAnswerIsPlayedOnceOnEachSide) {
    const TempFolder secondPhone;
    challengeOnTwoDevices(bruno, phone, alice, secondPhone);
    awaitStep(game());
    line->failNext(GameService::END_MATCH, Fault::AnswerLost);
    solveSteps(game());
    game().wait(6s);
    settleDown();
    game().tap(Language::MULTI_RESULT_MAINMENU_BUTTON);
    reachHub(game());
    // What the round pays is not this journey's business; what the devices show of it is.
    markStart(alice);
    expectCounted(alice, 0);
    EXPECT_EQ(onServer(alice).rounds.size(), 1U);
    EXPECT_EQ(onServer(alice).rounds.begin()->second.played, 1);

    reachHub(launchOn(phone));
    markStart(bruno);
    expectCounted(bruno, 0);
    expectCounted(alice, 0);
}

// The round that decides a match, whose end is booked with its answer lost or is lost on the way: the player
// sees it played, with no box, and once the round has gone again under its id, the device shows the match
// and the Rings as the server has them, paid once.
TEST_F(ChangeOnceJourney, ADecidingRoundWhoseEndHasNoAnswerShowsAsPlayedAndIsPaidOnce) {
    for (const Fault fault : {Fault::AnswerLost, Fault::LostOnTheWay}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const std::string row = std::to_string(static_cast<int>(fault));
        const Person host{"hosting" + row};
        const Person guest{"guesting" + row};
        const TempFolder hostPhone;
        const TempFolder guestPhone;
        challengeOnTwoDevices(host, hostPhone, guest, guestPhone);
        playRound(game());

        reachHub(launchOn(hostPhone));
        markStart(host);
        const double before = onServer(host).rings;
        game().tap(matchButton(game(), guest.name));
        awaitStep(game());
        line->failNext(GameService::END_MATCH, fault);
        const int sent = line->sentCount(GameService::END_MATCH);
        solveSteps(game());
        for (int second = 0; second < 6; ++second) {
            game().wait(1s);
            EXPECT_FALSE(game().shows(Language::ALERT_CONNECTION_ERROR)) << second;
        }
        EXPECT_EQ(game().sceneName(), SceneName::GAMEOVER_MULTI);
        settleDown();
        EXPECT_EQ(line->sentCount(GameService::END_MATCH), sent + 2);
        EXPECT_THAT(*Online::getProperties(KEPT_ROUNDS_GROUP), testing::IsEmpty());
        game().tap(Language::MULTI_RESULT_MAINMENU_BUTTON);
        reachHub(game());
        const double paid = onServer(host).rings - before;
        EXPECT_GT(paid, 0);
        expectCounted(host, paid);
    }
}

// A round is kept with its id; one that an older version kept without an id is given one when it is read, and
// is played once.
TEST_F(ChangeOnceJourney, ARoundKeptByAnOlderVersionWithoutAnIdIsPlayedOnce) {
    const TempFolder secondPhone;
    challengeOnTwoDevices(bruno, phone, alice, secondPhone);
    markStart(alice);
    awaitStep(game());
    server.stop();
    solveSteps(game());
    game().wait(6s);
    Online::changeProperties(KEPT_ROUNDS_GROUP, [](KeptRounds& kept) {
        ASSERT_EQ(kept.size(), 1U);
        EXPECT_FALSE(kept[0].id.empty());
        kept[0].id.clear();
    });
    endRun();

    server.restart();
    reachHub(launchOn(secondPhone));
    settleDown();
    EXPECT_THAT(*Online::getProperties(KEPT_ROUNDS_GROUP), testing::IsEmpty());
    EXPECT_EQ(onServer(alice).rounds.begin()->second.played, 1);
    expectCounted(alice, 0);
}

// The re-login after a lost change waits 2 s, then twice as long each time; and a re-login that the game
// started by itself and that fails opens no box.
TEST_F(ChangeOnceJourney, ReloginsWaitTwiceAsLongEachTimeAndOpenNoBox) {
    startOnline(alice);
    markStart(alice);
    for (int attempt = 0; attempt < 4; ++attempt) line->failNext(INIT, Fault::AnswerLost);
    line->failNext(AccountService::CONSUME_ITEM, Fault::LostOnTheWay);
    const Milliseconds lost = runTime();
    useHint();
    for (int second = 0; second < 40; ++second) {
        game().wait(1s);
        EXPECT_FALSE(game().shows(Language::ALERT_CONNECTION_ERROR)) << second;
    }
    settleDown();
    const std::vector<Milliseconds> sent = line->sendTimes(INIT);
    ASSERT_GE(sent.size(), 6U);
    std::vector<long> waits;
    Milliseconds before = lost;
    for (std::size_t attempt = sent.size() - 5; attempt < sent.size(); ++attempt) {
        waits.push_back(std::lround((sent[attempt] - before).count() / 1000.0));
        before = sent[attempt];
    }
    EXPECT_THAT(waits, testing::ElementsAre(2, 4, 8, 16, 32));
    expectCounted(alice, 0, {{PowerUp::HINTS, -1}});
}

}  // namespace
}  // namespace test
