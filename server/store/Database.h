#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

namespace QuillfenGames::Server {

/// The server's SQLite file. Not for several threads at once.
class Database {
public:
    /// A statement that is being read. Only one of the same text can be at a time.
    class Rows {
    public:
        explicit Rows(SQLite::Statement& statement) : _statement(&statement) {}

        bool Next() { return _statement->executeStep(); }
        int64_t Integer(int column) const { return _statement->getColumn(column).getInt64(); }
        std::string Text(int column) const { return _statement->getColumn(column).getString(); }

    private:
        struct Reset {
            void operator()(SQLite::Statement* statement) const { statement->tryReset(); }
        };
        std::unique_ptr<SQLite::Statement, Reset> _statement;
    };

    /// Creates the file if it is missing. Throws if another server has it open.
    explicit Database(const std::filesystem::path& file);

    /// The text is a literal, so that values can get into a statement only as bound parameters.
    template <size_t Length, class... Values>
    Rows Query(const char (&sql)[Length], const Values&... values) {
        SQLite::Statement& statement = _prepared.try_emplace(sql, _connection, sql).first->second;
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return Rows(statement);
    }

    template <size_t Length, class... Values>
    void Run(const char (&sql)[Length], const Values&... values) {
        Query(sql, values...).Next();
    }

    /// The first column of a statement that always gives one row.
    template <size_t Length, class... Values>
    int64_t Integer(const char (&sql)[Length], const Values&... values) {
        Rows rows = Query(sql, values...);
        rows.Next();
        return rows.Integer(0);
    }

    /// Rolls back unless it is committed.
    SQLite::Transaction Begin() { return SQLite::Transaction(_connection); }

private:
    /// Keeps a second server away, whose writes the ranks held in memory would miss. Backups may still read the file.
    class Claim {
    public:
        explicit Claim(const std::filesystem::path& file);
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim();

    private:
        int _descriptor;
    };

    Claim _claim;
    SQLite::Database _connection;
    std::map<std::string_view, SQLite::Statement> _prepared;
};

} // namespace QuillfenGames::Server
