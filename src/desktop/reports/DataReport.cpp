/*
 * Builds the "Data Report" screen: a fixed-size printable sheet that shows, for the current
 * application and the chosen sizing result, the entered values, the peak loading of one motion
 * segment, the computed outputs and notes. The constructor runs Build (widgets and edit
 * connections), then ApplyCaptions (French captions and accessible names, looked up by object
 * name), then Load (every value). FormLoading is set around these steps, and the menus are updated
 * at the end. The value, caption and unit labels follow a naming rule that AddRows creates and
 * that Show, ApplyCaptions and Load depend on. The engineer and description boxes write straight
 * into the current application. Navigation, printing and PDF are handed to the screen context.
 */
#include "reports/DataReport.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSvgWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <array>

#include "core/numfmt.h"
#include "core/units.h"
#include "quote/AllReport.h"
#include "reports/PrintForms.h"
#include "reports/reportsheet.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/programinfo.h"

namespace sorvantis {
namespace {

// The maker's heading reads the same in every language.
const QString ContactText =
    QStringLiteral("1200 Beltway Drive, Millbrook, OH 45099\n"
                   "Tel. 555-0142  \u00b7  Fax 555-0143  \u00b7  www.corvanex.com");

// The orientations with a fixed name, with the numbers of their French names.
struct OrientationName {
    // Matched against app.Orientation in Load.
    int Code;
    const char* English;
    // Language-table number of the French name, used through Load's text lambda.
    int French;
};
// Orientation::Other has no fixed name; Load builds its text from the incline and tilt.
constexpr OrientationName OrientationNames[] = {
    {Orientation::HorizontalUp, "Horizontal Up", 157},
    {Orientation::HorizontalDown, "Horizontal Down", 156},
    {Orientation::Side, "Side", 304},
    {Orientation::Vertical, "Vertical", 393},
};

// A line of the two columns: its caption, the value beside it and the value's unit.
struct ValueRow {
    const char* Name; // the value's control is "txt" + Name, its caption "lbl" + Name, its unit
                      // label Name + "Unit"
    const char* Caption;
    // When false, the value spans columns 1 and 2 and no unit label is made, so Show finds no unit
    // label for that row.
    bool HasUnit = true; // else the value takes the unit's room too
};
constexpr ValueRow EnteredRows[] = {
    {"Stroke", "Actuator Stroke"},
    {"Orientation", "Orientation", false},
    {"HomeLoad", "Load While Homing"},
};
constexpr ValueRow PeakRows[] = {
    {"Load", "Load"},
    {"Moments", "Mx,My,Mz"},
    {"Forces", "Fx,Fy,Fz"},
    {"Pressure", "Air Pressure"},
};
// BuildValues puts the first two rows at grid rows 0 and 1, the "See Note Below" label at row 2
// and the rest from row 3, so a row inserted here changes which rows sit above the note.
constexpr ValueRow ComputedRows[] = {
    {"StrokeUsed", "Stroke Used"},
    {"CycleTime", "Total Cycle Time"},
    {"PeakSpeed", "Peak Speed"},
    {"Weight", "Weight of Unit"},
    {"BeltThrust", "Peak Belt Thrust"},
    {"CoolTime", "Needed Time Between Cycles for Heat Dissipation"},
    {"AirUsage", "Estimated Peak Air Usage"},
};

// Replaced by its French caption when the language is French; Load then appends " #" and the
// segment number.
const QString PeakLoadingCaption = QStringLiteral("Peak Loading in Profile");

// Captions that had no French text of their own, with their numbers in the language table.
constexpr int ComputedText = 9363;
constexpr int HomeLoadText = 9364;
constexpr int PeakLoadingText = 9365;
constexpr int NotesText = 9366;
// Style sheet shared by "See Note Below", the notes and the remark under them.
constexpr const char* RedText = "color: #c00000;";

// Formats through FormatNumber with a picture string such as "0.00", as Load uses it.
QString Number(float value, const char* picture) {
    return QString::fromStdString(FormatNumber(value, picture));
}

// Plain-text format keeps a value containing '<' from being read as rich text; the object name is
// what later lookups search for.
QLabel* PlainLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Adds `rows` to `grid` from its row `first` on: caption, value and unit.
void AddRows(QGridLayout* grid, int first, const ValueRow* rows, size_t count, QWidget* parent) {
    // For {"Stroke", "Actuator Stroke"} starting at row 0, this makes lblStroke, txtStroke and
    // StrokeUnit in row 0, columns 0 to 2.
    for (size_t i = 0; i < count; ++i) {
        const QString name = QLatin1String(rows[i].Name);
        const int row = first + static_cast<int>(i);
        QLabel* caption =
            PlainLabel(QStringLiteral("lbl") + name, QLatin1String(rows[i].Caption), parent);
        caption->setWordWrap(true);
        QLabel* value = PlainLabel(QStringLiteral("txt") + name, QString(), parent);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Values can be selected and copied but not edited.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption, row, 0);
        if (!rows[i].HasUnit) {
            grid->addWidget(value, row, 1, 1, 2);
            continue;
        }
        grid->addWidget(value, row, 1);
        grid->addWidget(PlainLabel(name + QStringLiteral("Unit"), QString(), parent), row, 2);
    }
    // Captions take the spare width, while the value and unit columns keep at least 64 and 44
    // pixels.
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 64);
    grid->setColumnMinimumWidth(2, 44);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
}

