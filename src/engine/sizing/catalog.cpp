/*
 * Loads the sizing catalog from a database file: every actuator row of SVActdat, every price row
 * of SVPrices, and one model's belt thrust curve. Each table's column count is checked first. The
 * rows are then read in rowid order through a RowReader that checks each cell before converting
 * it. Any refusal goes through the reader's noreturn Fail to Database::Fail, with the table, the
 * 1-based row number and the column, so a read either yields a checked value or ends the load.
 */
#include "sizing/catalog.h"

#include <cmath>
#include <limits>

#include "core/database.h"
#include "core/numfmt.h"

namespace sorvantis {
namespace {

// ReadActuator reads column indexes 0 to 44 and skips 16 to 18.
constexpr int ActuatorColumns = 45;
// The highest price a price row may hold, US dollars: with the bounds of the application's
// quantities no order can come near what a currency amount holds.
constexpr float MaxPrice = 1e9f;
// A price row is read as text, text, price, text.
constexpr int PriceColumns = 4;

// Reads the columns of one row, refusing what the sizing could not use.
class RowReader {
public:
    // Holds references to the database and the statement, so the reader must not outlive them. It
    // reads whatever row the statement is currently on.
    RowReader(const Database& db, const Statement& row, std::string_view table, int number)
        : db_(db), row_(row), table_(table), number_(number) {}

    std::string Text(int column) const {
        CheckPresent(column);
        return row_.Text(column);
    }
    // Refuses null, non-numeric, NaN and infinite values, and any value whose magnitude exceeds
    // the largest float, so narrowing to float cannot overflow. Precision beyond a float's is
    // rounded away.
    float Single(int column) const {
        CheckNumber(column);
        const double value = row_.Number(column);
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            Fail(column, "is out of range");
        return static_cast<float>(value);
    }
    // A single that must lie from `low` to `high`.
    float SingleIn(int column, float low, float high) const {
        const float value = Single(column);
        // Both bounds are inclusive, and the negated test also refuses NaN.
        if (!(value >= low && value <= high))
            Fail(column, "is %1, not from %2 to %3",
                 {{ShortestForm(value), false},
                  {ShortestForm(low), false},
                  {ShortestForm(high), false}});
        return value;
    }
    // After the range test the value is rounded with lround, halves away from zero: 2.5 gives 3
    // and −2.5 gives −3.
    int Integer(int column) const {
        CheckNumber(column);
        const double value = row_.Number(column);
        if (!(value >= -32768 && value <= 32767))
            Fail(column, "is not a whole number from -32768 to 32767");
        return static_cast<int>(std::lround(value));
    }

private:
    // Null is checked before type, so an empty cell is reported as holding no value rather than as
    // not a number.
    void CheckPresent(int column) const {
        if (row_.IsNull(column))
            Fail(column, "holds no value");
    }
    void CheckNumber(int column) const {
        CheckPresent(column);
        if (!row_.IsNumber(column))
            Fail(column, "is not a number");
    }
    // Every refusal in the reader ends in this call, which does not return.
    [[noreturn]] void Fail(int column, std::string_view what,
                           std::vector<ReasonPart> parts = {}) const {
        db_.Fail(what, std::move(parts), table_, number_, column, row_.ColumnName(column));
    }

