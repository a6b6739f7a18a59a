#pragma once

#include <functional>
#include <set>

#include "framework/storage/group_writer.h"

namespace kelvane {

/// The name of a property group with the type of its value:
///
///     inline constexpr PropertyGroup<VO_Player> PLAYER_GROUP{"player"};
template <class T>
struct PropertyGroup {
    std::string_view name;
};

/// Free-form keys, such as "device_token".
inline constexpr PropertyGroup<Value::Members> DEFAULT_GROUP{"default"};
/// The language code that was chosen last.
inline constexpr PropertyGroup<std::string> LANGUAGE_GROUP{"language"};

class Storage;

/// A set of property groups. Each holds its live value, which becomes a `Value` only on its way to and
/// from storage.
class PropertyGroups {
public:
    /// Null for a group that is missing or holds nothing, false, 0 or the empty text.
    template <class T>
    std::shared_ptr<T> get(PropertyGroup<T> group) const {
        auto value = std::static_pointer_cast<T>(find(group.name, FORMAT<T>));
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Value>) {
            if (value && !Value(*value).truthy()) return nullptr;
        }
        return value;
    }

    /// The group shares `value` with the caller.
    template <class T>
    void set(PropertyGroup<T> group, std::type_identity_t<std::shared_ptr<T>> value) {
        Group& held = mGroups[std::string(group.name)];
        if (held.format != &FORMAT<T>) held = {.format = &FORMAT<T>, .write = GroupWriter<T>{}};
        held.value = std::move(value);
    }

    template <class T>
    void set(PropertyGroup<T> group, std::type_identity_t<T> value) {
        set(group, std::make_shared<T>(std::move(value)));
    }

    /// Replaces each group with what is stored for it. One that is missing there keeps its value, which
    /// is stored; one that has the wrong shape there, or that may not be read, keeps its value too.
    void load(const Storage& storage);
    /// Stores the group, and again each group that an earlier save could not store, which keeps its value
    /// here meanwhile.
    void save(const Storage& storage, std::string_view name);
    void saveAll(const Storage& storage);
    /// Whether the last save of the group reached the disk.
    bool isStored(std::string_view name) const { return !mUnstored.contains(name); }
    /// Whether every group's last save reached the disk.
    bool allStored() const { return mUnstored.empty(); }

private:
    /// There is one for each type, so its address tells the types apart.
    struct Format {
        std::shared_ptr<void> (*read)(const Value& value);
    };

    struct Group {
        const Format* format = nullptr;
        std::function<Value(const void* object)> write;
        std::shared_ptr<void> value;
    };

    template <class T>
    static constexpr Format FORMAT{[](const Value& value) -> std::shared_ptr<void> {
        return fromValue<std::shared_ptr<T>>(value).value_or(nullptr);
    }};

    std::shared_ptr<void> find(std::string_view name, const Format& format) const;

    void storeUnstored(const Storage& storage);

    std::map<std::string, Group, std::less<>> mGroups;
    std::set<std::string, std::less<>> mUnstored;
};

}  // namespace kelvane
