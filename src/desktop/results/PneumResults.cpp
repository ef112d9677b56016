/*
 * Sizes the application and shows the results step: `Open` builds the screen, and `Load` sets
 * captions, sizes when the step calls for it, then fills two stacked lists from `state.Results`.
 * Matched results go to one list and failed ones to the other, each item keeping its result's
 * index. Selecting a row passes that index to `ChooseResult`, so the buttons and Next act on the
 * chosen record. The detail windows open through the replaceable `windows_` callbacks. Next stores
 * the matched row and name in `CurApp` and moves on to accessories. `state.FormLoading` stays true
 * for the whole of `Load` and is cleared on both of its return paths.
 */
#include "results/PneumResults.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "profile/ViewMotion.h"
#include "reports/PrintForms.h"
#include "results/SVActuatorSpecs.h"
#include "results/ThrustSpecs.h"
#include "results/pnWhyFailed.h"
#include "sizing/sizing.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/frenchcaptions.h"
#include "widgets/prompter.h"
#include "widgets/vectorstate.h"

namespace sorvantis {
namespace {

// Texts of the program's own, with their text numbers in the language table.
constexpr int CatalogUnreadable = 9233;
constexpr const char* CatalogUnreadableEnglish =
    "The actuator catalog could not be read, so the application cannot be sized.";
constexpr int PricesTooLarge = 9234;
constexpr const char* PricesTooLargeEnglish =
    "The prices of this application are beyond what the program can count; it cannot be "
    "sized.";
constexpr int ListNoMatchName = 9235;
constexpr const char* ListNoMatchNameEnglish = "Actuators that did not meet the application";

// Each list item stores the index of its record in `state.Results` under this role. After the
// results are split over two lists, a row still maps back to its record; for example, matched row
// 0 may hold index 3.
constexpr int ResultRole = Qt::UserRole;

// The three lines under the lists, in every language.
const QString DisclaimerText = QStringLiteral(
    "The listed actuators are suggested solutions, dependent on the accuracy "
    "of the entered data, all other application conditions and the operating environment.\r\n"
    "It is the responsibility of the system designer to account for these in making a "
    "selection.\r\n"
    "The use of this software implies no Corvanex warranty beyond that in the Standard Terms and "
    "Conditions of Sale.");

// Gives a button a solid background with white text; the focus rule gives it a black frame when it
// has keyboard focus.
void Colour(QPushButton* button, const char* background) {
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; padding: 4px 10px; }"
                       "QPushButton:focus { border: 2px solid black; }")
            .arg(QLatin1String(background)));
}

} // namespace

PneumResults* PneumResults::Open(const ScreenContext& context) {
    SVData data;
    return Open(context, data);
}

// The screen is deleted before the navigation, so no half-loaded screen stays open. A stroke above
// 0 sends the user to the profile screen; a stroke of 0 or less sends them to the orientation
// screen.
PneumResults* PneumResults::Open(const ScreenContext& context, SVData& data) {
    auto* screen = new PneumResults(context);
    if (screen->Load(data))
        return screen;
    delete screen;
    // Back to where the application can be put right; it stays as the user left it.
    context.Nav.OpenScreen(context.State.CurApp.StrokeLength > 0 ? Screen::Profile
                                                                 : Screen::Orientation);
    return nullptr;
}

// The buttons call these callbacks rather than the open functions, so code holding `Opened()` can
// swap them. The lambdas capture `this` and must not be called after the screen is gone.
PneumResults::PneumResults(const ScreenContext& context) : context_(context) {
    windows_.WhyFailed = [this] { OpenWhyFailed(context_.State, this); };
    windows_.Specs = [this] { OpenSVActuatorSpecs(context_.State, this); };
    windows_.Thrust = [this] { OpenThrustSpecs(context_.State, context_.Prompt, this); };
    windows_.Motion = [this] { OpenViewMotion(context_.State, this); };
    Build();
}

