// What went wrong reading or writing one of the program's files or databases, and where. Every
// reader of the engine reports its failures with this one type: the file commands return it,
// the database readers throw it (a database fault ends the whole operation).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvantis {

// A value a reason names: a word of ours the French text store translates ("the stroke
// length"), or text quoted from the file, never translated.
struct ReasonPart {
    std::string Text;
    bool Translated = true;
};

struct DataError {
    enum class SourceKind { File, Database };

    SourceKind Kind = SourceKind::File;
    std::string Source; // the file's or the database's path
    std::string Table;  // the table or query of a database fault, if any
    int Line = 0;       // the file's line or the table's row, from 1; 0 for the whole source
    int Column = 0;     // the row's column, from 0, when Table names one; else 0
    std::string ColumnName;
    std::string Reason;
    // How the reason was put together, so that it can be said in French: its wording with %1,
    // %2, ... for the parts. Empty when the reason is a whole text of its own.
    std::string ReasonTemplate;
    std::vector<ReasonPart> Parts;

    // A file's fault at `line`: the reason `wording` with its %1, %2, ... filled by `parts`.
    static DataError InFile(int line, std::string_view wording, std::vector<ReasonPart> parts = {});

    // "path, line N: reason" for a file; "database path: table T, row N, column C (name)
    // reason" for a database, the parts it knows.
    std::string Message() const;
};

// `wording` with %1, %2, ... replaced by the parts in order.
std::string FillIn(std::string_view wording, const std::vector<std::string>& parts);
std::string FillIn(std::string_view wording, const std::vector<ReasonPart>& parts);

} // namespace sorvantis
