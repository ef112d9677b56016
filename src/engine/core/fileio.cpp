#include "core/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#ifndef SORVANTIS_DATADIR
#define SORVANTIS_DATADIR "/usr/local/share/sorvantis"
#endif

namespace sorvantis {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw DataError{DataError::SourceKind::File, path, {}, 0, 0, {}, reason};
}

} // namespace

std::string ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        Fail(path, "cannot be read: it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(path, std::string("cannot be read: ") + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        Fail(path, "cannot be read: the read failed");
    return content.str();
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        Fail(path, std::string("cannot be written: ") + std::strerror(errno));
    bool ok = true;
    size_t written = 0;
    while (ok && written < content.size()) {
        const ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<size_t>(n);
    }
    std::string reason = ok ? "" : std::strerror(errno);
    if (ok && fsync(fd) != 0) {
        ok = false;
        reason = std::strerror(errno);
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    // mkstemp creates the file for its owner only; a saved file gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(pattern.c_str(), 0666 & ~mask);
    if (ok && std::rename(pattern.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = std::strerror(errno);
    }
    if (!ok) {
        std::remove(pattern.c_str());
        Fail(path, "cannot be written: " + reason);
    }
}

std::string ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string InstalledDataFolder() {
    return SORVANTIS_DATADIR;
}

std::string FindDataFile(const std::string& name) {
    std::error_code ec;
    const fs::path program = ProgramFolder();
    // Beside the program, then in the data folder of the prefix it is installed in, then in
    // the data folder it was built for.
    for (const fs::path& candidate :
         {program / name, program.parent_path() / "share" / "sorvantis" / name,
          fs::path(InstalledDataFolder()) / name})
        if (fs::exists(candidate, ec))
            return candidate.string();
    return (program / name).string();
}

std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg)
        return (fs::path(xdg) / "sorvantis").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".config" / "sorvantis").string();
}

std::string SettingsFilePath(const std::string& programFolder, const std::string& configFolder) {
    if (access(programFolder.c_str(), W_OK) == 0)
        return (fs::path(programFolder) / "Settings.Txt").string();
    return (fs::path(configFolder) / "Settings.Txt").string();
}

} // namespace sorvantis
