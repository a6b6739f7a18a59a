/*
 * Draws rounds of puzzles from a package and loads them again from a record, checking that both
 * agree and that bad input yields no round. The answers come through callbacks, so draw() and
 * load() go through await(), which keeps the run going for 100 ms and insists on a single answer.
 * The package is shared with Config::PUZZLE_PACKAGES_INDEX, so a test that changes pack changes
 * what both calls see.
 */
#include "game/scene/round.h"

#include <gmock/gmock.h>

#include <set>

#include "game/config/config.h"
#include "platform/data/json.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using namespace ol;
using testing::ElementsAre;
using testing::SizeIs;

class RoundTest : public testing::Test {
protected:
    RoundTest() { Config::PUZZLE_PACKAGES_INDEX["pack"] = pack; }

    std::optional<Round> draw() {
        return await([this](RoundCallback done) { drawRound(owner, pack, std::move(done)); });
    }

    std::optional<Round> load(const std::string& gameData) {
        return await([&](RoundCallback done) { loadRound(owner, gameData, std::move(done)); });
    }

    static std::vector<Value> puzzlesOf(const Round& round) {
        std::vector<Value> puzzles;
        for (const TablePtr& table : round.tables) puzzles.push_back(table->getRawData());
        return puzzles;
    }

    TestRun run;
    Owner owner;
    PackagePtr pack = std::make_shared<Package>(Package{
        .id = "pack",
        .count = 3,
        .contents = {{.id = "first_steps_1", .timeout = 1000}, {.id = "first_steps_2", .timeout = 2000}}});

private:
    std::optional<Round> await(const std::function<void(RoundCallback)>& start) {
        std::vector<std::optional<Round>> answers;
        start([&](const std::optional<Round>& round) { answers.push_back(round); });
        run.wait(100ms);
        EXPECT_THAT(answers, SizeIs(1));
        return answers.at(0);
    }
};

TEST_F(RoundTest, TheRecordOfADrawLeadsBackToItsPuzzles) {
    const Round drawn = draw().value();
    EXPECT_THAT(drawn.tables, SizeIs(3));
    EXPECT_EQ(puzzlesOf(load(toJson(toValue(drawn.record))).value()), puzzlesOf(drawn));
}

TEST_F(RoundTest, ADrawFromTooFewPuzzlesTakesEachOnce) {
    pack->count = 1000;
    const GameData record = draw().value().record;
    std::set<std::pair<int, int>> places;
    // A place is the pair of content and puzzle number. The set drops repeats, so equal sizes
    // below prove that no pair was drawn twice.
    for (std::size_t i = 0; i < record.index.size(); ++i) places.emplace(record.index[i], record.pindex[i]);
    EXPECT_THAT(record.index, SizeIs(2 * PUZZLES_PER_CONTENT));
    EXPECT_THAT(places, SizeIs(2 * PUZZLES_PER_CONTENT));
}

TEST_F(RoundTest, TheOpponentSetsNeitherTheLimitsNorTheLength) {
    const Round round =
        load(R"({"id":"pack","timeout":[1,1,1,1],"index":[1,0,1,0],"pindex":[2,49,0,7]})").value();
    // The timeouts of 1 are ignored: index 1, 0, 1 picks 2000, 1000, 2000 from the contents, and
    // the fourth entry falls away because the pack's count is 3.
    EXPECT_THAT(round.record.timeout, ElementsAre(2000, 1000, 2000));
}

TEST_F(RoundTest, WhatCannotBePlayedGivesNothing) {
    // Among these are an unknown pack, an index outside the two contents, a puzzle number outside
    // 0 to 49, lists of unequal length and a number too large for an int.
    for (const char* gameData : {
             "",
             "NULL",
             "[]",
             R"({"id":"pack")",
             R"({"id":"other","index":[0],"pindex":[0]})",
             R"({"id":"pack","index":[],"pindex":[]})",
             R"({"id":"pack","index":[2],"pindex":[0]})",
             R"({"id":"pack","index":[-1],"pindex":[0]})",
             R"({"id":"pack","index":[0],"pindex":[50]})",
             R"({"id":"pack","index":[0],"pindex":[-1]})",
             R"({"id":"pack","index":[0,0],"pindex":[0]})",
             R"({"id":"pack","index":[0,1e99],"pindex":[0,0]})",
         }) {
        EXPECT_FALSE(load(gameData)) << gameData;
    }

    pack->contents.push_back({.id = "missing"});
    // Index 0 still points at a good content, yet the load fails: one content that cannot be had
    // spoils the whole package.
    EXPECT_FALSE(load(R"({"id":"pack","index":[0],"pindex":[0]})"));
    EXPECT_FALSE(draw());
    pack->contents.clear();
    EXPECT_FALSE(draw());
}

}  // namespace
}  // namespace test
