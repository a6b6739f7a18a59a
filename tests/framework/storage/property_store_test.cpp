/*
 * Checks how the application's property groups travel between memory and their files over several
 * restarts. A test changes groups through the application, reads the files directly to see what
 * was stored, then restarts and looks at what comes back. The files outlive a restart while the
 * live values do not, so a difference between the two shows where a value came from. Damaged files
 * and withheld permissions are then used to see which values survive and which fall back to
 * defaults.
 */
#include "framework/app/online_groups.h"
#include "framework/storage/storage.h"
#include "platform/runtime/files.h"
#include "tests/support/application/small_application.h"
#include "tests/support/runtime/withheld_permissions.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Has an alias, so it is stored under a type name, and a stored object with another type name does
// not read back as a Hero.
struct Hero {
    static constexpr std::string_view ALIAS = "Hero";
    std::string name;

    static void fields(auto& self, auto&& field) { field("name", self.name); }
};

struct Score {
    int points = 0;

    bool operator==(const Score&) const = default;
    // Names each field once for every use; self is deduced, so the same function serves constant
    // and changeable records.
    static void fields(auto& self, auto&& field) { field("points", self.points); }
};
// The build stops if Score no longer counts as a plain record, as the table test relies on it for
// its rows of records.
static_assert(PlainRecord<Score>);

using Counts = std::map<std::string, int>;
using App = CoreApplication;

// restart gives the first two groups a default, even if a null one for HERO, and none to the
// third. That decides which of them are loaded again.
constexpr PropertyGroup<Hero> HERO{"hero"};
constexpr PropertyGroup<Counts> ITEMS{"items"};
constexpr PropertyGroup<Counts> WITHOUT_DEFAULT{"extra"};

struct PropertyStore : ApplicationTest {
    // Ends the running application and launches it anew on the same stored data. The debug flag is
    // set before launch, which acts on it, and is set each time so that an earlier true does not
    // linger.
    void restart(bool debug = false) {
        reboot();
        App::debug = debug;
        launch([](SmallApplication& small) {
            small.defaultData.set(HERO, nullptr);
            small.defaultData.set(ITEMS, Counts{{"hints", 5}});
        });
    }

    // The starting point for most tests. The stored 2 differs from the default 5, so hints() tells
    // at once which of the two was loaded.
    void play() {
        restart();
        App::setProperties(HERO, Hero{"Ada"});
        App::setProperty("hints", 2, ITEMS);
    }

    // Goes past the live groups to the file. Each group has a file of its own, holding an object
    // with the group's name as its one key; a group that is not there reads as null.
    static Value stored(const std::string& group) {
        return LocalStorage::current().read("APPLICATION_STORAGE" + group)[group];
    }

    // Replaces the file's bytes directly, so that the content is no longer anything the storage
    // has written.
    static void damage(const std::string& group) {
        replaceFile(LocalStorage::current().pathOf("APPLICATION_STORAGE" + group), asBytes("junk"));
    }

    // Dereferences without a check, so the group must hold "hints".
    static int hints() { return *App::getProperty("hints", ITEMS); }
};

TEST_F(PropertyStore, TheFirstRunStoresTheVersionAndTheDefaults) {
    restart();
    EXPECT_EQ(stored("version"), Value(100));
    EXPECT_EQ(stored("items"), Value::object({{"hints", 5}}));
    EXPECT_EQ(stored("language"), Value("en"));
    EXPECT_FALSE(App::getProperties(HERO));
    EXPECT_FALSE(App::getProperty("device_token"));
}

TEST_F(PropertyStore, OnlyGroupsWithADefaultComeBack) {
    play();
    App::setProperty("device_token", "abc");
    App::setProperties(LANGUAGE_GROUP, "fr");
    App::setProperty("one", 1, WITHOUT_DEFAULT);
    // A version that differs from 100 shows that a later run leaves the stored number alone.
    Storage("APPLICATION_STORAGE").save("version", 7);

    restart();
    EXPECT_EQ(App::getProperties(HERO)->name, "Ada");
    EXPECT_EQ(hints(), 2);
    EXPECT_EQ(*App::getProperty("device_token"), Value("abc"));
    EXPECT_EQ(App::language, "fr");
    // Without a default the group is not loaded, yet its file is kept, as the next line shows.
    EXPECT_FALSE(App::getProperties(WITHOUT_DEFAULT));
    EXPECT_EQ(stored("extra"), Value::object({{"one", 1}}));
    EXPECT_EQ(stored("version"), Value(7));
}

