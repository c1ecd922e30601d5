/*
 * Opens the SQLite file, makes its tables and runs statements on the one connection. Run and
 * Number go through Rows, which prepares, binds, steps and finalizes a statement in a single call,
 * so no statement outlives it. A Transaction begins by taking the write lock and rolls back in its
 * destructor unless Commit came first. Failures meet in Require, which throws with the
 * connection's latest message.
 */
#include "server/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace gh::server {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyMilliseconds = 5000;

// Run at every start, so each statement must do no harm when repeated. IF NOT EXISTS leaves a
// table as it is: a column added here does not reach a file that already has the table. Deleting a
// player takes its tickets, devices, data and scores along, while its accounts stay with no
// player.
constexpr char kTables[] = R"(
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    public_id TEXT UNIQUE,
    name TEXT UNIQUE COLLATE NOCASE,
    delete_asked INTEGER,
    delete_at INTEGER);
CREATE INDEX IF NOT EXISTS players_leaving ON players (delete_at) WHERE delete_at IS NOT NULL;

CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY,
    secret_hash TEXT NOT NULL,
    player INTEGER REFERENCES players ON DELETE SET NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS accounts_of_player ON accounts (player);

CREATE TABLE IF NOT EXISTS codes (
    hash TEXT PRIMARY KEY,
    kind INTEGER NOT NULL,
    account TEXT NOT NULL,
    expires INTEGER NOT NULL) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS tickets (
    id INTEGER PRIMARY KEY,
    hash TEXT NOT NULL UNIQUE,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE);
CREATE INDEX IF NOT EXISTS tickets_of_player ON tickets (player);

CREATE TABLE IF NOT EXISTS devices (
    player INTEGER REFERENCES players ON DELETE CASCADE,
    id TEXT,
    PRIMARY KEY (player, id)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS user_data (
    player INTEGER REFERENCES players ON DELETE CASCADE,
    key TEXT,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key));

CREATE TABLE IF NOT EXISTS scores (
    player INTEGER REFERENCES players ON DELETE CASCADE,
    week INTEGER,
    value INTEGER NOT NULL,
    PRIMARY KEY (player, week)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_in_order ON scores (week, value DESC, player);

CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
INSERT OR IGNORE INTO title_data VALUES ('minVersion', '0');

CREATE TABLE IF NOT EXISTS rewards (
    id INTEGER PRIMARY KEY,
    game TEXT NOT NULL,
    device TEXT NOT NULL,
    reply INTEGER NOT NULL);
)";

}  // namespace

// The file is created first, then opened and configured, and the tables are made in one
// transaction, so a failure leaves none of them half made.
Database::Database(const std::filesystem::path& dataFolder) : _handle(nullptr, &sqlite3_close) {
    std::filesystem::create_directories(dataFolder);
    const std::filesystem::path file = dataFolder / "services.sqlite";
    // Made here so that only its owner can read it; SQLite gives its side files the same rights.
    const int created = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes this succeed only for a new file, so `created` also tells whether this run made
    // it. A failure is passed over here, as it is the usual result for a file that exists;
    // sqlite3_open reports a real one.
    if (created >= 0) ::close(created);

    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
    // it gets closed and Require can read its message.
    _handle.reset(handle);
    Require(result == SQLITE_OK);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // Quitting need not wait for the disk: the next start reads the log.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Nor need the making of a file that holds nothing yet.
    if (created >= 0) RunScript("PRAGMA synchronous = OFF");
    // Must stay outside the transaction: inside one, SQLite ignores foreign_keys and cannot switch
    // to WAL. Foreign keys are off by default on each connection, and the cascades depend on them.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = FAST");
    Transaction transaction(*this);
    RunScript(kTables);
    transaction.Commit();
    // Also has to wait for the commit, as this setting cannot change within a transaction. It ends
    // the OFF used for a new file.
    RunScript("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Rows(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled, so several at once need RunScript.
    Require(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);

    int place = 0;
    for (const Parameter& parameter : parameters) {
        ++place;
        const auto* text = std::get_if<std::string>(&parameter);
        // SQLITE_STATIC makes no copy. The parameters outlive the statement, which is finalized
        // before this method returns.
        Require((text
                     ? sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC,
                                           SQLITE_UTF8)
                     : sqlite3_bind_int64(statement, place, std::get<std::int64_t>(parameter))) == SQLITE_OK);
    }

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text is asked for before its length, since the conversion to text settles the
            // length. NULL gives a null pointer and 0 bytes, hence an empty string.
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    Require(result == SQLITE_DONE);
    return rows;
}

std::optional<std::int64_t> Database::Number(const char* sql, Parameters parameters) {
    const std::vector<Row> rows = Rows(sql, parameters);
    // Both tests are needed: MAX over no rows still gives one row, which holds NULL.
    if (rows.empty() || rows[0].at(0).empty()) return std::nullopt;
    return std::stoll(rows[0][0]);
}

int Database::Run(const char* sql, Parameters parameters) {
    Rows(sql, parameters);
    // Counts the rows that the latest INSERT, UPDATE or DELETE touched directly, without those
    // removed by a cascade. Another kind of statement leaves the former count.
    return sqlite3_changes(_handle.get());
}

void Database::RunScript(const char* sql) {
    Require(sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::Require(bool isOk) const {
    if (!isOk) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_handle.get()));
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    // Takes the write lock at once, so the waiting happens here. A transaction that began by
    // reading could be refused later, when it first writes. They do not nest: a second BEGIN
    // fails.
    database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* handle = _database._handle.get();
    // Autocommit is on again after a COMMIT, or when SQLite has rolled back by itself, and then
    // there is nothing to undo. The result is ignored, as a destructor must not throw.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace gh::server
