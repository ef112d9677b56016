// Reading and replacing files: what is refused and why, what a save keeps of the file it
// replaces, and what a message quotes of a damaged file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/appfile.h"
#include "core/fileio.h"

using namespace sorvantis;
namespace fs = std::filesystem;

namespace {

constexpr off_t SixtyFourMB = off_t{64} * 1024 * 1024;

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sorvantis-fileio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // A read that blocks or streams forever ends the run instead of hanging it.
        alarm(120);
    }
    void TearDown() override {
        alarm(0);
        fs::remove_all(folder_);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    static void Write(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    static std::string Octal(mode_t mode) {
        std::ostringstream s;
        s << std::oct << mode;
        return s.str();
    }
    // The names in `folder`, so that a temporary file left behind shows.
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The reason of the DataError `action` throws, naming `path`; empty when it throws none.
    static std::string Reason(const std::function<void()>& action, const std::string& path) {
        try {
            action();
        } catch (const DataError& e) {
            EXPECT_EQ(e.Source, path);
            return e.Reason;
        }
        return {};
    }

    fs::path folder_;
};

TEST_F(FileIoTest, ReadRefusesWhatIsNoOrdinaryFileOfTheProgram) {
    struct Case {
        const char* Name;
        std::function<std::string(const fs::path&)> Make; // returns the path to read
        const char* Reason;
    };
    const std::vector<Case> cases = {
        {"FIFO",
         [](const fs::path& f) {
             const std::string p = (f / "pipe").string();
             EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         "cannot be read: it is not a regular file"},
        {"device", [](const fs::path&) { return std::string("/dev/zero"); },
         "cannot be read: it is not a regular file"},
        {"link to a device",
         [](const fs::path& f) {
             fs::create_symlink("/dev/zero", f / "zero.tsp");
             return (f / "zero.tsp").string();
         },
         "cannot be read: it is not a regular file"},
        {"folder",
         [](const fs::path& f) {
             fs::create_directory(f / "sub.tsp");
             return (f / "sub.tsp").string();
         },
         "cannot be read: it is a folder"},
        {"sparse file one byte above 64 MB",
         [](const fs::path& f) {
             const std::string p = (f / "huge.tsp").string();
             const int fd = open(p.c_str(), O_WRONLY | O_CREAT, 0600);
             EXPECT_EQ(ftruncate(fd, SixtyFourMB + 1), 0);
             close(fd);
             return p;
         },
         "cannot be read: it is larger than 64 MB"},
        {"missing file", [](const fs::path& f) { return (f / "none.tsp").string(); },
         "cannot be read: the file or its folder does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = c.Make(folder_);
        EXPECT_EQ(Reason([&] { ReadWholeFile(path); }, path), c.Reason);
    }
}

TEST_F(FileIoTest, ReadTakesARegularFileUpTo64MBAlsoThroughALink) {
    Write(Path("real.tsp"), std::string("a\0b\r\n", 5));
    fs::create_symlink("real.tsp", Path("link.tsp"));
    EXPECT_EQ(ReadWholeFile(Path("link.tsp")), std::string("a\0b\r\n", 5));
    // A file that reports no size, as those in /proc do, is read to its end.
    EXPECT_NE(ReadWholeFile("/proc/self/status").find("Pid:"), std::string::npos);

    const std::string edge = Path("edge.tsp");
    const int fd = open(edge.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(ftruncate(fd, SixtyFourMB), 0);
    close(fd);
    EXPECT_EQ(ReadWholeFile(edge).size(), static_cast<size_t>(SixtyFourMB));
}

TEST_F(FileIoTest, SaveKeepsThePermissionsOfTheFileItReplaces) {
    for (const mode_t mode : {0600, 0640, 0604, 0660, 0755}) {
        SCOPED_TRACE(Octal(mode));
        const std::string path = Path("app.tsp");
        Write(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        WriteFileAtomically(path, "new");
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Octal(Mode(path)), Octal(mode));
        EXPECT_EQ(Names(folder_), std::vector<std::string>{"app.tsp"});
    }
}

TEST_F(FileIoTest, NewFileGetsTheUsualPermissions) {
    for (const mode_t mask : {0022, 0027, 0077}) {
        SCOPED_TRACE("umask " + Octal(mask));
        const std::string path = Path("new-" + std::to_string(mask) + ".tsp");
        const mode_t before = umask(mask);
        WriteFileAtomically(path, "new");
        umask(before);
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Octal(Mode(path)), Octal(0666 & ~mask));
    }
}

TEST_F(FileIoTest, SaveRefusesAReadOnlyFileAndLeavesItAlone) {
    struct Case {
        const char* Name;
        mode_t Mode;
        bool ThroughLink;
    };
    const std::vector<Case> cases = {
        {"0444", 0444, false},
        {"0400", 0400, false},
        {"0555", 0555, false},
        {"0444 through a link", 0444, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(folder_ / "case");
        fs::create_directory(folder_ / "case");
        const std::string target = (folder_ / "case" / "app.tsp").string();
        std::string path = target;
        if (c.ThroughLink) {
            path = (folder_ / "case" / "link.tsp").string();
            fs::create_symlink("app.tsp", path);
        }
        Write(target, "old");
        ASSERT_EQ(chmod(target.c_str(), c.Mode), 0);
        EXPECT_EQ(Reason([&] { WriteFileAtomically(path, "new"); }, path),
                  "cannot be written: the file is read-only");
        EXPECT_EQ(Read(target), "old");
        EXPECT_EQ(Octal(Mode(target)), Octal(c.Mode));
        EXPECT_EQ(Names(folder_ / "case").size(), c.ThroughLink ? 2u : 1u);
    }
}

TEST_F(FileIoTest, SaveThroughLinksReplacesTheirTargetAndKeepsTheLinks) {
    struct Link {
        const char* At;      // the link, from the test's folder
        std::string LeadsTo; // its content; "@" stands for the test's folder
    };
    struct Case {
        const char* Name;
        std::vector<Link> Links; // the first is the one saved through
        const char* Target;      // from the test's folder
        bool TargetExists;
    };
    const std::vector<Case> cases = {
        {"link beside its target", {{"app.tsp", "real.tsp"}}, "real.tsp", true},
        {"link to a link",
         {{"app.tsp", "middle.tsp"}, {"middle.tsp", "data/real.tsp"}},
         "data/real.tsp",
         true},
        {"relative link into another folder",
         {{"links/app.tsp", "../data/real.tsp"}},
         "data/real.tsp",
         true},
        {"absolute link", {{"app.tsp", "@/data/real.tsp"}}, "data/real.tsp", true},
        {"link to a file not there yet", {{"app.tsp", "data/real.tsp"}}, "data/real.tsp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path root = folder_ / "case";
        fs::remove_all(root);
        fs::create_directories(root / "links");
        fs::create_directories(root / "data");
        for (const Link& link : c.Links) {
            std::string leadsTo = link.LeadsTo;
            if (leadsTo.front() == '@')
                leadsTo = root.string() + leadsTo.substr(1);
            fs::create_symlink(leadsTo, root / link.At);
        }
        const std::string target = (root / c.Target).string();
        if (c.TargetExists) {
            Write(target, "old");
            ASSERT_EQ(chmod(target.c_str(), 0600), 0);
        }

        WriteFileAtomically((root / c.Links.front().At).string(), "new");

        EXPECT_EQ(Read(target), "new");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        if (c.TargetExists) {
            EXPECT_EQ(Octal(Mode(target)), "600");
        }
        for (const Link& link : c.Links) {
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(root / link.At))) << link.At;
            EXPECT_EQ(fs::read_symlink(root / link.At).filename(),
                      fs::path(link.LeadsTo).filename());
        }
        // No temporary file is left in any of the folders.
        size_t files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            files += entry.is_directory() ? 0 : 1;
        EXPECT_EQ(files, c.Links.size() + 1);
    }
}

TEST_F(FileIoTest, SaveRefusesWhatIsNoRegularFileOrALinkLoop) {
    struct Case {
        const char* Name;
        std::function<std::string(const fs::path&)> Make; // returns the path to save to
        const char* Reason;
    };
    const std::vector<Case> cases = {
        {"folder",
         [](const fs::path& f) {
             fs::create_directory(f / "sub.tsp");
             return (f / "sub.tsp").string();
         },
         "cannot be written: it is a folder"},
        {"FIFO",
         [](const fs::path& f) {
             const std::string p = (f / "pipe.tsp").string();
             EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         "cannot be written: it is not a regular file"},
        {"links leading back to themselves",
         [](const fs::path& f) {
             fs::create_symlink("b.tsp", f / "a.tsp");
             fs::create_symlink("a.tsp", f / "b.tsp");
             return (f / "a.tsp").string();
         },
         "cannot be written: it is a symbolic link that leads back to itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path root = folder_ / "case";
        fs::remove_all(root);
        fs::create_directory(root);
        const std::string path = c.Make(root);
        const auto before = Names(root);
        EXPECT_EQ(Reason([&] { WriteFileAtomically(path, "new"); }, path), c.Reason);
        EXPECT_EQ(Names(root), before);
    }
}

TEST_F(FileIoTest, OpenQuotesDamagedContentShortAndEscaped) {
    const std::string head = "\"Sorvantis Sizing 3.015\"\r\n\"English\"\r\n12\r\n";
    struct Case {
        const char* Name;
        std::string BrakeEnd; // the item on line 4, a whole number in a sound file
        std::string Quoted;   // what the message quotes of it
    };
    const std::vector<Case> cases = {
        {"a 1 MB number", std::string(1 << 20, '9'), '"' + std::string(80, '9') + "...\""},
        {"NUL and other control bytes", std::string("7\0\0\x1b\x7f", 5),
         "\"7\\x00\\x00\\x1b\\x7f\""},
        {"1 MB of NUL bytes", std::string(1 << 20, '\0'),
         [] {
             std::string q = "\"";
             for (int i = 0; i < 80; ++i)
                 q += "\\x00";
             return q + "...\"";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Path("damaged.tsp");
        Write(path, head + c.BrakeEnd + "\r\n");
        AppState state;
        NewApplication(state);
        const auto error = OpenApplication(state, path);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->Line, 4);
        EXPECT_EQ(error->Reason, c.Quoted + " is not a whole number from -32768 to 32767");
        const std::string message = error->Message();
        EXPECT_LT(message.size(), path.size() + 400);
        EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
        }));
    }
}

} // namespace
