/*
 * Shows the theoretical motion profile and lets the user build and edit it: a velocity-over-time
 * chart with one line series per segment, a list with one or more rows per segment, and buttons
 * and a popup menu that add, edit, delete, insert, copy and paste segments. Refresh ties these
 * together: RecomputeProfile produces the rows and points, FillList and FillChart draw them, and
 * MirrorSelection paints both views from each MotionSeg's Selected flag, the one selection state
 * the list rows (through SegmentRole) and the chart series (through their "SegmentN" names) share.
 * Dialogs are reached only through the dialogs_ callables set in the constructor. The segment
 * clipboard is a single static shared by every instance of the screen.
 */
#include "profile/AllAdvPrf.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPen>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/numfmt.h"
#include "loads/AllLoading.h"
#include "profile/AllDwell.h"
#include "profile/AllTestPrf.h"
#include "profile/InsertWhat.h"
#include "profile/kinematics.h"
#include "text/messages.h"
#include "widgets/frenchcaptions.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// Texts of the program's own, with their text numbers in the language table.
constexpr int ChartName = 9261;
// English text passed with ChartName to OwnText for the chart's accessible name.
constexpr const char* ChartNameEnglish = "Motion profile: velocity over time";

// Pen colours of the chart lines and of the legend samples under it: blue for selected segments,
// red for motions, green for dwells.
const QColor SelectedColour(0, 0, 255);
const QColor MotionColour(255, 0, 0);
const QColor DwellColour(0, 255, 0);

struct Column {
    const char* Key;
    const char* Header;
    // Build divides these by 15 to get pixels, 96 per inch: 900 gives a 60-pixel column.
    int Width; // 1/1440 inch
    // Text number of the French header, read through OwnText when the state is French; FrenchWidth
    // then replaces Width.
    int French;
    int FrenchWidth;
};

// "Acceleraton" is the header the list has always had.
constexpr Column Columns[] = {
    {"SegmentNo", "Segment", 900, 295, 900},         {"Accel", "Acceleraton", 1300, 29, 1200},
    {"Velocity", "Final Velocity", 1300, 141, 1300}, {"TimeMove", "Move Time", 1100, 209, 1600},
    {"AbsTime", "Total Time", 1000, 343, 1100},      {"Distance", "This Move", 1100, 330, 1200},
    {"AbsDist", "Abs Distance", 1300, 22, 1400},     {"Error", "Error", 650, 135, 650},
};

// Data roles kept on column 0 of each row: the segment index the row belongs to, a "1n", "2n"
// style key, and the screen-drawn highlight flag.
constexpr int SegmentRole = Qt::UserRole;
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int HighlightRole = Qt::UserRole + 2;

// The message number must index an entry of state.Texts; there is no bounds check.
QString Text(const AppState& state, int message) {
    return QString::fromStdString(state.Texts[static_cast<size_t>(message)]);
}

QString Format(double value, std::string_view picture) {
    return QString::fromStdString(FormatNumber(value, picture));
}

// Rounds half away from zero to four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double Round4(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

// Stroke positions are compared as the recompute compares them: three decimals, half to even.
double Round3Even(double value) {
    // Under the default rounding mode nearbyint sends ties to the even neighbour: a product of
    // exactly 2500.5 gives 2500, and 2501.5 gives 2502.
    return std::nearbyint(value * 1000.0) / 1000.0;
}

// A 24 by 3 pixel label filled with the colour, standing as the line sample beside a legend text.
QLabel* LegendLine(const QColor& colour, QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setFixedSize(24, 3);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
    return line;
}

} // namespace

// A function-local static, so every AllAdvPrf shares one clipboard and segments copied on one
// opening of the screen can be pasted on a later one.
ProfileClipboard& AllAdvPrf::Clipboard() {
    static ProfileClipboard clipboard;
    return clipboard;
}

