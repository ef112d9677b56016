/*
 * Builds the accessories screen of the work flow and keeps the current application's accessory
 * choices in step with it. The constructor runs Build, ApplyCaptions and Load in that order: Build
 * makes the widgets and connects the inputs to handlers, ApplyCaptions fills the switch and lead
 * texts and translates captions for French, and Load fills the lists and sets the controls from
 * CurApp and the chosen result. The handlers write straight into context_.State.CurApp, and the
 * homing load decides through ShocksNeeded whether the shock choices show. Rows of the
 * added-switch list stay aligned by index with CurApp.Switches.
 */
#include "quote/SVAcc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/numfmt.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"

namespace sorvantis {
namespace {

// The switch types and lead types, with the numbers of their French texts.
struct ListText {
    // The text used when the language is not French; in French it is the fallback passed to
    // Translate.
    const char* English;
    int French;
};
// A row's position is the SwitchType index a SwitchChoice stores, so moving a row changes what
// saved switches show.
constexpr ListText SwitchTypeTexts[] = {{"Reed Switch - Form C", 270},
                                        {"Reed Switch - Form A", 269},
                                        {"AC Triac", 24},
                                        {"Hall -Effect - Sinking", 152},
                                        {"Hall -Effect - Sourcing", 153}};
// Only indexes 0 and 1 exist; Load maps a stored 2 onto 1.
constexpr ListText LeadTypeTexts[] = {{"5 m (16.4 ft) Lead", 19}, {"5 m (16.4 ft) Lead QD", 20}};
// The text number of the word that joins a switch type and its lead in each list line.
constexpr int WithAText = 422;

// Texts of the program's own, with their text numbers in the language table.
constexpr int SwitchTypeName = 9241;
constexpr const char* SwitchTypeNameEnglish = "Switch type";
constexpr int LeadTypeName = 9242;
constexpr const char* LeadTypeNameEnglish = "Lead type";
constexpr int AddedName = 9243;
constexpr const char* AddedNameEnglish = "Switches added";

// The largest count of plates, supports or T-nuts, and of a homing load, a field takes.
constexpr double MostParts = 200;
constexpr double MostHomeLoad = 9000;

// A label for a count taken from the sizing result; it is only shown, never typed into.
QLabel* RedNumber(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return label;
}

// A flat group box that groups radio buttons without showing a frame; the style sheet selects the
// box by its object name, so it does not spread to other group boxes. Radio buttons are exclusive
// among siblings, so the ports and the shock choices, each in their own box, form separate groups.
QGroupBox* Borderless(QWidget* parent, const char* name) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setFlat(true);
    group->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 0; margin: 0; padding: 0; }")
                             .arg(QLatin1String(name)));
    return group;
}

} // namespace

// Strict comparison: in imperial units a load of exactly 60 on row 0 needs no shocks, 60.1 does;
// in metric, 30 on row 0 needs shocks (30 > 27.2), 30 on row 1 does not (30 < 68). Any other row,
// negative ones included, never needs them.
bool ShocksNeeded(int catalogRow, double load, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    if (catalogRow == 0)
        return load > (metric ? 27.2 : 60.0);
    if (catalogRow == 1)
        return load > (metric ? 68.0 : 150.0);
    return false;
}

// FormLoading stays set through the build and the load and is cleared last; CurrentScreen is set
// before the menus are updated.
SVAcc::SVAcc(const ScreenContext& context) : context_(context) {
    AppState& state = context_.State;
    state.FormLoading = true;
    Build();
    ApplyCaptions();
    // Load must follow ApplyCaptions: it puts switchTexts_ and leadTexts_ into the combo boxes and
    // builds list lines with withA_.
    Load();
    state.CurApp.CurrentScreen = Screen::Accessories;
    context_.Nav.UpdateMenus();
    state.FormLoading = false;
}

