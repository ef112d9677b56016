/*
 * Shows the load and force elements of the current segment in a nine-column list and lets the user
 * add, edit or delete them through AllLoadEntry dialogs, which write straight into
 * state.Motions[CurMotion].Loads. After each entry dialog closes, Loadloads rebuilds the list from
 * that vector and the touched row is selected again. The Tilt and Incline fields of the Other
 * group write CurApp at once. Done, Esc and the close button all go through Done_Click, which
 * keeps the screen open while the segment has no element and, in edit mode, copies the list to the
 * other selected segments.
 */
#include "loads/AllLoading.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/appdata.h"
#include "core/numfmt.h"
#include "loads/AllLoadEntry.h"
#include "text/messages.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"
#include "widgets/placeform.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// Column widths are given in twips, 1/1440 inch, at 96 pixels per inch.
constexpr int TwipsPerPixel = 15;

// One list column: its key, its English and metric captions, its width in twips, and the number
// picture FormatNumber uses for its cells.
struct Column {
    const char* Key;
    const char* English;
    const char* Metric;
    int Twips;
    const char* Picture; // of the number; none for the description
};

// Order matters: Cells fills the first eight columns by position. The description must stay last,
// because Loadloads puts it after the numbers and the header's stretched last section gives it the
// spare width.
constexpr Column Columns[] = {
    {"LoadNumber", "#", "#", 700, "0"},
    {"Load", "Loads (lbs)", "Loads (kg)", 1100, "0.00"},
    {"ForceX", "Fx (lbf)", "Fx (N)", 950, "0.00"},
    {"ForceY", "Fy (lbf)", "Fy (N)", 950, "0.00"},
    {"ForceZ", "Fz (lbf)", "Fz (N)", 950, "0.00"},
    {"CGX", "CA X (in)", "CA X (mm)", 1000, "0.000"},
    {"CGY", "CA Y (in)", "CA Y (mm)", 1000, "0.000"},
    {"CGZ", "CA Z (in)", "CA Z (mm)", 1000, "0.000"},
    {"Descr", "Description", "Description", 1400, nullptr},
};
// Index of the "Loads (lbs)" / "Loads (kg)" column in Columns, the only header given a French
// word.
constexpr int LoadColumn = 1;

// The cells of one element, in the order of the columns: the singles as stored, so that each
// is rounded on its own shortest form.
std::array<float, 8> Cells(const LoadForce& e, int index) {
    // The first cell is the 1-based row number, not a stored value: element 0 shows as 1.
    return {static_cast<float>(index + 1),
            e.Load,
            e.Force[0],
            e.Force[1],
            e.Force[2],
            e.Centre[0],
            e.Centre[1],
            e.Centre[2]};
}