AllAdvPrf::AllAdvPrf(const ScreenContext& context) : context_(context) {
    AppState& state = context_.State;
    dialogs_.Profile = [this](bool editMode, bool insertMode) {
        return AllBasPrf::Open(context_.State, context_.Prompt, editMode, insertMode, this);
    };
    dialogs_.Dwell = [this](bool editMode) {
        return AllDwell::Open(context_.State, context_.Prompt, editMode, this);
    };
    dialogs_.InsertChoice = [this] { return InsertWhat::Ask(context_.State, this); };
    dialogs_.Loads = [this](bool editMode, int dialogSeg) {
        OpenAllLoading(context_.State, context_.Prompt, editMode, dialogSeg, this);
    };
    dialogs_.Test = [this] { OpenAllTestPrf(context_.State, this); };

    // Build must run before ApplyCaptions, which sets texts on the widgets Build creates.
    Build();
    ApplyCaptions();

    state.CurApp.CurrentScreen = Screen::Profile;
    // FurthestStep only moves forward: returning here from a later screen keeps the later value.
    state.CurApp.FurthestStep = std::max(state.CurApp.FurthestStep, Screen::Profile);
    // Selections are cleared before the first Refresh, so the screen opens with nothing
    // highlighted and the edit button enabled.
    for (MotionSeg& segment : state.Motions)
        segment.Selected = false;
    warnMotion_->hide();
    Refresh();
    // Refresh leaves the keyboard focus alone while opening_ is set; it is cleared only after the
    // first Refresh.
    opening_ = false;
    context_.Nav.UpdateMenus();
    itemClicked_ = false;
    clickedItem_ = -1;
}

