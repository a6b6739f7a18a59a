#pragma once

#include <set>

#include "platform/data/amf3.h"

namespace platform {

/// The named objects that outlast a run: one file each, in a folder that only its user can read.
/// A name is any text, and never leads out of the folder.
class LocalStorage {
public:
    /// Makes the folder if need be, and holds it against every other game until this is destroyed.
    /// Throws a `FileError`, whose text is meant for the player, when it cannot.
    explicit LocalStorage(std::string folder);
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;
    ~LocalStorage();

    /// The storage in the run's data folder, opened by the first call.
    static LocalStorage& current();

    /// Null for an object that is missing, damaged or unreadable. A damaged one is logged and set aside
    /// under another name; one that this user may not read is logged and left where it is.
    Value read(std::string_view name) const;
    /// Whether `read` found the object but was not let read it. It is then not written over in this run.
    bool isUnreadable(std::string_view name) const;

    /// Stores the object in one durable step: a kill or a power cut at any moment leaves the old object or
    /// the new. A failure is logged and answers false, and the old object stays.
    bool write(std::string_view name, const Value& value) const;
    /// Makes ahead what writing `value` under `name` will need, so that the first write costs no more than
    /// the next ones.
    void prepare(std::string_view name, const Value& value) const;

    /// The file that holds the object.
    std::string pathOf(std::string_view name) const;

private:
    std::string mFolder;
    int mLock = -1;
    /// What was written last of each object's tables, so that a write repeats the tables that have not
    /// changed.
    mutable std::map<std::string, Amf3Segments, std::less<>> mTables;
    mutable std::set<std::string, std::less<>> mUnreadable;
};

}  // namespace platform
