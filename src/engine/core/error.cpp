/*
 * Builds the reasons and messages of DataError: FillIn puts parts in place of %1 to %9, InFile
 * records a file's fault at a line with its template, and Message lays out the location before the
 * reason according to the source's kind.
 */
#include "core/error.h"

namespace sorvantis {

DataError DataError::InFile(int line, std::string_view wording, std::vector<ReasonPart> parts) {
    DataError error;
    error.Line = line;
    // Unlike Database::Fail, the template is kept even when parts is empty.
    error.ReasonTemplate = wording;
    error.Reason = FillIn(wording, parts);
    error.Parts = std::move(parts);
    return error;
}

std::string FillIn(std::string_view wording, const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < wording.size(); ++i) {
        const char c = wording[i];
        // Only one digit follows '%', so nine parts at most; a '%' before anything else is copied.
        // A placeholder without its part is dropped: "%1 and %3" with parts "a", "b" gives "a and
        // ".
        if (c == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(wording[i + 1] - '1');
            if (n < parts.size())
                text += parts[n];
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

std::string FillIn(std::string_view wording, const std::vector<ReasonPart>& parts) {
    std::vector<std::string> texts;
    for (const ReasonPart& part : parts)
        texts.push_back(part.Text);
    return FillIn(wording, texts);
}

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
