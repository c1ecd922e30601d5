#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace gh::server {

// The host's SQLite file, with its tables made. Every failure throws. One thread at a time.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string>;
    using Parameters = std::initializer_list<Parameter>;
    // Each column as text; NULL is the empty text.
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& dataFolder);

    // The SQL is always a literal: whatever varies is a bound parameter.
    std::vector<Row> Rows(const char* sql, Parameters parameters = {});
    // The first column of the first row; none without a row, or for NULL.
    std::optional<std::int64_t> Number(const char* sql, Parameters parameters = {});
    // Gives the number of rows changed.
    int Run(const char* sql, Parameters parameters = {});

    // Everything done during its life is undone, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit() { _database.Run("COMMIT"); }

    private:
        Database& _database;
    };

private:
    void Require(bool isOk) const;
    void RunScript(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace gh::server
