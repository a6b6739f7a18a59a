#pragma once

#include "framework/kelvane.h"
#include "platform/data/record.h"

namespace kelvane {

/// Turns the live value of a property group into a `Value`, each time that the group is stored.
template <class T>
struct GroupWriter {
    Value operator()(const void* object) const { return toValue(*static_cast<const T*>(object)); }
};

/// A record that owns nothing, so that two equal ones are sure to be written alike.
template <class T>
concept PlainRecord = Record<T> && std::is_trivially_copyable_v<T> && std::equality_comparable<T>;

/// Tables of records may hold thousands, of which a write changes one. Comparing them is far cheaper than
/// converting them, so only the tables that differ from the last write are converted again.
template <PlainRecord Row>
struct GroupWriter<std::map<std::string, std::map<std::string, Row>>> {
    using Table = std::map<std::string, Row>;

    Value operator()(const void* object) {
        Value::Members members;
        for (const auto& [name, table] : *static_cast<const std::map<std::string, Table>*>(object)) {
            Written& written = mWritten[name];
            if (written.value.isNull() || written.table != table) written = {table, convert(table)};
            members.emplace_hint(members.end(), name, written.value);
        }
        return Value::object(std::move(members));
    }

private:
    struct Written {
        Table table;
        Value value;
    };

    /// Equal rows share one value, which keeps what the encoder walks small enough for the processor's cache.
    static Value convert(const Table& table) {
        std::vector<std::pair<Row, Value>> distinct;
        Value::Members members;
        for (const auto& [key, row] : table) {
            auto known = distinct.begin();
            while (known != distinct.end() && known->first != row) ++known;
            if (known == distinct.end()) known = distinct.emplace(known, row, toValue(row));
            members.emplace_hint(members.end(), key, known->second);
        }
        return Value::object(std::move(members));
    }

    std::map<std::string, Written> mWritten;
};

}  // namespace kelvane