void SVAcc::Build() {
    const AppState& state = context_.State;
    setObjectName(QStringLiteral("SVAcc"));
    setWindowTitle(QStringLiteral("Mounting, Accessories, and Switches"));
    auto* layout = new QGridLayout(this);

    // Counts, each with what the actuator needs or comes with.
    auto* counts = new QGridLayout;
    // Every count field gets the same range, language and width.
    const auto count = [this, &state](const char* name) {
        auto* field = new NumericField(0, MostParts, 0, this);
        field->setObjectName(QLatin1String(name));
        field->SetLanguage(state.Settings.Language);
        field->setMaximumWidth(80);
        return field;
    };
    plates_ = count("MPs");
    supports_ = count("TubeSupports");
    tNuts_ = count("TNuts");
    // The ampersand marks the keyboard shortcut, and setBuddy moves focus to the field when it is
    // used; the T-nuts label has neither, so its field takes its accessible name from the label
    // text in ApplyCaptions.
    platesLabel_ = new QLabel(QStringLiteral("Mo&unting Plates"), this);
    supportsLabel_ = new QLabel(QStringLiteral("Tu&be Supports"), this);
    tNutsLabel_ = new QLabel(QStringLiteral("T-Nuts"), this);
    platesLabel_->setBuddy(plates_);
    supportsLabel_->setBuddy(supports_);
    requiredLabel_ = new QLabel(QStringLiteral("Required:"), this);
    includedLabel_ = new QLabel(QStringLiteral("Included:"), this);
    supportsRequired_ = RedNumber(this, "SupportsRequired");
    tNutsIncluded_ = RedNumber(this, "TNutsIncluded");
    counts->addWidget(platesLabel_, 0, 0);
    counts->addWidget(plates_, 0, 1);
    counts->addWidget(supportsLabel_, 1, 0);
    counts->addWidget(supports_, 1, 1);
    counts->addWidget(requiredLabel_, 1, 2);
    counts->addWidget(supportsRequired_, 1, 3);
    counts->addWidget(tNutsLabel_, 2, 0);
    counts->addWidget(tNuts_, 2, 1);
    counts->addWidget(includedLabel_, 2, 2);
    counts->addWidget(tNutsIncluded_, 2, 3);
    counts->setColumnStretch(4, 1);

    chooseMetric_ = new QCheckBox(QStringLiteral("&Metric Actuator"), this);
    chooseMetric_->setObjectName(QStringLiteral("ChooseMetric"));
    metricPorts_ = Borderless(this, "MetricPorts");
    auto* portsLayout = new QHBoxLayout(metricPorts_);
    portsLayout->setContentsMargins(20, 0, 0, 0);
    // Buttons parented to metricPorts_, so the two ports are exclusive only with each other.
    ports_[0] = new QRadioButton(QStringLiteral("Tape&red Port"), metricPorts_);
    ports_[1] = new QRadioButton(QStringLiteral("Parallel P&ort"), metricPorts_);
    for (int i = 0; i < 2; ++i) {
        ports_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("MetricPort%1").arg(i + 1));
        portsLayout->addWidget(ports_[static_cast<size_t>(i)]);
        // The handler gets 1 or 2, the value stored as MetricPort; 0 there means no metric
        // actuator.
        connect(ports_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { MetricPort_Click(i + 1); });
    }
    portsLayout->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addLayout(counts);
    left->addSpacing(8);
    left->addWidget(chooseMetric_);
    left->addWidget(metricPorts_);
    left->addStretch(1);
    layout->addLayout(left, 0, 0);

    // The controller and the shocks for homing.
    controllerOptions_ = new QGroupBox(QStringLiteral("Controller Options"), this);
    controllerOptions_->setObjectName(QStringLiteral("ControllerOptions"));
    auto* controller = new QVBoxLayout(controllerOptions_);
    keypad_ = new QCheckBox(QStringLiteral("&Keypad and Display"), controllerOptions_);
    keypad_->setObjectName(QStringLiteral("Keypad"));
    cable_ = new QCheckBox(QStringLiteral("RS232 &Cable for PC Interfacing"), controllerOptions_);
    cable_->setObjectName(QStringLiteral("Cable"));
    cable_->setToolTip(QStringLiteral("RS232 cable to connect the controller to a PC"));
    controller->addWidget(keypad_);
    controller->addWidget(cable_);

    shockOpt_ = new QGroupBox(QStringLiteral("Shock for Homing"), this);
    shockOpt_->setObjectName(QStringLiteral("ShockOpt"));
    auto* shock = new QVBoxLayout(shockOpt_);
    auto* loadRow = new QHBoxLayout;
    homeLoadLabel_ = new QLabel(QStringLiteral("Load when homin&g"), shockOpt_);
    // The field shows the application's mass unit, the unit in which ShocksNeeded compares the
    // load.
    homeLoad_ = new NumericField(0, MostHomeLoad, 1, shockOpt_);
    homeLoad_->setObjectName(QStringLiteral("HomeLoad"));
    homeLoad_->setMaximumWidth(90);
    homeLoad_->SetLanguage(state.Settings.Language);
    homeLoad_->SetUnit(QString::fromStdString(state.CurUnits.MassUnit));
    homeLoadLabel_->setBuddy(homeLoad_);
    loadUnit_ = new QLabel(QString::fromStdString(state.CurUnits.MassUnit), shockOpt_);
    loadUnit_->setObjectName(QStringLiteral("LoadUnit"));
    loadRow->addWidget(homeLoadLabel_);
    loadRow->addWidget(homeLoad_);
    loadRow->addWidget(loadUnit_);
    loadRow->addStretch(1);
    shock->addLayout(loadRow);
    shockOptions_ = Borderless(shockOpt_, "ShockOptions");
    auto* options = new QVBoxLayout(shockOptions_);
    options->setContentsMargins(0, 0, 0, 0);
    const char* shockCaptions[] = {"One &Shock ", "T&wo Shocks", "One Shock &Hardware",
                                   "Two Shock Har&dware"};
    // Choice i+1 is the value stored as ShockOption; 0 means no shock chosen.
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QLatin1String(shockCaptions[i]), shockOptions_);
        option->setObjectName(QStringLiteral("NeedShock%1").arg(i + 1));
        options->addWidget(option);
        shocks_[static_cast<size_t>(i)] = option;
        connect(option, &QRadioButton::clicked, this, [this, i] { NeedShock_Click(i + 1); });
    }
    oneNeeded_ =
        new QLabel(QStringLiteral("Only one is needed unless homing on both ends"), shockOptions_);
    hardware_ = new QLabel(QStringLiteral("Shocks include hardware.  Carrier will have a "
                                          "shock plate.  Additional information can be "
                                          "found in catalog"),
                           shockOptions_);
    hardware_->setWordWrap(true);
    options->addWidget(oneNeeded_);
    options->addWidget(hardware_);
    shock->addWidget(shockOptions_);

    auto* right = new QVBoxLayout;
    right->addWidget(controllerOptions_);
    right->addWidget(shockOpt_);
    right->addStretch(1);
    layout->addLayout(right, 0, 1);

    // The switches, under a line across the screen.
    auto* switches = new QGridLayout;
    switchlbl_ = new QLabel(QStringLiteral("Switches"), this);
    switchlbl_->setObjectName(QStringLiteral("Switchlbl"));
    QFont large = switchlbl_->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    switchlbl_->setFont(large);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    switchesLabel_ = new QLabel(QStringLiteral("Switches"), this);
    switchesLabel_->setObjectName(QStringLiteral("Switcheslbl"));
    switchSelection_ = new QComboBox(this);
    switchSelection_->setObjectName(QStringLiteral("SwitchSelection"));
    switchSelection_->setToolTip(QStringLiteral("Need to select a switch type and a lead type"));
    // Starts from the default joining word; a French caption replaces the label text, and
    // ApplyCaptions copies it back into withA_.
    withalbl_ = new QLabel(withA_, this);
    withalbl_->setObjectName(QStringLiteral("withalbl"));
    leadslbl_ = new QLabel(QStringLiteral("Leads"), this);
    leadslbl_->setObjectName(QStringLiteral("Leadslbl"));
    leadTypes_ = new QComboBox(this);
    leadTypes_->setObjectName(QStringLiteral("LeadTypes"));
    leadTypes_->setToolTip(QStringLiteral("Lead types"));
    addSwitch_ = new QPushButton(QStringLiteral("Add Sw&itch"), this);
    addSwitch_->setObjectName(QStringLiteral("AddSwitch"));
    addSwitch_->setToolTip(
        QStringLiteral("Press repeatedly to get multiple switches of selected options"));
    switchesAdded_ = new QListWidget(this);
    switchesAdded_->setObjectName(QStringLiteral("SwitchesAdded"));
    switchesAdded_->setToolTip(QStringLiteral("Switches which are added to system"));
    switchesAdded_->setMinimumHeight(90);
    removeSwitch_ = new QPushButton(QStringLiteral("Remo&ve Switch"), this);
    removeSwitch_->setObjectName(QStringLiteral("RemoveSwitch"));
    removeSwitch_->setToolTip(QStringLiteral("Highlight an added switch and press to remove"));
    switches->addWidget(switchesLabel_, 0, 0);
    switches->addWidget(leadslbl_, 0, 2);
    switches->addWidget(switchSelection_, 1, 0);
    switches->addWidget(withalbl_, 1, 1);
    switches->addWidget(leadTypes_, 1, 2);
    switches->addWidget(addSwitch_, 1, 3);
    switches->addWidget(switchesAdded_, 2, 0, 1, 3);
    switches->addWidget(removeSwitch_, 2, 3, Qt::AlignTop);
    switches->setColumnStretch(0, 1);
    switches->setColumnStretch(2, 1);
    layout->addWidget(switchlbl_, 1, 0, 1, 2);
    layout->addWidget(line, 2, 0, 1, 2);
    layout->addLayout(switches, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // The cast truncates toward zero, so a value of 2.7 would be stored as 2.
    connect(plates_, &NumericField::ValueChanged, this, [this](double value) {
        context_.State.CurApp.MountingPlates = static_cast<int>(value);
    });
    connect(supports_, &NumericField::ValueChanged, this,
            [this](double value) { context_.State.CurApp.TubeSupports = static_cast<int>(value); });
    connect(tNuts_, &NumericField::ValueChanged, this,
            [this](double value) { context_.State.CurApp.TNuts = static_cast<int>(value); });
    // Connected to clicked, which setChecked does not emit, so Load shows or hides the ports
    // itself.
    connect(chooseMetric_, &QCheckBox::clicked, this, &SVAcc::ChooseMetric_Click);
    // toggled also fires when Load calls setChecked and the state changes, and stores the flag
    // back as 0 or 1.
    connect(keypad_, &QCheckBox::toggled, this,
            [this](bool on) { context_.State.CurApp.Keypad = on ? 1 : 0; });
    connect(cable_, &QCheckBox::toggled, this,
            [this](bool on) { context_.State.CurApp.Cable = on ? 1 : 0; });
    connect(homeLoad_, &NumericField::ValueChanged, this, &SVAcc::HomeLoad_Change);
    connect(addSwitch_, &QPushButton::clicked, this, &SVAcc::AddSwitch_Click);
    connect(removeSwitch_, &QPushButton::clicked, this, &SVAcc::RemoveSwitch_Click);
}

