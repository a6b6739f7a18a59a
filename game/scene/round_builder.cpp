/*
 * Builds a round one puzzle at a time, by random draw or from an opponent's lists. Both ways go
 * through `add`, which checks the content number and keeps the record in step with the tables.
 * `finish` comes last and moves the round out, so a builder serves once.
 */
#include "game/scene/round_builder.h"

#include <set>

#include "platform/runtime/runtime.h"

namespace ol {

RoundBuilder::RoundBuilder(const Package& pack, std::vector<ContentFile> contents)
    : mPack(pack), mContents(std::move(contents)), mRound{.record = {.id = pack.id}} {}

// A name that occurs in two contents is in the set once, so its second draw erases nothing and the
// loop draws again.
void RoundBuilder::addRandomPuzzles() {
    std::set<std::string_view> unused;
    for (const ContentFile& content : mContents) unused.insert(content.index.begin(), content.index.end());

    while (!isFull() && !unused.empty()) {
        const int content = rng().below(contentCount());
        const int puzzle = rng().below(mContents[content].puzzleCount());
        if (unused.erase(mContents[content].index[puzzle]) > 0) add(content, puzzle);
    }
}

void RoundBuilder::addNamedPuzzles(const GameData& named) {
    if (named.index.size() != named.pindex.size()) throw DataError("The round's lists differ in length");
    for (std::size_t i = 0; i < named.index.size() && !isFull(); ++i) add(named.index[i], named.pindex[i]);
}

Round RoundBuilder::finish() {
    if (mRound.tables.empty()) throw DataError("The round has no puzzles");
    return std::move(mRound);
}

void RoundBuilder::add(int content, int puzzle) {
    if (content < 0 || content >= contentCount()) throw DataError("The package has no such content");
    // The table comes first: if making it throws, none of the record's lists has grown.
    mRound.tables.push_back(mContents[content].createTable(puzzle));
    mRound.record.timeout.push_back(mPack.contents[content].timeout);
    mRound.record.index.push_back(content);
    mRound.record.pindex.push_back(puzzle);
}

}  // namespace ol