// autoDefault is off so that Enter goes to Done, the one default button, whichever button has
// focus.
QPushButton* Button(const QString& text, const char* name, const char* tip, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(tip));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// A fixed-size window with a title and a close button only; Esc and the close button end in
// reject, which runs Done_Click.
AllLoading::AllLoading(AppState& state, Prompter& prompt, bool editMode, int dialogSeg,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), prompt_(prompt), editMode_(editMode) {
    setObjectName(QStringLiteral("AllLoading"));
    setWindowTitle(QStringLiteral("Loads and Forces"));
    setModal(true);
    // Runs the entry dialog modally unless SetEntryRunner replaces this.
    runEntry_ = [](AllLoadEntry& entry) { entry.exec(); };

    auto* layout = new QVBoxLayout(this);
    auto* buttonRow = new QHBoxLayout;
    addLoad_ = Button(QStringLiteral("Add &Load Element"), "AddLoad",
                      "Add any loads (mass)  that will affect actuator motion", this);
    addForce_ = Button(QStringLiteral("Add &Force Element"), "AddForce",
                       "Add any force that will affect the actuator", this);
    editIt_ = Button(QStringLiteral("&Edit"), "EditIt", "Edit the selected load or force", this);
    // Not D: Delete asks nothing, and D is Done's.
    deleteIt_ =
        Button(QStringLiteral("Dele&te"), "DeleteIt", "Delete the selected load or force", this);
    for (QPushButton* button : {addLoad_, addForce_, editIt_, deleteIt_})
        buttonRow->addWidget(button);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    loads_ = new QTreeWidget(this);
    loads_->setObjectName(QStringLiteral("Loads"));
    loads_->setRootIsDecorated(false);
    loads_->setUniformRowHeights(true);
    loads_->setAllColumnsShowFocus(true);
    loads_->setSelectionMode(QAbstractItemView::SingleSelection);
    loads_->setSelectionBehavior(QAbstractItemView::SelectRows);
    loads_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    loads_->setColumnCount(static_cast<int>(std::size(Columns)));
    QStringList headers;
    for (const Column& c : Columns)
        headers << QString::fromLatin1(state.IsMetric() ? c.Metric : c.English);
    if (state.IsFrench()) {
        // The load column's French word, with the unit the English caption gives it.
        const QString english = headers[LoadColumn];
        // Example: the English caption "Loads (lbs)" keeps " (lbs)", from its first space on,
        // after the French word of text 176.
        headers[LoadColumn] =
            OwnText(state, 176, "Load") + english.mid(english.indexOf(QLatin1Char(' ')));
    }
    loads_->setHeaderLabels(headers);
    int listWidth = 0;
    for (int i = 0; i < static_cast<int>(std::size(Columns)); ++i) {
        // A column is at least its twip width in pixels (1100 twips / 15 = 73 pixels for the loads
        // column) and wide enough for its header text plus 18 pixels; the sum becomes the list's
        // minimum width.
        const int width =
            std::max(Columns[i].Twips / TwipsPerPixel,
                     loads_->header()->fontMetrics().horizontalAdvance(headers[i]) + 18);
        loads_->header()->resizeSection(i, width);
        listWidth += width;
        // Numeric headers are right-aligned to match their right-aligned cells; the description's
        // header is not.
        if (Columns[i].Picture)
            loads_->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
    loads_->header()->setStretchLastSection(true);
    // Adding the frame on both sides and a few pixels keeps the summed column widths from needing
    // a horizontal scroll bar; 160 pixels is the minimum height.
    loads_->setMinimumSize(listWidth + 2 * loads_->frameWidth() + 4, 160);
    layout->addWidget(loads_);

    other_ = new QGroupBox(QStringLiteral("Other"), this);
    other_->setObjectName(QStringLiteral("Other"));
    auto* otherLayout = new QGridLayout(other_);
    struct Angle {
        const char* Name;
        const char* Label;
        const char* Picture;
        double Minimum;
        const char* Tip;
    };
    // Tilt runs from -90 to 90 degrees, Incline from 0 to 90.
    const Angle angles[] = {
        {"ActuatorTilt", "T&ilt", ":/loads-tilt.svg", -90,
         "If it tilts the other direction add 90 degrees"},
        {"Incline", "I&ncline", ":/loads-incline.svg", 0,
         "If it inlclines downward add 90 degrees"},
    };
    std::array<QLabel*, 2> angleLabels{};
    std::array<QLabel*, 2> degrees{};
    std::array<NumericField*, 2> fields{};
    for (int i = 0; i < 2; ++i) {
        const Angle& a = angles[i];
        const auto at = static_cast<size_t>(i);
        auto* picture = new QSvgWidget(QString::fromLatin1(a.Picture), other_);
        picture->setObjectName(QString::fromLatin1(a.Name) + QStringLiteral("Picture"));
        picture->setFixedSize(96, 72);
        angleLabels[at] = new QLabel(QString::fromLatin1(a.Label), other_);
        angleLabels[at]->setObjectName(QString::fromLatin1(a.Name) + QStringLiteral("Lbl"));
        fields[at] = new NumericField(a.Minimum, 90, 1, other_);
        fields[at]->setObjectName(QString::fromLatin1(a.Name));
        fields[at]->SetLanguage(state.Settings.Language);
        fields[at]->setFixedWidth(70);
        fields[at]->setToolTip(QString::fromLatin1(a.Tip));
        angleLabels[at]->setBuddy(fields[at]);
        degrees[at] = new QLabel(QStringLiteral("Degrees"), other_);
        degrees[at]->setObjectName(QStringLiteral("Degrees%1").arg(i));
        // Each angle takes four grid columns, tilt 0 to 3 and incline 5 to 8. The empty column 4
        // is a 24-pixel gap, and column 9 takes all the stretch so the contents stay at the left.
        const int column = i * 5;
        otherLayout->addWidget(picture, 0, column);
        otherLayout->addWidget(angleLabels[at], 0, column + 1);
        otherLayout->addWidget(fields[at], 0, column + 2);
        otherLayout->addWidget(degrees[at], 0, column + 3);
    }
    otherLayout->setColumnMinimumWidth(4, 24);
    otherLayout->setColumnStretch(9, 1);
    tilt_ = fields[0];
    incline_ = fields[1];
    layout->addWidget(other_);

    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    layout->addWidget(done_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state, {{this, 180},
                                {addLoad_, 43},
                                {addForce_, 42},
                                {editIt_, 119},
                                {deleteIt_, 101},
                                {other_, 110},
                                {angleLabels[0], 394},
                                {angleLabels[1], 160},
                                {degrees[0], 100},
                                {degrees[1], 100},
                                {done_, 113},
                                ToolTip(addLoad_, 9160),
                                ToolTip(addForce_, 9161),
                                ToolTip(editIt_, 9162),
                                ToolTip(deleteIt_, 9163),
                                ToolTip(tilt_, 9164),
                                ToolTip(incline_, 9165)});
    // Runs after the French captions are set, since those replace the English captions and their
    // mnemonics.
    KeepMnemonicsDistinct(this);
    // The unit is read back from the Degrees label after translation, so both fields show it in
    // the program's language.
    for (NumericField* field : fields)
        field->SetUnit(degrees[0]->text());
    loads_->setAccessibleName(OwnText(state, 9166, "Loads and forces of the segment"));

    // Tilt is kept only for the Other orientation: any other orientation hides the group and
    // zeroes a tilt left from an earlier choice, while Incline keeps its value.
    if (state.CurApp.Orientation == Orientation::Other) {
        other_->show();
    } else {
        other_->hide();
        state.CurApp.ActuatorTilt = 0;
    }
    // CurMotion must be set before Loadloads reads it below.
    if (editMode_)
        state.CurMotion = dialogSeg;
    tilt_->SetValue(state.CurApp.ActuatorTilt);
    incline_->SetValue(state.CurApp.Incline);
    Loadloads();

    connect(addLoad_, &QPushButton::clicked, this, &AllLoading::AddLoad_Click);
    connect(addForce_, &QPushButton::clicked, this, &AllLoading::AddForce_Click);
    connect(editIt_, &QPushButton::clicked, this, &AllLoading::EditIt_Click);
    connect(deleteIt_, &QPushButton::clicked, this, &AllLoading::DeleteIt_Click);
    connect(done_, &QPushButton::clicked, this, &AllLoading::Done_Click);
    connect(loads_, &QTreeWidget::itemDoubleClicked, this, &AllLoading::EditIt_Click);
    // Connected after the fields are filled, so filling them cannot reach these writers.
    connect(tilt_, &NumericField::ValueChanged, this,
            [this](double value) { state_.CurApp.ActuatorTilt = static_cast<float>(value); });
    connect(incline_, &NumericField::ValueChanged, this,
            [this](double value) { state_.CurApp.Incline = static_cast<float>(value); });
    PlaceWhenShown(this);
}

// Motions.at throws std::out_of_range for a CurMotion outside the segments. clear() also drops the
// selection, so callers select a row again afterwards.
void AllLoading::Loadloads() {
    loads_->clear();
    const std::vector<LoadForce>& elements =
        state_.Motions.at(static_cast<size_t>(state_.CurMotion)).Loads;
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        const LoadForce& e = elements[static_cast<size_t>(i)];
        auto* row = new QTreeWidgetItem(loads_);
        const auto cells = Cells(e, i);
        for (size_t c = 0; c < cells.size(); ++c) {
            row->setText(static_cast<int>(c),
                         QString::fromStdString(FormatNumber(cells[c], Columns[c].Picture)));
            row->setTextAlignment(static_cast<int>(c), Qt::AlignRight | Qt::AlignVCenter);
        }
        // The description goes in the column after the eight numbers and keeps the default left
        // alignment.
        row->setText(static_cast<int>(cells.size()), QString::fromStdString(e.Description));
    }
}

