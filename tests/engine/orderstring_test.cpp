#include <gtest/gtest.h>

#include "config/orderstring.h"
#include "text/svdata.h"

using namespace sorvantis;

namespace {

// The fixture catalog's price list and a chosen SVT10.
AppState Chosen(UnitSystem units = UnitSystem::English) {
    AppState state;
    SVData(std::string(), SORVANTIS_FIXTURE_CATALOG).Sorv_Filter(state);
    state.Settings.UnitSystem = units;
    state.ChosenResult.Model = "SVT10";
    state.ChosenResult.DefaultCarrierDistance = 6;
    state.CurApp.StrokeLength = 24;
    state.CurApp.Cable = 0;
    return state;
}

// The order of ChosenResult, its lines and price kept in CurApp and ChosenResult as the
// configuration screens keep them.
std::string Build(AppState& state) {
    SVData data("/nonexistent/MultiLang.db", SORVANTIS_FIXTURE_CATALOG);
    Order order = BuildOrderString(state.CurApp, state.ChosenResult, state.Settings.UnitSystem,
                                   {state.PriceList, state.Settings.Language, data});
    state.CurApp.PriceLines = order.Lines;
    state.CurApp.PriceLineLast = LastIndex(order.Lines);
    state.ChosenResult.ListPrice = order.ListPrice;
    return order.Text;
}

} // namespace

TEST(OrderString, TokensAndPriceLinesInOrder) {
    AppState state = Chosen();
    state.CurApp.Switches = {{0, 0}, {1, 1}, {0, 0}, {1, 1}}; // two BT, two RM, added mixed
    state.CurApp.Keypad = 1;
    state.CurApp.Cable = 1;
    state.CurApp.MountingPlates = 2;
    state.CurApp.TubeSupports = 3;
    state.CurApp.TNuts = 8;
    state.CurApp.ShockOption = 4;
    state.CurApp.IsModifiedStandard = 1;
    state.ChosenResult.CarrierOption = 1;
    EXPECT_EQ(Build(state), "SVT10 SK24.000 BT2 RM2 KP CRZ MP2 TS3 TN8 DW6.0 AD2 SPL ");

    std::vector<std::string> abbrevs;
    for (const PriceLine& line : state.CurApp.PriceLines)
        abbrevs.push_back(line.Abbrev);
    EXPECT_EQ(abbrevs, (std::vector<std::string>{"BASE", "SK24", "BT2", "RM2", "KP", "CRZ", "MP2",
                                                 "TS3", "TN8", "DW", "6.0", "AD2"}));
    EXPECT_EQ(state.CurApp.PriceLineLast, 11);
    EXPECT_EQ(state.CurApp.PriceLines[10].Descr, "Center to Center Carrier Distance");
    EXPECT_EQ(state.CurApp.PriceLines[10].Price, 60.0f);
    // 500 + 240 + 80 + 90 + 300 + 50 + 40 + 90 + 20 + 400 + 60 + 300
    EXPECT_EQ(state.ChosenResult.ListPrice, Currency::FromDouble(2170));
}

TEST(OrderString, MetricPortsStrokeAndMissingPrices) {
    AppState state = Chosen(UnitSystem::Metric);
    state.CurApp.StrokeLength = 600; // 600 * 0.03937 = 23.622 in
    state.CurApp.MetricPort = 1;
    EXPECT_EQ(Build(state), "SVM10 SK23.622 ");
    EXPECT_EQ(state.CurApp.PriceLines[1].Abbrev, "SK23.622");
    EXPECT_FLOAT_EQ(state.CurApp.PriceLines[1].Price, 236.22f);

    state.CurApp.MetricPort = 2;
    EXPECT_EQ(Build(state).substr(0, 7), "SVMM10 ");

    // Supports on a model that takes none, and options without a price row.
    state = Chosen();
    state.ChosenResult.TubeSupportCode = 1;
    state.CurApp.TubeSupports = 2;
    state.CurApp.Switches = {{4, 1}, {2, 0}, {0, 2}};   // TM and CT have no price; lead 2 no code
    state.PriceList.erase(state.PriceList.begin() + 2); // no KP row
    state.CurApp.Keypad = 1;
    EXPECT_EQ(Build(state), "SVT10 SK24.000 CT1 TM1 KP ");
    EXPECT_EQ(state.CurApp.PriceLineLast, 1);
    EXPECT_EQ(state.ChosenResult.ListPrice, Currency::FromDouble(740));
}

TEST(OrderString, AuxiliaryDistanceInMetricUnits) {
    AppState state = Chosen(UnitSystem::Metric);
    state.ChosenResult.CarrierOption = 1;
    // The default distance is the catalog's, in inches, even in metric units.
    EXPECT_NE(Build(state).find("DW6.0 "), std::string::npos);
    EXPECT_EQ(state.CurApp.PriceLines.back().Descr, "Center to Center Carrier Distance in inches");
    state.CurApp.UseDefaultDistance = false;
    state.CurApp.AuxCarDistance = 200; // 7.874 in
    EXPECT_NE(Build(state).find("DW7.874 "), std::string::npos);
    EXPECT_EQ(state.CurApp.PriceLines.back().Abbrev, "7.874");
}