TEST_F(PropertyStore, AChangeToTheLiveValueIsStoredWithTheNextWrite) {
    play();
    *App::getProperty("hints", ITEMS) = 9;
    EXPECT_EQ(hints(), 9);
    // The assignment through getProperty reached memory only, so the file still has 2. Writing
    // "keys" stores the whole group and takes the 9 along.
    EXPECT_EQ(stored("items")["hints"], Value(2));
    App::setProperty("keys", 1, ITEMS);
    EXPECT_EQ(stored("items"), Value::object({{"hints", 9}, {"keys", 1}}));
}

/// The rows are four different ones.
template <class Row>
void expectTablesNeverStale(PropertyGroup<std::map<std::string, std::map<std::string, Row>>> group,
                            const std::array<Row, 4>& rows) {
    using Tables = std::map<std::string, std::map<std::string, Row>>;
    App::setProperties(group, Tables{{"changed", {{"1", rows[0]}}},
                                     {"removed", {{"1", rows[1]}}},
                                     {"same", {{"1", rows[2]}, {"2", rows[2]}}}});

    // A handle on the group that the application holds: the edits below do not pass through
    // setProperty, so nothing reports them.
    const auto live = App::getProperties(group);
    live->at("changed").at("1") = rows[3];
    live->erase("removed");
    // Only "empty" is named here, yet the file must also show the new row in "changed" and the
    // loss of "removed".
    App::setProperty("empty", {}, group);
    EXPECT_EQ(PropertyStore::stored(std::string(group.name)), toValue(*live));
    // The table returns with the very row it had at first, although the write in between left it
    // out of the file.
    live->emplace("removed", std::map<std::string, Row>{{"1", rows[1]}});
    App::setProperty("new", {{"3", rows[3]}}, group);
    EXPECT_EQ(PropertyStore::stored(std::string(group.name)), toValue(*live));
}

TEST_F(PropertyStore, TablesOfRecordsAndTextsAreNeverStoredStale) {
    restart();
    expectTablesNeverStale<Score>({"scores"}, {{{1}, {2}, {3}, {4}}});
    expectTablesNeverStale<std::string>({"texts"}, {{"one", "two", "three", "four"}});
}

TEST_F(PropertyStore, TheLedgerIsStoredAsItConvertsAlone) {
    restart();
    StoredLedger ledger;
    // Compares the file with a fresh conversion of the whole ledger after each step, so a part
    // left over from an earlier step would show.
    const auto expectStoredAsConverted = [&] {
        App::setProperties(OFFLINE_GROUP, ledger);
        EXPECT_EQ(stored("offline"), toValue(ledger));
    };
    expectStoredAsConverted();
    ledger.credits = 5;
    expectStoredAsConverted();
    ledger.level = {{"pack", {{"0_0", R"({"finish":true})"}}}};
    expectStoredAsConverted();
    ledger.items = {{"powerup_1", 2}};
    (*ledger.level)["pack"]["0_1"] = R"({"finish":false})";
    expectStoredAsConverted();
    // Dropping a part matters as much as adding one: the stored level must go too, while credits
    // and items stay.
    ledger.level.reset();
    expectStoredAsConverted();
}

// Emptied groups read as empty for the rest of the run. Only the restart brings back 5 and "en".
TEST_F(PropertyStore, AnEmptiedGroupComesBackAsItsDefault) {
    play();
    App::setProperties(ITEMS, nullptr);
    App::setProperties(LANGUAGE_GROUP, "");
    EXPECT_FALSE(App::getProperty("hints", ITEMS));
    EXPECT_FALSE(App::getProperties(LANGUAGE_GROUP));

    restart();
    EXPECT_EQ(hints(), 5);
    EXPECT_EQ(stored("language"), Value("en"));
}

