/*
 * Builds the modal dialog that edits one load or force element of the current motion, taking its
 * captions, picture, units and layout from a table of eight kinds. The constructor lays out the
 * fields, applies French captions and then reassigns mnemonics so that no two clash. It also sets
 * the application's incline by the kind, creates the element when the current index is past the
 * end of the list, and fills the fields through ShowElement. Every field's change signal goes
 * through Write, which edits the element at once and does nothing while FormLoading is set.
 */
#include "loads/AllLoadEntry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "core/appdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"
#include "widgets/placeform.h"

namespace sorvantis {
namespace {

// Fx, Fy, Fz come from +X, +Y, +Z of the picture; the cells follow where each picture draws
// those axes (see the SVG files): right, up, down, oblique up-right (into the page) or oblique
// down-left (out of it).
constexpr GridCell Up{0, 1};
// With the picture in the centre cell at row 1, column 1, Down sits below it, Right beside it and
// the two oblique directions at opposite corners.
constexpr GridCell Down{2, 1};
constexpr GridCell Right{1, 2};
constexpr GridCell IntoPage{0, 2};
constexpr GridCell OutOfPage{2, 0};

constexpr const char* Gravity = " Define Center of Gravity ";
constexpr const char* ForceNote = "Arrows show positive direction of forces and distances";

// The four load kinds come first and the four force kinds after, each group ordered horizontal up,
// horizontal down, side, vertical, as LoadEntryKindFor expects. Only the force kinds give cells
// for Fx, Fy and Fz, and only the load kinds give a load label.
constexpr LoadEntryKind Kinds[] = {
    {"AllHUpL",
     true,
     "Horizontal Mounting",
     "Enter Wz",
     true,
     InclineRule::Unchanged,
     Gravity,
     "Arrows show positive direction of loads and distances",
     ":/load-horizontal-up.svg",
     false,
     {}},
    {"AllHDnL",
     true,
     "Loads",
     "Enter Wz",
     true,
     InclineRule::Level,
     Gravity,
     "Arrows show positive direction of load and distances",
     ":/load-horizontal-down.svg",
     false,
     {}},
    {"AllSideL",
     true,
     "Loads",
     "Enter Wy",
     true,
     InclineRule::Level,
     Gravity,
     "Arrows shows positive direction of loads and distances",
     ":/load-side.svg",
     false,
     {}},
    {"AllVertL",
     true,
     "Loads",
     "Enter Wx",
     false,
     InclineRule::Upright,
     Gravity,
     "Arrows show positive direction of loads and distances",
     ":/load-vertical.svg",
     true,
     {}},
    {"AllHUpF",
     false,
     "Forces ",
     nullptr,
     false,
     InclineRule::Unchanged,
     Gravity,
     ForceNote,
     ":/force-horizontal-up.svg",
     false,
     {Right, IntoPage, Up}},
    {"AllHDnF",
     false,
     "Forces",
     nullptr,
     false,
     InclineRule::Level,
     " Define Center of Application ",
     ForceNote,
     ":/force-horizontal-down.svg",
     false,
     {Right, OutOfPage, Down}},
    {"AllSideF",
     false,
     "Forces",
     nullptr,
     false,
     InclineRule::Level,
     Gravity,
     ForceNote,
     ":/force-side.svg",
     false,
     {Right, Up, OutOfPage}},
    {"AllVertF",
     false,
     "Forces",
     nullptr,
     false,
     InclineRule::Upright,
     Gravity,
     ForceNote,
     ":/force-vertical.svg",
     false,
     {Up, OutOfPage, Right}},
};
// The offset of the first force kind in Kinds.
constexpr size_t LoadKindCount = 4;

// The double quote ends a text in the application file, so it never gets into one: typed or
// pasted, it is dropped and the rest is kept.
class NoQuoteValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The cursor moves back by the number of quotes removed before it: with ab"c and the cursor at
    // 4, one quote precedes it, so the text becomes abc and the cursor moves to 3.
    State validate(QString& text, int& position) const override {
        const qsizetype before = text.left(position).count(QLatin1Char('"'));
        text.remove(QLatin1Char('"'));
        position -= static_cast<int>(before);
        return Acceptable;
    }
};

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// The caption a mnemonic lives in, and how to change it.
QString CaptionOf(QObject* object) {
    // A label counts only when it has a buddy, since only then does its mnemonic move focus;
    // objects of other types give an empty caption and are skipped.
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->buddy() ? label->text() : QString();
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return group->title();
    return {};
}

void SetCaption(QObject* object, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(object))
        group->setTitle(text);
}

