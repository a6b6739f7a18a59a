/*
 * Writes each input to disk as a stored property group and loads it the way a start of the game
 * would. `run` looks in the decoded object for the name of a known group to decide which type to
 * load. `load` then converts the loaded object back and requires that it can be read again. The
 * storage folder is shared by all inputs, so `load` clears up what a damaged file leaves behind.
 */
#include <filesystem>
#include <fstream>

#include "framework/app/online_groups.h"
#include "framework/storage/storage.h"
#include "game/config/game_groups.h"
#include "platform/data/json.h"
#include "platform/data/zlib.h"
#include "platform/runtime/trace.h"
#include "tests/fuzz/driver/target.h"
#include "tests/support/runtime/test_run.h"

namespace fuzz {
namespace {

using namespace ol;

constexpr std::string_view SIGNATURE = "OBJ1";

/// An input is the content of a file, and gets its signature and checksum here, unless it has a signature.
Bytes fileOf(ByteView input) {
    // Without the checksum nearly every mutant would be turned away before its content is read. An
    // input of 10 bytes becomes a file of 18: signature, checksum, content.
    ByteWriter file;
    if (!asText(input).starts_with(SIGNATURE)) {
        file.writeBytes(asBytes(SIGNATURE));
        file.writeU32(checksum(input));
    }
    file.writeBytes(input);
    return file.take();
}

/// Loads the group as a start of the game does, and converts it as the next write would.
template <class T>
void load(PropertyGroup<T> group, ByteView input) {
    const std::string path = LocalStorage::current().pathOf(group.name);
    // The stream is a temporary, so the file is flushed and closed before the group is loaded from
    // it.
    std::ofstream(path, std::ios::binary) << asText(fileOf(input));

    PropertyGroups groups;
    groups.set(group, T());
    groups.load(Storage(""));
    if (const std::shared_ptr<T> loaded = groups.get(group)) {
        // Goes through real AMF3 bytes, so a loss in the encoding shows up as well as one in the
        // conversion.
        const Value written = decodeAmf3(encodeAmf3(GroupWriter<T>()(loaded.get())));
        require(fromValue<T>(written).has_value(), "What was loaded can be stored and loaded again");
    }
    // Does nothing when there is no such file.
    std::filesystem::remove(path + ".damaged");
}

/// The input is taken for the object of each group that it names; what names none, for the default group's.
void run(ByteView input) {
    static const test::TestRun RUN;
    setTraceSink([](std::string_view) {});

    const Value object = attempt(decodeAmf3, input).value_or(Value());
    const auto loadNamed = [&](auto... groups) {
        // The comma makes a finished `load` count as a hit. The fold stops at the first hit, so
        // the order of the groups decides when an object names several.
        return ((object.has(groups.name) && (load(groups, input), true)) || ...);
    };
    if (!loadNamed(LANGUAGE_GROUP, PLAYER_GROUP, ACCOUNT_GROUP, OFFLINE_GROUP, SINGLE_GAME_LEVEL_GROUP,
                   SINGLE_GAME_LEVEL_COUNT_GROUP, ACCOUNT_ITEMS_GROUP)) {
        load(DEFAULT_GROUP, input);
    }
}

// `T` is deduced from the group alone, which lets the seeds pass braced lists as values.
template <class T>
Bytes objectOf(PropertyGroup<T> group, const std::type_identity_t<T>& value) {
    return encodeAmf3(Value::object({{std::string(group.name), toValue(value)}}));
}

}  // namespace

Target makeTarget() {
    const PuzzleResult result{.flowCount = 4, .bestMoveCount = 5, .finish = true};
    const ItemCounts items{{"powerup_1", 5}};
    const OfflineLedger ledger{-5, items,
                               OfflineLedger::Levels{{"easy", {{"0_0", toJson(toValue(result))}}}}};
    StoredLedger stored;
    // Assigns only the base part; the fields that `StoredLedger` adds are filled one by one below.
    static_cast<OfflineLedger&>(stored) = ledger;
    stored.player = 1;
    stored.upload = ledger;
    stored.upload->id = "51953f729fab58093062e80094f365cd5f17e7bb";
    stored.id = "9b1e0c5a3f0e4d2b8c7a6f5e4d3c2b1a09f8e7d6";
    stored.waiting = {{.id = "2c7d",
                       .player = 1,
                       .account = 1,
                       .kind = Change::Purchase,
                       .item = "powerup_1",
                       .amount = 5,
                       .cost = 400}};
    // Used twice as a seed: as bare content, and as a complete file that `fileOf` passes through
    // unchanged.
    const Bytes defaults = objectOf(DEFAULT_GROUP, {{DEVICE_TOKEN_KEY, "abc"}});
    return {.format = AMF3,
            .seeds = {defaults, fileOf(defaults), objectOf(LANGUAGE_GROUP, "fr"),
                      objectOf(PLAYER_GROUP, {.idx = 1, .username = "ada"}),
                      objectOf(ACCOUNT_GROUP, {.credit = 100}), objectOf(OFFLINE_GROUP, stored),
                      objectOf(SINGLE_GAME_LEVEL_GROUP, {{"easy", {{"0_0", result}, {"0_1", {}}}}}),
                      objectOf(SINGLE_GAME_LEVEL_COUNT_GROUP, {{"total", 1}}),
                      objectOf(ACCOUNT_ITEMS_GROUP, items)},
            .run = run};
}

}  // namespace fuzz
