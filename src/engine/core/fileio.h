// Whole-file reads and safe replacement of files, and where the program keeps its files.
#pragma once

#include <string>

#include "core/error.h"

namespace sorvantis {

// The whole content of a regular file (or of the one a symbolic link leads to) of at most
// 64 MB. A FIFO, a device or a folder is refused without being read. Throws a DataError naming
// the file and the reason.
std::string ReadWholeFile(const std::string& path);

// Writes into a temporary file beside the file `path` names and renames it over that file, so
// a failed write keeps the old file. Through a symbolic link (or a chain of them) the file the
// link leads to is replaced and the link stays. A replaced file keeps its permissions (and its
// owner, where the user may keep it); a new one gets 0666 less the umask. A read-only file, a
// folder or anything else that is no regular file is refused and left as it is. Throws a
// DataError naming the file and the reason.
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