// The position of the mnemonic's letter in `text` with "&&" kept as it is; -1 without one.
qsizetype MnemonicAt(const QString& text) {
    // A pair && is an escaped ampersand and is stepped over, and a single & at the very end has no
    // letter after it. The index returned is that of the &, so in "Save && &Quit" it is the lone &
    // before Q.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

} // namespace

std::span<const LoadEntryKind> LoadEntryKinds() {
    return Kinds;
}

const LoadEntryKind& LoadEntryKindFor(int orientation, bool load) {
    size_t index = 0; // Horizontal Up, Other, or none
    if (orientation == Orientation::HorizontalDown)
        index = 1;
    else if (orientation == Orientation::Side)
        index = 2;
    else if (orientation == Orientation::Vertical)
        index = 3;
    // Loads index into the first four kinds and forces into the last four; an orientation matching
    // none of the three tests falls back to horizontal up.
    return Kinds[(load ? 0 : LoadKindCount) + index];
}

void KeepMnemonicsDistinct(QWidget* window) {
    QSet<QChar> taken;
    // Objects are handled in findChildren order, so earlier captions keep their letters and later
    // ones give way; letters are compared in lower case.
    for (QObject* object : window->findChildren<QObject*>()) {
        QString text = CaptionOf(object);
        // Once the & at this index is removed, the original mnemonic letter stands at the same
        // index.
        const qsizetype at = MnemonicAt(text);
        if (at < 0)
            continue;
        text.remove(at, 1);
        qsizetype chosen = -1;
        // The search runs from the original letter to the end first, then from the start up to it;
        // the second pass skips a character that follows a remaining &. For example, &Done with d
        // already taken becomes D&one.
        for (qsizetype i = at; i < text.size() && chosen < 0; ++i)
            if (text[i].isLetterOrNumber() && !taken.contains(text[i].toLower()))
                chosen = i;
        for (qsizetype i = 0; i < at && chosen < 0; ++i)
            if (text[i].isLetterOrNumber() && !taken.contains(text[i].toLower()) &&
                (i == 0 || text[i - 1] != u'&'))
                chosen = i;
        if (chosen < 0)
            continue; // every letter is taken: keep the caption as it was
        taken.insert(text[chosen].toLower());
        // When the original letter is still free, the caption is not rewritten.
        if (chosen != at)
            SetCaption(object, text.insert(chosen, QLatin1Char('&')));
    }
}

