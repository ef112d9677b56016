/*
 * The orientation step of an application: the stroke length, one of five mounting orientations,
 * the carrier options and the auxiliary carrier distance. Each control writes state.CurApp as soon
 * as it changes. The constructor first fills the controls with FormLoading set, which
 * OrientationClicked and CarrierChanged check so that loading writes nothing back. Choosing Other
 * or Vertical opens a modeless gravity dialog that keeps clear of the stroke field. Next checks
 * the carrier, orientation and stroke before the profile screen opens; Previous asks before going
 * back to the units screen.
 */
#include "loads/SVOrient.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/appdata.h"
#include "loads/AllWhichisup.h"
#include "text/messages.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"
#include "widgets/prompter.h"

namespace sorvantis {
namespace {

// One orientation button: its object name, its icon resource and its English caption.
struct ButtonPicture {
    const char* Name;
    const char* Picture;
    // Tool tip and accessible name: the pictures say nothing to a screen reader.
    const char* Caption;
};

// In the order of their codes, 1 to 5. Their French captions are those of the orientation
// texts of the data report and of the loads screen's Other group.
constexpr ButtonPicture Buttons[] = {
    {"HorizontalUp", ":/orient-horizontal-up.svg", "Horizontal Up"},
    {"HorizontalDown", ":/orient-horizontal-down.svg", "Horizontal Down"},
    {"Side", ":/orient-side.svg", "Side"},
    {"Other", ":/orient-other.svg", "Other"},
    {"Vertical", ":/orient-vertical.svg", "Vertical"},
};

// A message text from state.Texts by number, as a QString.
QString Text(const AppState& state, int message) {
    return QString::fromStdString(state.Texts[static_cast<size_t>(message)]);
}

} // namespace

// Builds the controls, applies the French captions, loads the application into the controls, marks
// this screen as current and only then connects the writers.
SVOrient::SVOrient(const ScreenContext& context) : context_(context) {
    AppState& state = context_.State;
    setObjectName(QStringLiteral("SVOrient"));
    setWindowTitle(QStringLiteral("Load,Orientation"));
    // The current length unit labels both the stroke and the distance fields.
    const QString lengthUnit = QString::fromStdString(state.CurUnits.LengthUnit);

    auto* layout = new QVBoxLayout(this);
    auto* strokeRow = new QHBoxLayout;
    auto* strokeLabel = new QLabel(QStringLiteral("&Stroke Length"), this);
    strokeLabel->setObjectName(QStringLiteral("StrokeLbl"));
    stroke_ = new NumericField(1, 100000, 3, this);
    stroke_->setObjectName(QStringLiteral("StrokeLength"));
    stroke_->SetUnit(lengthUnit);
    stroke_->SetLanguage(state.Settings.Language);
    stroke_->setToolTip(QStringLiteral("add two inches to position outside of cushions"));
    stroke_->setFixedWidth(110);
    strokeLabel->setBuddy(stroke_);
    auto* strokeUnit = new QLabel(lengthUnit, this);
    strokeUnit->setObjectName(QStringLiteral("LengthUnit0"));
    strokeRow->addWidget(strokeLabel);
    strokeRow->addWidget(stroke_);
    strokeRow->addWidget(strokeUnit);
    strokeRow->addStretch(1);
    layout->addLayout(strokeRow);

    auto* mountingLabel = new QLabel(QStringLiteral("Mounting Orientation"), this);
    mountingLabel->setObjectName(QStringLiteral("MountingLbl"));
    mountingLabel->setStyleSheet(QStringLiteral("color: #0000c0; font-weight: bold;"));
    layout->addWidget(mountingLabel);
    auto* buttonRow = new QHBoxLayout;
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    // Each button's id in the group is its orientation code, so Buttons[code - 1] and
    // buttons_[code - 1] both belong to code; the exclusive group lets at most one button be
    // checked.
    for (int code = 1; code <= 5; ++code) {
        const ButtonPicture& b = Buttons[code - 1];
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->setCheckable(true);
        button->setIcon(QIcon(QString::fromLatin1(b.Picture)));
        button->setIconSize(QSize(88, 88));
        button->setToolTip(QString::fromLatin1(b.Caption));
        button->setStyleSheet(QStringLiteral(
            "QToolButton { border: 2px solid transparent; border-radius: 4px; padding: 2px; }"
            "QToolButton:checked { border-color: #2a63a6; background: #cfe3ff; }"
            "QToolButton:hover:!checked { border-color: #9bb8d8; }"
            // The style sheet hides the focus frame: show keyboard users where they are.
            "QToolButton:focus { border-style: dashed; border-color: #2a63a6; }"));
        buttons_[static_cast<size_t>(code - 1)] = button;
        group_->addButton(button, code);
        buttonRow->addWidget(button);
        // code is captured by value, so each button reports its own orientation.
        connect(button, &QToolButton::clicked, this, [this, code] { OrientationClicked(code); });
    }
    layout->addLayout(buttonRow);
    auto* sideWarning = new QLabel(
        QStringLiteral("Note: Side Mounting is not recommended.  For mounting options, please "
                       "contact the factory"),
        this);
    sideWarning->setObjectName(QStringLiteral("SideWarning"));
    layout->addWidget(sideWarning);

    // The carrier options come from the application; they are not changed here.
    carrierFrame_ = new QGroupBox(QStringLiteral("Carrier Options"), this);
    carrierFrame_->setObjectName(QStringLiteral("CarrierFrame"));
    auto* carrierLayout = new QHBoxLayout(carrierFrame_);
    const QString carrierTexts[] = {QStringLiteral("Single &Carrier"),
                                    QStringLiteral("Au&xiliary Carrier")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QCheckBox(carrierTexts[i], carrierFrame_);
        option->setObjectName(QStringLiteral("Carrier%1").arg(i));
        carriers_[static_cast<size_t>(i)] = option;
        carrierLayout->addWidget(option);
    }
    // Starts hidden.
    carrierFrame_->hide();
    layout->addWidget(carrierFrame_);

    distanceFrame_ =
        new QGroupBox(QStringLiteral("Center to Center Distance Between Carriers "), this);
    distanceFrame_->setObjectName(QStringLiteral("AuxDistanceFrame"));
    auto* distanceLayout = new QGridLayout(distanceFrame_);
    useDefault_ = new QRadioButton(QStringLiteral("&Use default minimum distance"), distanceFrame_);
    useDefault_->setObjectName(QStringLiteral("UseDefault"));
    defineDistance_ = new QRadioButton(QStringLiteral("&Define Distance"), distanceFrame_);
    defineDistance_->setObjectName(QStringLiteral("DefineDistance"));
    distance_ = new NumericField(0, 100000, 3, distanceFrame_);
    distance_->setObjectName(QStringLiteral("AuxCarDistance"));
    distance_->SetUnit(lengthUnit);
    distance_->SetLanguage(state.Settings.Language);
    distance_->setFixedWidth(110);
    distance_->setToolTip(QStringLiteral("Center-to-center distance between the carriers"));
    auto* distanceUnit = new QLabel(lengthUnit, distanceFrame_);
    distanceUnit->setObjectName(QStringLiteral("LengthUnit1"));
    // The default option spans all three columns; the defined distance sits beside its own option,
    // followed by its unit.
    distanceLayout->addWidget(useDefault_, 0, 0, 1, 3);
    distanceLayout->addWidget(defineDistance_, 1, 0);
    distanceLayout->addWidget(distance_, 1, 1);
    distanceLayout->addWidget(distanceUnit, 1, 2);
    layout->addWidget(distanceFrame_);
    // SetFixedSize makes the window follow the layout's size hint, so showing or hiding
    // distanceFrame_ resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state, {{strokeLabel, 320},
                                {mountingLabel, 206},
                                {sideWarning, 602},
                                {this, 226},
                                ToolTip(buttons_[0], 157),
                                ToolTip(buttons_[1], 156),
                                ToolTip(buttons_[2], 304),
                                ToolTip(buttons_[3], 110),
                                ToolTip(buttons_[4], 393),
                                ToolTip(distance_, 9126)});
    // Neither the pictures nor the distance field have a label of their own: their tool tips,
    // in the program's language, name them to a screen reader.
    for (QToolButton* button : buttons_)
        button->setAccessibleName(button->toolTip());
    distance_->setAccessibleName(distance_->toolTip());

    // Loading: show the application without writing anything back.
    stroke_->SetValue(state.CurApp.StrokeLength);
    // Set around the loading block so that handlers checking it store nothing while the controls
    // are filled.
    state.FormLoading = true;
    const int orientation = state.CurApp.Orientation;
    // An orientation outside 1 to 5 checks no button and is stored as None, which Next then
    // refuses.
    if (orientation >= 1 && orientation <= 5) {
        buttons_[static_cast<size_t>(orientation - 1)]->setChecked(true);
    } else {
        state.CurApp.Orientation = Orientation::None;
    }
    for (size_t i = 0; i < 2; ++i)
        carriers_[i]->setChecked(state.CurApp.Carrier[i] != 0);
    // The distance frame is visible only with an auxiliary carrier, Carrier[1].
    distanceFrame_->setVisible(state.CurApp.Carrier[1] != 0);
    (state.CurApp.UseDefaultDistance ? useDefault_ : defineDistance_)->setChecked(true);
    // The distance field is editable only when a distance is to be defined.
    distance_->setEnabled(!state.CurApp.UseDefaultDistance);
    distance_->SetValue(state.CurApp.AuxCarDistance);
    state.FormLoading = false;
    state.CurApp.CurrentScreen = Screen::Orientation;
    // FurthestStep never moves back: reopening an earlier screen keeps the furthest step reached.
    state.CurApp.FurthestStep = std::max(state.CurApp.FurthestStep, Screen::Orientation);
    // Menus are updated after the current screen and the furthest step are stored.
    context_.Nav.UpdateMenus();

    // Connected after loading, so the SetValue calls above write nothing back.
    connect(stroke_, &NumericField::ValueChanged, this, [this](double value) {
        context_.State.CurApp.StrokeLength = static_cast<float>(value);
    });
    connect(distance_, &NumericField::ValueChanged, this, [this](double value) {
        context_.State.CurApp.AuxCarDistance = static_cast<float>(value);
    });
    connect(useDefault_, &QRadioButton::clicked, this,
            [this] { context_.State.CurApp.UseDefaultDistance = true; });
    connect(defineDistance_, &QRadioButton::clicked, this,
            [this] { context_.State.CurApp.UseDefaultDistance = false; });
    // A typed distance counts only when it is chosen; the default needs none.
    connect(defineDistance_, &QRadioButton::toggled, distance_, &QWidget::setEnabled);
    for (int i = 0; i < 2; ++i)
        connect(carriers_[static_cast<size_t>(i)], &QCheckBox::toggled, this,
                [this, i](bool on) { CarrierChanged(i, on); });
}

