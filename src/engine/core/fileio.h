// Whole-file reads and safe replacement of files, and where the program keeps its files.
#pragma once

#include <string>

#include "core/error.h"

namespace sorvantis {

// The whole content of a file. Throws a DataError naming the file and the reason.
std::string ReadWholeFile(const std::string& path);

// Writes into a temporary file beside `path` and renames it over `path`, so a failed write
// keeps the old file. Throws a DataError naming the file and the reason.
void WriteFileAtomically(const std::string& path, const std::string& content);

// The folder of the running executable.
std::string ProgramFolder();
// Where an installed program keeps its shared data (the databases).
std::string InstalledDataFolder();
// `name` in the program folder when it is there, else in <prefix>/share/sorvantis beside an
// installed program, else in the data folder the program was built for; the program folder's
// path when none has it, so that an error can name it.
std::string FindDataFile(const std::string& name);
// The user's configuration folder of the program ($XDG_CONFIG_HOME/sorvantis or
// ~/.config/sorvantis).
std::string UserConfigFolder();
// "Settings.Txt" in the program folder when that folder is writable (a portable install),
// otherwise in the user's configuration folder.
std::string SettingsFilePath(const std::string& programFolder, const std::string& configFolder);

} // namespace sorvantis