// Grid plan: headings in row 0 and lists in row 1 of column 0, with the button column in row 1 of
// column 1. The note, the last-chosen row and the disclaimer span both columns in rows 2 to 4.
void PneumResults::Build() {
    setObjectName(QStringLiteral("PneumResults"));
    setWindowTitle(QStringLiteral("Results"));
    auto* layout = new QGridLayout(this);

    listMatch_ =
        new QLabel(QStringLiteral("Matched Actuators (Sorted by List Price, Lowest First)"), this);
    listMatch_->setObjectName(QStringLiteral("ListMatch"));
    listNoMatch_ = new QLabel(
        QStringLiteral("List of Actuators that did not meet specifications (Sorted by List Price, "
                       "Lowest First)"),
        this);
    listNoMatch_->setObjectName(QStringLiteral("ListNoMatch"));
    listNoMatch_->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(listMatch_, 0, 0);
    // Both headings share cell (0,0); the view functions show only the one for the visible list.
    layout->addWidget(listNoMatch_, 0, 0);

    // The two lists lie on top of each other; one is shown at a time.
    listActuators_ = new QListWidget(this);
    listActuators_->setObjectName(QStringLiteral("ListActuators"));
    noMatch_ = new QListWidget(this);
    noMatch_->setObjectName(QStringLiteral("NoMatch"));
    noMatch_->setToolTip(QStringLiteral("Failed application criteria for various reasons"));
    noMatch_->setStyleSheet(
        QStringLiteral("QListWidget { background-color: #d01010; color: white; }"
                       "QListWidget::item:selected { background-color: white;"
                       " color: #a00000; }"));
    for (QListWidget* list : {listActuators_, noMatch_}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setMinimumSize(520, 260);
        layout->addWidget(list, 1, 0);
    }
    // `currentRowChanged` also sends -1 when a list is cleared or loses its current row. The click
    // handlers ignore negative rows.
    connect(listActuators_, &QListWidget::currentRowChanged, this,
            &PneumResults::ListActuators_Click);
    connect(noMatch_, &QListWidget::currentRowChanged, this, &PneumResults::NoMatch_Click);

    auto* buttons = new QVBoxLayout;
    viewMatching_ = new QPushButton(QStringLiteral("View List of &Matching Actuators"), this);
    viewMatching_->setObjectName(QStringLiteral("ViewMatching"));
    viewMatching_->setToolTip(QStringLiteral("List of application matching actuators"));
    Colour(viewMatching_, "#1a7f2e");
    viewNoMatch_ = new QPushButton(QStringLiteral("&View List of Non-Matching Actuators"), this);
    viewNoMatch_->setObjectName(QStringLiteral("ViewNoMatch"));
    viewNoMatch_->setToolTip(
        QStringLiteral("List of actuators that did not meet selection criteria"));
    Colour(viewNoMatch_, "#c01010");
    whyNoGood_ = new QPushButton(QStringLiteral("&Why Failed"), this);
    whyNoGood_->setObjectName(QStringLiteral("WhyNoGood"));
    whyNoGood_->setToolTip(QStringLiteral("Detailed reasons why it was not chosen"));
    Colour(whyNoGood_, "#c01010");
    viewSpecs_ = new QPushButton(QStringLiteral("Actuator &Specifications"), this);
    viewSpecs_->setObjectName(QStringLiteral("ViewSpecs"));
    viewSpecs_->setToolTip(QStringLiteral("Graphs of moment and loads"));
    beltThrust_ = new QPushButton(QStringLiteral("&Belt Thrust Specifications"), this);
    beltThrust_->setObjectName(QStringLiteral("BeltThrust"));
    viewProfile_ = new QPushButton(QStringLiteral("View Appr&oximate Profile"), this);
    viewProfile_->setObjectName(QStringLiteral("ViewProfile"));
    // `beltThrust_` and `viewProfile_` keep the default look, and neither view function hides
    // them.
    for (QPushButton* b :
         {viewMatching_, viewNoMatch_, whyNoGood_, viewSpecs_, beltThrust_, viewProfile_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons, 1, 1);
    connect(viewMatching_, &QPushButton::clicked, this, &PneumResults::ViewMatching_Click);
    connect(viewNoMatch_, &QPushButton::clicked, this, &PneumResults::ViewNoMatch_Click);
    connect(whyNoGood_, &QPushButton::clicked, this, &PneumResults::WhyNoGood_Click);
    connect(viewSpecs_, &QPushButton::clicked, this, &PneumResults::ViewSpecs_Click);
    connect(beltThrust_, &QPushButton::clicked, this, &PneumResults::BeltThrust_Click);
    connect(viewProfile_, &QPushButton::clicked, this, &PneumResults::ViewProfile_Click);

    notetoChoose_ = new QLabel(QStringLiteral("Note: An actuator must be selected"), this);
    notetoChoose_->setObjectName(QStringLiteral("NotetoChoose"));
    notetoChoose_->setToolTip(
        QStringLiteral("An actuator must be selected before going to the next screen"));
    layout->addWidget(notetoChoose_, 2, 0, 1, 2);

    auto* latestRow = new QHBoxLayout;
    latest_ = new QLabel(QStringLiteral("Last Actuator Chosen:"), this);
    latest_->setObjectName(QStringLiteral("Latest"));
    latestActText_ = new QLabel(this);
    latestActText_->setObjectName(QStringLiteral("LatestActText"));
    latestActText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    latestRow->addWidget(latest_);
    latestRow->addWidget(latestActText_, 1);
    layout->addLayout(latestRow, 3, 0, 1, 2);

    disclaimer_ = new QLabel(DisclaimerText, this);
    disclaimer_->setObjectName(QStringLiteral("Disclaimer"));
    disclaimer_->setWordWrap(true);
    disclaimer_->setStyleSheet(QStringLiteral("color: #000080;"));
    layout->addWidget(disclaimer_, 4, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    // Column 0 and row 1 take any extra room, so the lists grow with the window.
    layout->setRowStretch(1, 1);
}

void PneumResults::ApplyCaptions() {
    const AppState& state = context_.State;
    ApplyFrenchCaptions(state, {{this, 63},
                                {beltThrust_, 626},
                                {listNoMatch_, 174},
                                {listMatch_, 182},
                                {notetoChoose_, 219},
                                {viewSpecs_, 217},
                                {viewNoMatch_, 436},
                                {viewMatching_, 435},
                                {whyNoGood_, 421},
                                {latest_, 172},
                                {viewProfile_, 620},
                                ToolTip(viewSpecs_, 548),
                                ToolTip(viewMatching_, 549),
                                ToolTip(viewNoMatch_, 546),
                                ToolTip(whyNoGood_, 547)});
    // Read after `ApplyFrenchCaptions` so the accessible names follow the caption text. The failed
    // list has no visible heading text of its own to copy, so it takes the program's own text.
    listActuators_->setAccessibleName(listMatch_->text());
    noMatch_->setAccessibleName(OwnText(state, ListNoMatchName, ListNoMatchNameEnglish));
    latestActText_->setAccessibleName(latest_->text());
}

bool PneumResults::Load(SVData& store) {
    AppState& state = context_.State;
    AppInfo& app = state.CurApp;
    // Set for the whole load and cleared on both return paths.
    state.FormLoading = true;
    ApplyCaptions();

    const int entry = app.CurrentScreen;
    const bool fromFile = entry == Screen::ResultsFromFile;
    // An entry at or before the results step, or from a file, sizes again. Coming back from a
    // later step keeps the existing results and selection.
    const bool sizing = entry <= Screen::Results || fromFile;
    if (sizing) {
        if (!Size(store)) {
            state.FormLoading = false;
            return false;
        }
        // A fresh sizing can reorder the rows, so the old selection is dropped. An application
        // loaded from a file keeps its saved index.
        if (!fromFile)
            app.SelectedIndex = -1;
    }
    SVLoadList();

    if (listActuators_->count() == 0) {
        Say(Msg::NoMatchingActuators);
        ShowNonMatchingView();
    } else {
        ShowMatchingView();
        // The stored index is restored only when it names an existing row: index 3 with two
        // matched rows selects nothing.
        if (fromFile || !sizing) {
            const int index = app.SelectedIndex;
            if (index >= 0 && index < listActuators_->count())
                Select(listActuators_, index);
        }
    }
    // This overrides `ShowMatchingView`, which always shows the button: it stays visible only in
    // the matching view when some actuators failed.
    viewNoMatch_->setVisible(matchingView_ && noMatch_->count() > 0);
    latestActText_->setText(QString::fromStdString(app.SelectedActuator));

    app.CurrentScreen = Screen::Results;
    // `FurthestStep` only moves forward; a value already past the results step is kept.
    app.FurthestStep = std::max(app.FurthestStep, Screen::Results);
    context_.Nav.UpdateMenus();
    state.FormLoading = false;
    return true;
}

// Any refusal text means failure. A nonzero return of `SizeApplication` is an index into
// `state.Texts`. A `DataError` adds its localized message on a line below the catalog text.
bool PneumResults::Size(SVData& store) {
    AppState& state = context_.State;
    QString refusal;
    try {
        ClearVectorState();
        if (const int message = SizeApplication(state, store))
            refusal = QString::fromStdString(state.Texts[static_cast<size_t>(message)]);
    } catch (const DataError& error) {
        refusal = OwnText(state, CatalogUnreadable, CatalogUnreadableEnglish) + QLatin1Char('\n') +
                  QString::fromStdString(LocalizedMessage(error, state, store));
    } catch (const CurrencyOverflow&) {
        refusal = OwnText(state, PricesTooLarge, PricesTooLargeEnglish);
    }
    if (refusal.isEmpty())
        return true;
    // A run cut short leaves no results to choose from.
    state.Results.clear();
    state.MotionTables.clear();
    context_.Prompt.Message(refusal, Prompter::Icon::Warning);
    return false;
}

void PneumResults::SortByPrice() {
    // The qualified name calls the namespace function; an unqualified call would resolve to this
    // member and recurse.
    sorvantis::SortByPrice(context_.State);
}

// Fills from index 0 through `LastResult()` inclusive. A passed result goes to the matched list,
// any other to the failed list, in the sorted order.
void PneumResults::SVLoadList() {
    SortByPrice();
    const AppState& state = context_.State;
    // Filling is no choice of the user's: the lists' own selection signals are held back.
    const QSignalBlocker matched(listActuators_);
    const QSignalBlocker failed(noMatch_);
    listActuators_->clear();
    noMatch_->clear();
    for (int i = 0; i <= state.LastResult(); ++i) {
        const ActResult& result = state.Results[static_cast<size_t>(i)];
        auto* item = new QListWidgetItem(QString::fromStdString(result.DisplayName));
        item->setData(ResultRole, i);
        (result.Passed ? listActuators_ : noMatch_)->addItem(item);
    }
}

// Hides the failed list's button and `viewMatching_`; callers set `viewNoMatch_` for their case.
void PneumResults::ShowMatchingView() {
    matchingView_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{listActuators_, listMatch_, viewNoMatch_})
        w->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{noMatch_, listNoMatch_, viewMatching_, whyNoGood_})
        w->hide();
}