void AllAdvPrf::Build() {
    const AppState& state = context_.State;
    setObjectName(QStringLiteral("AllAdvPrf"));
    setWindowTitle(QStringLiteral("Theoretical Motion Profile"));
    auto* layout = new QVBoxLayout(this);

    chart_ = new QChart;
    chart_->legend()->hide();
    // The axes are parented to the chart, and FillChart attaches every series to both.
    timeAxis_ = new QValueAxis(chart_);
    velocityAxis_ = new QValueAxis(chart_);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(velocityAxis_, Qt::AlignLeft);
    const QString velocityUnit = QString::fromStdString(state.CurUnits.VelocityUnit);
    // Only the French captions give the time axis a title; the English chart leaves it blank.
    if (state.IsFrench()) {
        velocityAxis_->setTitleText(OwnText(state, 386, "Velocity") + QStringLiteral("  (") +
                                    velocityUnit + QStringLiteral(")"));
        timeAxis_->setTitleText(OwnText(state, 332, "Time") + QStringLiteral(" (s)"));
    } else {
        velocityAxis_->setTitleText(QStringLiteral("Velocity (") + velocityUnit +
                                    QStringLiteral(")"));
    }
    profile_ = new QChartView(chart_, this);
    profile_->setObjectName(QStringLiteral("Profile"));
    profile_->setRenderHint(QPainter::Antialiasing);
    profile_->setMinimumSize(560, 260);
    profile_->setAccessibleName(OwnText(state, ChartName, ChartNameEnglish));
    layout->addWidget(profile_, 3);

    auto* underChart = new QHBoxLayout;
    cycle_ = new QLabel(
        QStringLiteral(
            "Add 1 second for every motion to take in account seek time, valve response,etc"),
        this);
    cycle_->setObjectName(QStringLiteral("SVCycle"));
    underChart->addWidget(cycle_, 1);
    legendSelected_ = new QLabel(QStringLiteral("Selected"), this);
    legendProfile_ = new QLabel(QStringLiteral("Profile"), this);
    legendDwell_ = new QLabel(QStringLiteral("Dwell"), this);
    // The three legend entries get object names Legend0 to Legend2 in this order, each drawn as a
    // colour sample followed by its text.
    const std::pair<QLabel*, QColor> legend[] = {{legendSelected_, SelectedColour},
                                                 {legendProfile_, MotionColour},
                                                 {legendDwell_, DwellColour}};
    int index = 0;
    for (const auto& [label, colour] : legend) {
        label->setObjectName(QStringLiteral("Legend%1").arg(index++));
        underChart->addWidget(LegendLine(colour, this));
        underChart->addWidget(label);
    }
    layout->addLayout(underChart);

    auto* speedRow = new QHBoxLayout;
    segments_ = new QLabel(QStringLiteral("Segments:"), this);
    segments_->setObjectName(QStringLiteral("Segments"));
    speedRow->addWidget(segments_);
    speedRow->addStretch(1);
    maxSpeed_ = new QLabel(QStringLiteral("Max Speed"), this);
    maxSpeed_->setObjectName(QStringLiteral("MaxSpeed"));
    speedValue_ = new QLabel(QStringLiteral("0"), this);
    speedValue_->setObjectName(QStringLiteral("SpeedValue"));
    velocityUnit_ = new QLabel(velocityUnit, this);
    velocityUnit_->setObjectName(QStringLiteral("VelocityUnit"));
    speedRow->addWidget(maxSpeed_);
    speedRow->addWidget(speedValue_);
    speedRow->addWidget(velocityUnit_);
    layout->addLayout(speedRow);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("PrData"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // The highlight is the segment's selection, drawn by the screen: the list's own selection
    // would follow single rows, not segments.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setColumnCount(static_cast<int>(std::size(Columns)));
    QStringList headers;
    int column = 0;
    for (const Column& c : Columns) {
        headers << (state.IsFrench() ? OwnText(state, c.French, c.Header)
                                     : QString::fromLatin1(c.Header));
        // Widths given in 1/1440 inch become pixels here; FillList may later widen a column but
        // never narrows it below this.
        list_->setColumnWidth(column++, (state.IsFrench() ? c.FrenchWidth : c.Width) / 15);
    }
    list_->setHeaderLabels(headers);
    list_->setMinimumHeight(160);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter only watches for the list losing focus, which clears itemClicked_.
    list_->installEventFilter(this);
    // The label's shortcut key, where its caption has one, moves the focus to the list.
    segments_->setBuddy(list_);
    layout->addWidget(list_, 2);

    warnMotion_ = new QLabel(QStringLiteral("More than one motion selected"), this);
    warnMotion_->setObjectName(QStringLiteral("WarnMotion"));
    warnMotion_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    layout->addWidget(warnMotion_);

    auto* buttons = new QHBoxLayout;
    // Creates a push button with its object name and tool tip and adds it to the button row.
    const auto button = [this, buttons](QPushButton*& target, const char* name, const char* text,
                                        const char* tip) {
        target = new QPushButton(QString::fromLatin1(text), this);
        target->setObjectName(QString::fromLatin1(name));
        target->setToolTip(QString::fromLatin1(tip));
        buttons->addWidget(target);
    };
    button(addVel_, "AddVel", "&Add Velocity Profile",
           "Add a trapezoidal profile to the application");
    button(addDwell_, "AddDwell", "Add &Dwell", "Add a dwell time");
    button(editMotion_, "EditMotion", "Edit Selected Segment's &Motion",
           "When a segment is selected (blue) this will edit that particular motion");
    button(editLoad_, "EditLoad", "Edit Selected Segment's &Load or Force",
           "When a segment is selected (blue), this will allow the editing of the loads and "
           "forces");
    button(testProfile_, "TestProfile", "&Test",
           "This will show a demonstration of the motion profile entered");
    layout->addLayout(buttons);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("mnuProfile"));
    // Adds a popup action whose trigger calls the given member function on this screen.
    const auto item = [this](QAction*& target, const char* name, const char* text,
                             void (AllAdvPrf::*operation)()) {
        target = popup_->addAction(QString::fromLatin1(text));
        target->setObjectName(QString::fromLatin1(name));
        connect(target, &QAction::triggered, this, [this, operation] { (this->*operation)(); });
    };
    item(mnuDeleteMotion_, "mnuDeleteMotion", "&Delete Segment/Profile",
         &AllAdvPrf::btnDeleteMotion);
    item(mnuInsertMotion_, "mnuInsertMotion", "&Insert Segment/Profile",
         &AllAdvPrf::btnInsertMotion);
    item(mnuCopySegs_, "mnuCopySegs", "&Copy Selected Segments", &AllAdvPrf::btnCopySegs);
    item(mnuPasteSegs_, "mnuPasteSegs", "Paste &Before Selected Segment", &AllAdvPrf::btnPasteSegs);
    item(mnuPasteEnd_, "mnuPasteEnd", "Paste at &End of Profile", &AllAdvPrf::btnPasteEnd);

    connect(addVel_, &QPushButton::clicked, this, &AllAdvPrf::AddVel_Click);
    connect(addDwell_, &QPushButton::clicked, this, &AllAdvPrf::AddDwell_Click);
    connect(editMotion_, &QPushButton::clicked, this, &AllAdvPrf::EditMotion_Click);
    connect(editLoad_, &QPushButton::clicked, this, &AllAdvPrf::EditLoad_Click);
    connect(testProfile_, &QPushButton::clicked, this, &AllAdvPrf::TestProfile_Click);
    connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row, int) {
        // The row is remembered first; the click that follows toggles its segment.
        clickedItem_ = list_->indexOfTopLevelItem(row);
        itemClicked_ = true;
        ClickRow(clickedItem_);
    });
    // The list reports the position in its viewport's coordinates, so the viewport maps it to the
    // screen; the chart view maps its own.
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowPopup(list_->viewport(), position); });
    profile_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(profile_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowPopup(profile_, position); });
}

