/*
 * Builds the two large inputs the benchmarks share: a copy of the shipped catalog grown to
 * CatalogRows rows, and an application of Segments segments. LargeCatalog builds its copy on the
 * first call only and gives every later call the same path, so all benchmarks in one process size
 * against one file. LargeApplication fills a new application's settings and then appends segments
 * that each carry the three elements Element builds.
 */
#include "benchapp.h"

#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

#include "core/appfile.h"
#include "core/fileio.h"
#include "text/svdata.h"
#include "text/texts.h"

namespace fs = std::filesystem;

namespace sorvantis {
namespace {

// A load element weighs 8 and has no force. A force element weighs 0 and pushes with (2, 0.5, 1).
// Both apply in full (PercentLoad 100) at the given centre.
LoadForce Element(bool isLoad, float x, float y, float z) {
    LoadForce e;
    e.IsLoad = isLoad;
    e.Load = isLoad ? 8 : 0;
    e.Force = isLoad ? std::array<float, 3>{} : std::array<float, 3>{2, 0.5f, 1};
    e.Centre = {x, y, z};
    e.PercentLoad = 100;
    return e;
}

} // namespace

std::string LargeCatalog() {
    static const std::string path = [] {
        const std::string target =
            (fs::temp_directory_path() / ("sorvantis-bench-" + std::to_string(getpid()) + ".db"))
                .string();
        fs::copy_file(FindDataFile(CatalogDatabaseName), target,
                      fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        sqlite3_open(target.c_str(), &db);
        // Each pass copies at most the rows still missing. With 300 rows present, LIMIT is 1000 -
        // 300 = 700, so all 300 rows are copied and the table reaches 600. The next pass has LIMIT
        // 400 and brings it to exactly 1000. Ten passes are enough for a small catalog to double
        // up to the target, and the count below confirms that it did.
        const std::string grow = "INSERT INTO SVActdat SELECT * FROM SVActdat LIMIT " +
                                 std::to_string(CatalogRows) + " - (SELECT COUNT(*) FROM SVActdat)";
        for (int i = 0; i < 10; ++i)
            sqlite3_exec(db, grow.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM SVActdat", -1, &count, nullptr);
        sqlite3_step(count);
        const int rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        if (rows != CatalogRows)
            throw std::runtime_error("the benchmark catalog holds " + std::to_string(rows) +
                                     " rows");
        return target;
    }();
    return path;
}

AppState LargeApplication(Language language) {
    AppState state;
    state.Settings.Language = language;
    state.Settings.UnitSystem = UnitSystem::English;
    SVData texts;
    LoadLanguages(state, texts);
    NewApplication(state);
    state.CurApp.Orientation = Orientation::HorizontalUp;
    state.CurApp.StrokeLength = 36;
    state.CurApp.Carrier = {1, 1};
    state.CurApp.Keypad = 1;
    state.CurApp.MountingPlates = 2;
    state.CurApp.Switches = {{0, 0}, {1, 1}};
    for (int i = 0; i < Segments; ++i) {
        MotionSeg s;
        s.PressureAvail = 80;
        if (i % 2 == 0) {
            // Even segments move and odd ones dwell. Segments 0, 4, 8… move forward and 2, 6, 10…
            // move back, so the carriage returns every four segments.
            const float direction = i % 4 == 0 ? 1.0f : -1.0f;
            s.IsMotion = true;
            s.MoveDistance = 24 * direction;
            s.MaxVel = 20 * direction;
        } else {
            s.DwellTime = 0.5f;
            s.AccDecOrConst = 2;
        }
        s.Loads = {Element(true, 1, 0.5f, 2), Element(true, 0, 0, 1), Element(false, 0, 0, 3)};
        state.Motions.push_back(s);
    }
    return state;
}

} // namespace sorvantis
