#include "platform/runtime/library.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

TEST(Library, OpensBesideTheCallerAndFindsItsFunctions) {
    const Library library("libz.so.1");
    EXPECT_TRUE(library.open());
    EXPECT_TRUE(library.settled());
    EXPECT_TRUE(library.error().empty());
    using Version = const char*();
    const auto version = library.function<Version>("zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version()[0], '1');
    EXPECT_EQ(library.function<Version>("noSuchFunction"), nullptr);

    bool complete = true;
    EXPECT_NE(library.function<Version>("zlibVersion", complete), nullptr);
    EXPECT_TRUE(complete);
    EXPECT_EQ(library.function<Version>("noSuchFunction", complete), nullptr);
    EXPECT_NE(library.function<Version>("zlibVersion", complete), nullptr);
    EXPECT_FALSE(complete);
}

TEST(Library, ALibraryThatIsNotThereSaysSoAndHasNoFunctions) {
    const Library library("libvantrel-none.so.0");
    EXPECT_FALSE(library.open());
    EXPECT_NE(library.error().find("libvantrel-none.so.0"), std::string::npos);
    EXPECT_EQ(library.function<void()>("anything"), nullptr);
}

TEST(Library, OpensOnlyOnceItsGateIsOpen) {
    std::promise<void> gate;
    Library::openAfter(gate.get_future().share());
    const Library held("libz.so.1");
    Library::openAfter({});
    const Library free("libz.so.1");
    EXPECT_TRUE(free.open());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(held.settled());
    gate.set_value();
    EXPECT_TRUE(held.open());
}

}  // namespace
}  // namespace platform
