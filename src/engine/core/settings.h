// The user's preferences file "Settings.Txt": fourteen values, one per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/appdata.h"
#include "core/error.h"

namespace sorvantis {

struct SettingsRead {
    ProgSettings Settings;
    bool Complete = false; // false: the file was missing or a value could not be read
};

// A value that cannot be read (an unknown language or unit system included) resets every field
// to its default but the logo path and the default description, which keep what was read
// before the failure.
SettingsRead ParseSettingsText(std::string_view content);
std::string WriteSettingsText(const ProgSettings& settings);

// A missing or unreadable file gives the defaults.
SettingsRead ReadSettingsFile(const std::string& path);
// Creates the folder when needed; returns what failed, or nothing.
std::optional<DataError> WriteSettingsFile(const std::string& path, const ProgSettings& settings);

} // namespace sorvantis