// A bold, underlined column heading.
QLabel* Heading(const char* name, const char* text, QWidget* parent) {
    QLabel* heading = PlainLabel(QLatin1String(name), QLatin1String(text), parent);
    QFont font = heading->font();
    font.setBold(true);
    font.setUnderline(true);
    heading->setFont(font);
    return heading;
}

} // namespace

DataReport::DataReport(const ScreenContext& context) : context_(context) {
    AppState& state = context_.State;
    // The flag stays true for the whole construction and is cleared only after the menus are
    // updated.
    state.FormLoading = true;
    state.CurApp.CurrentScreen = Screen::DataReport;
    SVData store;
    // Build must come first because ApplyCaptions finds its labels by object name. Load comes last
    // because it appends the segment number to the peak-loading title that ApplyCaptions sets. The
    // one SVData store serves all three steps.
    Build(store);
    ApplyCaptions(store);
    Load(store);
    context_.Nav.UpdateMenus();
    state.FormLoading = false;
}

// Puts the maker's logo, the name and contact lines, and header_ in one row across the top of the
// sheet.
QWidget* DataReport::BuildHeading(SVData& store) {
    auto* heading = new QWidget(picture1_);
    heading->setObjectName(QStringLiteral("Heading"));
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    QSvgWidget* logo = MakerLogo(context_.State, store, QSize(120, 72), heading);
    logo->setObjectName(QStringLiteral("MakerLogo"));
    row->addWidget(logo, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* maker =
        PlainLabel(QStringLiteral("lblMaker"), QStringLiteral("CORVANEX, INC"), heading);
    QFont makerFont = maker->font();
    // The maker's name is drawn at twice the widget's point size.
    makerFont.setPointSizeF(makerFont.pointSizeF() * 2);
    makerFont.setBold(true);
    makerFont.setItalic(true);
    makerFont.setUnderline(true);
    maker->setFont(makerFont);
    maker->setStyleSheet(QStringLiteral("color: #1f4f8a;"));
    QLabel* contact = PlainLabel(QStringLiteral("lblContact"), ContactText, heading);
    QFont contactFont = contact->font();
    // The contact lines are drawn at 0.9 of the point size.
    contactFont.setPointSizeF(contactFont.pointSizeF() * 0.9);
    contact->setFont(contactFont);
    contact->setStyleSheet(QStringLiteral("color: #404040;"));
    texts->addWidget(maker);
    texts->addWidget(contact);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    // Left empty here; SetPrintPage writes each printed page's line into it.
    header_ = PlainLabel(QStringLiteral("Header"), QString(), heading);
    row->addWidget(header_, 0, Qt::AlignTop | Qt::AlignRight);
    return heading;
}

QWidget* DataReport::BuildValues() {
    // Two columns of equal stretch: entered data with the peak-loading group on the left, computed
    // outputs on the right.
    auto* values = new QWidget(picture1_);
    values->setObjectName(QStringLiteral("Values"));
    auto* columns = new QHBoxLayout(values);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(28);

    auto* entered = new QVBoxLayout;
    entered->setSpacing(6);
    entered->addWidget(Heading("lblEntered", "Application Entered Data", values));
    auto* enteredGrid = new QGridLayout;
    AddRows(enteredGrid, 0, EnteredRows, std::size(EnteredRows), values);
    entered->addLayout(enteredGrid);
    // Load appends the segment number to this title.
    fraPeakLoading_ = new QGroupBox(PeakLoadingCaption, values);
    fraPeakLoading_->setObjectName(QStringLiteral("fraPeakLoading"));
    auto* peakGrid = new QGridLayout(fraPeakLoading_);
    // These labels belong to the group box, but findChild searches recursively, so Show and
    // ApplyCaptions still reach them from picture1_ or this.
    AddRows(peakGrid, 0, PeakRows, std::size(PeakRows), fraPeakLoading_);
    entered->addSpacing(6);
    entered->addWidget(fraPeakLoading_);
    entered->addStretch(1);

    auto* computed = new QVBoxLayout;
    computed->setSpacing(6);
    computed->addWidget(Heading("lblComputed", "Computed Outputs", values));
    auto* computedGrid = new QGridLayout;
    // Only StrokeUsed and CycleTime go above the note.
    AddRows(computedGrid, 0, ComputedRows, 2, values);
    // The cycle time is theoretical: the remark under the notes says by how much.
    QLabel* seeNote =
        PlainLabel(QStringLiteral("lblSeeNote"), QStringLiteral("See Note Below"), values);
    seeNote->setStyleSheet(QLatin1String(RedText));
    // Row 2 spans the value and unit columns, right-aligned under the cycle time.
    computedGrid->addWidget(seeNote, 2, 1, 1, 2, Qt::AlignRight);
    // The remaining five computed rows start at grid row 3.
    AddRows(computedGrid, 3, ComputedRows + 2, std::size(ComputedRows) - 2, values);
    computed->addLayout(computedGrid);
    computed->addStretch(1);

    columns->addLayout(entered, 1);
    columns->addLayout(computed, 1);
    return values;
}

void DataReport::Build(SVData& store) {
    setObjectName(QStringLiteral("DataReport"));
    setWindowTitle(QStringLiteral("Data Report"));
    picture1_ = MakeSheet(this);
    auto* page = new QVBoxLayout(picture1_);
    // SheetMargin on the sides and 28 pixels at top and bottom.
    page->setContentsMargins(SheetMargin, 28, SheetMargin, 28);
    page->setSpacing(10);
    page->addWidget(BuildHeading(store));
    auto* rule = new QFrame(picture1_);
    rule->setObjectName(QStringLiteral("Rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #1f4f8a;"));
    page->addWidget(rule);

    // Who, which file, what for, and what to order.
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);
    QLabel* lblEngineer = PlainLabel(QStringLiteral("lblEngineer"),
                                     QStringLiteral("Engineering Performed By:"), picture1_);
    txtEngineer_ = new QLineEdit(picture1_);
    txtEngineer_->setObjectName(QStringLiteral("txtEngineer"));
    txtEngineer_->setToolTip(QStringLiteral("Name of the person who performed the sizing"));
    lblEngineer->setBuddy(txtEngineer_);
    QLabel* lblFile = PlainLabel(QStringLiteral("lblFile"), QStringLiteral("File:"), picture1_);
    // Not kept as a member; Load finds it by its object name.
    QLabel* txtFile = PlainLabel(QStringLiteral("txtFile"), QString(), picture1_);
    txtFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* who = new QHBoxLayout;
    who->setSpacing(6);
    who->addWidget(txtEngineer_, 3);
    who->addSpacing(16);
    who->addWidget(lblFile);
    who->addWidget(txtFile, 2);
    form->addWidget(lblEngineer, 0, 0);
    form->addLayout(who, 0, 1);

    QLabel* lblDescription = PlainLabel(QStringLiteral("lblDescription"),
                                        QStringLiteral("Application Description:"), picture1_);
    txtDescription_ = new QPlainTextEdit(picture1_);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    txtDescription_->setToolTip(QStringLiteral("Description of the application"));
    txtDescription_->setTabChangesFocus(true);
    // Height is three lines plus the frame on both sides plus the document margin twice. A
    // 16-pixel line, a 1-pixel frame and a 4-pixel margin give 48 + 2 + 8 = 58 pixels.
    const int line = txtDescription_->fontMetrics().lineSpacing();
    txtDescription_->setFixedHeight(
        line * 3 + 2 * txtDescription_->frameWidth() +
        static_cast<int>(txtDescription_->document()->documentMargin() * 2));
    lblDescription->setBuddy(txtDescription_);
    form->addWidget(lblDescription, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    form->addWidget(txtDescription_, 1, 1);

    QLabel* lblOrderString =
        PlainLabel(QStringLiteral("lblOrderString"), QStringLiteral("Order String:"), picture1_);
    // Not kept as a member either; Load finds it by name and fills it.
    QLabel* txtOrderString = PlainLabel(QStringLiteral("txtOrderString"), QString(), picture1_);
    QFont orderFont = txtOrderString->font();
    orderFont.setBold(true);
    txtOrderString->setFont(orderFont);
    txtOrderString->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addWidget(lblOrderString, 2, 0);
    form->addWidget(txtOrderString, 2, 1);
    form->setColumnStretch(1, 1);
    page->addLayout(form);
    page->addSpacing(12);

    page->addWidget(BuildValues());
    page->addSpacing(12);

    auto* notes = new QHBoxLayout;
    QLabel* lblNotes = PlainLabel(QStringLiteral("lblNotes"), QStringLiteral("Notes:"), picture1_);
    txtNotes_ = PlainLabel(QStringLiteral("txtNotes"), QString(), picture1_);
    // Notes wrap inside the sheet's fixed width instead of widening it.
    txtNotes_->setWordWrap(true);
    txtNotes_->setStyleSheet(QLatin1String(RedText));
    txtNotes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->addWidget(lblNotes, 0, Qt::AlignTop);
    notes->addWidget(txtNotes_, 1);
    page->addLayout(notes);
    QLabel* remark =
        PlainLabel(QStringLiteral("lblRemark"),
                   QStringLiteral("Add 1 second for every motion to take in account seek "
                                  "time, valve response,etc.  The above cycle time is "
                                  "theoretical."),
                   picture1_);
    remark->setWordWrap(true);
    remark->setStyleSheet(QLatin1String(RedText));
    page->addWidget(remark);
    // The stretch pushes the version line to the bottom of the page.
    page->addStretch(1);
    QLabel* version = PlainLabel(QStringLiteral("lblVersion"), VersionText, picture1_);
    page->addWidget(version, 0, Qt::AlignRight);

    // Each change goes into the application at once, without the double quote that ends a text
    // in its file.
    DropQuotes(txtEngineer_);
    DropQuotes(txtDescription_);
    AppInfo& app = context_.State.CurApp;
    // textEdited fires only on user edits, so Load's setText does not write back. The lambda holds
    // a reference to State.CurApp, so each edit goes to whichever AppInfo is there.
    connect(txtEngineer_, &QLineEdit::textEdited, this,
            [&app](const QString& text) { app.Engineer = text.toStdString(); });
    // textChanged also fires on setPlainText, so the showing_ flag that Load sets keeps the fill
    // from writing the description back.
    connect(txtDescription_, &QPlainTextEdit::textChanged, this, [this, &app] {
        if (!showing_)
            app.Description = StoredText(txtDescription_);
    });

    // A page of constant size, whatever its notes say.
    picture1_->setFixedSize(SheetWidth, SheetHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The sheet is shown inside a SheetView that fills the screen with no margins.
    layout->addWidget(new SheetView(picture1_, this));
}

void DataReport::ApplyCaptions(SVData& store) {
    // findChild searches all descendants and gives nullptr when no label has that name.
    const auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    // Each entry pairs a widget with its language-table number; the two ToolTip entries translate
    // the edit boxes' tool tips.
    ApplyFrenchCaptions(context_.State, store,
                        {{this, 95},
                         {label("lblEngineer"), 129},
                         {label("lblFile"), 326},
                         {label("lblDescription"), 53},
                         {label("lblOrderString"), 225},
                         {label("lblEntered"), 54},
                         {label("lblComputed"), ComputedText},
                         {label("lblHomeLoad"), HomeLoadText},
                         {fraPeakLoading_, PeakLoadingText},
                         {label("lblNotes"), NotesText},
                         {label("lblStroke"), 320},
                         {label("lblOrientation"), 226},
                         {label("lblStrokeUsed"), 321},
                         {label("lblCycleTime"), 341},
                         {label("lblSeeNote"), 608},
                         {label("lblPeakSpeed"), 243},
                         {label("lblLoad"), 179},
                         {label("lblPressure"), 610},
                         {label("lblWeight"), 389},
                         {label("lblBeltThrust"), 244},
                         {label("lblCoolTime"), 609},
                         {label("lblAirUsage"), 611},
                         {label("lblRemark"), 603},
                         ToolTip(txtEngineer_, 584),
                         ToolTip(txtDescription_, 585)});
    // A reader hears each value with its caption, in the caption's language.
    for (QLabel* value : picture1_->findChildren<QLabel*>()) {
        const QString name = value->objectName();
        if (!name.startsWith(QLatin1String("txt")))
            continue;
        if (const QLabel* caption = findChild<QLabel*>(QStringLiteral("lbl") + name.mid(3)))
            value->setAccessibleName(caption->text());
    }
}

// Either part is skipped when its label does not exist; the Orientation row has no unit label, and
// the default unit is empty.
void DataReport::Show(const char* name, const QString& text, const std::string& unit) {
    const QString key = QLatin1String(name);
    if (auto* value = picture1_->findChild<QLabel*>(QStringLiteral("txt") + key))
        value->setText(text);
    if (auto* label = picture1_->findChild<QLabel*>(key + QStringLiteral("Unit")))
        label->setText(QString::fromStdString(unit));
}

void DataReport::Load(SVData& store) {
    const AppState& state = context_.State;
    const AppInfo& app = state.CurApp;
    const ActResult& result = state.ChosenResult;
    const UnitSet& units = state.CurUnits;
    const bool french = state.IsFrench();
    // French text comes from the store's table by number; otherwise the English text is used as
    // given.
    const auto text = [&](int number, const char* english) {
        return french ? QString::fromStdString(store.Translate(number, english))
                      : QString::fromUtf8(english);
    };

    // showing_ stays true only while the two edit boxes are filled, so their change handlers
    // ignore the fill.
    showing_ = true;
    txtEngineer_->setText(QString::fromStdString(app.Engineer));
    txtDescription_->setPlainText(ShownText(app.Description));
    showing_ = false;
    // txtFile and txtOrderString are not members and are found by name.
    findChild<QLabel*>(QStringLiteral("txtFile"))->setText(QString::fromStdString(app.FileRef));
    findChild<QLabel*>(QStringLiteral("txtOrderString"))
        ->setText(QString::fromStdString(app.OrderString));

    Show("Stroke", QString::fromStdString(ShortestForm(app.StrokeLength)), units.LengthUnit);
    QString orientation;
    // When no fixed name matches and the orientation is not Other, the orientation text stays
    // empty.
    for (const OrientationName& o : OrientationNames)
        if (o.Code == app.Orientation)
            orientation = text(o.French, o.English);
    // Other shows the incline and tilt, each with the picture "0.0". In English the spacing is
    // fixed ("Incline  " and "   Tilt  "); in French the translated words are joined by single
    // spaces.
    if (app.Orientation == Orientation::Other) {
        const QString incline = Number(app.Incline, "0.0");
        const QString tilt = Number(app.ActuatorTilt, "0.0");
        orientation =
            french ? text(160, "Incline") + QLatin1Char(' ') + incline + QLatin1Char(' ') +
                         text(394, "Tilt") + QLatin1Char(' ') + tilt
                   : QStringLiteral("Incline  ") + incline + QStringLiteral("   Tilt  ") + tilt;
    }
    Show("Orientation", orientation);
    Show("HomeLoad", Number(app.HomeLoad, "0.00"), units.MassUnit);

    // The segment of the peak loading; one the profile does not have shows nothing loaded.
    MotionSeg none;
    // A PeakSegment outside 0 to MotionLast() uses a default MotionSeg, so the load and forces sum
    // to zero.
    const bool peakKnown = app.PeakSegment >= 0 && app.PeakSegment <= state.MotionLast();
    const MotionSeg& peak = peakKnown ? state.Motions[static_cast<size_t>(app.PeakSegment)] : none;
    // The number shown is PeakSegment + 1, so segment 2 reads " #3" and -1 reads " #0". The suffix
    // is appended to the current title, so this runs once per screen.
    fraPeakLoading_->setTitle(fraPeakLoading_->title() + QStringLiteral(" #") +
                              QString::fromStdString(FormatNumber(app.PeakSegment + 1, "0")));
    float load = 0;
    std::array<float, 3> force{};
    // The segment's load is the sum over its loads, and each force axis is summed the same way;
    // loads of 3 and 4.5 show 7.5.
    for (const LoadForce& element : peak.Loads) {
        load += element.Load;
        for (size_t k = 0; k < 3; ++k)
            force[k] += element.Force[k];
    }
    const QString comma = QStringLiteral(", ");
    Show("Load", Number(load, "0.00"), units.MassUnit);
    // Moments come from the chosen result, not from the segment.
    Show("Moments",
         Number(result.Moment[0], "0.0") + comma + Number(result.Moment[1], "0.0") + comma +
             Number(result.Moment[2], "0.0"),
         units.MomentUnit);
    Show("Forces",
         Number(force[0], "0.00") + comma + Number(force[1], "0.00") + comma +
             Number(force[2], "0.00"),
         units.ForceUnit);
    // The available air pressure is the peak segment's own.
    Show("Pressure", Number(peak.PressureAvail, "##0.0#"), units.PressureUnit);

    Show("StrokeUsed", Number(app.StrokeUsed, "0.000"), units.LengthUnit);
    Show("CycleTime", Number(result.CycleTime, "0.00"), "s");
    Show("PeakSpeed", Number(result.PeakSpeed, "0.0"), units.VelocityUnit);
    Show("Weight", Number(result.UnitWeight, "0.00"), units.MassUnit);
    // The sizing keeps the belt tension in pound-force whatever the units.
    const float thrust = state.IsMetric() ? LbfToNewton(result.PeakTension) : result.PeakTension;
    Show("BeltThrust", Number(thrust, "0.00"), units.ForceUnit);
    Show("CoolTime", Number(result.ExtraCycleTime, "0.0"), "s");
    Show("AirUsage", Number(result.AirUsage, "0.00"), units.AirFlowUnit);

    // One note a line.
    QStringList notes;
    // The brake-cooling note comes from the program's message table.
    if (result.NeedsCoolTime)
        notes << QString::fromStdString(state.Texts[static_cast<size_t>(Msg::BrakeCoolingNote)]);
    // With 2 supports ordered and 3 required, English reads "Order at least 3 tube supports"; the
    // French note does not give the number.
    if (app.TubeSupports < result.SupportsRequired)
        notes << (french ? text(392, "Note: fewer tube supports are ordered than required")
                         : QStringLiteral("Order at least %1 tube supports")
                               .arg(result.SupportsRequired));
    // With no notes the label is emptied.
    txtNotes_->setText(notes.join(QLatin1Char('\n')));
}

void DataReport::SetPrintPage(int page) {
    // PageLine gives the text for that page number, shown in the heading's right corner.
    header_->setText(PageLine(page));
}

// --- Navigation ------------------------------------------------------------------------------

void DataReport::btnNext_Click() {
    // Next goes to the motion data screen.
    context_.Nav.OpenScreen(Screen::MotionData);
}

void DataReport::btnPrevious_Click() {
    // Previous goes back to the sizing report.
    context_.Nav.OpenScreen(Screen::SizingReport);
}

void DataReport::RemoteUnload() {
    // Closing is left to the navigator.
    context_.Nav.CloseScreen();
}

void DataReport::btnPrint_Click() {
    // The print dialog gets the screen context and this page, which gives its sheet through
    // PrintArea.
    OpenPrintDialog(context_, this);
}

void DataReport::SaveReportToPdf() {
    // The PDF dialog gets the same context and page as printing.
    OpenPdfDialog(context_, this);
}

} // namespace sorvantis
