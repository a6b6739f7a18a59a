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

/// What a table may hold for `TableWriter` to keep its conversions.
template <class T>
concept TableRow = PlainRecord<T> || std::same_as<T, std::string>;

/// Tables may hold thousands of rows, of which a write changes one. Comparing them is far cheaper than
/// converting them, so only the tables that differ from the last write are converted again, and the others
/// keep their values, which the stored-object writer recognises.
template <TableRow Row>
class TableWriter {
public:
    using Table = std::map<std::string, Row>;
    using Tables = std::map<std::string, Table>;

    Value operator()(const Tables& tables) {
        std::erase_if(mWritten, [&](const auto& entry) { return !tables.contains(entry.first); });
        Value::Members members;
        for (const auto& [name, table] : tables) {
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

    /// Equal records share one value, which keeps what the encoder walks small enough for the processor's
    /// cache and lets it repeat their encodings.
    static Value convert(const Table& table) {
        if constexpr (!PlainRecord<Row>) {
            return toValue(table);
        } else {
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
    }

    std::map<std::string, Written> mWritten;
};

template <TableRow Row>
struct GroupWriter<std::map<std::string, std::map<std::string, Row>>> {
    Value operator()(const void* object) {
        return mTables(*static_cast<const typename TableWriter<Row>::Tables*>(object));
    }

    TableWriter<Row> mTables;
};

}  // namespace kelvane
