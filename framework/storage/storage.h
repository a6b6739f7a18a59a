#pragma once

#include "framework/kelvane.h"
#include "platform/runtime/local_storage.h"

namespace kelvane {

/// Keeps each value in a stored object of its own, named `uid` + name, under a property of the same name.
class Storage {
public:
    /// The folder of the storages made from now on; empty for the run's data folder.
    static std::string PATH;

    std::string uid;

    explicit Storage(std::string uid);

    /// Writes to the device at once, in one durable step; answers whether the disk took it.
    bool save(std::string_view name, const Value& object) const;
    /// Makes ahead what the first `save` of `object`, or of much the same value, will need.
    void prepare(std::string_view name, const Value& object) const;
    /// Null for a value that is missing, damaged, unreadable or falsy.
    Value get(std::string_view name) const;
    /// Whether `get` found the value but was not let read it; `save` then leaves it alone for the run.
    bool isUnreadable(std::string_view name) const;
    bool clear(std::string_view name) const { return save(name, nullptr); }

private:
    const LocalStorage& folder() const { return mOwnFolder ? *mOwnFolder : LocalStorage::current(); }

    std::shared_ptr<LocalStorage> mOwnFolder;
};

}  // namespace kelvane
