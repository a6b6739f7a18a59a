/*
 * Runs the desktop's local social network on real folders, where each person is a data folder and
 * a people folder is common to all. Every question signs in with a new network object, so a
 * lasting answer cannot depend on one object living on.
 */
#include "desktop/services/local_social_network.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/data/json.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

struct LocalSocialNetworkTest : testing::Test {
    /// Signs in afresh as the person of that data folder, and asks for `path`.
    Value ask(const std::string& person, std::string_view path) {
        std::filesystem::create_directory(home / person);
        desktop::LocalSocialNetwork network(home / person + "/", home / "people");
        Value result;
        network.openSession({}, [&](auto) {
            network.requestGraph(path, {}, "GET", [&](const Value& answer) { result = answer; });
        });
        // Must come before the return, as the callbacks write to a local. If the sign-in fails,
        // result stays null.
        run.settle();
        return result;
    }

    TestRun run;
    TempFolder home;
};

TEST_F(LocalSocialNetworkTest, TwoDataFoldersAreTwoLastingPeopleWhoKnowEachOther) {
    const Value ann = ask("ann", "/me");
    const Value bob = ask("bob", "/me");
    EXPECT_NE(ann["id"], bob["id"]);
    EXPECT_EQ(ask("ann", "/me"), ann);
    EXPECT_EQ(ask("ann", "/me/friends")["data"],
              Value::array({Value::object({{"id", bob["id"]}, {"name", "Bob"}})}));
    EXPECT_EQ(ask("bob", "/me/friends")["data"].at(0)["id"], ann["id"]);

    // Only Bob's own folder goes. The shared one stays, yet Ann no longer lists him.
    std::filesystem::remove_all(home / "bob");
    EXPECT_EQ(ask("ann", "/me/friends")["data"], Value::array());
}

TEST_F(LocalSocialNetworkTest, EditedSettingsCountAndBrokenOnesAreLeftAlone) {
    home.write(
        "ann/social.json",
        R"({"profile":{"id":7,"name":"A"},"friends":[{"id":8,"name":"Zed"},{"id":"9","name":"Cy"},{}]})");
    // The number 8 comes back as text, the empty entry is dropped, and Cy now precedes Zed.
    EXPECT_EQ(toJson(ask("ann", "/me/friends")),
              R"({"data":[{"id":"9","name":"Cy"},{"id":"8","name":"Zed"}]})");

    home.write("ann/social.json", "{");
    EXPECT_TRUE(ask("ann", "/me").isNull());
    EXPECT_THAT(run.log(), testing::HasSubstr("Cannot sign in"));
}

}  // namespace
}  // namespace test
