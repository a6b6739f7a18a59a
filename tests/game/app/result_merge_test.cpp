/*
 * Checks mergeResults on plain data, without a running game. The function changes the local
 * results in place and returns, for each package that the server has to learn about, the JSON text
 * to upload. Server results arrive as such text too, which is why stored converts the expected
 * records.
 */
#include "game/app/result_merge.h"

#include <gtest/gtest.h>

#include "platform/data/json.h"

namespace ol {
namespace {

PuzzleResult best(int moves) {
    return {.moveCount = moves, .bestMoveCount = moves, .finish = true};
}

VO_Data stored(const PackageResults& results) {
    return {.vdata = toJson(toValue(results))};
}

// A default record, whose JSON is an empty object. It stands for a puzzle that was opened but not
// solved, and it gives way to a finished record from either side.
const PuzzleResult OPENED;

TEST(ResultMerge, KeepsTheFewerMovesOnBothSides) {
    struct Case {
        const char* name;
        PackageResults local, server, merged;
        bool uploaded;
    };
    // The last attempt took 14 moves and the best stays 9. In the tie below the server also has 9,
    // so the device's record survives with its 14 and nothing is uploaded.
    PuzzleResult replayed = best(9);
    replayed.moveCount = 14;

    const Case cases[] = {
        {"the server is better", {{"0_0", best(12)}}, {{"0_0", best(9)}}, {{"0_0", best(9)}}, false},
        {"the device is better", {{"0_0", best(9)}}, {{"0_0", best(12)}}, {{"0_0", best(9)}}, true},
        {"a tie", {{"0_0", replayed}}, {{"0_0", best(9)}}, {{"0_0", replayed}}, false},
        {"only the device has it", {{"0_1", best(5)}}, {}, {{"0_1", best(5)}}, true},
        {"only the server has it", {}, {{"1_3", best(5)}}, {{"1_3", best(5)}}, false},
        {"only opened on the device", {{"0_0", OPENED}}, {{"0_0", best(7)}}, {{"0_0", best(7)}}, false},
        {"only opened on the server", {{"0_0", best(7)}}, {{"0_0", OPENED}}, {{"0_0", best(7)}}, false},
        {"an upload carries what was just taken",
         {{"0_0", OPENED}, {"0_1", best(4)}},
         {{"0_0", best(7)}, {"0_2", best(6)}},
         {{"0_0", best(7)}, {"0_1", best(4)}, {"0_2", best(6)}},
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ResultsByPackage local{{"p", each.local}};
        const ResultsUpload upload = mergeResults(local, ServerResults{{"p", stored(each.server)}});
        EXPECT_EQ(local.at("p"), each.merged);
        // An upload holds the whole merged package. In the last case 0_1 causes it, yet 0_0 and
        // 0_2 from the server go along.
        EXPECT_EQ(upload,
                  (each.uploaded ? ResultsUpload{{"p", stored(each.merged).vdata}} : ResultsUpload()));
    }
}

TEST(ResultMerge, UploadsEverythingOnlyToAServerWithoutResults) {
    ResultsByPackage local{{"r", {{"0_0", OPENED}}}};
    EXPECT_EQ(mergeResults(local, std::nullopt), (ResultsUpload{{"r", R"({"0_0":{}})"}}));

    // A server that has some results but lacks r gets no upload of r, unlike the server without
    // results above. The merge still adds q to the local map.
    EXPECT_EQ(mergeResults(local, ServerResults{{"q", stored({{"0_0", best(3)}})}}), ResultsUpload());
    EXPECT_EQ(local, (ResultsByPackage{{"q", {{"0_0", best(3)}}}, {"r", {{"0_0", OPENED}}}}));
}

TEST(ResultMerge, SkipsWhatIsNotAMapOfRecords) {
    const ResultsByPackage before{{"p", {{"0_0", best(9)}}}};
    // The last text is a map, but its value is not a record. Damaged data must neither change p
    // nor create an entry for q.
    for (const char* text : {"", "{\"0_0\":", "null", "7", "\"text\"", "[1,2]", R"({"0_0":3})"}) {
        ResultsByPackage local = before;
        const VO_Data damaged{.vdata = text};
        EXPECT_EQ(mergeResults(local, ServerResults{{"p", damaged}, {"q", damaged}}), ResultsUpload())
            << text;
        EXPECT_EQ(local, before) << text;
    }
}

}  // namespace
}  // namespace ol