void AllAdvPrf::ApplyCaptions() {
    // Each pair gives a widget and the text number of its French caption; the ToolTip entries set
    // a tool tip from a text number instead.
    ApplyFrenchCaptions(context_.State, {{this, 64},
                                         {cycle_, 603},
                                         {maxSpeed_, 102},
                                         {segments_, 298},
                                         {editMotion_, 122},
                                         ToolTip(editMotion_, 579),
                                         {editLoad_, 121},
                                         ToolTip(editLoad_, 580),
                                         {testProfile_, 325},
                                         ToolTip(testProfile_, 581),
                                         {warnMotion_, 385},
                                         {legendSelected_, 300},
                                         {legendProfile_, 258},
                                         {legendDwell_, 604},
                                         {addVel_, 47},
                                         ToolTip(addVel_, 576),
                                         {addDwell_, 41},
                                         ToolTip(addDwell_, 578),
                                         {mnuDeleteMotion_, 104},
                                         {mnuInsertMotion_, 166},
                                         {mnuCopySegs_, 92},
                                         {mnuPasteSegs_, 238},
                                         {mnuPasteEnd_, 237}});
}

bool AllAdvPrf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusOut)
        itemClicked_ = false;
    return QWidget::eventFilter(watched, event);
}

void AllAdvPrf::ShowPopup(QWidget* over, const QPoint& position) {
    popup_->popup(over->mapToGlobal(position));
}

// --- Refresh ---------------------------------------------------------------------------------

void AllAdvPrf::Refresh() {
    AppState& state = context_.State;
    // The recompute comes first because the list, the chart and the stroke and velocity flags read
    // by btnNext_Click all come from it or from the state it updates.
    const ProfileCheck check = RecomputeProfile(state);
    strokeExceeded_ = check.StrokeExceeded;
    velocityReversed_ = check.VelocityReversed;
    for (const std::string& message : check.Messages)
        context_.Prompt.Message(QString::fromStdString(message));
    FillList(check.Rows);
    FillChart();
    speedValue_->setText(state.Motions.empty() ? QStringLiteral("0")
                                               : Format(state.CurApp.PeakSpeed, ".0"));
    // Called after FillList, whose new rows start unhighlighted, so the highlight is restored from
    // the segments' Selected flags.
    MirrorSelection();
    if (!opening_)
        list_->setFocus();
}

// Rebuilds every row. Rows are numbered from 1 in order, and several rows may carry the same
// SegIndex when a segment produces more than one phase.
void AllAdvPrf::FillList(const std::vector<ProfileRow>& rows) {
    const AppState& state = context_.State;
    const QString accel = QString::fromStdString(state.CurUnits.AccelUnit);
    const QString velocity = QString::fromStdString(state.CurUnits.VelocityUnit);
    const QString length = QString::fromStdString(state.CurUnits.LengthUnit);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    int number = 1;
    for (const ProfileRow& row : rows) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, KeyRole, QString::number(number) + QStringLiteral("n"));
        item->setData(0, SegmentRole, row.SegIndex);
        item->setText(0, Format(number, "0"));
        item->setText(1, Format(row.Acceleration, "0.0# ") + accel);
        item->setText(2, Format(row.Velocity, "0.0# ") + velocity);
        item->setText(3, Format(row.PhaseTime, "0.0# ") + QStringLiteral("s"));
        item->setText(4, Format(row.AbsTime, "0.0# ") + QStringLiteral("s"));
        item->setText(5, Format(row.Distance, "0.00 ") + length);
        item->setText(6, Format(row.AbsPosition, "0.00 ") + length);
        item->setText(7, row.Error ? QStringLiteral("!") : QString());
        items << item;
        ++number;
    }
    list_->addTopLevelItems(items);
    // The widths are the list's own; a cell wider than its column still shows whole.
    for (int column = 0; column < list_->columnCount(); ++column) {
        const int width = list_->columnWidth(column);
        // The column is sized to its contents and then takes the larger of that and its previous
        // width, so columns only grow.
        list_->resizeColumnToContents(column);
        list_->setColumnWidth(column, std::max(width, list_->columnWidth(column)));
    }
}