void PneumResults::ShowNonMatchingView() {
    matchingView_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{listActuators_, listMatch_, viewNoMatch_})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{noMatch_, listNoMatch_, whyNoGood_})
        w->show();
    // The way back to the matched list is offered only when there is something to go back to.
    viewMatching_->setVisible(listActuators_->count() > 0);
}

// The list's signals are blocked while the row is set, so `Choose` runs once, here, rather than
// again through the click handler. A row of -1 clears the current row and chooses nothing.
void PneumResults::Select(QListWidget* list, int row) {
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
    if (row >= 0)
        Choose(list->item(row));
}

// A null item changes nothing; otherwise the record index stored in the item becomes the chosen
// result.
void PneumResults::Choose(const QListWidgetItem* item) {
    if (item)
        ChooseResult(context_.State, item->data(ResultRole).toInt());
}

void PneumResults::ListActuators_Click(int row) {
    if (row >= 0)
        Choose(listActuators_->item(row));
}

void PneumResults::NoMatch_Click(int row) {
    if (row >= 0)
        Choose(noMatch_->item(row));
}

// Follows `matchingView_`, not widget visibility, and reports a list only when it has a selected
// item.
QListWidget* PneumResults::VisibleSelection() const {
    QListWidget* visible = matchingView_ ? listActuators_ : noMatch_;
    return visible->selectedItems().isEmpty() ? nullptr : visible;
}

