#include "core/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#ifndef SORVANTIS_DATADIR
#define SORVANTIS_DATADIR "/usr/local/share/sorvantis"
#endif

namespace sorvantis {

namespace fs = std::filesystem;

namespace {

// Larger files are not the program's: reading one would only exhaust memory.
constexpr off_t MaxFileSize = off_t{64} * 1024 * 1024;
// A link pointing (through others) back at itself must not be followed forever.
constexpr int MaxLinkHops = 40;

// What the system says, in the program's own words where they exist, so that the message can
// be said in French.
std::string SystemReason(int error) {
    switch (error) {
    case ENOENT:
        return "the file or its folder does not exist";
    case EACCES:
    case EPERM:
        return "permission is denied";
    case ENOSPC:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case ENOTDIR:
        return "a folder of its path is not a folder";
    default:
        return std::strerror(error);
    }
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    DataError error;
    error.Source = path;
    error.Reason = reason;
    throw error;
}

// Why a file with `st` cannot be read, or empty when it can.
std::string Unreadable(const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return "cannot be read: it is a folder";
    if (!S_ISREG(st.st_mode))
        return "cannot be read: it is not a regular file";
    if (st.st_size > MaxFileSize)
        return "cannot be read: it is larger than 64 MB";
    return {};
}

// The file `path` names once its symbolic links are followed; the path itself when it is no
// link, or a link to a file that does not exist yet.
fs::path FollowLinks(const std::string& path) {
    fs::path target(path);
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        if (hops == MaxLinkHops)
            Fail(path, "cannot be written: it is a symbolic link that leads back to itself");
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            Fail(path, "cannot be written: " + ec.message());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

} // namespace

std::string ReadWholeFile(const std::string& path) {
    // Checked before opening, as opening a FIFO waits for a writer and a device may stream
    // forever; checked again on what was opened, in case the name changed in between.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        Fail(path, "cannot be read: " + SystemReason(errno));
    if (std::string reason = Unreadable(st); !reason.empty())
        Fail(path, reason);
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        Fail(path, "cannot be read: " + SystemReason(errno));
    std::string reason =
        fstat(fd, &st) == 0 ? Unreadable(st) : "cannot be read: " + SystemReason(errno);
    std::string content;
    if (reason.empty()) {
        content.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        // Read to the end rather than to the size: the file may have grown since, and files
        // such as those in /proc report no size at all.
        for (;;) {
            if (got == content.size()) {
                if (got > static_cast<size_t>(MaxFileSize)) {
                    reason = "cannot be read: it is larger than 64 MB";
                    break;
                }
                content.resize(got + 4096);
            }
            const ssize_t n = read(fd, content.data() + got, content.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                reason = "cannot be read: " + SystemReason(errno);
                break;
            }
            if (n == 0)
                break;
            got += static_cast<size_t>(n);
        }
        content.resize(got);
    }
    close(fd);
    if (!reason.empty())
        Fail(path, reason);
    return content;
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
    // The file a link leads to is the one replaced, so the link stays a link.
    const fs::path target = FollowLinks(path);
    // mkstemp creates the file for its owner only; a new file gets the usual permissions, an
    // existing one keeps its own.
    const mode_t mask = umask(0);
    umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            Fail(path, "cannot be written: it is a folder");
        if (!S_ISREG(existing.st_mode))
            Fail(path, "cannot be written: it is not a regular file");
        // Renaming over a file needs no right on the file itself, so its protection is checked
        // here; root may write anything, yet a file without any write bit was meant to stay.
        if ((existing.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0)
            Fail(path, "cannot be written: the file is read-only");
        mode = existing.st_mode & 07777;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        Fail(path, "cannot be written: " + SystemReason(errno));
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
    std::string reason = ok ? "" : SystemReason(errno);
    // The owner and group stay where they may (a file saved by root for a user, a file shared
    // by a group); where they may not, the saving user owns the new copy.
    if (ok && exists && fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        // not allowed: the copy is the saving user's
    }
    if (ok && fchmod(fd, mode) != 0) {
        ok = false;
        reason = SystemReason(errno);
    }
    if (ok && fsync(fd) != 0) {
        ok = false;
        reason = SystemReason(errno);
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = SystemReason(errno);
    }
    if (ok && std::rename(pattern.c_str(), target.c_str()) != 0) {
        ok = false;
        reason = SystemReason(errno);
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
