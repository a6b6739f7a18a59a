/*
 * Buys and consumes items through application events, first offline and then against the fake
 * network. Offline, a change is applied at once and its difference is booked in the offline
 * ledger. Online, a purchase waits for the server's reply, whose account and counts replace the
 * local ones. The tests compare credit, owned counts, ledger and sent calls to tell the two ways
 * apart.
 */
#include "tests/game/app/shell_game.h"

namespace test {
namespace {

constexpr const char* BUY = "AccountServices.buyItem";
constexpr const char* CONSUME = "AccountServices.consumeItem";

StoreRow hintsRow() {
    return Config::STORE_PACKAGES_DATA.front();
}

TEST(Store, OneRingTooFewBuysNothing) {
    ShellGame game;
    // The hints cost 400, so 399 is the highest credit that must still be refused.
    game.logIn(ShellGame::initReply(399));
    EXPECT_EQ(game.buy(hintsRow()), false);
    // A package without a cost cannot be bought, rather than being given away for nothing.
    EXPECT_EQ(game.buy(std::make_shared<Package>(Package{.id = "priceless", .lock = true})), false);
    EXPECT_THAT(game.sent(BUY), IsEmpty());
    EXPECT_EQ(Vantrel::account->credit, 399);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 5);
}

TEST(Store, OfflinePurchasesGoIntoTheLedgerAndOutlastARestart) {
    const TempFolder folder;
    std::string id;
    {
        ShellGame game({.dataFolder = folder.path()});
        const PackagePtr package = firstLockedPackage();
        id = package->id;
        // Exactly enough for both purchases, so the credit ends at 0. Setting the account directly
        // leaves the ledger's credits at 0, and later they show just what was spent.
        Vantrel::account->credit = 400 + *package->cost;

        EXPECT_EQ(game.buy(hintsRow()), true);
        EXPECT_EQ(game.buy(package), true);
        EXPECT_FALSE(package->lock);
        EXPECT_THAT(storeIds(), Not(Contains(id)));
        EXPECT_EQ(Vantrel::getProperties(OFFLINE_GROUP)->credits, -400 - *package->cost);
    }
    ShellGame game({.dataFolder = folder.path()});
    EXPECT_EQ(Vantrel::account->credit, 0);
    EXPECT_FALSE(Config::findPackage(id)->lock);
    // The account holds totals and the ledger differences: 5 hints and 5 bought make 10 here,
    // while the ledger below has 5.
    EXPECT_EQ(*Config::ACCOUNT_ITEMS, (ItemCounts{{"powerup_1", 5}, {"powerup_2", 10}, {id, 1}}));
    EXPECT_EQ(Vantrel::getProperties(OFFLINE_GROUP)->items,
              (ItemCounts{{"powerup_1", 0}, {"powerup_2", 5}, {id, 1}}));
}

TEST(Store, AnOnlinePurchaseChangesOnlyWhatTheServerConfirms) {
    ShellGame game;
    game.logIn();
    // No answer is registered for the call yet, so it fails and nothing may change.
    EXPECT_EQ(game.buy(hintsRow()), false);
    // A reply with counts but no account is refused as a whole: the 99 hints must not be taken
    // over.
    game.network().answer(BUY, BuyItemReply{.account_items = ItemCounts{{PowerUp::HINTS, 99}}});
    EXPECT_EQ(game.buy(hintsRow()), false);
    EXPECT_EQ(Vantrel::account->credit, 1000);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 5);

    game.network().answer(BUY, BuyItemReply{ShellGame::initReply(600).account,
                                            ItemCounts{{PowerUp::HINTS, 12}, {PowerUp::DOUBLE_SCORE, 5}}});
    EXPECT_EQ(game.buy(hintsRow()), true);
    // The two refused attempts were sent as well, which makes three equal calls. They carry the
    // account's number 70, the item, its price of 400 and the 5 pieces in a pack.
    EXPECT_THAT(game.sent(BUY), AllOf(SizeIs(3), Each(R"([2,70,"powerup_2",400,5])")));
    EXPECT_EQ(Vantrel::account->credit, 600);
    EXPECT_EQ(jsonOf(ACCOUNT_ITEMS_GROUP), R"({"powerup_1":5,"powerup_2":12})");
    EXPECT_EQ(jsonOf(OFFLINE_GROUP), "null");
}

