/*
 * Pins the unit helpers to exact float results of their fixed factors. Also checks the dynamic
 * pressure loss per bore, segment sums over loads and forces, the labels and gravity of each unit
 * system, and the exact words the system and language parsers accept. Most checks use EXPECT_EQ on
 * floats, so changing a factor or the order of operations breaks them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/units.h"

using namespace sorvantis;

TEST(Units, ConversionsUseTheCatalogueFactors) {
    // 6 bar gives exactly 87 psi, a factor of 14.5.
    EXPECT_EQ(BarToPsi(6), 87.0f);
    EXPECT_EQ(InchToMm(1), 25.4f);
    // 25.4 * 0.03937 is 0.999998, so converting inches to millimetres and back does not return the
    // start value, as the next line checks.
    EXPECT_EQ(MmToInch(25.4f), static_cast<float>(25.4f * 0.03937)); // not exactly 1
    EXPECT_NE(MmToInch(InchToMm(10)), 10.0f);
    EXPECT_EQ(LbinToNm(10), static_cast<float>(10 * 0.1129842));
    EXPECT_EQ(NmToLbin(1), static_cast<float>(0.7376 * 12));
    EXPECT_EQ(KgToLb(1), 2.20462f);
    EXPECT_DOUBLE_EQ(LbToKg(1), 0.45359); // kept in double precision
    EXPECT_EQ(NewtonToLbf(10), 2.248f);
    EXPECT_EQ(LbfToNewton(1), 4.4484f);
    // Worked through: 3.8 * 10 = 38, * 60 = 2280, / 12 = 190, / 1.9 = 100 rpm.
    EXPECT_FLOAT_EQ(SpeedToRpm(10, 1.9f), static_cast<float>(3.8 * 10 * 60 / 12 / 1.9f));
}

TEST(Units, DynamicPressureLossByBore) {
    // At zero speed every listed bore, including one outside the table, gives no loss.
    for (float bore : {0.5f, 0.625f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 0.75f})
        EXPECT_EQ(DynamicPressureLoss(0, bore), 0.0f) << bore;
    // At speed 10, the loss is a per-bore coefficient times 12^1.5, as the checks below show.
    EXPECT_NEAR(DynamicPressureLoss(10, 1), 0.790f, 0.0005f);
    // The sign of the speed does not change the loss.
    EXPECT_FLOAT_EQ(DynamicPressureLoss(-10, 1), DynamicPressureLoss(10, 1));
    // A bore outside the table takes 0.008.
    EXPECT_FLOAT_EQ(DynamicPressureLoss(10, 0.75f),
                    static_cast<float>(0.008 * std::pow(12.0, 1.5)));
    EXPECT_FLOAT_EQ(DynamicPressureLoss(10, 3), static_cast<float>(0.027 * std::pow(12.0, 1.5)));
}

TEST(Units, SegmentSums) {
    LoadForce load;
    load.IsLoad = true;
    load.Load = 386;
    load.Force = {100, 0, 50}; // ignored for a load
    LoadForce force;
    force.IsLoad = false;
    force.Load = 20; // ignored for a force
    force.Force = {10, 5, -3};

    MotionSeg loadsOnly;
    loadsOnly.Loads = {load};
    MotionSeg forcesOnly;
    forcesOnly.Loads = {force, force};
    MotionSeg empty;

    // 386 / 386 gives exactly 1, so English mass divides by 386 and not by the 386.4 gravity of
    // the English label set.
    EXPECT_EQ(SegmentMass(loadsOnly, UnitSystem::English), 1.0f);
    // In metric units the mass is the load weight itself.
    EXPECT_EQ(SegmentMass(loadsOnly, UnitSystem::Metric), 386.0f);
    EXPECT_EQ(SegmentMass(forcesOnly, UnitSystem::English), 0.0f);
    EXPECT_EQ(SegmentForceX(loadsOnly), 0.0f);
    // X sums the two forces, 10 + 10 = 20, and Z gives -3 + -3 = -6. A load's Force and a force's
    // Load are left out.
    EXPECT_EQ(SegmentForceX(forcesOnly), 20.0f);
    EXPECT_EQ(SegmentForceZ(forcesOnly), -6.0f);
    // A segment with no loads or forces sums to zero in every case.
    EXPECT_EQ(SegmentMass(empty, UnitSystem::English), 0.0f);
    EXPECT_EQ(SegmentForceX(empty), 0.0f);
    EXPECT_EQ(SegmentForceZ(empty), 0.0f);
}

TEST(Units, LabelsFollowTheUnitSystem) {
    const UnitSet metric = SetUnitLabels(UnitSystem::Metric);
    EXPECT_EQ(metric.LengthUnit, "mm");
    EXPECT_EQ(metric.PressureUnit, "bars");
    EXPECT_EQ(metric.InertiaUnit, "kgcm^2");
    EXPECT_EQ(metric.Gravity, 9.8f);
    const UnitSet u = SetUnitLabels(UnitSystem::English);
    EXPECT_EQ(u.LengthUnit, "in");
    EXPECT_EQ(u.MomentUnit, "lbin");
    EXPECT_EQ(u.AirFlowUnit, "scfm");
    EXPECT_EQ(u.Gravity, 386.4f);
    // The elastic modulus is a double, unlike the float labels above.
    EXPECT_EQ(u.ElasticModulus, 106000000.0);
}

TEST(Units, SystemAndLanguageWordsAreExact) {
    EXPECT_EQ(ParseUnitSystem("Metric"), UnitSystem::Metric);
    EXPECT_EQ(ParseUnitSystem("English"), UnitSystem::English);
    EXPECT_EQ(ParseLanguage("French"), Language::French);
    EXPECT_EQ(ParseLanguage("English"), Language::English);
    // Parsing is exact, so case, trailing blanks and other words are refused with an empty result.
    for (const char* stray : {"metric", "Imperial", "", "English ", "french"}) {
        EXPECT_FALSE(ParseUnitSystem(stray)) << stray;
        EXPECT_FALSE(ParseLanguage(stray)) << stray;
    }
    // Each name written by UnitSystemName or LanguageName parses back to the same value.
    for (UnitSystem units : {UnitSystem::English, UnitSystem::Metric})
        EXPECT_EQ(ParseUnitSystem(UnitSystemName(units)), units);
    for (Language language : {Language::English, Language::French})
        EXPECT_EQ(ParseLanguage(LanguageName(language)), language);
}
