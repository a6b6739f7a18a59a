/*
 * Moves property groups between their live values and storage. Only groups already held are loaded
 * or saved, since `set` is what gives a group its format and writer. Both ways of saving put names
 * into `mUnstored` and then try that whole set, so a failed write is tried again at the next save
 * of whichever group.
 */
#include "framework/storage/property_groups.h"

#include "framework/storage/storage.h"
#include "framework/utils/log.h"

namespace kelvane {

namespace {

constexpr std::string_view CLASS_NAME = "kelvane.storage::PropertyGroups";

}  // namespace

void PropertyGroups::load(const Storage& storage) {
    for (auto& [name, group] : mGroups) {
        const Value stored = storage.get(name);
        // Asked before the null test, because `get` answers null for an unreadable value too,
        // which would then be taken for a missing one and saved.
        if (storage.isUnreadable(name)) {
            Log::l(CLASS_NAME, "A stored group may not be read, and holds its default for this run:", name);
        } else if (stored.isNull()) {
            save(storage, name);
        } else if (auto value = group.format->read(stored)) {
            group.value = std::move(value);
        } else {
            Log::l(CLASS_NAME, "A stored group has the wrong shape:", name);
        }
    }
    // The conversions and encodings that writers keep are made now, and not in the middle of play.
    for (const auto& [name, group] : mGroups) {
        if (group.value) storage.prepare(name, group.write(group.value.get()));
    }
}

void PropertyGroups::save(const Storage& storage, std::string_view name) {
    if (!mGroups.contains(name)) throw std::logic_error("No property group is named " + std::string(name));
    mUnstored.emplace(name);
    storeUnstored(storage);
}

void PropertyGroups::saveAll(const Storage& storage) {
    for (const auto& [name, group] : mGroups) mUnstored.insert(name);
    storeUnstored(storage);
}

void PropertyGroups::storeUnstored(const Storage& storage) {
    // The predicate does the writing: a name leaves the set only when its save succeeds.
    std::erase_if(mUnstored, [&](const std::string& name) {
        const Group& group = mGroups.at(name);
        return storage.save(name, group.value ? group.write(group.value.get()) : Value());
    });
}

std::shared_ptr<void> PropertyGroups::find(std::string_view name, const Format& format) const {
    const auto found = mGroups.find(name);
    if (found == mGroups.end()) return nullptr;
    // Comparing addresses guards the unchecked cast that `get` makes from `void`.
    if (found->second.format != &format) {
        throw std::logic_error("The property group '" + found->first + "' is declared with two types");
    }
    return found->second.value;
}

}  // namespace kelvane