void PneumResults::Say(int message) {
    context_.Prompt.Message(
        QString::fromStdString(context_.State.Texts[static_cast<size_t>(message)]));
}

// --- Buttons ---------------------------------------------------------------------------------

void PneumResults::ViewMatching_Click() {
    // Selecting row 0 also makes the cheapest matched actuator the chosen result.
    ShowMatchingView();
    viewNoMatch_->setVisible(noMatch_->count() > 0);
    if (listActuators_->count() > 0)
        Select(listActuators_, 0);
}

void PneumResults::ViewNoMatch_Click() {
    ShowNonMatchingView();
    if (noMatch_->count() > 0)
        Select(noMatch_, 0);
}

// Only a failed actuator has reasons to show. The selected item is chosen again so the window
// opens on it.
void PneumResults::WhyNoGood_Click() {
    if (matchingView_ || noMatch_->selectedItems().isEmpty()) {
        Say(Msg::SelectActuator);
        return;
    }
    Choose(noMatch_->selectedItems().first());
    windows_.WhyFailed();
}

// Either list's selection will do; the chosen result is set from it before the graphs open.
void PneumResults::ViewSpecs_Click() {
    QListWidget* list = VisibleSelection();
    if (!list) {
        Say(Msg::SelectActuator);
        return;
    }
    Choose(list->selectedItems().first());
    windows_.Specs();
}

