// The tables of the services' database. Times are milliseconds since 1970, money is whole paise.
#pragma once

namespace rummy::services {

// Raise it with every addition below: the statements then run again on existing databases.
inline constexpr int kSchemaVersion = 5;

// Run in order, in one transaction, whenever the stored version differs from kSchemaVersion. IF
// NOT EXISTS makes a rerun harmless, but also means that a column added to a statement here never
// reaches a table that already exists. Each entry holds a single statement, as Qt's SQLite driver
// runs one at a time, and an index follows its table. UNIQUE allows many NULLs but only one empty
// text, and Database binds a null QString as empty text, so an account without a mobile or email
// needs a real NULL. NoteRecent fills sendings by position, so its column order matters.
inline constexpr const char* kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
         id TEXT PRIMARY KEY, role INTEGER NOT NULL,
         display_name TEXT UNIQUE COLLATE NOCASE, mobile TEXT UNIQUE,
         email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT, device_hash TEXT UNIQUE,
         contact_email TEXT, contact_confirmed INTEGER NOT NULL DEFAULT 0, avatar_url TEXT,
         created INTEGER NOT NULL, last_sign_in INTEGER NOT NULL))",
    // The addresses, by their keys, from which each account last signed in.
    R"(CREATE TABLE IF NOT EXISTS sign_in_places (
         account TEXT NOT NULL, address TEXT NOT NULL, time INTEGER NOT NULL,
         PRIMARY KEY (account, address)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS tokens (
         hash TEXT PRIMARY KEY, purpose INTEGER NOT NULL, subject TEXT NOT NULL,
         expires INTEGER NOT NULL) WITHOUT ROWID)",
    "CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires)",
    // The session under which a token was issued, by their hashes.
    R"(CREATE TABLE IF NOT EXISTS token_sessions (
         token TEXT PRIMARY KEY, session TEXT NOT NULL) WITHOUT ROWID)",
    "CREATE INDEX IF NOT EXISTS token_sessions_by_session ON token_sessions (session)",
    R"(CREATE TABLE IF NOT EXISTS codes (
         recipient TEXT PRIMARY KEY, hash TEXT NOT NULL, guesses_left INTEGER NOT NULL,
         expires INTEGER NOT NULL))",
    "CREATE TABLE IF NOT EXISTS sendings (recipient TEXT NOT NULL, time INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sendings_by_time ON sendings (time)",
    "CREATE INDEX IF NOT EXISTS sendings_by_recipient ON sendings (recipient, time)",

    "CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    R"(CREATE TABLE IF NOT EXISTS player_data (
         player TEXT NOT NULL, store INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
         public INTEGER NOT NULL, PRIMARY KEY (player, store, key)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS statistics (
         player TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL,
         PRIMARY KEY (player, name)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS friends (
         player TEXT NOT NULL, friend TEXT NOT NULL, accepted INTEGER NOT NULL,
         PRIMARY KEY (player, friend)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS photos (
         name TEXT PRIMARY KEY, player TEXT NOT NULL, content_type TEXT NOT NULL,
         submitted INTEGER NOT NULL DEFAULT 0, bytes BLOB NOT NULL))",
    // Each photo sent in the last day, by name, with the address key it came from and its size.
    R"(CREATE TABLE IF NOT EXISTS photo_uploads (
         name TEXT PRIMARY KEY, address TEXT NOT NULL, size INTEGER NOT NULL,
         time INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS photo_uploads_by_address ON photo_uploads (address, time)",
    "CREATE INDEX IF NOT EXISTS photo_uploads_by_time ON photo_uploads (time)",

    R"(CREATE TABLE IF NOT EXISTS movements (
         id INTEGER PRIMARY KEY, time INTEGER NOT NULL, reason TEXT NOT NULL,
         reference TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS postings (
         movement INTEGER NOT NULL, holder TEXT NOT NULL, purse INTEGER NOT NULL,
         paise INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS movements_by_reference ON movements (reference)",
    "CREATE INDEX IF NOT EXISTS postings_by_movement ON postings (movement)",
    R"(CREATE TABLE IF NOT EXISTS balances (
         holder TEXT NOT NULL, purse INTEGER NOT NULL, paise INTEGER NOT NULL,
         PRIMARY KEY (holder, purse)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS staked_winnings (
         player TEXT NOT NULL, token TEXT NOT NULL, paise INTEGER NOT NULL,
         PRIMARY KEY (player, token)) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS answered_requests (
         id TEXT PRIMARY KEY, reply BLOB NOT NULL) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS payments (
         number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, player TEXT NOT NULL,
         token_hash TEXT NOT NULL UNIQUE, kind INTEGER NOT NULL, paise INTEGER NOT NULL,
         status INTEGER NOT NULL, time INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS payments_by_player ON payments (player)",

    R"(CREATE TABLE IF NOT EXISTS matches (
         token TEXT PRIMARY KEY, mode TEXT NOT NULL, cash_type INTEGER NOT NULL,
         has_bots INTEGER NOT NULL, players TEXT, time INTEGER NOT NULL) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS match_logs (
         token TEXT NOT NULL, round INTEGER NOT NULL, action TEXT NOT NULL,
         details TEXT NOT NULL, time INTEGER NOT NULL))",
    // When each match was last created, given its players or logged.
    R"(CREATE TABLE IF NOT EXISTS match_activity (
         token TEXT PRIMARY KEY, time INTEGER NOT NULL) WITHOUT ROWID)",
};

}  // namespace rummy::services
