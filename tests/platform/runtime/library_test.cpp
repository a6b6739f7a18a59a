/*
 * Opens a library that is there and one that is not, and looks up functions by name. A library
 * opens apart from its caller, so its results may be asked for only once waitUntilOpen has
 * returned. A gate can hold that opening back, which makes the time before it testable. A function
 * table gathers several lookups and joins the missing names into one error.
 */
#include "platform/runtime/library.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

using Version = const char*();

TEST(Library, OpensBesideTheCallerAndFindsItsFunctions) {
    const Library library("libz.so.1");
    EXPECT_TRUE(library.waitUntilOpen());
    EXPECT_TRUE(library.settled());
    EXPECT_TRUE(library.error().empty());
    const auto version = library.function<Version>("zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version()[0], '1');
    EXPECT_EQ(library.function<Version>("noSuchFunction"), nullptr);
}

TEST(Library, ALibraryThatIsNotThereSaysSoAndHasNoFunctions) {
    const Library library("libvantrel-none.so.0");
    EXPECT_FALSE(library.waitUntilOpen());
    EXPECT_NE(library.error().find("libvantrel-none.so.0"), std::string::npos);
    EXPECT_EQ(library.function<void()>("anything"), nullptr);
}

TEST(Library, OpensOnlyOnceItsGateIsOpenAndAnswersNothingBefore) {
    std::promise<void> gate;
    Library::openAfter(gate.get_future().share());
    const Library held("libz.so.1");
    // The gate applies to libraries made after it is set. Clearing it here leaves the held one
    // waiting and lets the next open at once.
    Library::openAfter({});
    const Library free("libz.so.1");
    EXPECT_TRUE(free.waitUntilOpen());
    // Gives the held library time to open wrongly. Without the pause the checks below could pass
    // merely by being early.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(held.settled());
    // Before the library has settled, a question is an error of the caller and not an empty
    // answer.
    EXPECT_THROW(held.error(), std::logic_error);
    EXPECT_THROW(held.function<Version>("zlibVersion"), std::logic_error);
    gate.set_value();
    EXPECT_TRUE(held.waitUntilOpen());
}

/// A missing function first, in the middle and last.
struct Zlib : FunctionTable {
    // The base is built first, so find() can be used for the fields. They are filled in the order
    // of their declaration, which is also the order of the names in the error.
    explicit Zlib(const Library& library)
        : FunctionTable(library),
          first(find<Version>("zlibGone")),
          version(find<Version>("zlibVersion")),
          middle(find<Version>("zlibAway")),
          last(find<Version>("zlibLost")) {}

    Version* first;
    Version* version;
    Version* middle;
    Version* last;
};

TEST(FunctionTable, NamesEveryMissingFunctionWhereverItStands) {
    const Library library("libz.so.1");
    // The table looks its functions up as it is built, and a lookup throws while the library is
    // not settled.
    library.waitUntilOpen();
    const Zlib table(library);
    EXPECT_EQ(table.error(), "it lacks zlibGone, zlibAway, zlibLost");
    EXPECT_NE(table.version, nullptr);

    const Library absent("libvantrel-none.so.0");
    absent.waitUntilOpen();
    // When the library itself did not open, its own reason stands in place of a list of all four
    // names.
    EXPECT_EQ(Zlib(absent).error(), absent.error());
}

}  // namespace
}  // namespace platform