// Builds one polyline per segment from ProfilePoints and puts them in the chart, then sets both
// axis ranges from the points' extent.
void AllAdvPrf::FillChart() {
    const AppState& state = context_.State;
    const MotionTable& points = state.ProfilePoints;
    double maxTime = 0;
    double minSpeed = 0;
    double maxSpeed = 0;
    // One line per segment, from the last point of the one before it (the origin at first).
    std::vector<QList<QPointF>> lines;
    if (state.Motions.empty())
        lines.push_back({QPointF(0, 0)});
    QPointF last(0, 0);
    // Each segment rescans the whole point table for its own points, starting at index 1, so the
    // work grows with segments times points.
    for (int segment = 0; segment <= state.MotionLast(); ++segment) {
        QList<QPointF>& line = lines.emplace_back();
        // Starting each line at the previous segment's last point makes the lines join into one
        // continuous profile.
        line.append(last);
        for (int p = 1; p <= points.LastPoint(); ++p) {
            if (points.SegIndex[static_cast<size_t>(p)] != segment)
                continue;
            last = QPointF(Round4(points.Time[static_cast<size_t>(p)]),
                           Round4(points.Speed[static_cast<size_t>(p)]));
            line.append(last);
            maxTime = std::max(maxTime, last.x());
            minSpeed = std::min(minSpeed, last.y());
            maxSpeed = std::max(maxSpeed, last.y());
        }
    }

    // An edit keeps the number of segments: the lines take their new points in place, which
    // is much faster than building the chart again.
    const QList<QAbstractSeries*> existing = chart_->series();
    // True when the chart currently shows only the origin line of an empty profile.
    const bool emptyBefore =
        existing.size() == 1 && existing.front()->objectName() == QStringLiteral("Origin");
    // The series are rebuilt when their count changes, or when moving between the empty profile
    // and a single segment, which both have one series. Deleting the only segment gives sizes 1
    // and 1, but emptyBefore false against an empty profile forces the rebuild.
    if (existing.size() != static_cast<qsizetype>(lines.size()) ||
        emptyBefore != state.Motions.empty()) {
        chart_->removeAllSeries();
        for (size_t segment = 0; segment < lines.size(); ++segment) {
            auto* series = new QLineSeries;
            // The origin line gets a fixed pen here; segment lines get theirs from MirrorSelection
            // and forward clicks to SeriesClicked with their segment index.
            if (state.Motions.empty()) {
                series->setObjectName(QStringLiteral("Origin"));
                series->setPen(QPen(MotionColour, 2));
            } else {
                series->setObjectName(QStringLiteral("Segment%1").arg(segment));
                const int index = static_cast<int>(segment);
                connect(series, &QLineSeries::clicked, this,
                        [this, index](const QPointF&) { SeriesClicked(index); });
            }
            chart_->addSeries(series);
            series->attachAxis(timeAxis_);
            series->attachAxis(velocityAxis_);
        }
    }
    const QList<QAbstractSeries*> series = chart_->series();
    // The series are assumed to be line series, in the order they were added, one per entry of
    // lines.
    for (size_t segment = 0; segment < lines.size(); ++segment)
        static_cast<QLineSeries*>(series[static_cast<qsizetype>(segment)])->replace(lines[segment]);

    // With no time the axis spans 0 to 1. The velocity axis pads 5% of its span above, and below
    // only when speeds go negative: from -10 to 30 the pad is 2 and the range -12 to 32, before
    // nice numbers round it outward.
    timeAxis_->setRange(0, maxTime > 0 ? maxTime : 1);
    if (minSpeed == 0 && maxSpeed == 0)
        maxSpeed = 1;
    const double pad = (maxSpeed - minSpeed) * 0.05;
    velocityAxis_->setRange(minSpeed < 0 ? minSpeed - pad : 0, maxSpeed + pad);
    timeAxis_->applyNiceNumbers();
    velocityAxis_->applyNiceNumbers();
}

int AllAdvPrf::RowSegment(int row) const {
    // The row must exist: unlike RowHighlighted, a missing row is not checked.
    return list_->topLevelItem(row)->data(0, SegmentRole).toInt();
}

bool AllAdvPrf::RowHighlighted(int row) const {
    const QTreeWidgetItem* item = list_->topLevelItem(row);
    // A row that does not exist counts as not highlighted.
    return item && item->data(0, HighlightRole).toBool();
}

