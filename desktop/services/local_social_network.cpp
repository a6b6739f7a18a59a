/*
 * Plays the social network from files. Signing in creates the settings file if there is none,
 * loads it into mSettings, and leaves a note with the data folder's path in the meeting folder.
 * Graph requests then answer from mSettings, and the friends list follows the notes to the
 * settings of the other folders. Answers go out through post, and a login does its work inside the
 * posted task.
 */
#include "desktop/services/local_social_network.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/data/digest.h"
#include "platform/data/json.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace desktop {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t ID_DIGITS = 15;
/// The name of the default data folder, which would make a poor name for a person.
constexpr std::string_view GAME_FOLDER_NAME = "vantrel";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string settingsPath(const std::string& dataFolder) {
    return dataFolder + "/social.json";
}

std::string idOf(const Value& person) {
    return fromValue<std::string>(person["id"]).value_or("");
}

// A profile without an id is refused, since people are told apart by id alone.
Value readSettings(const std::string& dataFolder) {
    Value settings = parseJson(asText(readFile(settingsPath(dataFolder))));
    if (idOf(settings["profile"]).empty()) throw DataError("The profile has no id");
    return settings;
}

/// The id is all that a game server asks of a social player, so it must not be guessable.
std::string newId() {
    // The leading 1 and 14 random digits make 15, with no zero in front; a byte of 137 gives the
    // digit 7.
    std::string id = "1";
    for (const std::uint8_t byte : secureRandomBytes(ID_DIGITS - 1)) id += static_cast<char>('0' + byte % 10);
    return id;
}

Value newSettings(const fs::path& dataFolder) {
    std::string name = dataFolder.filename();
    if (name == GAME_FOLDER_NAME) name = environment("USER");
    // The next line needs a first letter, and both the folder's name and USER can be empty.
    if (name.empty()) name = "player";
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return Value::object({
        {"profile",
         Value::object({{"id", newId()}, {"name", name}, {"first_name", name}, {"last_name", ""}})},
        {"friends", Value::array()},
    });
}

/// The profile of the data folder that `note` names; null when that is gone.
Value profileBehind(const fs::path& note) {
    // One stale note must not spoil the whole list of friends, which leaves out entries without an
    // id.
    try {
        return readSettings(std::string(asText(readFile(note))))["profile"];
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(const std::string& dataFolder, std::string meetingFolder)
    : mMeetingFolder(std::move(meetingFolder)) {
    // One folder needs one spelling, as its path names its note and the last part names the
    // player. "saves/" normalises to a path that ends in a slash and so has no file name; its
    // parent is the same folder without the slash.
    const fs::path folder = fs::absolute(dataFolder).lexically_normal();
    mDataFolder = folder.has_filename() ? folder : folder.parent_path();
}

std::string LocalSocialNetwork::defaultMeetingFolder() {
    if (const std::string state = environment("XDG_STATE_HOME"); !state.empty())
        return state + "/vantrel/people";
    const std::string home = environment("HOME");
    return home.empty() ? "" : home + "/.local/state/vantrel/people";
}

void LocalSocialNetwork::init(const std::string&, const std::string&) {}

std::string LocalSocialNetwork::accessToken() const {
    return mSettings.isNull() ? "" : "local";
}

void LocalSocialNetwork::openSession(const Permissions&, std::function<void(SessionOutcome)> answer) {
    post(*this, [this, answer] { answer(signIn() ? SessionOutcome::Opened : SessionOutcome::Failed); });
}

void LocalSocialNetwork::reauthorize(const Permissions&, std::function<void(bool)> answer) {
    post(*this, [this, answer] { answer(signIn()); });
}

void LocalSocialNetwork::requestGraph(std::string_view path, const Value::Members&, std::string_view method,
                                      Answer answer) {
    if (mLogging) trace(fmt::format("[SocialNetwork] {} {}", method, path));
    // The result is settled at the time of the call, so a login that follows does not change it.
    // Paths other than these two get an empty value.
    Value result;
    if (path == "/me") result = mSettings["profile"];
    if (path == "/me/friends" && !mSettings.isNull()) result = Value::object({{"data", friends()}});
    post(*this, [answer, result] { answer(result); });
}

void LocalSocialNetwork::openDialog(std::string_view name, const Value::Members&, Answer answer) {
    trace(fmt::format("[SocialNetwork] The dialog \"{}\" is not shown on a desktop", name));
    post(*this, [answer] { answer(nullptr); });
}

bool LocalSocialNetwork::signIn() {
    const std::string path = settingsPath(mDataFolder);
    try {
        // Only a missing file is written, so the id and any edits survive. A new file is read back
        // like an old one and passes the same check.
        if (!fs::exists(path)) replaceFile(path, asBytes(toJson(newSettings(mDataFolder)) + '\n'));
        mSettings = readSettings(mDataFolder);
    } catch (const std::runtime_error& error) {
        trace(fmt::format("[SocialNetwork] Cannot sign in with {}: {}", path, error.what()));
        return false;
    }
    announce();
    return true;
}

void LocalSocialNetwork::announce() const {
    if (mMeetingFolder.empty()) return;
    try {
        fs::create_directories(mMeetingFolder);
        // The digest makes a valid file name of the path, and a folder that signs in again
        // overwrites its own note.
        replaceFile(mMeetingFolder + '/' + md5Hex(mDataFolder), asBytes(mDataFolder));
    } catch (const std::runtime_error& error) {
        trace(fmt::format("[SocialNetwork] Other data folders will not find this one: {}", error.what()));
    }
}

Value LocalSocialNetwork::friends() const {
    Value::Array people = mSettings["friends"].items();
    std::error_code noFolder;
    // If the meeting folder cannot be opened, the iterator starts at its end, and only the listed
    // friends remain.
    for (const auto& note : fs::directory_iterator(mMeetingFolder, noFolder))
        people.push_back(profileBehind(note));

    std::map<std::string, std::string> namesById;
    // The first entry for an id stays, and the listed friends come first, so a name from the
    // settings wins over the one in that person's own profile.
    for (const Value& person : people) namesById.emplace(idOf(person), person["name"].text());
    namesById.erase("");
    // This folder's own note is among those read.
    namesById.erase(idOf(mSettings["profile"]));

    // Sorts by name, and keeps people who share one: ids 8 and 9, both "Bob", stay two friends.
    std::multimap<std::string, std::string> idsByName;
    for (const auto& [id, name] : namesById) idsByName.emplace(name, id);
    Value::Array sorted;
    for (const auto& [name, id] : idsByName) sorted.push_back(Value::object({{"id", id}, {"name", name}}));
    return sorted;
}

}  // namespace desktop