// The English lists are built first; in French each entry is then replaced by its translation at
// the same index.
void SVAcc::ApplyCaptions() {
    const AppState& state = context_.State;
    switchTexts_.clear();
    leadTexts_.clear();
    for (const ListText& t : SwitchTypeTexts)
        switchTexts_ << QString::fromLatin1(t.English);
    for (const ListText& t : LeadTypeTexts)
        leadTexts_ << QString::fromLatin1(t.English);
    switchSelection_->setAccessibleName(OwnText(state, SwitchTypeName, SwitchTypeNameEnglish));
    leadTypes_->setAccessibleName(OwnText(state, LeadTypeName, LeadTypeNameEnglish));
    switchesAdded_->setAccessibleName(OwnText(state, AddedName, AddedNameEnglish));
    // Set again after the French captions, because the label's text changes with them.
    tNuts_->setAccessibleName(tNutsLabel_->text());
    // Other languages keep the English lists and captions.
    if (!state.IsFrench())
        return;
    SVData store;
    ApplyFrenchCaptions(state, store,
                        {{this, 426},
                         {platesLabel_, 271},
                         {supportsLabel_, 347},
                         {tNutsLabel_, 337},
                         {requiredLabel_, 274},
                         {includedLabel_, 162},
                         {ports_[0], 637},
                         {ports_[1], 638},
                         {controllerOptions_, 628},
                         {keypad_, 617},
                         {cable_, 618},
                         ToolTip(cable_, 551),
                         {switchlbl_, 324},
                         {switchesLabel_, 324},
                         {withalbl_, WithAText},
                         {leadslbl_, 600},
                         {addSwitch_, 46},
                         {removeSwitch_, 272},
                         // The metric and shock captions have texts of the program's own.
                         {chooseMetric_, 9244},
                         {shockOpt_, 9245},
                         {homeLoadLabel_, 9246},
                         {shocks_[0], 9247},
                         {shocks_[1], 9248},
                         {shocks_[2], 9249},
                         {shocks_[3], 9250},
                         {oneNeeded_, 9251},
                         {hardware_, 9252}});
    // Indexes match because both lists were built from these same arrays in the same order.
    for (size_t i = 0; i < std::size(SwitchTypeTexts); ++i)
        switchTexts_[static_cast<qsizetype>(i)] = QString::fromStdString(
            store.Translate(SwitchTypeTexts[i].French, SwitchTypeTexts[i].English));
    for (size_t i = 0; i < std::size(LeadTypeTexts); ++i)
        leadTexts_[static_cast<qsizetype>(i)] = QString::fromStdString(
            store.Translate(LeadTypeTexts[i].French, LeadTypeTexts[i].English));
    // SwitchLine joins with this word, so the list lines use the translated word.
    withA_ = withalbl_->text();
    tNuts_->setAccessibleName(tNutsLabel_->text());
}

