/*
 * Holds the SQL that brings a database to the form the server expects: one script of settings and
 * tables, then a list of conditional upgrades. The script can run on a new or an existing file,
 * since IF NOT EXISTS leaves a present table, with its old columns, as it is. UPGRADES therefore
 * supplies what those old tables lack, and must run after the script, because one upgrade writes
 * to booked_changes, which the script creates. The foreign_keys and synchronous settings belong to
 * a connection, so they must be set on each one, and outside a transaction, where SQLite lets them
 * change.
 */
#pragma once

namespace server {

/// A player without a user name has been challenged but has not come yet. Passwords, device ids and
/// session ids are stored only as hashes. Each answered call is on the disk before its answer leaves.
inline constexpr const char* SCHEMA = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS players (
    idx INTEGER PRIMARY KEY,
    username TEXT UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    fb_id TEXT UNIQUE,
    first_name TEXT,
    last_name TEXT,
    name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS passwords (
    player INTEGER PRIMARY KEY REFERENCES players,
    hash TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS devices (
    player INTEGER NOT NULL REFERENCES players,
    hash TEXT NOT NULL,
    PRIMARY KEY (player, hash)
);
DROP TABLE IF EXISTS login_failures;
CREATE TABLE IF NOT EXISTS guesses (
    player INTEGER NOT NULL REFERENCES players,
    address TEXT NOT NULL,
    free_date INTEGER NOT NULL,
    PRIMARY KEY (player, address)
);
CREATE TABLE IF NOT EXISTS sessions (
    hash TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    login_date INTEGER NOT NULL,
    device TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS arrivals (
    address TEXT NOT NULL,
    date INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS invitations (
    guest INTEGER PRIMARY KEY REFERENCES players,
    host INTEGER NOT NULL REFERENCES players
);
CREATE INDEX IF NOT EXISTS invitations_of_hosts ON invitations (host);

CREATE TABLE IF NOT EXISTS accounts (
    idx INTEGER PRIMARY KEY,
    player_idx INTEGER NOT NULL UNIQUE REFERENCES players,
    credit INTEGER NOT NULL CHECK (credit >= 0),
    login_count INTEGER NOT NULL DEFAULT 0,
    last_login_date INTEGER NOT NULL DEFAULT 0,
    add_date INTEGER NOT NULL,
    sound_enabled INTEGER NOT NULL DEFAULT 1,
    music_enabled INTEGER NOT NULL DEFAULT 1,
    notify_enabled INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS items (
    player INTEGER NOT NULL REFERENCES players,
    item TEXT NOT NULL,
    count INTEGER NOT NULL CHECK (count >= 0),
    PRIMARY KEY (player, item)
);
CREATE TABLE IF NOT EXISTS puzzle_results (
    player INTEGER NOT NULL REFERENCES players,
    vkey TEXT NOT NULL,
    vdata TEXT NOT NULL,
    vupdate INTEGER NOT NULL,
    PRIMARY KEY (player, vkey)
);
CREATE TABLE IF NOT EXISTS scores (
    player INTEGER NOT NULL REFERENCES players,
    leaderboard TEXT NOT NULL,
    score INTEGER NOT NULL,
    PRIMARY KEY (player, leaderboard)
);
CREATE TABLE IF NOT EXISTS standings (
    player INTEGER PRIMARY KEY REFERENCES players,
    bonus_day INTEGER NOT NULL DEFAULT 0,
    bonus_date INTEGER NOT NULL DEFAULT 0,
    seen_week INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS rounds (
    player INTEGER NOT NULL REFERENCES players,
    week INTEGER NOT NULL,
    outcome TEXT NOT NULL,
    score INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS rounds_of_players ON rounds (player, week);

CREATE TABLE IF NOT EXISTS matches (
    idx INTEGER PRIMARY KEY,
    host INTEGER NOT NULL REFERENCES players,
    guest INTEGER NOT NULL REFERENCES players,
    game_data TEXT NOT NULL DEFAULT '',
    turns INTEGER NOT NULL DEFAULT 0,
    last_winner INTEGER NOT NULL DEFAULT 0,
    lastplay INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS sides (
    match_idx INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    status INTEGER NOT NULL,
    progress INTEGER NOT NULL,
    results TEXT NOT NULL,
    last_results TEXT NOT NULL,
    unpaid INTEGER NOT NULL,
    wins INTEGER NOT NULL,
    waiting_since INTEGER NOT NULL,
    PRIMARY KEY (match_idx, player)
);
CREATE TABLE IF NOT EXISTS booked_changes (
    player INTEGER NOT NULL REFERENCES players,
    id TEXT NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, id)
);
)";

/// What a database of an older server lacks: `change` is made when `present` finds no row.
struct Upgrade {
    // Has to find a row once `change` has been made. Otherwise the change would be tried again,
    // and a second ADD COLUMN of the same name is an error.
    const char* present;
    // Each entry below holds a single statement, so work that takes two statements is two entries
    // with the same `present`.
    const char* change;
};

/// Whether an older server's table of booked ledgers is gone, whose ids are booked changes now.
inline constexpr const char* NO_BOOKED_LEDGERS =
    "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = "
    "'booked_ledgers')";

// The order matters: the ids are copied before their old table is dropped, and both steps share
// one test, so dropping first would lose the ids and skip the copy. OR IGNORE lets the copy be
// repeated if the drop did not follow it, and copied rows take the default `paid` of 0. For
// example, a sessions table without `device` gives no row, so the column is added and old rows get
// its default, which SQLite demands for a NOT NULL column; the next time the row is found and
// nothing changes.
inline constexpr Upgrade UPGRADES[] = {
    {"SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'device'",
     "ALTER TABLE sessions ADD COLUMN device TEXT NOT NULL DEFAULT ''"},
    {NO_BOOKED_LEDGERS,
     "INSERT OR IGNORE INTO booked_changes (player, id) SELECT player, id FROM booked_ledgers ORDER BY "
     "rowid"},
    {NO_BOOKED_LEDGERS, "DROP TABLE booked_ledgers"},
};

}  // namespace server