// Only checks that something is selected; the thrust window uses the result chosen when that
// selection was made.
void PneumResults::BeltThrust_Click() {
    if (!VisibleSelection()) {
        Say(Msg::SelectActuator);
        return;
    }
    windows_.Thrust();
}

// With nothing picked there is no candidate to chart: the one sized last is no choice of the
// user's.
void PneumResults::ViewProfile_Click() {
    if (!VisibleSelection()) {
        Say(Msg::SelectActuator);
        return;
    }
    windows_.Motion();
}

// --- Navigation ------------------------------------------------------------------------------

void PneumResults::btnNext_Click() {
    // Only the matched list counts for going on, even when the failed list is on show. The message
    // says whether a matched actuator exists to be picked.
    const QList<QListWidgetItem*> selected = listActuators_->selectedItems();
    if (selected.isEmpty()) {
        Say(listActuators_->count() > 0 ? Msg::SelectMatchingActuator : Msg::NoMatchingActuators);
        return;
    }
    AppInfo& app = context_.State.CurApp;
    Choose(selected.first());
    // The row is kept in sorted order; `Load` restores it when the user returns, if the row still
    // exists.
    app.SelectedIndex = listActuators_->row(selected.first());
    app.SelectedActuator = context_.State.ChosenResult.DisplayName;
    latestActText_->setText(QString::fromStdString(app.SelectedActuator));
    // The thrust window is closed before leaving the screen, on each of the three ways out.
    CloseThrustSpecs();
    context_.Nav.OpenScreen(Screen::Accessories);
}

void PneumResults::btnPrevious_Click() {
    CloseThrustSpecs();
    context_.Nav.OpenScreen(Screen::Profile);
}

void PneumResults::RemoteUnload() {
    CloseThrustSpecs();
    context_.Nav.CloseScreen();
}

void PneumResults::btnPrint_Click() {
    PrintWindow(context_, this);
}

} // namespace sorvantis