// After addItems the combos are set to no selection; the switch loop then moves them, so they end
// up showing the last saved switch's type and lead, or nothing when there are none.
void SVAcc::Load() {
    AppState& state = context_.State;
    AppInfo& app = state.CurApp;
    switchSelection_->addItems(switchTexts_);
    leadTypes_->addItems(leadTexts_);
    switchSelection_->setCurrentIndex(-1);
    leadTypes_->setCurrentIndex(-1);

    for (SwitchChoice& choice : app.Switches) {
        // Older files stored a third lead type; it is the quick-disconnect lead.
        if (choice.LeadType == 2)
            choice.LeadType = 1;
        switchSelection_->setCurrentIndex(choice.SwitchType);
        leadTypes_->setCurrentIndex(choice.LeadType);
        // An index outside the lists gives an empty part in the line rather than a failure.
        switchesAdded_->addItem(SwitchLine(choice));
    }

    plates_->SetValue(app.MountingPlates);
    supports_->SetValue(app.TubeSupports);
    tNuts_->SetValue(app.TNuts);
    // The required and included counts come from the chosen sizing result and are only displayed.
    supportsRequired_->setText(QString::number(state.ChosenResult.SupportsRequired));
    tNutsIncluded_->setText(QString::number(state.ChosenResult.TNutsIncluded));
    keypad_->setChecked(app.Keypad != 0);
    cable_->setChecked(app.Cable != 0);

    // Any positive MetricPort shows the ports, but only 1 or 2 checks a button.
    const bool metric = app.MetricPort > 0;
    chooseMetric_->setChecked(metric);
    metricPorts_->setVisible(metric);
    if (app.MetricPort == 1 || app.MetricPort == 2)
        ports_[static_cast<size_t>(app.MetricPort - 1)]->setChecked(true);

    // The load as the field shows it decides, as a load typed there would.
    homeLoad_->SetValue(app.HomeLoad);
    // Runs before the saved shock choice is restored: when no shocks are needed it resets
    // ShockOption to 0, and when they are and none was stored it picks choice 1, so the check
    // below shows the resulting value.
    HomeLoad_Change(homeLoad_->text().toDouble());
    if (app.ShockOption >= 1 && app.ShockOption <= 4)
        shocks_[static_cast<size_t>(app.ShockOption - 1)]->setChecked(true);
    loadUnit_->setText(QString::fromStdString(state.CurUnits.MassUnit));
}

