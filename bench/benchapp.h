// The benchmarks' application at scale: a catalog of 1,000 rows and a profile of 100 segments
// with three loads and forces each, both carrier options.
#pragma once

#include <string>

#include "core/appdata.h"

namespace sorvantis {

constexpr int CatalogRows = 1000;
constexpr int Segments = 100;

// The shipped catalog with its rows repeated until it holds CatalogRows rows, in a temporary
// file made once per run of the program.
std::string LargeCatalog();

// Moves out and back with dwells between, every segment carrying a gripper, a part and a
// cable force.
AppState LargeApplication(Language language);

} // namespace sorvantis