// The stored 2 is not loaded in debug mode, and the hero's entry in storage is cleared to its null
// default.
TEST_F(PropertyStore, DebugModeStartsAfresh) {
    play();
    restart(true);
    EXPECT_EQ(hints(), 5);
    EXPECT_EQ(stored("hero"), Value());
}

TEST_F(PropertyStore, ADamagedOrMissingVersionIsNoFirstRun) {
    // Four ways to lose the version: unreadable bytes, no entry, a text in place of the number,
    // and a bare 100 without the object around it.
    const Callback faults[] = {[] { damage("version"); },
                               [] { Storage("APPLICATION_STORAGE").clear("version"); },
                               [] { Storage("APPLICATION_STORAGE").save("version", "no number"); },
                               [] { LocalStorage::current().write("APPLICATION_STORAGEversion", 100); }};
    play();
    for (const Callback& fault : faults) {
        fault();
        restart();
        // The first restart meets the fault and the second one meets what the first left behind.
        // If either took it for a first run, hints would be back at 5.
        restart();
        EXPECT_EQ(hints(), 2);
        EXPECT_EQ(stored("version"), Value(100));
    }
}

TEST_F(PropertyStore, KeepsWhatAFolderThatRefusesWritesDidNotTakeAndStoresItWithTheNextWrite) {
    play();
    {
        // The folder can be read and searched but not written to until the end of this block.
        const WithheldPermissions readOnly(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
        App::setProperty("hints", 3, ITEMS);
        EXPECT_FALSE(App::isStored(ITEMS));
        App::setProperties(LANGUAGE_GROUP, "de");
        EXPECT_FALSE(App::isStored(LANGUAGE_GROUP));
        EXPECT_FALSE(App::isEverythingStored());
        EXPECT_EQ(hints(), 3);
        EXPECT_EQ(stored("items")["hints"], Value(2));
    }
    EXPECT_THAT(stage->log(), HasSubstr("Saving failed"));

    // Writing the hero also stores the two groups that were still waiting, items and language.
    App::setProperties(HERO, Hero{"Bo"});
    EXPECT_TRUE(App::isEverythingStored());
    restart();
    EXPECT_EQ(hints(), 3);
    EXPECT_EQ(App::language, "de");
    EXPECT_EQ(App::getProperties(HERO)->name, "Bo");
}

TEST_F(PropertyStore, AGroupThatMayNotBeReadHoldsItsDefaultAndIsNotWrittenOver) {
    play();
    const std::string path = LocalStorage::current().pathOf("APPLICATION_STORAGEitems");
    {
        // The file can be written but not read. Storing hints 4 would therefore succeed and
        // destroy the 2 that could not be loaded, so the write must be withheld.
        const WithheldPermissions writeOnly(path, fs::perms::owner_write);
        restart();
        EXPECT_EQ(hints(), 5);
        EXPECT_EQ(App::getProperties(HERO)->name, "Ada");
        EXPECT_TRUE(App::isEverythingStored());
        App::setProperty("hints", 4, ITEMS);
        EXPECT_FALSE(App::isStored(ITEMS));
    }
    // Being refused is not damage: the file is not set aside, and its 2 comes back once it may be
    // read.
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_EQ(stored("items"), Value::object({{"hints", 2}}));
    restart();
    EXPECT_EQ(hints(), 2);
}

TEST_F(PropertyStore, ABadGroupReadsAsItsDefaultAndSparesTheOthers) {
    play();
    damage("items");
    restart();
    EXPECT_EQ(hints(), 5);
    EXPECT_EQ(App::getProperties(HERO)->name, "Ada");

    // These two files are well formed but hold the wrong thing: a text where a map belongs, and a
    // hero whose field fits but whose type name does not.
    Storage("APPLICATION_STORAGE").save("items", "a text");
    Storage("APPLICATION_STORAGE").save("hero", Value::object({{"name", "Ada"}}, "Villain"));
    restart();
    EXPECT_EQ(hints(), 5);
    EXPECT_FALSE(App::getProperties(HERO));
}

}  // namespace
}  // namespace test
