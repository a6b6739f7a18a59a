/*
 * Keeps each value wrapped in an object with one property: with the uid "a_", the group "player"
 * is stored as "a_player", holding {player: value}.
 */
#include "framework/storage/storage.h"

#include "platform/runtime/runtime.h"

namespace kelvane {

std::string Storage::PATH;

namespace {

const ResetAfterRun RESET{Storage::PATH};

}  // namespace

// `PATH` is read only here, so changing it later leaves this storage in its folder. With an empty
// path, each call asks for the current folder instead.
Storage::Storage(std::string uid)
    : uid(std::move(uid)), mOwnFolder(PATH.empty() ? nullptr : std::make_shared<LocalStorage>(PATH)) {}

bool Storage::save(std::string_view name, const Value& object) const {
    return folder().write(uid + std::string(name), Value::object({{std::string(name), object}}));
}

void Storage::prepare(std::string_view name, const Value& object) const {
    folder().prepare(uid + std::string(name), Value::object({{std::string(name), object}}));
}

Value Storage::get(std::string_view name) const {
    const Value value = folder().read(uid + std::string(name))[name];
    // A stored falsy value reads as null, just like a missing one.
    return value.truthy() ? value : Value();
}

bool Storage::isUnreadable(std::string_view name) const {
    return folder().isUnreadable(uid + std::string(name));
}

}  // namespace kelvane