    const Database& db_;
    const Statement& row_;
    std::string_view table_;
    int number_;
};

// Only a lower bound: extra columns are allowed and ignored.
void CheckColumns(const Database& db, const Statement& rows, std::string_view table, int needed) {
    if (rows.ColumnCount() < needed)
        db.Fail("has %1 columns; it needs at least %2",
                {{std::to_string(rows.ColumnCount()), false}, {std::to_string(needed), false}},
                table);
}

// Columns map to fields by position, not by name. RatedForce takes column 10 before column 9 and
// leaves its third element at 0.
CatalogActuator ReadActuator(const RowReader& r) {
    CatalogActuator c;
    c.Model = r.Text(0);
    c.SecondText = r.Text(1);
    c.Bore = r.Single(2);
    c.TypeCode = r.Integer(3);
    c.TubeSupportCode = r.Integer(4);
    c.LoadFactorLimit = r.Single(5);
    c.MaxMoment = {r.Single(6), r.Single(7), r.Single(8)};
    c.RatedForce = {r.Single(10), r.Single(9), 0};
    c.Spare11 = r.Single(11);
    c.CarrierWeight = r.Single(12);
    c.WeightPerInch = r.Single(13);
    c.BaseWeight = r.Single(14);
    c.TubeInertia = r.Single(15);
    c.MinCarrierDistance = r.Single(19);
    c.BeltLengthAllowance = r.Single(20);
    c.Breakaway = {r.Single(21), r.Single(22)};
    c.MaxStroke = r.Single(23);
    c.Spare24 = {r.Single(24), r.Single(25)};
    c.BrakeDissipation = r.Single(26);
    c.BrakeTorque = r.Single(27);
    c.Spare28 = r.Single(28);
    c.Inertia1 = r.Single(29);
    c.Spare30 = r.Single(30);
    c.DriveTorque = r.Single(31);
    c.Spare32 = r.Single(32);
    c.BeltWeightPerInch = r.Single(33);
    c.Spare34 = r.Single(34);
    c.PulleyDiameter = r.Single(35);
    c.Inertia2 = r.Single(36);
    c.MaxBeltSpeed = r.Single(37);
    c.DragForce = r.Single(38);
    c.ThrustCoef = {r.Single(39), r.Single(40), r.Single(41), r.Single(42)};
    c.MaxBeltThrust = r.Single(43);
    c.DriveRatio = r.Single(44);
    return c;
}

} // namespace

// The tables are read in order, so a fault in SVActdat stops the load before SVPrices is read. Row
// numbers count rows read from 1, not rowid values.
CatalogTables ReadCatalog(const std::string& path) {
    const Database db(path);
    std::vector<CatalogActuator> catalog;
    std::vector<PriceItem> prices;

    Statement actuators(db, "SELECT * FROM SVActdat ORDER BY rowid");
    CheckColumns(db, actuators, "SVActdat", ActuatorColumns);
    for (int number = 1; actuators.Step(); ++number)
        catalog.push_back(ReadActuator(RowReader(db, actuators, "SVActdat", number)));
    // A table with columns but no rows is refused, so callers get at least one actuator and one
    // price.
    if (catalog.empty())
        db.Fail("is empty", "SVActdat");

    Statement priceRows(db, "SELECT * FROM SVPrices ORDER BY rowid");
    CheckColumns(db, priceRows, "SVPrices", PriceColumns);
    for (int number = 1; priceRows.Step(); ++number) {
        const RowReader r(db, priceRows, "SVPrices", number);
        // A price must lie from 0 to MaxPrice inclusive.
        prices.push_back({r.Text(0), r.Text(1), r.SingleIn(2, 0, MaxPrice), r.Text(3)});
    }
    if (prices.empty())
        db.Fail("is empty", "SVPrices");

    return {std::move(catalog), std::move(prices)};
}

// Binds the model as ?1 and reads only the first matching row; later matches are ignored. Its
// seven columns fill the four coefficients, the thrust cap, Value5 and the speed limit, by
// position.
BeltGraph ReadBeltGraph(const std::string& path, std::string_view model) {
    const Database db(path);
    Statement query(db, "SELECT * FROM \"SVActDat Query\" WHERE Model = ?1");
    CheckColumns(db, query, "SVActDat Query", 7);
    query.Bind(1, model);
    if (!query.Step())
        db.Fail("returns no row for model %1", {{std::string(model), false}}, "\"SVActDat Query\"");
    const RowReader r(db, query, "SVActDat Query", 1);
    BeltGraph graph;
    graph.Coef = {r.Single(0), r.Single(1), r.Single(2), r.Single(3)};
    graph.MaxThrust = r.Single(4);
    graph.Value5 = r.Single(5);
    graph.MaxSpeed = r.Single(6);
    return graph;
}

} // namespace sorvantis