// Ignored while loading. Otherwise it clears the orientation and stores code only if the button is
// checked after the click.
void SVOrient::OrientationClicked(int code) {
    AppState& state = context_.State;
    if (state.FormLoading)
        return;
    state.CurApp.Orientation = Orientation::None;
    if (!buttons_[static_cast<size_t>(code - 1)]->isChecked())
        return;
    state.CurApp.Orientation = code;
    // Vertical sets the incline to 90 degrees, and Horizontal Up, Horizontal Down and Side set it
    // to 0. Other keeps whatever incline it holds, for the loads screen's Incline field to change.
    if (code == Orientation::Vertical)
        state.CurApp.Incline = 90.0f;
    else if (code != Orientation::Other)
        state.CurApp.Incline = 0;
    // Only Other and Vertical need to know which end is higher.
    if (code == Orientation::Other || code == Orientation::Vertical)
        OpenGravityDialog();
}

void SVOrient::OpenGravityDialog() {
    // A dialog from an earlier choice is closed before a new one takes its place.
    if (gravity_)
        gravity_->close();
    // Modeless and parented to this screen; its own WA_DeleteOnClose attribute deletes it when it
    // closes.
    gravity_ = new AllWhichisup(context_.State, this);
    // Keeps the stroke field visible while the user chooses.
    gravity_->KeepClearOf(stroke_, this);
    gravity_->show();
}

