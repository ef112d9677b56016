/*
 * Builds the unit screen, where the new application's unit system is chosen with two radio buttons
 * in one frame. The constructor marks this screen as current, checks the option of the present
 * unit system, applies the French captions, then asks the navigator to start a new application and
 * calls TakeSavedCopies before updating the menus. Turning an option on stores that unit system
 * and its deflection limit. Next sets the unit labels and opens the orientation screen.
 */
#include "shell/SVUnits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/appfile.h"
#include "core/units.h"
#include "widgets/frenchcaptions.h"

namespace sorvantis {

SVUnits::SVUnits(const ScreenContext& context) : context_(context) {
    setObjectName(QStringLiteral("SVUnits"));
    setWindowTitle(QStringLiteral("Units"));
    auto* layout = new QVBoxLayout(this);
    frame_ = new QGroupBox(QStringLiteral("Units"), this);
    frame_->setObjectName(QStringLiteral("Units"));
    auto* grid = new QGridLayout(frame_);
    // Mnemonics clear of the main window's own (Alt+E opens Profile Editing).
    english_ = new QRadioButton(QStringLiteral("En&glish"), frame_);
    english_->setObjectName(QStringLiteral("English"));
    metric_ = new QRadioButton(QStringLiteral("&Metric"), frame_);
    metric_->setObjectName(QStringLiteral("Metric"));
    grid->addWidget(english_, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("(lb, In, In/s, In-lb)"), frame_), 0, 1);
    grid->addWidget(metric_, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("(kg, mm, mm/s, N)"), frame_), 1, 1);
    grid->setHorizontalSpacing(24);
    layout->addWidget(frame_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    AppState& state = context_.State;
    state.CurApp.CurrentScreen = Screen::Units;
    // FurthestStep goes back to 0 each time this screen is built, whatever the earlier application
    // had reached.
    state.CurApp.FurthestStep = 0;
    (state.IsMetric() ? metric_ : english_)->setChecked(true);
    // Takes effect only in French; the numbers are caption numbers, and each caption that had a
    // mnemonic keeps one on a letter not already held by the window's other buttons or by the main
    // window.
    ApplyFrenchCaptions(state, {{english_, 130}, {metric_, 188}, {frame_, 348}, {this, 348}});
    // StartNewApplication runs before TakeSavedCopies, so the copies are taken of the new
    // application's state and not the previous one's.
    context_.Nav.StartNewApplication();
    TakeSavedCopies(state);
    context_.Nav.UpdateMenus();

    // Switching units emits toggled twice, off for one button and on for the other; the `on` test
    // makes ChooseUnits run once per change.
    connect(english_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ChooseUnits(UnitSystem::English);
    });
    connect(metric_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ChooseUnits(UnitSystem::Metric);
    });
}

void SVUnits::ChooseUnits(UnitSystem units) {
    AppState& state = context_.State;
    state.Settings.UnitSystem = units;
    // The new application's deflection limit is that of its unit system (0.015 in or
    // 0.381 mm), not the other's; it is still an unchanged new application.
    state.CurApp.AllowedDeflection = state.IsMetric() ? 0.381f : 0.015f;
    TakeSavedCopies(state);
}

void SVUnits::btnNext_Click() {
    // The labels are set before OpenScreen builds the orientation screen, so that screen is built
    // with the chosen system's labels.
    SetUnitLabels(context_.State);
    context_.Nav.OpenScreen(Screen::Orientation);
}

void SVUnits::RemoteUnload() {
    // Closes the screen without saving anything further; the unit choice is already in the state.
    context_.Nav.CloseScreen();
}

} // namespace sorvantis
