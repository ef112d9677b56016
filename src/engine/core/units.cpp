/*
 * Converts between English and metric quantities by fixed multipliers, gives each unit system its
 * labels and constants, and sums the elements of a motion segment. The conversions compute in
 * double and narrow to float, except LbToKg, which returns the double. Segment sums split the
 * elements by IsLoad: loads give the mass, and the other elements give the force components.
 */
#include "core/units.h"

#include <cmath>

namespace sorvantis {

UnitSet SetUnitLabels(UnitSystem units) {
    if (units == UnitSystem::Metric)
        return {"mm",   "kg",   "N-m",  "bars",   "N", 106000000.0, 9.8f,
                "mm/s", "cm^3", "sccm", "mm/s^2", "W", "kgcm^2"};
    return {"in",   "lb",   "lbin", "psi",    "lbf", 106000000.0, 386.4f,
            "in/s", "in^3", "scfm", "in/s^2", "hp",  "lbin^2"};
}

float BarToPsi(float x) {
    return static_cast<float>(x * 14.5);
}
float InchToMm(float x) {
    return static_cast<float>(x * 25.4);
}
float MmToInch(float x) {
    return static_cast<float>(x * 0.03937);
}
float LbinToNm(float x) {
    return static_cast<float>(x * 0.1129842);
}
float NmToLbin(float x) {
    // 1 N-m gives 0.7376 * 12 = 8.8512 lbin.
    return static_cast<float>(x * 0.7376 * 12);
}
float KgToLb(float x) {
    return static_cast<float>(x * 2.20462);
}
double LbToKg(float x) {
    return x * 0.45359;
}
float NewtonToLbf(float x) {
    return static_cast<float>(x * 0.2248);
}
float LbfToNewton(float x) {
    return static_cast<float>(x * 4.4484);
}

// For v = 10 and d = 2: 3.8 * 10 * 60 / 12 / 2 = 95 rpm.
float SpeedToRpm(float v, float d) {
    return static_cast<float>(3.8 * v * 60 / 12 / d);
}

// Bores are matched exactly, so any bore not listed keeps k = 0.008, and the sign of v is dropped.
// For v = 10 through bore 1.0: 0.019 * (1.2 * 10)^1.5 is about 0.79.
float DynamicPressureLoss(float v, float bore) {
    double k = 0.008;
    if (bore == 0.5f)
        k = 0.075;
    else if (bore == 0.625f)
        k = 0.016;
    else if (bore == 1.0f)
        k = 0.019;
    else if (bore == 1.25f)
        k = 0.0065;
    else if (bore == 1.5f)
        k = 0.002;
    else if (bore == 2.0f || bore == 2.5f)
        k = 0.006;
    else if (bore == 3.0f)
        k = 0.027;
    else if (bore == 4.0f)
        k = 0.011;
    return static_cast<float>(k * std::pow(1.2 * std::fabs(static_cast<double>(v)), 1.5));
}

float SegmentMass(const MotionSeg& segment, UnitSystem units) {
    double sum = 0;
    for (const LoadForce& element : segment.Loads)
        if (element.IsLoad)
            sum += element.Load;
    if (units == UnitSystem::English)
        sum /= 386;
    return static_cast<float>(sum);
}

// Only Force[0] of the non-load elements counts; a segment without elements gives 0.
float SegmentForceX(const MotionSeg& segment) {
    double sum = 0;
    for (const LoadForce& element : segment.Loads)
        if (!element.IsLoad)
            sum += element.Force[0];
    return static_cast<float>(sum);
}

float SegmentForceZ(const MotionSeg& segment) {
    double sum = 0;
    for (const LoadForce& element : segment.Loads)
        if (!element.IsLoad)
            sum += element.Force[2];
    return static_cast<float>(sum);
}

} // namespace sorvantis
