#pragma once

#include "platform/data/record.h"
#include "tools/server/server.h"

struct sqlite3;

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One SQLite connection. Statements are literals whose values travel as parameters, and a row is read
/// into a record by its column names. Every operation throws a `DatabaseError` when SQLite refuses.
class Database {
public:
    using Parameters = Value::Array;

    /// Undoes everything done during its life, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void commit();

    private:
        Database& mDatabase;
    };

    /// Opens the file, or makes it with the server's tables. ":memory:" keeps nothing.
    explicit Database(const std::string& path);

    void run(const char* sql, const Parameters& parameters = {});
    /// The first column of the first row; null without a row.
    Value scalar(const char* sql, const Parameters& parameters = {});
    /// Runs an INSERT and answers the new row's number.
    Id insert(const char* sql, const Parameters& parameters);
    /// An object that holds the second column of every row under the first.
    Value pairs(const char* sql, const Parameters& parameters);

    template <Record T>
    std::vector<T> all(const char* sql, const Parameters& parameters) {
        std::string alias;
        if constexpr (requires { T::ALIAS; }) alias = T::ALIAS;
        return fromValue<std::vector<T>>(objects(sql, parameters, alias)).value();
    }

    template <Record T>
    std::optional<T> first(const char* sql, const Parameters& parameters) {
        std::vector<T> records = all<T>(sql, parameters);
        if (records.empty()) return std::nullopt;
        return std::move(records.front());
    }

    /// Null without a row.
    template <Record T>
    std::shared_ptr<T> shared(const char* sql, const Parameters& parameters) {
        std::optional<T> record = first<T>(sql, parameters);
        return record ? std::make_shared<T>(std::move(*record)) : nullptr;
    }

    /// Writes the record as a row of `table`, in place of the row with the same key.
    template <Record T>
    void save(const char* table, const T& record) {
        saveRow(table, toValue(record).members());
    }

private:
    struct Result {
        std::vector<std::string> columns;
        std::vector<Value::Array> rows;
    };

    Result query(const char* sql, const Parameters& parameters);
    Value objects(const char* sql, const Parameters& parameters, const std::string& alias);
    void saveRow(const char* table, const Value::Members& row);
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

}  // namespace server