void SVOrient::CarrierChanged(int index, bool on) {
    if (context_.State.FormLoading)
        return;
    // Stored as 1 or 0; btnNext_Click then checks for 1.
    context_.State.CurApp.Carrier[static_cast<size_t>(index)] = on ? 1 : 0;
    distanceFrame_->setVisible(context_.State.CurApp.Carrier[1] != 0);
}

void SVOrient::btnNext_Click() {
    const AppState& state = context_.State;
    const AppInfo& app = state.CurApp;
    // One of the two carriers must be 1, and the orientation and stroke are checked only after
    // that. Example: Carrier {0, 1} passes; {0, 0} shows the actuator-series message and the
    // screen stays.
    if (app.Carrier[0] != 1 && app.Carrier[1] != 1) {
        context_.Prompt.Message(Text(state, Msg::SelectActuatorSeries));
        return;
    }
    // A stroke of 0 counts as not entered.
    if (app.Orientation == Orientation::None || app.StrokeLength == 0) {
        context_.Prompt.Message(Text(state, Msg::SelectOrientationAndStroke));
        return;
    }
    context_.Nav.OpenScreen(Screen::Profile);
}

void SVOrient::btnPrevious_Click() {
    const AppState& state = context_.State;
    // The two texts are separated by a blank line; only Yes leaves for the units screen.
    if (context_.Prompt.YesNo(Text(state, Msg::GoingBackLosesApplication) +
                                  QStringLiteral("\r\n\r\n") + Text(state, Msg::StillGoBack),
                              Prompter::Icon::Warning))
        context_.Nav.OpenScreen(Screen::Units);
}

// Closing goes through the navigator, not through this widget.
void SVOrient::RemoteUnload() {
    context_.Nav.CloseScreen();
}

} // namespace sorvantis
