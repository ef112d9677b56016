// What the program says about itself.
#pragma once

#include <QString>

namespace sorvantis {

inline const QString VersionText = QStringLiteral("Vers. 3.017");
// The maker's web site behind the about box's link.
inline const QString MakerWebSite = QStringLiteral("https://www.corvanex.com/");
inline const QString MessageBoxTitle = QStringLiteral("Movistra");

} // namespace sorvantis
