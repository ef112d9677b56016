// What the program says about itself.
#pragma once

#include <QString>

#include "core/version.h"

namespace sorvantis {

inline const QString VersionText = QStringLiteral("Vers. ") + QLatin1String(ProgramVersion);
// The maker's web site behind the about box's link.
inline const QString MakerWebSite = QStringLiteral("https://www.corvanex.com/");
inline const QString MessageBoxTitle = QStringLiteral("Movistra");

} // namespace sorvantis