void AllLoading::SelectRow(int index) {
    loads_->clearSelection();
    // An index with no row, such as -1 or one past the end, leaves nothing selected.
    if (QTreeWidgetItem* row = loads_->topLevelItem(index)) {
        loads_->setCurrentItem(row);
        row->setSelected(true);
    }
}

int AllLoading::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = loads_->selectedItems();
    // Returns -1 when nothing is selected; with single selection the front item is the only one.
    return selected.isEmpty() ? -1 : loads_->indexOfTopLevelItem(selected.front());
}

void AllLoading::RunEntry(bool load) {
    // The dialog kind follows the mounting orientation and whether a load or a force is wanted;
    // the dialog lives only for this call.
    AllLoadEntry entry(state_, LoadEntryKindFor(state_.CurApp.Orientation, load), this);
    runEntry_(entry);
}

// A new element whose load (or all three forces) is still 0 when its dialog closes was
// abandoned: there is no cancel, so this is how the user leaves without adding one.
void AllLoading::AddLoad_Click() {
    // loads refers to the vector, not to an element, so it stays usable after the entry dialog
    // appends the new element.
    std::vector<LoadForce>& loads = state_.Motions.at(static_cast<size_t>(state_.CurMotion)).Loads;
    // One past the last index asks the entry dialog to make a new element there.
    state_.CurLoad = LastIndex(loads) + 1;
    RunEntry(true);
    // Example: with two elements, CurLoad is 2; if the dialog closes with Load 0, element 2 is
    // removed and CurLoad goes back to 1, the row then selected. On an empty list CurLoad ends at
    // -1 and no row is selected.
    if (loads.at(static_cast<size_t>(state_.CurLoad)).Load == 0) {
        loads.pop_back();
        --state_.CurLoad;
    }
    Loadloads();
    SelectRow(state_.CurLoad);
}

