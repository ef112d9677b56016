/*
 * Tests that the actuator catalog database loads into AppState, and that each way it can fail to
 * load raises a DataError naming the file and the problem in English and in French. CatalogWith
 * copies the fixture catalog into a temporary folder and runs SQL on the copy, so each fault
 * starts from a known database. LoadFault runs Sorv_Filter on a path and hands back the DataError
 * it throws, if any. The tests cover the shipped catalog, the unmodified fixture, and the altered
 * copies in turn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sqlite3.h>

#include "core/appdata.h"
#include "core/database.h"
#include "core/fileio.h"
#include "tempfolder.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;
namespace fs = std::filesystem;

namespace {

// A copy of the fixture catalog in `folder` changed by `sql`, so each fault is shown on a known
// database.
std::string CatalogWith(const TempFolder& folder, const std::string& name, const std::string& sql) {
    // The file name carries `name` so that several altered copies can sit side by side in one
    // folder, and overwrite_existing lets a name be reused.
    const fs::path path = folder.File("sorvantis-catalog-" + name + ".db");
    fs::copy_file(SORVANTIS_FIXTURE_CATALOG, path, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    // sqlite3_exec runs every statement in `sql` in order, so several statements joined by
    // semicolons apply one after another; the first one that fails stops the rest and leaves rc
    // other than SQLITE_OK.
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    // ASSERT_* cannot be used in a function that returns a value, so a failed statement is only
    // recorded and the path is still returned.
    EXPECT_EQ(rc, SQLITE_OK) << sql;
    return path.string();
}

// Loads the catalog at `path` with an empty first argument to SVData, and returns the DataError it
// throws or nullopt when the load succeeds; any other exception passes through and fails the test.
std::optional<DataError> LoadFault(const std::string& path) {
    AppState state;
    try {
        SVData(std::string(), path).Sorv_Filter(state);
    } catch (const DataError& e) {
        // The caught error is returned by value, so the caller keeps it after the handler ends.
        return e;
    }
    return std::nullopt;
}

} // namespace

TEST(Catalog, ShippedCatalogLoadsInTableOrder) {
    AppState state;
    SVData data;
    data.Sorv_Filter(state);
    // CatalogLast is the last index, as the fixture test below shows with 0 for one row, so the
    // shipped catalog holds at least eight models.
    ASSERT_GE(state.CatalogLast(), 7);
    ASSERT_GE(state.PriceLast(), 0);
    for (const CatalogActuator& c : state.Catalog) {
        // at() throws when a model name is shorter than three characters, which fails the test
        // rather than reading past the string.
        EXPECT_EQ(c.RatedForce[2], 0.0f) << c.Model;
        EXPECT_GT(c.Bore, 0.0f) << c.Model;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c.Model.at(2)))) << c.Model;
    }
    // Every model has a graph row.
    for (const CatalogActuator& c : state.Catalog) {
        // Every model must have a graph row whose values match the thrust, speed and coefficient
        // fields of its catalog row.
        const BeltGraph graph = data.GetGraphData(c.Model);
        EXPECT_EQ(graph.MaxThrust, c.MaxBeltThrust);
        EXPECT_EQ(graph.MaxSpeed, c.MaxBeltSpeed);
        EXPECT_EQ(graph.Coef, c.ThrustCoef);
    }
}

TEST(Catalog, FixtureColumnsByPosition) {
    AppState state;
    SVData(std::string(), SORVANTIS_FIXTURE_CATALOG).Sorv_Filter(state);
    // The fixture holds exactly one actuator row.
    ASSERT_EQ(state.CatalogLast(), 0);
    const CatalogActuator& c = state.Catalog[0];
    EXPECT_EQ(c.Model, "SVT10");
    EXPECT_EQ(c.RatedForce[0], 300.0f); // Fy from column 10
    EXPECT_EQ(c.RatedForce[1], 400.0f); // Fz from column 9
    EXPECT_EQ(c.MinCarrierDistance, 6.0f);
    EXPECT_EQ(c.Breakaway, (std::array<float, 2>{5, 8}));
    EXPECT_EQ(c.ThrustCoef, (std::array<float, 4>{0, 0, -2, 140}));
    EXPECT_EQ(c.DriveRatio, 1.0f);
    EXPECT_EQ(state.PriceList.front().OptionCode, "BASE");

    // A second load after the file changed sees only the new rows.
    const TempFolder folder;
    // Doubling the table gives the one fixture row a copy at rowid 2, which is then renamed, so
    // the copy holds SVT10 and SVT20.
    const std::string grown = CatalogWith(folder, "grown",
                                          "INSERT INTO SVActdat SELECT * FROM SVActdat;"
                                          "UPDATE SVActdat SET Model = 'SVT20' WHERE rowid = 2");
    SVData(std::string(), grown).Sorv_Filter(state);
    // A last index of 1 means two rows, so the second load replaced the first row rather than
    // adding to it, which would have given 2.
    ASSERT_EQ(state.CatalogLast(), 1);
    EXPECT_EQ(state.Catalog[1].Model, "SVT20");
}

TEST(Catalog, FaultsNameTheDatabaseAndWhatIsWrong) {
    const TempFolder folder;
    const std::string corrupt = folder.File("sorvantis-catalog-corrupt.db");
    // Plain text in place of a database, so SQLite itself refuses to open it.
    std::ofstream(corrupt) << "this is not a database";
    // What is wrong, in English and as the French program says it (SQLite's own words stay as
    // SQLite wrote them).
    struct Case {
        std::string Path;
        std::string Expected;
        std::string French;
    };
    // Each case gives the path to load, a fragment of the English message and a fragment of the
    // French one.
    const Case cases[] = {
        {"/nonexistent/Sorvant.db", "the file is missing", "le fichier est introuvable"},
        {corrupt, "not a database", "not a database"},
        {CatalogWith(folder, "empty", "DELETE FROM SVActdat"), "table SVActdat is empty",
         "table SVActdat est vide"},
        {CatalogWith(folder, "noprices", "DELETE FROM SVPrices"), "table SVPrices is empty",
         "table SVPrices est vide"},
        {CatalogWith(folder, "notable", "DROP VIEW \"SVActDat Query\"; DROP TABLE SVActdat"),
         "no such table: SVActdat", "no such table: SVActdat"},
        {CatalogWith(folder, "null", "UPDATE SVActdat SET BrakeTorque = NULL"),
         "column 27 (BrakeTorque) holds no value",
         "colonne 27 (BrakeTorque) ne contient aucune valeur"},
        {CatalogWith(folder, "text", "UPDATE SVActdat SET Bore = 'two'"),
         "column 2 (Bore) is not a number", "colonne 2 (Bore) n'est pas un nombre"},
        {CatalogWith(
             folder, "narrow",
             "CREATE TABLE t AS SELECT Model, Bore FROM SVActdat; DROP VIEW \"SVActDat Query\";"
             "DROP TABLE SVActdat; ALTER TABLE t RENAME TO SVActdat"),
         "table SVActdat has 2 columns; it needs at least 45",
         "table SVActdat a 2 colonnes ; il en faut au moins 45"},
        {CatalogWith(folder, "dear", "UPDATE SVPrices SET Price = 3e38"),
         "table SVPrices, row 1, column 2 (Price) is 3e+38, not from 0 to 1e+09",
         "table SVPrices, ligne 1, colonne 2 (Price) vaut 3e+38, hors de l'intervalle de 0 à "
         "1e+09"},
        {CatalogWith(folder, "negative", "UPDATE SVPrices SET Price = -5 WHERE rowid = 3"),
         "table SVPrices, row 3, column 2 (Price) is -5, not from 0 to 1e+09",
         "table SVPrices, ligne 3, colonne 2 (Price) vaut -5, hors de l'intervalle de 0 à 1e+09"},
    };
    // Only the language setting matters here; it selects French for LocalizedMessage.
    AppState french;
    french.Settings.Language = Language::French;
    SVData texts; // the text store built beside the program
    for (const Case& c : cases) {
        const std::optional<DataError> fault = LoadFault(c.Path);
        ASSERT_TRUE(fault) << c.Path;
        const std::string error = fault->Message();
        EXPECT_NE(error.find(c.Path), std::string::npos) << error;
        EXPECT_NE(error.find(c.Expected), std::string::npos) << error;
        const std::string said = LocalizedMessage(*fault, french, texts);
        // rfind with position 0 tests for a prefix: the French text must begin with the database
        // path in its lead-in.
        EXPECT_EQ(said.rfind("base de données " + c.Path + " : ", 0), 0u) << said;
        EXPECT_NE(said.find(c.French), std::string::npos) << said;
    }

    try {
        // An unknown model must throw; FAIL runs only if GetGraphData returns.
        SVData(std::string(), SORVANTIS_FIXTURE_CATALOG).GetGraphData("NOPE");
        FAIL() << "an unknown model was accepted";
    } catch (const DataError& e) {
        EXPECT_NE(e.Message().find("no row for model NOPE"), std::string::npos);
    }
}