// Paints the row with the palette's highlight colours, since the list's own selection is turned
// off; clearing a row resets its brushes to the defaults.
void AllAdvPrf::SetRowHighlight(int row, bool on) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    item->setData(0, HighlightRole, on);
    const QPalette& palette = list_->palette();
    for (int column = 0; column < item->columnCount(); ++column) {
        item->setBackground(column, on ? palette.brush(QPalette::Highlight) : QBrush());
        item->setForeground(column, on ? palette.brush(QPalette::HighlightedText) : QBrush());
    }
}

// Copies each segment's Selected flag to its rows and its chart line, then counts the selected
// segments to set the edit button and the warning.
void AllAdvPrf::MirrorSelection() {
    AppState& state = context_.State;
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        SetRowHighlight(row, state.Motions[static_cast<size_t>(RowSegment(row))].Selected);
    if (!state.Motions.empty()) {
        for (QAbstractSeries* item : chart_->series()) {
            auto* series = static_cast<QLineSeries*>(item);
            // Segment series are named "Segment" plus the index, so the text from position 7 is
            // the number: "Segment12" gives 12. This runs only with segments present, when no
            // "Origin" series is left.
            const int segment = series->objectName().mid(7).toInt();
            const MotionSeg& s = state.Motions[static_cast<size_t>(segment)];
            series->setPen(QPen(s.Selected   ? SelectedColour
                                : s.IsMotion ? MotionColour
                                             : DwellColour,
                                2));
        }
    }
    selectedCount_ = static_cast<int>(std::count_if(state.Motions.begin(), state.Motions.end(),
                                                    [](const MotionSeg& s) { return s.Selected; }));
    // Editing a motion works on one segment, so it stays enabled with zero or one selected; two or
    // more disable it and show the warning.
    editMotion_->setEnabled(selectedCount_ < 2);
    warnMotion_->setVisible(selectedCount_ > 1);
    list_->viewport()->update();
}

// --- Selecting -------------------------------------------------------------------------------

void AllAdvPrf::ClickRow(int row) {
    AppState& state = context_.State;
    if (row < 0 || row >= list_->topLevelItemCount())
        return;
    // Clears the list's current item, leaving the highlight painted by SetRowHighlight as the only
    // marking on the rows.
    list_->setCurrentItem(nullptr);
    const int segment = RowSegment(row);
    MotionSeg& clicked = state.Motions[static_cast<size_t>(segment)];
    clicked.Selected = !clicked.Selected;
    // A segment has at most three rows, so its rows lie within two places of the clicked one.
    for (int r = std::max(0, row - 2); r <= std::min(list_->topLevelItemCount() - 1, row + 2); ++r)
        if (RowSegment(r) == segment)
            SetRowHighlight(r, clicked.Selected);
    // All rows of one segment write the same Selected flag, so the last of them read decides it.
    for (int r = 0; r < list_->topLevelItemCount(); ++r)
        state.Motions[static_cast<size_t>(RowSegment(r))].Selected = RowHighlighted(r);
    itemClicked_ = false;
    MirrorSelection();
}

// A click on a chart line acts as a click on that segment's first row; a segment with no row does
// nothing.
void AllAdvPrf::SeriesClicked(int segment) {
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        if (RowSegment(row) == segment) {
            ClickRow(row);
            return;
        }
    }
}

int AllAdvPrf::FirstSelected() const {
    const auto& motions = context_.State.Motions;
    const auto found =
        std::find_if(motions.begin(), motions.end(), [](const MotionSeg& s) { return s.Selected; });
    // Index of the first selected segment, or -1 when none is selected.
    return found == motions.end() ? -1 : static_cast<int>(found - motions.begin());
}

// --- Buttons ---------------------------------------------------------------------------------

void AllAdvPrf::AddVel_Click() {
    const SegmentDialogOutcome outcome = dialogs_.Profile(false, false);
    Refresh();
    if (outcome.Cancelled)
        return;
    if (context_.State.MotionLast() > 0 && outcome.UsePrevLoads)
        CopyPrevLoads();
    else
        EditPreviousLoads();
}

void AllAdvPrf::AddDwell_Click() {
    const SegmentDialogOutcome outcome = dialogs_.Dwell(false);
    Refresh();
    if (outcome.Cancelled)
        return;
    if (context_.State.MotionLast() > 0 && outcome.UsePrevLoads)
        CopyPrevLoads();
    else
        EditPreviousLoads();
}