void AllLoading::AddForce_Click() {
    std::vector<LoadForce>& loads = state_.Motions.at(static_cast<size_t>(state_.CurMotion)).Loads;
    state_.CurLoad = LastIndex(loads) + 1;
    RunEntry(false);
    // The reference is taken only after the dialog returns, once the new element exists.
    const LoadForce& made = loads.at(static_cast<size_t>(state_.CurLoad));
    // A force element is kept when any one of Fx, Fy, Fz is non-zero.
    if (made.Force[0] == 0 && made.Force[1] == 0 && made.Force[2] == 0) {
        loads.pop_back();
        --state_.CurLoad;
    }
    Loadloads();
    SelectRow(state_.CurLoad);
}

// An edited element stays, whatever it holds now.
void AllLoading::EditIt_Click() {
    const std::vector<LoadForce>& loads =
        state_.Motions.at(static_cast<size_t>(state_.CurMotion)).Loads;
    const int row = SelectedRow();
    // Without elements or a selected row there is nothing to edit.
    if (loads.empty() || row < 0)
        return;
    state_.CurLoad = row;
    // The element's own IsLoad picks the dialog, so a force opens the force dialog whichever
    // button made it.
    RunEntry(loads.at(static_cast<size_t>(row)).IsLoad);
    Loadloads();
    SelectRow(row);
}

void AllLoading::DeleteIt_Click() {
    std::vector<LoadForce>& loads = state_.Motions.at(static_cast<size_t>(state_.CurMotion)).Loads;
    const int row = SelectedRow();
    if (loads.empty() || row < 0)
        return;
    // Later elements move up one index; shrink_to_fit lets the vector give back its spare
    // capacity.
    loads.erase(loads.begin() + row);
    loads.shrink_to_fit();
    Loadloads();
    // Keeps the selection at the same position, or on the new last row when the last row was
    // deleted; a list emptied by the deletion has no row to select.
    SelectRow(std::min(row, LastIndex(loads)));
}

void AllLoading::Done_Click() {
    const std::vector<LoadForce>& loads =
        state_.Motions.at(static_cast<size_t>(state_.CurMotion)).Loads;
    // Without an element the screen stays open; since reject also lands here, Esc cannot close it
    // either.
    if (loads.empty()) {
        prompt_.Message(
            QString::fromStdString(state_.Texts[static_cast<size_t>(Msg::NeedLoadOrForce)]));
        return;
    }
    if (editMode_) {
        // The copy is taken once. The current segment is skipped because it already holds this
        // list, and each other selected segment receives the elements by value.
        const std::vector<LoadForce> edited = loads;
        for (int i = 0; i < static_cast<int>(state_.Motions.size()); ++i) {
            MotionSeg& segment = state_.Motions[static_cast<size_t>(i)];
            if (segment.Selected && i != state_.CurMotion)
                segment.Loads = edited;
        }
    }
    accept();
}

// Keeps the dialog from being dismissed without Done's check.
void AllLoading::reject() {
    Done_Click();
}

void OpenAllLoading(AppState& state, Prompter& prompt, bool editMode, int dialogSeg,
                    QWidget* parent) {
    // The screen is owned by this call; exec returns once Done_Click accepts.
    AllLoading screen(state, prompt, editMode, dialogSeg, parent);
    screen.exec();
}

} // namespace sorvantis
