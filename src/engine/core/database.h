// A thin read-only layer over SQLite for the shipped databases. Every failure throws a
// DataError naming the database and what is wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sorvantis {

class Database {
public:
    // Opens an existing database file read-only; a missing or unreadable file throws.
    explicit Database(std::string path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }
    // Throws a DataError of this database: `reason`, about `table` (and a row and column of it)
    // when given.
    [[noreturn]] void Fail(std::string_view reason, std::string_view table = {}, int row = 0,
                           int column = 0, std::string_view columnName = {}) const;
    // The same with a reason put together from `wording` and its %1, %2, ... `parts`, so that
    // it can be said in French.
    [[noreturn]] void Fail(std::string_view wording, std::vector<ReasonPart> parts,
                           std::string_view table = {}, int row = 0, int column = 0,
                           std::string_view columnName = {}) const;

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(const Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value);
    void Bind(int index, std::string_view value);
    void Reset();
    // Moves to the next row; false after the last one.
    bool Step();

    int ColumnCount() const;
    bool IsNull(int column) const;
    bool IsNumber(int column) const; // stored as an integer or a real
    std::string ColumnName(int column) const;
    // The readers refuse NULL with an error naming the column.
    std::string Text(int column) const;
    double Number(int column) const;
    int Integer(int column) const;

private:
    void CheckNotNull(int column) const;
    const Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace sorvantis