// Example: SwitchType 2 and LeadType 0 give "AC Triac with a 5 m (16.4 ft) Lead" in English.
QString SVAcc::SwitchLine(const SwitchChoice& choice) const {
    const auto text = [](const QStringList& list, int index) {
        return index >= 0 && index < list.size() ? list[index] : QString();
    };
    return text(switchTexts_, choice.SwitchType) + QLatin1Char(' ') + withA_ + QLatin1Char(' ') +
           text(leadTexts_, choice.LeadType);
}

// --- Choices ---------------------------------------------------------------------------------

void SVAcc::ChooseMetric_Click(bool on) {
    AppInfo& app = context_.State.CurApp;
    if (on) {
        metricPorts_->show();
        ports_[1]->setChecked(true);
        app.MetricPort = 2;
        return;
    }
    // Both options cleared: the exclusive group would keep one.
    for (QRadioButton* port : ports_) {
        port->setAutoExclusive(false);
        port->setChecked(false);
        port->setAutoExclusive(true);
    }
    app.MetricPort = 0;
    metricPorts_->hide();
}

// index is 1 or 2, from the button's connection in Build.
void SVAcc::MetricPort_Click(int index) {
    context_.State.CurApp.MetricPort = index;
}

void SVAcc::ShowShocks(bool shown) {
    shockOptions_->setVisible(shown);
}

