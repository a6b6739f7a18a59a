/*
 * Writes objects to a folder on disk and reads them back, also after the storage is reopened, the
 * file damaged or access to it withheld. A name without a readable object yields an empty value
 * instead of an exception, and a failed write returns false. What went wrong is then checked in
 * the log and in the files that remain.
 */
#include "platform/runtime/local_storage.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/runtime/files.h"
#include "tests/support/runtime/test_run.h"
#include "tests/support/runtime/withheld_permissions.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct LocalStorageTest : testing::Test {
    TestRun run;
    TempFolder parent;
    // Two levels that do not exist yet, so the storage has to create both.
    std::string folder = parent / "games/data";
    // Optional, so that a test can close the storage and open it again. Being last, it is closed
    // before its folder goes.
    std::optional<LocalStorage> storage{folder};
};

TEST_F(LocalStorageTest, KeepsObjectsPrivatelyForTheNextGameAndRefusesASecondOneMeanwhile) {
    const Value player = Value::object({{"idx", 7}}, "VO_Player");
    ASSERT_TRUE(storage->write("player", player));
    EXPECT_THROW(LocalStorage{folder}, FileError);

    // emplace destroys the old storage before it builds the new one. That frees the folder, which
    // a second storage was refused just above.
    storage.emplace(folder);
    EXPECT_EQ(storage->read("player"), player);
    EXPECT_EQ(storage->read("other"), Value());
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(storage->pathOf("player")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LocalStorageTest, EveryNameHasAFileOfItsOwnInsideTheFolder) {
    // Pairs that a weaker encoding would merge: "a/b" and "a%2Fb" if the percent sign were left as
    // it is, "a\0b" and "a" if a name ended at its zero byte.
    const std::vector<std::string> names{"../escape", "/tmp/escape", "..",        "",
                                         "a/b",       "a%2Fb",       {"a\0b", 3}, "a"};
    for (const std::string& name : names) EXPECT_TRUE(storage->write(name, name));
    // Read only after all are written, so that two names sharing one file would show. Eight
    // entries in the folder then mean that none landed elsewhere.
    for (const std::string& name : names) EXPECT_EQ(storage->read(name), name);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), names.size());
}

TEST_F(LocalStorageTest, SetsEachDamagedObjectAside) {
    storage->write("score", 100);
    const std::string path = storage->pathOf("score");
    Bytes flipped = readFile(path);
    // One changed bit in the last byte must be enough for the object to count as damaged.
    flipped.back() ^= 1;

    for (const Bytes& content : {flipped, Bytes()}) {
        replaceFile(path, content);
        EXPECT_EQ(storage->read("score"), Value());
        EXPECT_FALSE(fs::exists(path));
    }
    // The flipped content went first and is still here, so the empty one did not replace it but
    // became ".damaged2".
    EXPECT_EQ(readFile(path + ".damaged"), flipped);
    EXPECT_THAT(run.log(), HasSubstr("set aside as " + path + ".damaged2"));
}

TEST_F(LocalStorageTest, LeavesAnObjectThatItMayNotReadWhereItIsAndDoesNotWriteOverIt) {
    storage->write("score", 1);
    const std::string path = storage->pathOf("score");
    const Bytes stored = readFile(path);
    {
        // Holds only within this block. Afterwards the file can be read again, as the check of its
        // bytes needs.
        const WithheldPermissions writeOnly(path, fs::perms::owner_write);
        EXPECT_EQ(storage->read("score"), Value());
        EXPECT_TRUE(storage->isUnreadable("score"));
    }
    // The file is accessible again, yet the storage remembers that it could not read this object
    // and refuses to replace what it has not seen.
    EXPECT_FALSE(storage->write("score", 2));
    EXPECT_EQ(readFile(path), stored);
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_THAT(run.log(), HasSubstr(path + " is left as it is"));
}

TEST_F(LocalStorageTest, AFailedWriteIsLoggedAndKeepsTheOldObject) {
    storage->write("score", 1);
    // New content goes to this path before it takes the place of the old. A folder standing there
    // makes the write fail while the old object is untouched.
    fs::create_directory(storage->pathOf("score") + ".new");
    EXPECT_FALSE(storage->write("score", 2));
    EXPECT_EQ(storage->read("score"), 1);
    EXPECT_THAT(run.log(), HasSubstr("score was not stored"));
}

}  // namespace
}  // namespace test
