/*
 * Wraps a read-only SQLite connection and its prepared statements so that each SQLite failure they
 * check becomes a thrown DataError carrying the database's path. A Statement holds a reference to
 * its Database and asks it for the raw handle and for Fail, so the Database must outlive every
 * Statement made from it. A caller prepares a statement, binds parameters, calls Step until it
 * returns false and reads the current row's columns in between; Reset lets the same prepared
 * statement run again with fresh bindings.
 */
#include "core/database.h"

#include <filesystem>
#include <sqlite3.h>

namespace sorvantis {

Database::Database(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    // Checked before opening so that a missing file gets its own reason; with the error_code
    // overload a filesystem error does not throw, and such a path then counts as missing.
    if (!std::filesystem::is_regular_file(path_, ec))
        Fail("the file is missing");
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails; that handle carries the
        // message and still has to be closed, while a null handle means none could be allocated.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        // db_ was cleared above, so nothing is left open when the constructor throws; SQLite's
        // message is quoted text, hence an untranslated part.
        Fail("cannot be opened: %1", {{reason, false}});
    }
}

Database::~Database() {
    sqlite3_close(db_);
}

void Database::Fail(std::string_view reason, std::string_view table, int row, int column,
                    std::string_view columnName) const {
    Fail(reason, {}, table, row, column, columnName);
}

void Database::Fail(std::string_view wording, std::vector<ReasonPart> parts, std::string_view table,
                    int row, int column, std::string_view columnName) const {
    DataError error;
    error.Kind = DataError::SourceKind::Database;
    error.Source = path_;
    error.Table = table;
    error.Line = row;
    error.Column = column;
    error.ColumnName = columnName;
    error.Reason = FillIn(wording, parts);
    // Only a reason built from parts keeps its template and parts; with none, ReasonTemplate stays
    // empty and Reason stands as a whole text.
    if (!parts.empty()) {
        error.ReasonTemplate = wording;
        error.Parts = std::move(parts);
    }
    throw error;
}

Statement::Statement(const Database& db, std::string_view sql) : db_(db) {
    // Passing the byte length lets sql be a string_view without a terminating NUL.
    if (sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_,
                           nullptr) != SQLITE_OK)
        db.Fail(sqlite3_errmsg(db.Handle()));
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::Bind(int index, int value) {
    if (sqlite3_bind_int(stmt_, index, value) != SQLITE_OK)
        db_.Fail(sqlite3_errmsg(db_.Handle()));
}

void Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the view's buffer need not outlive the
    // binding.
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        db_.Fail(sqlite3_errmsg(db_.Handle()));
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the bound values; clearing them sets every parameter back to NULL,
    // so a value from the previous run cannot carry into the next.
    sqlite3_clear_bindings(stmt_);
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other result code ends in a thrown DataError; Fail never returns, so no value follows
    // it.
    db_.Fail(sqlite3_errmsg(db_.Handle()));
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

bool Statement::IsNull(int column) const {
    // A column past the row's end reads as NULL instead of failing.
    return column >= ColumnCount() || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool Statement::IsNumber(int column) const {
    if (column >= ColumnCount())
        return false;
    const int type = sqlite3_column_type(stmt_, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::string Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

void Statement::CheckNotNull(int column) const {
    if (column >= ColumnCount())
        db_.Fail("column %1 is missing", {{std::to_string(column), false}});
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) {
        const char* name = sqlite3_column_name(stmt_, column);
        // The part names the column by index and, when SQLite knows it, by name, for example
        // "column 3 (Name) holds no value".
        db_.Fail("column %1 holds no value",
                 {{std::to_string(column) + (name ? std::string(" (") + name + ")" : ""), false}});
    }
}

std::string Statement::Text(int column) const {
    CheckNotNull(column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is read after the text conversion so it matches the converted text, and
    // passing it keeps any embedded NUL bytes; a null pointer gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

double Statement::Number(int column) const {
    CheckNotNull(column);
    // SQLite converts an integer or text value to double by its own rules; only NULL is refused.
    return sqlite3_column_double(stmt_, column);
}

int Statement::Integer(int column) const {
    CheckNotNull(column);
    return sqlite3_column_int(stmt_, column);
}

} // namespace sorvantis
