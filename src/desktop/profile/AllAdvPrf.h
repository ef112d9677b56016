// "Theoretical Motion Profile": the profile step of the work flow. The whole profile as a chart
// (one line per segment) and as a list (one row per phase); segments are added, edited, selected,
// deleted, inserted, copied and pasted here. Every change recomputes the profile; its errors
// block only Next.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/appdata.h"
#include "profile/AllBasPrf.h"
#include "widgets/flowscreen.h"

class QChart;
class QChartView;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTreeWidget;
class QValueAxis;

namespace sorvantis {

struct ProfileRow;

// The segments of the last Copy (or Cut), with which of them were selected then. It outlives
// the screen, so a block copied before leaving the editor can still be pasted on return.
struct ProfileClipboard {
    std::vector<MotionSeg> ClipSegs;
    std::vector<bool> ClipMarks;
    bool ClipIsCut = false;

    int ClipLast() const { return LastIndex(ClipSegs); }
    bool Filled() const { return !ClipSegs.empty(); }
};

class AllAdvPrf : public QWidget, public FlowScreen {
    Q_OBJECT
public:
    explicit AllAdvPrf(const ScreenContext& context);

    QWidget* Widget() override { return this; }
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void RemoteUnload() override;
    void btnDeleteMotion() override;
    void btnInsertMotion() override;
    void btnCopySegs() override;
    // As Copy, marked as a cut; it removes nothing and no menu offers it.
    void btnCutSegs();
    void btnPasteSegs() override;
    void btnPasteEnd() override;

    void AddVel_Click();
    void AddDwell_Click();
    void EditMotion_Click();
    void EditLoad_Click();
    void TestProfile_Click();

    // Gives the last segment the loads of the one before it and opens the loads screen for it.
    void EditPreviousLoads();
    // Only the copy of EditPreviousLoads.
    void CopyPrevLoads();

    // Recompute, list, chart and selection, after every change.
    void Refresh();
    // A click on the list row `row` (0 for the first phase): toggles that row's segment.
    void ClickRow(int row);
    // A click on the chart line of `segment`: as a click on the segment's first row.
    void SeriesClicked(int segment);
    int SelectedCount() const { return selectedCount_; }
    bool StrokeExceeded() const { return strokeExceeded_; }
    bool VelocityReversed() const { return velocityReversed_; }
    bool RowHighlighted(int row) const;

    // The modal windows the screen opens. The program runs the real dialogs; tests answer them.
    struct Dialogs {
        std::function<SegmentDialogOutcome(bool editMode, bool insertMode)> Profile;
        std::function<SegmentDialogOutcome(bool editMode)> Dwell;
        // InsertWhat::Profile, InsertWhat::Dwell or InsertWhat::Nothing.
        std::function<int()> InsertChoice;
        std::function<void(bool editMode, int dialogSeg)> Loads;
        std::function<void()> Test;
    };
    Dialogs& Modal() { return dialogs_; }

    // The clipboard of Copy and Paste, for the whole run of the program.
    static ProfileClipboard& Clipboard();

    QChartView* Profile() const { return profile_; }
    QChart* Chart() const { return chart_; }
    QTreeWidget* PrData() const { return list_; }
    QPushButton* AddVel() const { return addVel_; }
    QPushButton* AddDwell() const { return addDwell_; }
    QPushButton* EditMotion() const { return editMotion_; }
    QPushButton* EditLoad() const { return editLoad_; }
    QPushButton* TestProfile() const { return testProfile_; }
    QLabel* WarnMotion() const { return warnMotion_; }
    QLabel* SpeedValue() const { return speedValue_; }
    QMenu* PopupMenu() const { return popup_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void ApplyCaptions();
    void FillList(const std::vector<ProfileRow>& rows);
    void FillChart();
    // Highlights the rows and colours the lines of the selected segments, then recounts.
    void MirrorSelection();
    void SetRowHighlight(int row, bool on);
    int RowSegment(int row) const;
    void Paste();
    void AfterListOperation();
    int FirstSelected() const;
    void ShowPopup(QWidget* over, const QPoint& position);

    ScreenContext context_;
    Dialogs dialogs_;
    bool opening_ = true;
    bool strokeExceeded_ = false;
    bool velocityReversed_ = false;
    int selectedCount_ = 0;
    bool itemClicked_ = false;
    int clickedItem_ = -1;

    QChartView* profile_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* velocityAxis_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* addVel_ = nullptr;
    QPushButton* addDwell_ = nullptr;
    QPushButton* editMotion_ = nullptr;
    QPushButton* editLoad_ = nullptr;
    QPushButton* testProfile_ = nullptr;
    QLabel* warnMotion_ = nullptr;
    QLabel* segments_ = nullptr;
    QLabel* maxSpeed_ = nullptr;
    QLabel* speedValue_ = nullptr;
    QLabel* velocityUnit_ = nullptr;
    QLabel* cycle_ = nullptr;
    QLabel* legendSelected_ = nullptr;
    QLabel* legendProfile_ = nullptr;
    QLabel* legendDwell_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* mnuDeleteMotion_ = nullptr;
    QAction* mnuInsertMotion_ = nullptr;
    QAction* mnuCopySegs_ = nullptr;
    QAction* mnuPasteSegs_ = nullptr;
    QAction* mnuPasteEnd_ = nullptr;
};

} // namespace sorvantis