// Everything typed is written through at once, and a new element left empty is dropped by the
// loads screen, so closing by the title bar or Esc is as good as Done.
AllLoadEntry::AllLoadEntry(AppState& state, const LoadEntryKind& kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), kind_(kind) {
    setObjectName(Latin(kind.Name));
    setWindowTitle(Latin(kind.Caption));
    setModal(true);
    const bool metric = state.IsMetric();
    // Kinds that keep English labels show the inches and lbs captions from OwnText unless the
    // units are metric; all other kinds take the current unit names.
    const bool ownLabels = !kind.KeepsEnglishLabels || metric;
    const QString lengthUnit = ownLabels ? QString::fromStdString(state.CurUnits.LengthUnit)
                                         : OwnText(state, 9167, "inches");
    const QString massUnit =
        ownLabels ? QString::fromStdString(state.CurUnits.MassUnit) : OwnText(state, 9168, "lbs");
    const QString forceUnit = QString::fromStdString(state.CurUnits.ForceUnit);

    auto* layout = new QVBoxLayout(this);
    header_ = new QLabel(kind.IsLoad ? QStringLiteral("Define Load on Actuator")
                                     : QStringLiteral("Define Force on Actuator"),
                         this);
    header_->setObjectName(QStringLiteral("Header"));
    header_->setStyleSheet(QStringLiteral("color: #0000c0; font-weight: bold;"));
    layout->addWidget(header_);
    if (!kind.IsLoad) {
        forceLine_ =
            new QLabel(QStringLiteral("Enter additional forces (not load) to be overcome"), this);
        forceLine_->setObjectName(QStringLiteral("ForceLine"));
        layout->addWidget(forceLine_);
    }

    auto* descriptionRow = new QHBoxLayout;
    auto* descriptionLabel = new QLabel(QStringLiteral("&Brief Description"), this);
    descriptionLabel->setObjectName(QStringLiteral("DescriptionLbl"));
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("Description"));
    // The validator is parented to the line edit, so Qt deletes it together with the edit.
    description_->setValidator(new NoQuoteValidator(description_));
    descriptionLabel->setBuddy(description_);
    descriptionRow->addWidget(descriptionLabel);
    descriptionRow->addWidget(description_, 1);
    layout->addLayout(descriptionRow);

    auto* picture = new QSvgWidget(Latin(kind.Picture), this);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setFixedSize(260, 200);
    auto* pictureRow = new QGridLayout;
    pictureRow->setHorizontalSpacing(4);
    pictureRow->setVerticalSpacing(2);
    if (kind.IsLoad) {
        pictureRow->addWidget(picture, 0, 0);
        // BuildLoadFields must run before the French captions below, because it creates loadLabel_
        // and percentLabel_, which those captions name.
        pictureRow->addWidget(BuildLoadFields(), 0, 1, Qt::AlignVCenter);
        pictureRow->setColumnStretch(2, 1);
    } else {
        BuildForceGrid(picture, pictureRow);
    }
    layout->addLayout(pictureRow);
    arrowNote_ = new QLabel(Latin(kind.ArrowNote), this);
    arrowNote_->setObjectName(QStringLiteral("ArrowNote"));
    arrowNote_->setStyleSheet(QStringLiteral("font-style: italic;"));
    layout->addWidget(arrowNote_);

    auto* guides = new QGroupBox(QStringLiteral("Guides to Prevent Moments"), this);
    guides->setObjectName(QStringLiteral("GuidesFrame"));
    auto* guidesLayout = new QHBoxLayout(guides);
    const QString preventTexts[] = {QStringLiteral("&Prevent Mx Moment"),
                                    QStringLiteral("P&revent My Moment"),
                                    QStringLiteral("Pre&vent Mz Moment")};
    for (int axis = 0; axis < 3; ++axis) {
        auto* box = new QCheckBox(preventTexts[axis], guides);
        box->setObjectName(QStringLiteral("Prevent%1").arg(axis));
        prevent_[static_cast<size_t>(axis)] = box;
        guidesLayout->addWidget(box);
        // The clicked signal, unlike toggled, is not emitted by setChecked, so ShowElement's
        // updates never reach Write; the element stores 1 or 0.
        connect(box, &QCheckBox::clicked, this, [this, axis](bool on) {
            Write([axis, on](LoadForce& e) { e.Prevent[static_cast<size_t>(axis)] = on ? 1 : 0; });
        });
    }
    guidesLayout->addStretch(1);
    layout->addWidget(guides);

    centreGroup_ = new QGroupBox(Latin(kind.CentreCaption), this);
    centreGroup_->setObjectName(QStringLiteral("CentreFrame"));
    auto* centreLayout = new QHBoxLayout(centreGroup_);
    // The force dialogs give x, y and z to Fx, Fy and Fz.
    const QString distTexts[2][3] = {
        {QStringLiteral("Dist &X"), QStringLiteral("Dist &Y"), QStringLiteral("Dist &Z")},
        {QStringLiteral("D&ist X"), QStringLiteral("Di&st Y"), QStringLiteral("Dis&t Z")}};
    const char* axisNames[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<size_t>(axis);
        auto* label = new QLabel(distTexts[kind.IsLoad ? 0 : 1][axis], centreGroup_);
        label->setObjectName(QStringLiteral("Dist%1Lbl").arg(Latin(axisNames[axis])));
        centre_[a] = new NumericField(-9000, 9000, 2, centreGroup_);
        centre_[a]->setObjectName(QStringLiteral("Dist%1").arg(Latin(axisNames[axis])));
        centre_[a]->SetUnit(lengthUnit);
        centre_[a]->SetLanguage(state.Settings.Language);
        centre_[a]->setFixedWidth(80);
        label->setBuddy(centre_[a]);
        centreUnit_[a] = new QLabel(lengthUnit, centreGroup_);
        centreUnit_[a]->setObjectName(QStringLiteral("LengthUnit%1").arg(axis));
        centreLayout->addWidget(label);
        centreLayout->addWidget(centre_[a]);
        centreLayout->addWidget(centreUnit_[a]);
        if (axis < 2)
            centreLayout->addSpacing(12);
        // Each distance is written to the element as a float as soon as it changes; Write ignores
        // changes made while ShowElement fills the fields.
        connect(centre_[a], &NumericField::ValueChanged, this, [this, a](double value) {
            Write([a, value](LoadForce& e) { e.Centre[a] = static_cast<float>(value); });
        });
    }
    centreLayout->addStretch(1);
    layout->addWidget(centreGroup_);

    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(done_, 0, Qt::AlignRight);
    // With SetFixedSize the dialog takes exactly its layout's size hint, in keeping with the
    // fixed-size window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(description_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The inner lambda captures text by reference, which holds because Write calls it before
        // returning.
        Write([&text](LoadForce& e) { e.Description = text.toStdString(); });
    });

    // Captions are translated before the mnemonics are made distinct, so the check sees the
    // captions the user will see.
    if (kind.IsLoad)
        ApplyFrenchCaptions(state, {{this, 179},
                                    {header_, 99},
                                    {descriptionLabel, 76},
                                    {loadLabel_, 134},
                                    {percentLabel_, 3},
                                    {guides, 151},
                                    {prevent_[0], 252},
                                    {prevent_[1], 253},
                                    {prevent_[2], 254},
                                    {centreGroup_, 97},
                                    {arrowNote_, 60},
                                    {done_, 113}});
    else
        ApplyFrenchCaptions(state, {{this, 144},
                                    {header_, 98},
                                    {forceLine_, 132},
                                    {descriptionLabel, 76},
                                    {guides, 151},
                                    {prevent_[0], 252},
                                    {prevent_[1], 253},
                                    {prevent_[2], 254},
                                    {centreGroup_, 97},
                                    {arrowNote_, 59},
                                    {done_, 113}});
    KeepMnemonicsDistinct(this);
    // The load fields exist only for load kinds and the force fields only for force kinds, so each
    // pointer is checked before use.
    if (load_)
        load_->SetUnit(massUnit);
    if (loadUnit_)
        loadUnit_->setText(massUnit);
    for (size_t axis = 0; axis < 3; ++axis) {
        if (force_[axis]) {
            force_[axis]->SetUnit(forceUnit);
            forceUnit_[axis]->setText(forceUnit);
        }
    }

    // Level kinds set the application's incline to 0 and Upright kinds to 90; Unchanged kinds
    // leave it as it was.
    if (kind.Incline == InclineRule::Level)
        state.CurApp.Incline = 0;
    else if (kind.Incline == InclineRule::Upright)
        state.CurApp.Incline = 90.0f;

    // at throws if CurMotion lies outside the motions list. When CurLoad is past the end, the list
    // grows to reach it, and only the last new element is marked as a load or force, with 100
    // percent for a load and 0 for a force.
    std::vector<LoadForce>& loads = state.Motions.at(static_cast<size_t>(state.CurMotion)).Loads;
    if (state.CurLoad > LastIndex(loads)) {
        loads.resize(static_cast<size_t>(state.CurLoad) + 1);
        LoadForce& made = loads.back();
        made.IsLoad = kind.IsLoad;
        made.PercentLoad = kind.IsLoad ? 100.0f : 0.0f;
    }
    // The fields are filled only after the element exists, since ShowElement reads it with at.
    ShowElement();
    PlaceWhenShown(this);
}

