/*
 * Wraps one SQLite connection. Statements with parameters go through `query`, which prepares,
 * binds, reads the whole result into memory and finalizes, so no statement stays open between
 * calls; the other methods only reshape that result. A failed step becomes a `DatabaseError`
 * through `check`. Opening a database also brings its tables up to date, and a `Transaction`
 * undoes its changes unless it was committed.
 */
#include "tools/server/store/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>

#include "tools/server/store/schema.h"

namespace server {
namespace {

// Up to here a double holds every whole number exactly; beyond it, neighbours merge.
constexpr double LARGEST_EXACT_INTEGER = 0x1p53;

int bind(sqlite3_stmt* statement, int position, const Value& value) {
    if (value.isText()) {
        const std::string& text = value.text();
        // SQLITE_STATIC means that SQLite keeps no copy, so the text must outlive the statement.
        // In `query` the caller's parameters do.
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const std::optional<double> number = value.toNumber();
    if (!number) return sqlite3_bind_null(statement, position);
    // Whole numbers go in as integers, so a text column gets "3" and not "3.0". NaN and infinity
    // fail the first test and never reach the cast.
    if (std::abs(*number) <= LARGEST_EXACT_INTEGER && *number == std::trunc(*number)) {
        return sqlite3_bind_int64(statement, position, static_cast<sqlite3_int64>(*number));
    }
    return sqlite3_bind_double(statement, position, *number);
}

Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            return asText({text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))});
        }
        // NULL is read as an empty value, and so is a blob.
        default: return {};
    }
}

}  // namespace

Database::Transaction::Transaction(Database& database) : mDatabase(database) {
    // Takes the write lock at once, so a transaction that reads first cannot be refused the lock
    // at its first write.
    mDatabase.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = mDatabase.mConnection.get();
    // Autocommit is off only while the transaction is open, so nothing is done after a commit or
    // after SQLite's own rollback. The status is ignored, because a destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    mDatabase.run("COMMIT");
}

Database::Database(const std::string& path) : mConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    int status = sqlite3_open(path.c_str(), &connection);
    // SQLite may hand out a connection even when opening fails. It is owned before anything can
    // throw, so it gets closed.
    mConnection.reset(connection);
    if (status == SQLITE_OK) status = sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", path, sqlite3_errmsg(connection)));
    // A change runs when its query finds no row or null. `run` carries out only the first
    // statement of a text, so a change must be a single one.
    for (const auto& [present, change] : UPGRADES) {
        if (scalar(present).isNull()) run(change);
    }
}

void Database::run(const char* sql, const Parameters& parameters) {
    query(sql, parameters);
}

Value Database::scalar(const char* sql, const Parameters& parameters) {
    const Result result = query(sql, parameters);
    // A caller cannot tell a missing row from a null in its first column.
    return result.rows.empty() ? Value() : result.rows.front().front();
}

Id Database::insert(const char* sql, const Parameters& parameters) {
    run(sql, parameters);
    // The id belongs to the connection's last insert, so `sql` must really insert a row; otherwise
    // an earlier id comes back.
    return sqlite3_last_insert_rowid(mConnection.get());
}

Value Database::pairs(const char* sql, const Parameters& parameters) {
    Value::Members members;
    for (const Value::Array& row : query(sql, parameters).rows) members.emplace(row.at(0).text(), row.at(1));
    return Value::object(std::move(members));
}

Database::Result Database::query(const char* sql, const Parameters& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
    // Owns the statement before binding starts, so it is released even when a later check throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 0;
    // SQLite counts positions from 1. A parameter too many throws, while a placeholder left over
    // stays null.
    for (const Value& parameter : parameters) check(bind(statement, ++position, parameter));

    Result result;
    const int columnCount = sqlite3_column_count(statement);
    for (int column = 0; column < columnCount; ++column) {
        result.columns.emplace_back(sqlite3_column_name(statement, column));
    }
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Value::Array& row = result.rows.emplace_back();
        for (int column = 0; column < columnCount; ++column) row.push_back(readColumn(statement, column));
    }
    // The loop also ends on an error; the rows read so far are then discarded by the throw.
    check(status);
    return result;
}

Value Database::objects(const char* sql, const Parameters& parameters, const std::string& alias) {
    const Result result = query(sql, parameters);
    Value::Array objects;
    for (const Value::Array& row : result.rows) {
        Value::Members members;
        for (std::size_t i = 0; i < row.size(); ++i) members.emplace(result.columns[i], row[i]);
        objects.push_back(Value::object(std::move(members), alias));
    }
    return objects;
}

void Database::saveRow(const char* table, const Value::Members& row) {
    std::string columns;
    std::string placeholders;
    Parameters parameters;
    for (const auto& [column, value] : row) {
        // Names cannot be bound, so they go into the SQL text while the values become parameters:
        // columns a and b give "(a, b) VALUES (?, ?)". `parameters` is still empty at the first
        // column, so it must grow last.
        columns += parameters.empty() ? column : ", " + column;
        placeholders += parameters.empty() ? "?" : ", ?";
        parameters.push_back(value);
    }
    // REPLACE removes a row with the same key first, so a column left out of `row` falls back to
    // its default.
    run(fmt::format("REPLACE INTO {} ({}) VALUES ({})", table, columns, placeholders).c_str(), parameters);
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(mConnection.get()));
}

}  // namespace server
