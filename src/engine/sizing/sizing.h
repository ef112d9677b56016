// The sizing run: every catalog actuator, with every carrier option the application selects,
// is checked against the application and gets one ActResult.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/appdata.h"

namespace sorvantis {

class SVData;

inline constexpr const char* InfeasibleMotionText =
    "Could not reach velocity or not enough time to complete move";

// The pass texts a fresh result starts with, in the language of the run.
struct PassTexts {
    std::string LoadFactor = "Passed Load Factor";
    std::string AuxCarrier = "Passed Aux Carrier Test";
    std::string Stroke = "Passed Stroke Length";
    std::string Pressure = "Passed System Pressure";
    std::string ForceY = "Passed Force in Y";
    std::string ForceZ = "Passed Force in Z";
    std::string Belt = "Passed Belt Thrust Capacity Check";
    std::string Brake = "Passed Brake Check";
    std::array<std::string, 3> Moment{"Passed Moment in X", "Passed Moment in Y",
                                      "Passed Moment in Z"};
};

// The English texts, or in French those of the text store.
PassTexts LoadPassTexts(const AppState& state, SVData& data);

// One candidate being sized: a catalog row with a carrier option, and the working values of
// its own: its record, its motion table and the copy of its record at its worst segment. The
// steps below work on it in the order SizeApplication calls them and read the application
// from State without changing it.
struct Candidate {
    Candidate(const AppState& state, const CatalogActuator& row, int option, ActResult reset)
        : State(state), Row(row), Option(option), Result(std::move(reset)) {}

    const AppState& State;
    const CatalogActuator& Row;
    int Option; // 0 single carrier, 1 auxiliary carrier
    ActResult Result;
    MotionTable Table;
    // The record as it stood after its worst segment (its PeakSegment), the copy the run
    // leaves in ChosenResult for the last candidate.
    ActResult WorkingCopy;
    bool Feasible = true;           // cleared when a move cannot be made
    std::vector<float> BeltTension; // belt tension of step k at index k - 1, lbf

    bool Metric() const { return State.IsMetric(); }
};

// Sizes the open application: recomputes the theoretical profile, reads the catalog through
// `data` and fills Results and MotionTables (one table per result). As the run always has, it
// leaves ChosenResult holding the working copy of the last candidate with its list price,
// CurApp.PeakSegment the last worst segment found, and CurApp.PriceLines the last candidate's
// price lines. Throws a DataError when the catalog cannot be read.
//
// Returns 0 when the application was sized, or the number of the message that says why it
// cannot be (Msg::SelectOrientationAndStroke for a stroke that is not above 0); then Results
// and MotionTables are empty and nothing else changes.
[[nodiscard]] int SizeApplication(AppState& state, SVData& data);

// Sizes one candidate: every check of the run but the price, on the candidate's own values.
void SizeCandidate(Candidate& candidate);

ActResult ResetResult(const PassTexts& texts);
void DescribeCandidate(Candidate& candidate);
void CheckStroke(Candidate& candidate);
void CheckProfile(Candidate& candidate);
void FormatForceTexts(Candidate& candidate);
void CountTNuts(Candidate& candidate);
void ComputeUnitWeight(Candidate& candidate);

// Orders Results by list price, lowest first, by exchanging whole records: a record may be
// carried past others of its price, so equal prices need not keep the order of the run.
// Sorting a sorted list changes nothing.
void SortByPrice(AppState& state);

// Makes result `index` the chosen one: ChosenResult and CurApp.PeakSegment follow it.
void ChooseResult(AppState& state, int index);

} // namespace sorvantis
