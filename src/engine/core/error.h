// What went wrong reading or writing one of the program's files or databases, and where. Every
// reader of the engine reports its failures with this one type: the file commands return it,
// the database readers throw it (a database fault ends the whole operation).
#pragma once

#include <string>

namespace sorvantis {

struct DataError {
    enum class SourceKind { File, Database };

    SourceKind Kind = SourceKind::File;
    std::string Source; // the file's or the database's path
    std::string Table;  // the table or query of a database fault, if any
    int Line = 0;       // the file's line or the table's row, from 1; 0 for the whole source
    int Column = 0;     // the row's column, from 0, when Table names one; else 0
    std::string ColumnName;
    std::string Reason;

    // "path, line N: reason" for a file; "database path: table T, row N, column C (name)
    // reason" for a database, the parts it knows.
    std::string Message() const;
};

} // namespace sorvantis
