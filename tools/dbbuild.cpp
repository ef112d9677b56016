// Builds a shipped SQLite database from its text sources:
//   sorvantis-dbbuild OUTPUT.db SCHEMA.sql [TABLE.csv ...]
// The .sql files run in order; each .csv file fills the table named after the file, its first
// line naming the columns. An empty unquoted field is stored as NULL. Any error stops the
// build and leaves no output behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One CSV field. Quoted tells an empty quoted field ("") apart from an empty unquoted one, which
// ImportCsv binds as NULL.
struct Field {
    std::string Text;
    bool Quoted = false;
};
using Row = std::vector<Field>;

// Reads in binary mode so "\r\n" reaches ParseCsv unchanged.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks the text one character at a time. A row ends at "\r", "\n" or "\r\n". line counts newlines
// inside quotes too, so error messages name the physical line.
std::vector<Row> ParseCsv(const std::string& path, const std::string& text) {
    std::vector<Row> rows;
    Row row;
    Field field;
    size_t i = 0;
    int line = 1;
    bool fieldStarted = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field = Field{};
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        // A line with nothing on it yields one empty unquoted field and is dropped, so blank lines
        // and a final newline add no row. A line holding just "" is kept.
        if (!(row.size() == 1 && row[0].Text.empty() && !row[0].Quoted))
            rows.push_back(std::move(row));
        row.clear();
    };
    while (i < text.size()) {
        const char c = text[i];
        // A quote opens a quoted field only at the field's start; a quote inside unquoted text
        // stays an ordinary character.
        if (c == '"' && !fieldStarted) {
            field.Quoted = true;
            fieldStarted = true;
            ++i;
            for (;;) {
                if (i >= text.size())
                    throw std::runtime_error(path + ":" + std::to_string(line) +
                                             ": a quoted field is not closed");
                if (text[i] == '"') {
                    // Two quotes inside a quoted field stand for one: "a""b" gives a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field.Text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n')
                    ++line;
                field.Text += text[i++];
            }
            // Only a comma, a line end or the end of the text may follow the closing quote, so
            // "a"b throws. The field stays open until that comma or line end ends it.
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                throw std::runtime_error(path + ":" + std::to_string(line) +
                                         ": text after a closing quote");
            continue;
        }
        if (c == ',') {
            endField();
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++i;
            ++line;
        } else {
            field.Text += c;
            fieldStarted = true;
            ++i;
        }
    }
    // Ends a last row that has no line end after it. A trailing comma, as in "a,", leaves row
    // non-empty, so an empty second field is added.
    if (fieldStarted || !row.empty())
        endRow();
    return rows;
}

void Exec(sqlite3* db, const std::string& sql, const std::string& where) {
    char* error = nullptr;
    // sqlite3_exec runs every statement in the string in turn and stops at the first that fails.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(where + ": " + message);
    }
}

// Turns a file or header name into an identifier, doubling inner quotes: my"col becomes "my""col".
std::string QuoteName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void ImportCsv(sqlite3* db, const std::string& path) {
    // For example, data/Parts.csv fills the table Parts.
    const std::string table = std::filesystem::path(path).stem().string();
    const std::vector<Row> rows = ParseCsv(path, ReadAll(path));
    if (rows.empty())
        throw std::runtime_error(path + ": no header line");
    const Row& header = rows[0];
    std::string columns;
    std::string places;
    // A header a,b gives the columns "a","b" and the places ?,?.
    for (size_t c = 0; c < header.size(); ++c) {
        columns += (c ? "," : "") + QuoteName(header[c].Text);
        places += (c ? ",?" : "?");
    }
    const std::string sql =
        "INSERT INTO " + QuoteName(table) + " (" + columns + ") VALUES (" + places + ")";
    sqlite3_stmt* stmt = nullptr;
    // The statement is prepared once, then rebound and stepped for each data row.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(path + ": " + sqlite3_errmsg(db));
    for (size_t r = 1; r < rows.size(); ++r) {
        // r + 1 counts the header as row 1 among the parsed rows. Dropped blank lines make this
        // differ from the file's line number.
        if (rows[r].size() != header.size()) {
            sqlite3_finalize(stmt);
            throw std::runtime_error(path + ": row " + std::to_string(r + 1) + " has " +
                                     std::to_string(rows[r].size()) + " fields, the header " +
                                     std::to_string(header.size()));
        }
        for (size_t c = 0; c < header.size(); ++c) {
            const Field& f = rows[r][c];
            const int index = static_cast<int>(c) + 1;
            if (f.Text.empty() && !f.Quoted)
                sqlite3_bind_null(stmt, index);
            else
                sqlite3_bind_text(stmt, index, f.Text.c_str(), static_cast<int>(f.Text.size()),
                                  SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            const std::string message = sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            throw std::runtime_error(path + ": row " + std::to_string(r + 1) + ": " + message);
        }
        // Every column is rebound on the next row, so no value carries over.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

} // namespace

// Exits with 2 on a usage error, 1 on any failure and 0 on success.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: sorvantis-dbbuild OUTPUT.db SCHEMA.sql [TABLE.csv ...]\n";
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".tmp";
    // Removes any file left at the temporary path so the sources run on an empty database.
    std::remove(temporary.c_str());
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open(temporary.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error(temporary + ": cannot be created");
        // Every source runs inside this one transaction.
        Exec(db, "BEGIN", temporary);
        for (int i = 2; i < argc; ++i) {
            const std::string source = argv[i];
            // Only an exact ".csv" extension is imported as data; any other file is run as SQL,
            // whatever its position.
            if (std::filesystem::path(source).extension() == ".csv")
                ImportCsv(db, source);
            else
                Exec(db, ReadAll(source), source);
        }
        Exec(db, "COMMIT", temporary);
        // The database is closed before the rename, so the output name only ever points to a
        // finished database.
        sqlite3_close(db);
        db = nullptr;
        std::filesystem::rename(temporary, output);
    } catch (const std::exception& e) {
        // db is null here if opening failed or if the error came after the close.
        sqlite3_close(db);
        std::remove(temporary.c_str());
        std::cerr << "sorvantis-dbbuild: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
