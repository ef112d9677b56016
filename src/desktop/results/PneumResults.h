// "Results": the step of the work flow after the motion profile. Entering it sizes the
// application (unless the user comes back from a later step), then lists the matched actuators
// by list price, and on request those that failed. From here the user looks at why one failed,
// its moment and load graphs, its belt thrust and its approximate motion, and picks the matched
// actuator the later steps configure.
#pragma once

#include <QWidget>
#include <functional>

#include "core/appdata.h"
#include "widgets/flowscreen.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace sorvantis {

class SVData;

class PneumResults : public QWidget, public FlowScreen {
    Q_OBJECT
public:
    // Enters the screen: sizes the application when the step calls for it and fills the lists.
    // When the application cannot be sized (a stroke that is not above 0, a catalog that cannot
    // be read) it says why, opens the profile editor (the orientation screen for the stroke)
    // and returns nullptr; the application is left as it was.
    static PneumResults* Open(const ScreenContext& context);
    // The same on the catalog and texts of `data`.
    static PneumResults* Open(const ScreenContext& context, SVData& data);

    QWidget* Widget() override { return this; }
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;
    void btnPrint_Click() override;

    // Orders Results by list price and fills the two lists from them.
    void SortByPrice();
    void SVLoadList();

    void ViewMatching_Click();
    void ViewNoMatch_Click();
    void WhyNoGood_Click();
    void ViewSpecs_Click();
    void BeltThrust_Click();
    void ViewProfile_Click();
    // A click on (or a move of the selection to) the entry at `row` of either list.
    void ListActuators_Click(int row);
    void NoMatch_Click(int row);

    bool MatchingView() const { return matchingView_; }

    // The windows the screen opens. The program opens the real ones; tests record the calls.
    struct Windows {
        std::function<void()> WhyFailed;
        std::function<void()> Specs;
        std::function<void()> Thrust;
        std::function<void()> Motion;
    };
    Windows& Opened() { return windows_; }

    QListWidget* ListActuators() const { return listActuators_; }
    QListWidget* NoMatch() const { return noMatch_; }
    QLabel* ListMatch() const { return listMatch_; }
    QLabel* ListNoMatch() const { return listNoMatch_; }
    QPushButton* ViewMatching() const { return viewMatching_; }
    QPushButton* ViewNoMatch() const { return viewNoMatch_; }
    QPushButton* WhyNoGood() const { return whyNoGood_; }
    QPushButton* ViewSpecs() const { return viewSpecs_; }
    QPushButton* BeltThrust() const { return beltThrust_; }
    QPushButton* ViewProfile() const { return viewProfile_; }
    QLabel* NotetoChoose() const { return notetoChoose_; }
    QLabel* Latest() const { return latest_; }
    QLabel* LatestActText() const { return latestActText_; }
    QLabel* Disclaimer() const { return disclaimer_; }

private:
    explicit PneumResults(const ScreenContext& context);
    // The opening's steps after the captions; false when the application could not be sized.
    bool Load(SVData& store);
    bool Size(SVData& store);
    void Build();
    void ApplyCaptions();
    void ShowMatchingView();
    void ShowNonMatchingView();
    // Selects `row` of `list` and makes its record the chosen one; -1 selects nothing.
    void Select(QListWidget* list, int row);
    // The list the user sees, when it has a selection; else nullptr.
    QListWidget* VisibleSelection() const;
    void Choose(const QListWidgetItem* item);
    void Say(int message);

    ScreenContext context_;
    Windows windows_;
    bool matchingView_ = true;

    QListWidget* listActuators_ = nullptr;
    QListWidget* noMatch_ = nullptr;
    QLabel* listMatch_ = nullptr;
    QLabel* listNoMatch_ = nullptr;
    QPushButton* viewMatching_ = nullptr;
    QPushButton* viewNoMatch_ = nullptr;
    QPushButton* whyNoGood_ = nullptr;
    QPushButton* viewSpecs_ = nullptr;
    QPushButton* beltThrust_ = nullptr;
    QPushButton* viewProfile_ = nullptr;
    QLabel* notetoChoose_ = nullptr;
    QLabel* latest_ = nullptr;
    QLabel* latestActText_ = nullptr;
    QLabel* disclaimer_ = nullptr;
};

} // namespace sorvantis
