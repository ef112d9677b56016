// The desktop program without a window: `sorvantis --pdf OUT.pdf APPFILE` writes the six report
// pages of a saved application into one PDF file, for quotes made in batch.
#pragma once

#include <QString>

namespace sorvantis {

// Opens the application, sizes it, takes the actuator saved in it (its position in the matched
// list) and writes the pages as the window would, with the preferences of `settingsFile`.
// Returns the exit status: 0 when the file was written, else 1 with one line on stderr. The
// application file is left as it is.
int WriteQuotePdf(const QString& pdfPath, const QString& applicationPath,
                  const QString& settingsFile);

} // namespace sorvantis
