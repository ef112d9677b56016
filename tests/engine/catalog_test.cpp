#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sqlite3.h>

#include "core/appdata.h"
#include "core/database.h"
#include "core/fileio.h"
#include "tempfolder.h"
#include "text/svdata.h"

using namespace sorvantis;
namespace fs = std::filesystem;

namespace {

// A copy of the fixture catalog in `folder` changed by `sql`, so each fault is shown on a known
// database.
std::string CatalogWith(const TempFolder& folder, const std::string& name, const std::string& sql) {
    const fs::path path = folder.File("sorvantis-catalog-" + name + ".db");
    fs::copy_file(SORVANTIS_FIXTURE_CATALOG, path, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    EXPECT_EQ(rc, SQLITE_OK) << sql;
    return path.string();
}

std::string LoadError(const std::string& path) {
    AppState state;
    try {
        SVData(std::string(), path).Sorv_Filter(state);
    } catch (const DataError& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(Catalog, ShippedCatalogLoadsInTableOrder) {
    AppState state;
    SVData data;
    data.Sorv_Filter(state);
    ASSERT_GE(state.CatalogLast(), 7);
    ASSERT_GE(state.PriceLast(), 0);
    for (const CatalogActuator& c : state.Catalog) {
        EXPECT_EQ(c.RatedForce[2], 0.0f) << c.Model;
        EXPECT_GT(c.Bore, 0.0f) << c.Model;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c.Model.at(2)))) << c.Model;
    }
    // Every model has a graph row.
    for (const CatalogActuator& c : state.Catalog) {
        const BeltGraph graph = data.GetGraphData(c.Model);
        EXPECT_EQ(graph.MaxThrust, c.MaxBeltThrust);
        EXPECT_EQ(graph.MaxSpeed, c.MaxBeltSpeed);
        EXPECT_EQ(graph.Coef, c.ThrustCoef);
    }
}

TEST(Catalog, FixtureColumnsByPosition) {
    AppState state;
    SVData(std::string(), SORVANTIS_FIXTURE_CATALOG).Sorv_Filter(state);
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
    const std::string grown = CatalogWith(folder, "grown",
                                          "INSERT INTO SVActdat SELECT * FROM SVActdat;"
                                          "UPDATE SVActdat SET Model = 'SVT20' WHERE rowid = 2");
    SVData(std::string(), grown).Sorv_Filter(state);
    ASSERT_EQ(state.CatalogLast(), 1);
    EXPECT_EQ(state.Catalog[1].Model, "SVT20");
}

TEST(Catalog, FaultsNameTheDatabaseAndWhatIsWrong) {
    const TempFolder folder;
    const std::string corrupt = folder.File("sorvantis-catalog-corrupt.db");
    std::ofstream(corrupt) << "this is not a database";
    struct Case {
        std::string Path;
        std::string Expected;
    };
    const Case cases[] = {
        {"/nonexistent/Sorvant.db", "is missing"},
        {corrupt, "not a database"},
        {CatalogWith(folder, "empty", "DELETE FROM SVActdat"), "table SVActdat is empty"},
        {CatalogWith(folder, "noprices", "DELETE FROM SVPrices"), "table SVPrices is empty"},
        {CatalogWith(folder, "notable", "DROP VIEW \"SVActDat Query\"; DROP TABLE SVActdat"),
         "no such table: SVActdat"},
        {CatalogWith(folder, "null", "UPDATE SVActdat SET BrakeTorque = NULL"),
         "column 27 (BrakeTorque) holds no value"},
        {CatalogWith(folder, "text", "UPDATE SVActdat SET Bore = 'two'"),
         "column 2 (Bore) is not a number"},
        {CatalogWith(
             folder, "narrow",
             "CREATE TABLE t AS SELECT Model, Bore FROM SVActdat; DROP VIEW \"SVActDat Query\";"
             "DROP TABLE SVActdat; ALTER TABLE t RENAME TO SVActdat"),
         "table SVActdat has 2 columns; it needs at least 45"},
        {CatalogWith(folder, "dear", "UPDATE SVPrices SET Price = 3e38"),
         "table SVPrices, row 1, column 2 (Price) is 3e+38, not from 0 to 1e+09"},
        {CatalogWith(folder, "negative", "UPDATE SVPrices SET Price = -5 WHERE rowid = 3"),
         "table SVPrices, row 3, column 2 (Price) is -5, not from 0 to 1e+09"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.Path);
        EXPECT_NE(error.find(c.Path), std::string::npos) << error;
        EXPECT_NE(error.find(c.Expected), std::string::npos) << error;
    }

    try {
        SVData(std::string(), SORVANTIS_FIXTURE_CATALOG).GetGraphData("NOPE");
        FAIL() << "an unknown model was accepted";
    } catch (const DataError& e) {
        EXPECT_NE(e.Message().find("no row for model NOPE"), std::string::npos);
    }
}
