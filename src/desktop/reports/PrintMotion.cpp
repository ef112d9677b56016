/*
 * Builds the motion data report page: the shared frame and velocity chart, a note on cycle time,
 * and a grid of the chosen actuator's steps. Build sizes the grid from the step table, and
 * FillTable then derives each row from the step's ending speed and duration, carrying the previous
 * speed and the running distance and time from row to row. The constructor marks the state as
 * loading and as on the motion data screen while both run, then Finish fixes the sheet's size.
 */
#include "reports/PrintMotion.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/numfmt.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"

namespace sorvantis {
namespace {

// Width in twips, the English header with its text number, and the unit suffix for each unit
// system.
struct Column {
    int Twips;
    const char* English;
    int French;         // the header's text number; the unit suffix follows it in both languages
    const char* Inches; // the suffix in English units
    const char* Millimetres;
};

constexpr Column Columns[] = {
    {900, "Segment Number", 296, "", ""},
    {1140, "Acceleration", 29, "        (in/s^2)", "        (mm/s^2)"},
    {1200, "Ending Velocity", 125, " (in/s)", " (mm/s)"},
    {1140, "Time", 332, "         (s)", "         (s)"},
    {1140, "Distance Moved", 109, " (in)", " (mm)"},
    {1140, "Absolute Distance", 22, " (in)", " (mm)"},
    {1140, "Absolute Time", 23, " (s)", " (s)"},
};

// All but the last column and the last row keep the header's look.
constexpr int FixedColumns = 6;

// Formats a value of any numeric type with a FormatNumber picture.
template <class T> QString Number(T value, const char* picture) {
    return QString::fromStdString(FormatNumber(value, picture));
}

} // namespace

PrintMotion::PrintMotion(const ScreenContext& context) : MotionPage(context, "PrintMotion") {
    AppState& state = context_.State;
    state.FormLoading = true;
    state.CurApp.CurrentScreen = Screen::MotionData;
    SVData store;
    Build(store);
    FillTable();
    Finish();
    state.FormLoading = false;
}

void PrintMotion::Build(SVData& store) {
    const AppState& state = context_.State;
    BuildPage(store, "Motion Data Based upon Segment in Motion Profile", 196);

    auto* body = new QVBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);
    svCycle_ = new QLabel(QStringLiteral("Add 1 second for every change in motion to take in "
                                         "account seek time, valve response,etc"),
                          Body());
    svCycle_->setObjectName(QStringLiteral("SVCycle"));
    svCycle_->setWordWrap(true);
    svCycle_->setAlignment(Qt::AlignHCenter);
    body->addWidget(svCycle_);

    const bool metric = state.IsMetric();
    std::vector<GridColumn> columns;
    for (const Column& c : Columns) {
        const QString word = state.IsFrench()
                                 ? QString::fromStdString(store.Translate(c.French, c.English))
                                 : QString::fromLatin1(c.English);
        // The suffix is added after the lookup, so in French only the word changes and the blanks
        // and unit stay.
        columns.push_back({c.Twips, word + QLatin1String(metric ? c.Millimetres : c.Inches)});
    }
    const MotionTable* table = ChosenTable(state);
    // The arrays are parallel; one left short by a hand-built table ends the steps.
    const int steps =
        table ? static_cast<int>(std::min(table->Time.size(), table->Speed.size())) : 0;
    // Index 0 of the table is the starting point and gets no row, so the grid has one row fewer
    // than the steps, and none without a table: 5 Time and 4 Speed entries give 3 rows, for
    // indices 1 to 3.
    tabled_ = MakeGrid("Tabled", columns, std::max(steps - 1, 0), Body());
    tabled_->setAccessibleName(Motionlbl()->text());
    body->addWidget(tabled_, 0, Qt::AlignHCenter);
    body->addStretch(1);
    ApplyFrenchCaptions(state, store, {{svCycle_, 603}});
}

void PrintMotion::FillTable() {
    const MotionTable* table = ChosenTable(context_.State);
    // The speed before the first row is taken as 0 rather than read from Speed[0].
    double previousSpeed = 0;
    double distance = 0; // from the start of the motion
    double time = 0;
    // rowCount is 0 when there is no table, so the loop never reads through a null table.
    for (int row = 0; row < tabled_->rowCount(); ++row) {
        const auto i = static_cast<size_t>(row + 1);
        const float speed = table->Speed[i];
        const float duration = table->Time[i];
        // A step of no duration (the constant-speed step of a move that never cruises) shows
        // no acceleration rather than a division by zero.
        const double acceleration =
            duration != 0 ? (speed - previousSpeed) / static_cast<double>(duration) : 0.0;
        // A step's distance is its mean speed times its duration: from 0 to 10 in/s over 2 s gives
        // an acceleration of 5 in/s^2 and 10 in moved.
        const double moved = (speed + previousSpeed) * 0.5 * duration;
        distance += moved;
        time += duration;
        SetCell(tabled_, row, 0, Number(row + 1, "0"));
        SetCell(tabled_, row, 1, Number(acceleration, "0.00"));
        SetCell(tabled_, row, 2, Number(speed, "0.00"));
        SetCell(tabled_, row, 3, Number(duration, "0.0#"));
        SetCell(tabled_, row, 4, Number(moved, "0.0#"));
        SetCell(tabled_, row, 5, Number(distance, "0.00"));
        SetCell(tabled_, row, 6, Number(time, "0.00"));
        previousSpeed = speed;
    }
    // A width of 0 never widens the last column, so the grid keeps the widths its columns asked
    // for.
    FinishGrid(tabled_, tabled_->rowCount(), FixedColumns, 0);
}

// --- Navigation ------------------------------------------------------------------------------

void PrintMotion::btnNext_Click() {
    context_.Nav.OpenScreen(Screen::LoadTable);
}

void PrintMotion::btnPrevious_Click() {
    context_.Nav.OpenScreen(Screen::DataReport);
}

} // namespace sorvantis
