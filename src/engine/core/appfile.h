// The application file (.tsp): writing and reading every line in order, a new application's
// defaults, and the test for unsaved changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/appdata.h"
#include "core/error.h"

namespace sorvantis {

inline constexpr std::string_view FileHeader = "Sorvantis Sizing 3.015";

// The content of an application file once it has been read completely.
struct ApplicationData {
    sorvantis::UnitSystem UnitSystem = sorvantis::UnitSystem::English;
    AppInfo App;
    std::vector<MotionSeg> Motions;
};

std::string WriteApplicationText(const AppInfo& app, const std::vector<MotionSeg>& motions,
                                 UnitSystem units);

// Reads a whole application file. The fields the file does not hold (options such as the
// homing shocks, the computed summaries, the price lines, the furthest step) are taken from
// `base`, as they stay what they were when a file is opened. Throws a DataError (without its
// Source) at the first line that cannot be read, an unknown unit system included.
ApplicationData ParseApplicationText(std::string_view content, const AppInfo& base);

// Writes the open application to `path` and takes the saved copies. A failed save keeps the
// old file and the state as they were.
std::optional<DataError> SaveApplication(AppState& state, const std::string& path);

// Reads `path` completely, then replaces the open application and the unit system with it,
// refreshes the unit labels and takes the saved copies. A failure changes nothing; the error
// names the file and the line (0 when the whole file failed, for example when it cannot be
// opened).
std::optional<DataError> OpenApplication(AppState& state, const std::string& path);

// The screen an opened application goes to: the orientation or the profile screen it was saved
// on, otherwise the results screen, entered so that the sizing runs again.
int ScreenAfterOpen(int currentScreen);

void NewApplication(AppState& state, Date now = Date::Now());
void TakeSavedCopies(AppState& state);
bool AppChanged(const AppState& state);

} // namespace sorvantis