// The load and the share the actuator carries, beside the picture.
QWidget* AllLoadEntry::BuildLoadFields() {
    auto* fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("LoadFields"));
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    // The label names the component of the weight the picture's arrow shows (Wz, Wy or Wx),
    // whose letter differs; W is the same in all of them.
    loadLabel_ =
        new QLabel(Latin(kind_.LoadLabel).replace(QLatin1Char('W'), QStringLiteral("&W")), fields);
    loadLabel_->setObjectName(QStringLiteral("LoadLbl"));
    load_ = new NumericField(-9000, 9000, 2, fields);
    load_->setObjectName(QStringLiteral("Load"));
    load_->SetLanguage(state_.Settings.Language);
    load_->setFixedWidth(90);
    loadLabel_->setBuddy(load_);
    loadUnit_ = new QLabel(fields);
    loadUnit_->setObjectName(QStringLiteral("MassUnit"));
    // The label spans both columns, above the field and its unit.
    grid->addWidget(loadLabel_, 0, 0, 1, 2);
    grid->addWidget(load_, 1, 0);
    grid->addWidget(loadUnit_, 1, 1);
    connect(load_, &NumericField::ValueChanged, this, [this](double value) {
        Write([value](LoadForce& e) { e.Load = static_cast<float>(value); });
    });
    // The percent label and field are created only for kinds that have a percent field.
    if (kind_.HasPercent) {
        percentLabel_ = new QLabel(QStringLiteral("% of &Load Supported by Actuator"), fields);
        percentLabel_->setObjectName(QStringLiteral("PercentLbl"));
        percentLabel_->setWordWrap(true);
        percentLabel_->setFixedWidth(170);
        percent_ = new NumericField(0, 100, 0, fields);
        percent_->setObjectName(QStringLiteral("PercentLoad"));
        percent_->SetLanguage(state_.Settings.Language);
        percent_->setFixedWidth(90);
        percentLabel_->setBuddy(percent_);
        grid->addItem(new QSpacerItem(0, 12), 2, 0);
        grid->addWidget(percentLabel_, 3, 0, 1, 2);
        grid->addWidget(percent_, 4, 0);
        connect(percent_, &NumericField::ValueChanged, this, [this](double value) {
            Write([value](LoadForce& e) { e.PercentLoad = static_cast<float>(value); });
        });
    }
    return fields;
}

