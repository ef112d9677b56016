/*
 * Holds the program's message table: each message's number, the number of its French text in the
 * text store, and its English text. EnglishText and FrenchTextNumber look a message up by number.
 * LoadLanguages fills AppState::Texts at each message's number, in English or, for a French run,
 * through SVData::Translate, which keeps the English text when the store has none.
 * LocalizedMessage builds a French error text from a DataError. WindowTitle reads the loaded
 * table, so LoadLanguages must have run before it.
 */
#include "text/texts.h"

#include <array>
#include <utility>

#include "text/messages.h"
#include "text/svdata.h"

namespace sorvantis {
namespace {

// Number is the slot in AppState::Texts; FrenchNumber is the TextNumber that LangRetrieve looks up
// in the store's LanguageTable.
struct Message {
    int Number;
    int FrenchNumber;
    std::string_view English;
};

// Find stops at the first entry with a given number. An entry whose Number repeated an earlier one
// would never be found by EnglishText or FrenchTextNumber, yet LoadLanguages would still write it
// over the earlier text. Spaces at the ends of the English texts are copied into Texts as written.
constexpr Message Messages[] = {
    {Msg::FailedLoadAndMomentFactor, 467, "Failed Load and Moment Combination Factor  "},
    {Msg::FailedBeltSpeed, 471, "Failed Belt Max Linear Speed.  "},
    {Msg::FailedBeltThrust, 363, "Failed Belt Max Thrust.  "},
    {Msg::FailedForceY, 366, " Failed Force in Y"},
    {Msg::FailedForceZ, 231, " Failed Force in Z"},
    {Msg::FailedMomentX, 367, " Failed Moment in X"},
    {Msg::FailedMomentY, 368, " Failed Moment in Y"},
    {Msg::FailedMomentZ, 369, " Failed Moment in Z"},
    {Msg::FailedLoadFactor, 478, "Failed Load Combination Factor  "},
    {Msg::FailedMomentFactor, 479, "Failed Moment Combination Factor  "},
    {Msg::CarrierDistanceBelowMinimum, 481, "Distance between Carriers is less than minimum"},
    {Msg::SaveApplication, 482, "Do you want to save your application?"},
    {Msg::StartNewApplication, 483, "Start a New Application?"},
    {Msg::GoingBackLosesApplication, 487,
     "If you go back all the information on the current application will be lost."},
    {Msg::StillGoBack, 488, "Do you still want to go back?"},
    {Msg::SelectActuatorSeries, 489, "At least one actuator series needs to be selected"},
    {Msg::SelectOrientationAndStroke, 490,
     "An orientation needs to be selected and stroke must be greater than 0"},
    {Msg::PreviousFinalVelocityNotZero, 491, "Previous Final Velocity must be 0"},
    {Msg::DwellOfZero, 492, "Cannot have a dwell of 0"},
    {Msg::ApplyDefaultSettings, 493, "Apply the Default Settings into the current application"},
    {Msg::EnterProfile, 494, "Need to Enter a Profile by adding a profile or a segment"},
    {Msg::ErrorsInProfile, 495, "Errors in Profile : Check Error Column for Exclamation Points"},
    {Msg::AlmostFullStroke, 496, "Almost all of the full length of stroke is being used."},
    {Msg::NoStrokeForCushions, 497,
     " There will be no stroke for the cushions, is this acceptable? "},
    {Msg::OrderLongerStroke, 498, "If it is not, either order longer stroke or shorten moves."},
    {Msg::CushionMargin, 499,
     "Corvanex recommends having a 1 inch (25 mm) margin on both ends for cushions"},
    {Msg::SelectSegment, 443, "Need to select a segment"},
    {Msg::ExceedingStroke, 501, "Exceeding Stroke on Motion"},
    {Msg::VelocityReversed, 502,
     "Final Velocity cannot start positive and end negative or vice versa at motion, move is not "
     "valid"},
    {Msg::ConfirmDeletion, 503, "Confirm deletion of all selected motions"},
    {Msg::ConfirmInsertion, 504, "Confirm Insertion Before Selected Segments"},
    {Msg::PastedVelocitiesMustMatch, 506,
     "Beginning and Final Velocities of segments copied or cut must match the place where it will "
     "be placed"},
    {Msg::NoMatchingActuators, 508, "There were no matching actuators based upon given criteria"},
    {Msg::SelectMatchingActuator, 512, "Need to select a matching actuator"},
    {Msg::SelectActuator, 512, "Need to select an actuator"},
    {Msg::ZeroMoveDistance, 513, " Distance to move cannot be 0"},
    {Msg::ZeroMoveTime, 514, "Time to Move cannot be 0"},
    {Msg::BadAccelerationTime, 515,
     "Acceleration/Deceleration Time cannot be 0 and cannot be equal to move time"},
    {Msg::ZeroMaximumVelocity, 516, "Maximum Velocity cannot be 0"},
    {Msg::BadConstantSpeedDistance, TextNumberMessage60,
     "Constant Speed Distance cannot be 0 or be equal to move distance"},
    {Msg::NeedLoadOrForce, 518, "Need to have at least one load or force"},
    {Msg::NoPressure, 624, "Pressure must be greater than 0"},
    {Msg::PressureForceTooSmall, 621,
     "Force created by pressure is not geater than weight to move."},
    {Msg::Passed, 420, "Passed"},
    {Msg::Failed, 419, "Failed"},
    {Msg::ProgramTitle, 625, "Movistra Sorvantis Sizing and Selection"},
    {Msg::BrakeCoolingNote, 627,
     "Note the time stated above between cycle for heat dissipation for brake"},
    {Msg::Untitled, 597, "Untitled"},
};

const Message* Find(int message) {
    for (const Message& m : Messages)
        if (m.Number == message)
            return &m;
    return nullptr;
}

} // namespace

std::string_view EnglishText(int message) {
    const Message* m = Find(message);
    // A number not in the table gives an empty view here, and 0 from FrenchTextNumber.
    return m ? m->English : std::string_view();
}

int FrenchTextNumber(int message) {
    const Message* m = Find(message);
    return m ? m->FrenchNumber : 0;
}

void LoadLanguages(AppState& state, SVData& data) {
    // Texts is cleared first, so no text of an earlier language is left at any slot.
    state.Texts = {};
    const bool french = state.IsFrench();
    for (const Message& m : Messages)
        state.Texts[static_cast<size_t>(m.Number)] =
            french ? data.Translate(m.FrenchNumber, m.English) : std::string(m.English);
}

// Builds one SVData for this load, so the text store is opened at most once for all messages and
// released on return.
void LoadLanguages(AppState& state) {
    SVData data;
    LoadLanguages(state, data);
}

std::string LocalizedMessage(const DataError& error, const AppState& state, SVData& data) {
    // An English run returns the error's own Message unchanged.
    if (!state.IsFrench())
        return error.Message();
    std::string reason;
    // The reason is tried in three ways, in order. First the whole English reason is looked up.
    // Failing that, the template is translated and filled with its parts, where only parts marked
    // Translated are looked up and any part without a French text stays as written. Failing both,
    // the English reason is kept.
    if (auto whole = data.FrenchOf(error.Reason)) {
        reason = *whole;
    } else if (!error.ReasonTemplate.empty()) {
        std::vector<std::string> parts;
        for (const ReasonPart& part : error.Parts)
            parts.push_back(part.Translated ? data.FrenchOf(part.Text).value_or(part.Text)
                                            : part.Text);
        reason = FillIn(data.FrenchOf(error.ReasonTemplate).value_or(error.ReasonTemplate), parts);
    } else {
        reason = error.Reason;
    }
    // Database errors read, for example, "base de données Sorvant.db : table SVPrices, ligne 3,
    // colonne 2 (Prix) reason". The table part appears only when Table is set, and line and column
    // only when Line is above 0.
    if (error.Kind == DataError::SourceKind::Database) {
        std::string where;
        if (!error.Table.empty()) {
            where = "table " + error.Table;
            if (error.Line > 0)
                where += ", ligne " + std::to_string(error.Line) + ", colonne " +
                         std::to_string(error.Column) +
                         (error.ColumnName.empty() ? "" : " (" + error.ColumnName + ")");
            where += " ";
        }
        return "base de données " + error.Source + " : " + where + reason;
    }
    // For other sources the line is added only when it is above 0, as in "file, ligne 12 :
    // reason".
    if (error.Line > 0)
        return error.Source + ", ligne " + std::to_string(error.Line) + " : " + reason;
    return error.Source + " : " + reason;
}

std::string WindowTitle(const AppState& state, const std::string& path) {
    return state.Texts[Msg::ProgramTitle] + " - " +
           (path.empty() ? state.Texts[Msg::Untitled] : path);
}

} // namespace sorvantis