// Copies the loads of the segment before the last onto the last; with fewer than two segments
// nothing happens.
void AllAdvPrf::CopyPrevLoads() {
    AppState& state = context_.State;
    const int last = state.MotionLast();
    if (last > 0)
        state.Motions[static_cast<size_t>(last)].Loads =
            state.Motions[static_cast<size_t>(last - 1)].Loads;
}

// Starts the new segment's loads from its predecessor's before the loads dialog opens for it in
// add mode.
void AllAdvPrf::EditPreviousLoads() {
    CopyPrevLoads();
    context_.State.CurMotion = context_.State.MotionLast();
    dialogs_.Loads(false, context_.State.CurMotion);
}

// Only the first selected segment is edited: a motion in the profile dialog, a dwell with a
// positive time in the dwell dialog, anything else in neither. The profile is recomputed in every
// case.
void AllAdvPrf::EditMotion_Click() {
    const int first = FirstSelected();
    if (first >= 0) {
        const MotionSeg& segment = context_.State.Motions[static_cast<size_t>(first)];
        if (segment.IsMotion)
            dialogs_.Profile(true, false);
        else if (segment.DwellTime > 0)
            dialogs_.Dwell(true);
    }
    Refresh();
}

void AllAdvPrf::EditLoad_Click() {
    const int first = FirstSelected();
    if (first < 0) {
        context_.Prompt.Message(Text(context_.State, Msg::SelectSegment));
        return;
    }
    // Loads do not change the profile drawn here, so only the highlight is restored, without a
    // recompute.
    dialogs_.Loads(true, first);
    MirrorSelection();
}

void AllAdvPrf::TestProfile_Click() {
    dialogs_.Test();
    list_->viewport()->update();
}

// --- Navigation ------------------------------------------------------------------------------

void AllAdvPrf::btnNext_Click() {
    const AppState& state = context_.State;
    if (state.Motions.empty()) {
        context_.Prompt.Message(Text(state, Msg::EnterProfile));
        return;
    }
    if (strokeExceeded_ || velocityReversed_) {
        context_.Prompt.Message(Text(state, Msg::ErrorsInProfile));
        return;
    }
    // Room for the cushions: 2 in, or its 50.8 mm.
    const double margin = state.IsMetric() ? 50.8 : 2.0;
    if (Round3Even(state.CurApp.StrokeUsed) >
        static_cast<double>(state.CurApp.StrokeLength) - margin) {
        const QString lineBreak = QStringLiteral("\r\n");
        const QString question = Text(state, Msg::AlmostFullStroke) + lineBreak +
                                 Text(state, Msg::NoStrokeForCushions) + lineBreak +
                                 Text(state, Msg::OrderLongerStroke) + lineBreak +
                                 Text(state, Msg::CushionMargin);
        if (!context_.Prompt.YesNo(question))
            return;
    }
    context_.Nav.OpenScreen(Screen::Results);
}

void AllAdvPrf::btnPrevious_Click() {
    context_.Nav.OpenScreen(Screen::Orientation);
}

void AllAdvPrf::RemoteUnload() {
    context_.Nav.CloseScreen();
}

// --- Segment list operations -----------------------------------------------------------------

void AllAdvPrf::AfterListOperation() {
    Refresh();
    list_->setCurrentItem(nullptr);
    itemClicked_ = false;
}

void AllAdvPrf::btnDeleteMotion() {
    AppState& state = context_.State;
    if (!context_.Prompt.OkCancel(Text(state, Msg::ConfirmDeletion)))
        return;
    // Every selected segment is deleted; with none selected nothing is removed, but the screen
    // still refreshes.
    std::erase_if(state.Motions, [](const MotionSeg& s) { return s.Selected; });
    AfterListOperation();
}