TEST(Store, ConsumptionGoesIntoTheLedgerOrToTheServerAndStopsAtZero) {
    ShellGame game;
    // Just two requests take effect: one hint, 5 to 4, and nine of DOUBLE_SCORE, of which 5 are
    // there. The ledger books the 5 really used, not 9, and the request after it finds nothing
    // left.
    for (const ConsumeItemRequest& request : {ConsumeItemRequest{PowerUp::HINTS, 1},
                                              {PowerUp::HINTS, 0},
                                              {PowerUp::HINTS, -3},
                                              {"", 1},
                                              {"unknown", 1},
                                              {PowerUp::DOUBLE_SCORE, 9},
                                              {PowerUp::DOUBLE_SCORE, 1}}) {
        game.dispatch(VantrelEventType::CONSUME_ITEM, request);
    }
    EXPECT_EQ(jsonOf(ACCOUNT_ITEMS_GROUP), R"({"powerup_1":0,"powerup_2":4})");
    EXPECT_EQ(Vantrel::getProperties(OFFLINE_GROUP)->items,
              (ItemCounts{{"powerup_1", -5}, {"powerup_2", -1}}));

    game.logIn();
    game.dispatch(VantrelEventType::CONSUME_ITEM, {PowerUp::HINTS, 1});
    game.wait(100ms);
    // The reply to the login had no counts, so the 4 hints stayed. The call has no answer, yet the
    // count drops to 3, unlike an online purchase.
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 3);
    EXPECT_THAT(game.sent(CONSUME), ElementsAre(R"([2,70,"powerup_2",1])"));
    EXPECT_EQ(jsonOf(OFFLINE_GROUP), "null");
}

TEST(Store, TakesTheServersCountsAndOnlyItsRealPrices) {
    ShellGame game;
    std::vector<PackagePtr> locked;
    // Row 0 holds the hints. The packages are kept before the login, because the list changes with
    // it and the first of them is no longer offered.
    for (std::size_t row = 1; row <= 6; ++row)
        locked.push_back(Config::STORE_PACKAGES_DATA.at(row).package());
    const auto costs = [&] {
        return std::vector{locked[2]->cost, locked[3]->cost, locked[4]->cost, locked[5]->cost};
    };
    const auto shipped = costs();

    GameInitReply reply = ShellGame::initReply();
    // A count of 1 unlocks a package, and a count of 0 leaves it locked and on offer.
    reply.account_items = ItemCounts{{PowerUp::HINTS, 7}, {locked[0]->id, 1}, {locked[1]->id, 0}};
    // The text 33 is accepted as a price. A missing, unset, negative or boolean one leaves the
    // cost that the package came with.
    reply.items = {{locked[1]->id, {"33"}},
                   {locked[2]->id, {}},
                   {locked[3]->id, {UNSET}},
                   {locked[4]->id, {-1}},
                   {locked[5]->id, {false}}};
    game.logIn(reply);

    std::vector<std::string> ids = storeIds();
    ids.resize(3);
    EXPECT_THAT(ids, ElementsAre(PowerUp::HINTS, PowerUp::DOUBLE_SCORE, locked[1]->id));
    EXPECT_FALSE(locked[0]->lock);
    EXPECT_EQ(locked[1]->cost, 33);
    EXPECT_EQ(costs(), shipped);
    EXPECT_EQ(Config::ownedCount(PowerUp::HINTS), 7);
    // What the server's counts leave out, the player does not hold.
    EXPECT_EQ(Config::ownedCount(PowerUp::DOUBLE_SCORE), 0);
}

}  // namespace
}  // namespace test