// Example: catalog row 1, imperial units, load 200: 200 > 150, so the shocks show and a stored
// choice is kept, or One Shock is chosen when none was. A load of 100 hides them and stores 0. The
// load is stored after the decision.
void SVAcc::HomeLoad_Change(double load) {
    AppState& state = context_.State;
    AppInfo& app = state.CurApp;
    if (ShocksNeeded(state.ChosenResult.CatalogRow, load, state.Settings.UnitSystem)) {
        ShowShocks(true);
        if (app.ShockOption == 0) {
            app.ShockOption = 1;
            shocks_[0]->setChecked(true);
        }
    } else {
        ShowShocks(false);
        app.ShockOption = 0;
    }
    app.HomeLoad = static_cast<float>(load);
}

void SVAcc::NeedShock_Click(int index) {
    context_.State.CurApp.ShockOption = index;
}

// Both combos need a selection; each press appends one more entry, so repeated presses add the
// same switch several times, and the new list row and vector entry share the same index.
void SVAcc::AddSwitch_Click() {
    const int type = switchSelection_->currentIndex();
    const int lead = leadTypes_->currentIndex();
    if (type < 0 || lead < 0)
        return;
    const SwitchChoice choice{type, lead};
    context_.State.CurApp.Switches.push_back(choice);
    switchesAdded_->addItem(SwitchLine(choice));
}

// Only the first highlighted row is removed; the size check keeps the erase inside the vector,
// while the list item is removed either way.
void SVAcc::RemoveSwitch_Click() {
    const QList<QListWidgetItem*> highlighted = switchesAdded_->selectedItems();
    if (highlighted.isEmpty())
        return;
    const int row = switchesAdded_->row(highlighted.first());
    std::vector<SwitchChoice>& switches = context_.State.CurApp.Switches;
    if (row < static_cast<int>(switches.size()))
        switches.erase(switches.begin() + row);
    // takeItem hands the item back to the caller, so it is deleted here.
    delete switchesAdded_->takeItem(row);
}

// --- Navigation ------------------------------------------------------------------------------

void SVAcc::btnNext_Click() {
    // The sizing report follows this screen in the work flow.
    context_.Nav.OpenScreen(Screen::SizingReport);
}

void SVAcc::btnPrevious_Click() {
    context_.Nav.OpenScreen(Screen::Results);
}

// Closing goes through the navigator, not by closing the widget directly.
void SVAcc::RemoteUnload() {
    context_.Nav.CloseScreen();
}

} // namespace sorvantis
