/*
 * Builds the load-table report page: the shared motion page frame with its velocity chart, then a
 * grid with one row for every load and force element of every segment. LoadRows gathers the rows
 * first, pairing each element with its segment's step numbers from the chosen actuator's step
 * table; Build then sizes the grid to that count and fills it row by row. Headers follow the unit
 * system and, in French, the language table. The constructor marks the state as loading and as on
 * the load-table screen while it builds.
 */
#include "reports/PrintLoads.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "core/numfmt.h"
#include "text/svdata.h"

namespace sorvantis {
namespace {

// Width in twips and the header texts of one grid column.
struct Column {
    int Twips;
    const char* English; // the header in English units
    const char* Metric;  // in metric units
    int French;          // the text number of the header's word, whose unit suffix stays; 0: none
};

constexpr Column Columns[] = {
    {700, "Profile #", "Profile #", 259},
    {1000, "Segments", "Segments", 297},
    {900, "Load       (lbs)", "Load     (kg)", 176},
    {900, "Fx       (lbf)", "Fx       (N)", 0},
    {900, "Fy       (lbf)", "Fy       (N)", 0},
    {900, "Fz       (lbf)", "Fz       (N)", 0},
    {1000, "CA X     (in)", "CA X     (mm)", 0},
    {1000, "CA Y     (in)", "CA Y     (mm)", 0},
    {1000, "CA Z     (in)", "CA Z     (mm)", 0},
    {1200, "Description", "Description", 322},
};
// The English word the French text replaces: "Load" of "Load       (lbs)".
constexpr size_t LoadColumn = 2;
// Only the first four characters of the load header are translated, so the blanks and the unit
// after them stay: in metric, the Load of "Load     (kg)" is replaced and "     (kg)" is kept.
constexpr int LoadWordLength = 4;

// Only the description column keeps the normal look, beside the header-like rest.
constexpr int FixedColumns = 9;

// One grid row; Element points into the state's Motions, so the rows must be used before that
// vector changes.
struct Row {
    int Segment;
    QString Steps;
    const LoadForce* Element;
};

// A row per element of every segment, with the steps of the chosen actuator's table that belong
// to the segment, each followed by a blank.
std::vector<Row> LoadRows(const AppState& state, const MotionTable* table) {
    std::vector<Row> rows;
    // Segments run from 0 through MotionLast inclusive; each segment's elements become rows in
    // their own order, and a segment without elements adds no row.
    for (int s = 0; s <= state.MotionLast(); ++s) {
        QString steps;
        // Step 0 is skipped and the scan stops at the shorter of SegIndex and Time: with SegIndex
        // {0,0,0,1,1}, segment 0 gets "1 2 " and segment 1 gets "3 4 ". Without a table the text
        // is empty.
        if (table)
            for (size_t i = 1; i < table->SegIndex.size() && i < table->Time.size(); ++i)
                if (table->SegIndex[i] == s)
                    steps += QString::number(i) + QLatin1Char(' ');
        for (const LoadForce& element : state.Motions[static_cast<size_t>(s)].Loads)
            rows.push_back({s, steps, &element});
    }
    return rows;
}

QString Number(float value, const char* picture) {
    return QString::fromStdString(FormatNumber(value, picture));
}

} // namespace

PrintLoads::PrintLoads(const ScreenContext& context) : MotionPage(context, "PrintLoads") {
    AppState& state = context_.State;
    // FormLoading stays set for the whole build and is cleared only after Finish has fixed the
    // sheet's size.
    state.FormLoading = true;
    state.CurApp.CurrentScreen = Screen::LoadTable;
    SVData store;
    Build(store);
    Finish();
    state.FormLoading = false;
}

void PrintLoads::Build(SVData& store) {
    const AppState& state = context_.State;
    BuildPage(store, "Loads and Forces Based upon Motion Profile", 181);

    std::vector<GridColumn> columns;
    for (size_t c = 0; c < std::size(Columns); ++c) {
        const Column& column = Columns[c];
        QString header = QString::fromLatin1(state.IsMetric() ? column.Metric : column.English);
        if (state.IsFrench() && column.French != 0) {
            // For the load column only the word is translated; for the other translated headers
            // the word is the whole header, so the translation replaces it and mid adds nothing.
            const int word = c == LoadColumn ? LoadWordLength : static_cast<int>(header.size());
            header = QString::fromStdString(
                         store.Translate(column.French, header.left(word).toStdString())) +
                     header.mid(word);
        }
        columns.push_back({column.Twips, header});
    }

    const std::vector<Row> rows = LoadRows(state, ChosenTable(state));
    tabledLoads_ = MakeGrid("TabledLoads", columns, static_cast<int>(rows.size()), Body());
    tabledLoads_->setAccessibleName(Motionlbl()->text());
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<size_t>(r)];
        const LoadForce& element = *row.Element;
        // Segments are shown counted from 1.
        SetCell(tabledLoads_, r, 0, QString::fromStdString(FormatNumber(row.Segment + 1, "0")));
        SetCell(tabledLoads_, r, 1, row.Steps);
        SetCell(tabledLoads_, r, 2, Number(element.Load, "0.00"));
        SetCell(tabledLoads_, r, 3, Number(element.Force[0], "0.0"));
        SetCell(tabledLoads_, r, 4, Number(element.Force[1], "0.0#"));
        SetCell(tabledLoads_, r, 5, Number(element.Force[2], "0.0#"));
        for (int k = 0; k < 3; ++k)
            SetCell(tabledLoads_, r, 6 + k, Number(element.Centre[static_cast<size_t>(k)], "0.0"));
        SetCell(tabledLoads_, r, 9, QString::fromStdString(element.Description));
    }
    // The description takes what the page leaves.
    FinishGrid(tabledLoads_, tabledLoads_->rowCount(), FixedColumns, SheetWidth - 2 * SheetMargin);

    auto* body = new QVBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(tabledLoads_, 0, Qt::AlignHCenter);
    body->addStretch(1);
}

// --- Navigation ------------------------------------------------------------------------------

void PrintLoads::btnPrevious_Click() {
    context_.Nav.OpenScreen(Screen::MotionData);
}

} // namespace sorvantis