// Fx, Fy and Fz at the tails of their arrows around the picture, made in reading order so that
// Tab follows them as they stand.
void AllLoadEntry::BuildForceGrid(QWidget* picture, QGridLayout* grid) {
    // The picture takes the centre cell, and the force cells use the rows and columns around it.
    grid->addWidget(picture, 1, 1);
    // The indices of Fx, Fy and Fz are sorted by row and column so the widgets are created in
    // reading order, which sets their Tab order. For the horizontal-up force kind, the cells
    // (1,2), (0,2) and (0,1) give Fz, then Fy, then Fx.
    std::array<int, 3> order{0, 1, 2};
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        const GridCell& x = kind_.ForceCells[static_cast<size_t>(a)];
        const GridCell& y = kind_.ForceCells[static_cast<size_t>(b)];
        return std::pair(x.Row, x.Column) < std::pair(y.Row, y.Column);
    });
    const char* names[] = {"X", "Y", "Z"};
    const char* captions[] = {"F&x", "F&y", "F&z"};
    for (int axis : order) {
        const auto a = static_cast<size_t>(axis);
        const GridCell& cell = kind_.ForceCells[a];
        auto* holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("Force%1Cell").arg(Latin(names[a])));
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(Latin(captions[a]), holder);
        label->setObjectName(QStringLiteral("Force%1Lbl").arg(Latin(names[a])));
        force_[a] = new NumericField(-9000, 9000, 2, holder);
        force_[a]->setObjectName(QStringLiteral("Force%1").arg(Latin(names[a])));
        force_[a]->SetLanguage(state_.Settings.Language);
        force_[a]->setFixedWidth(80);
        label->setBuddy(force_[a]);
        forceUnit_[a] = new QLabel(holder);
        forceUnit_[a]->setObjectName(QStringLiteral("ForceUnit%1").arg(axis));
        row->addWidget(label);
        row->addWidget(force_[a]);
        row->addWidget(forceUnit_[a]);
        // Each cell leans towards the picture, where its arrow ends.
        Qt::Alignment align = Qt::AlignVCenter;
        // Column 0 aligns right and top, column 2 aligns left (and to the bottom in row 0), and
        // the middle column centres.
        if (cell.Column == 0)
            align = Qt::AlignRight | Qt::AlignTop;
        else if (cell.Column == 2)
            align = cell.Row == 0 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignLeft;
        else
            align = Qt::AlignHCenter;
        grid->addWidget(holder, cell.Row, cell.Column, align);
        connect(force_[a], &NumericField::ValueChanged, this, [this, a](double value) {
            Write([a, value](LoadForce& e) { e.Force[a] = static_cast<float>(value); });
        });
    }
}

// The fields show what the element holds; a new load shows the 100 % it starts with.
void AllLoadEntry::ShowElement() {
    // at throws if either index does not name an existing element.
    const LoadForce& e = state_.Motions.at(static_cast<size_t>(state_.CurMotion))
                             .Loads.at(static_cast<size_t>(state_.CurLoad));
    // While FormLoading is set, Write ignores the change signals that filling the fields may
    // raise, so showing the element never writes back into it.
    state_.FormLoading = true;
    for (size_t axis = 0; axis < 3; ++axis) {
        centre_[axis]->SetValue(e.Centre[axis]);
        if (force_[axis])
            force_[axis]->SetValue(e.Force[axis]);
        prevent_[axis]->setChecked(e.Prevent[axis] != 0);
    }
    if (load_)
        load_->SetValue(e.Load);
    if (percent_)
        percent_->SetValue(e.PercentLoad);
    description_->setText(QString::fromStdString(e.Description));
    state_.FormLoading = false;
}

// The element is looked up by the current motion and load indices on every change, and at throws
// if either is out of range.
template <class Change> void AllLoadEntry::Write(Change change) {
    if (state_.FormLoading)
        return;
    change(state_.Motions.at(static_cast<size_t>(state_.CurMotion))
               .Loads.at(static_cast<size_t>(state_.CurLoad)));
}

} // namespace sorvantis
