#include "framework/storage/storage.h"

#include "platform/runtime/runtime.h"

namespace kelvane {

std::string Storage::PATH;

namespace {

const ResetAfterRun RESET{Storage::PATH};

}  // namespace

Storage::Storage(std::string uid)
    : uid(std::move(uid)), mOwnFolder(PATH.empty() ? nullptr : std::make_shared<LocalStorage>(PATH)) {}

void Storage::save(std::string_view name, const Value& object) const {
    folder().write(uid + std::string(name), Value::object({{std::string(name), object}}));
}

Value Storage::get(std::string_view name) const {
    return read(name).value;
}

StoredObject Storage::read(std::string_view name) const {
    const StoredObject object = folder().read(uid + std::string(name));
    if (object.state != StoredObject::State::Found) return object;
    if (!object.value.has(name)) return {StoredObject::State::Damaged};
    if (!object.value[name].truthy()) return {StoredObject::State::Missing};
    return {StoredObject::State::Found, object.value[name]};
}

}  // namespace kelvane
