#include "core/error.h"

namespace sorvantis {

std::string DataError::Message() const {
    if (Kind == SourceKind::Database) {
        std::string where;
        if (!Table.empty()) {
            where = "table " + Table;
            if (Line > 0)
                where += ", row " + std::to_string(Line) + ", column " + std::to_string(Column) +
                         (ColumnName.empty() ? "" : " (" + ColumnName + ")");
            where += " ";
        }
        return "database " + Source + ": " + where + Reason;
    }
    if (Line > 0)
        return Source + ", line " + std::to_string(Line) + ": " + Reason;
    return Source + ": " + Reason;
}

} // namespace sorvantis