// Inserts a new profile or dwell before the first selected segment, after a confirmation and a
// choice of kind; a choice of anything else, or a cancelled dialog, stops here.
void AllAdvPrf::btnInsertMotion() {
    AppState& state = context_.State;
    const int n = FirstSelected();
    if (n < 0) {
        context_.Prompt.Message(Text(state, Msg::SelectSegment));
        return;
    }
    if (!context_.Prompt.OkCancel(Text(state, Msg::ConfirmInsertion)))
        return;
    const int choice = dialogs_.InsertChoice();
    if (choice != InsertWhat::Profile && choice != InsertWhat::Dwell)
        return;
    const SegmentDialogOutcome outcome =
        choice == InsertWhat::Profile ? dialogs_.Profile(false, true) : dialogs_.Dwell(false);
    if (outcome.Cancelled)
        return;
    // The new segment sits at the end until it is moved; its loads come from its neighbour at
    // the insertion point (the segment before it, or the one it goes before at the start), not
    // from the segment that happens to be last.
    const size_t last = static_cast<size_t>(state.MotionLast());
    // Inserting at 3 takes the loads of segment 2; inserting at 0 takes those of segment 0, which
    // the new one goes before.
    const size_t source = static_cast<size_t>(n > 0 ? n - 1 : n);
    state.Motions[last].Loads = state.Motions[source].Loads;
    if (!outcome.UsePrevLoads) {
        state.CurMotion = state.MotionLast();
        // The loads dialog works on the new segment while it is still last, before it is moved.
        dialogs_.Loads(false, state.CurMotion);
    }
    MotionSeg inserted = std::move(state.Motions[last]);
    inserted.Selected = false;
    state.Motions.pop_back();
    // Moving the new segment to position n pushes the selected segment and the ones after it down
    // by one.
    state.Motions.insert(state.Motions.begin() + n, std::move(inserted));
    AfterListOperation();
}

// Copies the whole profile with a mark per segment for whether it was selected; Paste later takes
// only the marked ones.
void AllAdvPrf::btnCopySegs() {
    const AppState& state = context_.State;
    if (state.Motions.empty())
        return;
    ProfileClipboard& clip = Clipboard();
    clip.ClipSegs = state.Motions;
    clip.ClipMarks.clear();
    for (const MotionSeg& segment : state.Motions)
        clip.ClipMarks.push_back(segment.Selected);
    clip.ClipIsCut = false;
}

void AllAdvPrf::btnCutSegs() {
    btnCopySegs();
    if (!context_.State.Motions.empty())
        Clipboard().ClipIsCut = true;
}

void AllAdvPrf::btnPasteSegs() {
    Paste();
}

void AllAdvPrf::btnPasteEnd() {
    // With no selection, Paste inserts at the end of the profile.
    for (MotionSeg& segment : context_.State.Motions)
        segment.Selected = false;
    Paste();
}

// Pastes the marked clipboard segments before the first selected segment, or at the end when none
// is selected, and only when the velocities join.
void AllAdvPrf::Paste() {
    AppState& state = context_.State;
    const ProfileClipboard& clip = Clipboard();
    if (state.Motions.empty() || !clip.Filled())
        return;
    int firstMarked = -1;
    int lastMarked = -1;
    for (int i = 0; i <= clip.ClipLast(); ++i) {
        if (clip.ClipMarks[static_cast<size_t>(i)]) {
            if (firstMarked < 0)
                firstMarked = i;
            lastMarked = i;
        }
    }
    // The block starts at the velocity its predecessor left and ends at its own last one.
    const float begin =
        firstMarked > 0 ? clip.ClipSegs[static_cast<size_t>(firstMarked - 1)].FinalVelocity : 0;
    const float end =
        lastMarked >= 0 ? clip.ClipSegs[static_cast<size_t>(lastMarked)].FinalVelocity : 0;
    const int selected = FirstSelected();
    const int at = selected >= 0 ? selected : state.MotionLast() + 1;
    // The velocity at the insertion point: the final velocity of the segment before it, or zero at
    // the start and whenever nothing is selected. A paste at the end therefore needs a block that
    // starts and ends at zero.
    const float here =
        selected > 0 ? state.Motions[static_cast<size_t>(selected - 1)].FinalVelocity : 0;
    // The floats are compared exactly: a block from a segment ending at 0 through one ending at 0
    // pastes only before a segment whose predecessor ends at exactly 0.
    if (end != here || begin != here) {
        context_.Prompt.Message(Text(state, Msg::PastedVelocitiesMustMatch));
        return;
    }
    std::vector<MotionSeg> block;
    for (int i = 0; i <= clip.ClipLast(); ++i)
        if (clip.ClipMarks[static_cast<size_t>(i)])
            block.push_back(clip.ClipSegs[static_cast<size_t>(i)]);
    state.Motions.insert(state.Motions.begin() + at, block.begin(), block.end());
    // All selections are cleared after the paste, including those of the pasted segments.
    for (MotionSeg& segment : state.Motions)
        segment.Selected = false;
    AfterListOperation();
}

} // namespace sorvantis
