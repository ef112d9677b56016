// "Add/Edit Profile": enters a new velocity profile at the end of the profile, or edits the
// first selected one. Every field and choice is written into the segment as it changes; Done
// checks the fields, applies the direction and computes the segment; Cancel takes the new
// segment away again, or puts the edited one back as it was.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointF>
#include <array>
#include <vector>

#include "core/appdata.h"

class QButtonGroup;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QRadioButton;
class QValueAxis;

namespace sorvantis {

class NumericField;
class Prompter;
struct SegmentPreview;

// What the profile and dwell dialogs tell the profile editor when they close.
struct SegmentDialogOutcome {
    bool Cancelled = true; // cancelled, or refused before the dialog could be used
    bool UsePrevLoads = false;
    int DialogSeg = -1; // the segment the dialog worked on
};

class AllBasPrf : public QDialog {
    Q_OBJECT
public:
    // In add mode the new segment is appended at once; in edit mode the dialog works on the
    // first selected segment. `insertMode` lets the move use the whole stroke.
    AllBasPrf(AppState& state, Prompter& prompt, bool editMode, bool insertMode,
              QWidget* parent = nullptr);

    // What the profile editor calls: opens the dialog modally and says how it ended.
    static SegmentDialogOutcome Open(AppState& state, Prompter& prompt, bool editMode,
                                     bool insertMode, QWidget* parent = nullptr);

    // False when edit mode finds no selected segment: there is nothing to open then.
    bool Usable() const { return dialogSeg_ >= 0; }
    SegmentDialogOutcome Outcome() const { return {cancelled_, usePrevLoads_, dialogSeg_}; }

    // The handlers, as the controls call them.
    void DirectionChanged(bool reverse);
    void MethodChanged(bool byTime);
    void ShapeChosen(bool byTime, int method);
    void btnView_Click();
    // True when the fields passed and the dialog closed accepted.
    bool btnDone_Click();
    void btnCancel_Click();
    // Esc and the title bar's close button end here, as Cancel does.
    void reject() override;

    // The move distance the direction allows: the maximum of MoveDistance.
    double MoveableDistance() const;

    NumericField* MoveDistance() const { return moveDistance_; }
    NumericField* MaxVel() const { return maxVel_; }
    NumericField* ConstantVel() const { return constantVel_; }
    NumericField* MoveTime() const { return moveTime_; }
    NumericField* AccDecTime() const { return accDecTime_; }
    NumericField* PressureAvail() const { return pressure_; }
    QRadioButton* Forward() const { return forward_; }
    QRadioButton* Reverse() const { return reverse_; }
    QRadioButton* BySpeed() const { return bySpeed_; }
    QRadioButton* ByTime() const { return byTime_; }
    QRadioButton* MethodSpeed(int i) const { return methodSpeed_[static_cast<size_t>(i)]; }
    QRadioButton* MethodTime(int i) const { return methodTime_[static_cast<size_t>(i)]; }
    QRadioButton* UsePrevious() const { return usePrevious_; }
    QRadioButton* EditPrevious() const { return editPrevious_; }
    QGroupBox* SpeedFrame() const { return speedFrame_; }
    QGroupBox* TimeFrame() const { return timeFrame_; }
    QGroupBox* Loads() const { return loads_; }
    QLabel* Distance() const { return distance_; }
    QLabel* TotalTime() const { return totalTime_; }
    QLabel* MaxSpeed() const { return maxSpeed_; }
    QLabel* MaxAccel() const { return maxAccel_; }
    QLabel* PrevVelocity() const { return prevVelocity_; }
    QChartView* Profile() const { return profile_; }
    QLineSeries* ProfileSeries() const { return series_; }
    QPushButton* Done() const { return done_; }
    QPushButton* Cancel() const { return cancel_; }
    QPushButton* View() const { return view_; }

private:
    void Build();
    void ApplyCaptions();
    NumericField* NewField(double minimum, double maximum, int decimals, const char* name,
                           const QString& unit, QWidget* parent);

    void FieldChanged(const NumericField* field, double value);
    void SetMoveable(double distance);
    void ShowFrame(bool byTime);
    void FixTabOrder();
    void StoreShownFrame();
    std::vector<int> CheckFields(bool onDone) const;
    void ShowPreview(const SegmentPreview& preview);
    void ShowCurve(const QList<QPointF>& points);
    MotionSeg& Segment();

    AppState& state_;
    Prompter& prompt_;
    const bool editMode_;
    const bool insertMode_;
    bool opening_ = true;
    bool finished_ = false;
    bool cancelled_ = true;
    bool usePrevLoads_ = false;
    int dialogSeg_ = -1;
    MotionSeg original_; // the edited segment as it was, for Cancel
    QString lengthUnit_;

    QRadioButton* forward_ = nullptr;
    QRadioButton* reverse_ = nullptr;
    NumericField* moveDistance_ = nullptr;
    QLabel* distance_ = nullptr;
    QRadioButton* bySpeed_ = nullptr;
    QRadioButton* byTime_ = nullptr;
    QGroupBox* speedFrame_ = nullptr;
    NumericField* maxVel_ = nullptr;
    std::array<QRadioButton*, 3> methodSpeed_{};
    NumericField* constantVel_ = nullptr;
    QGroupBox* timeFrame_ = nullptr;
    NumericField* moveTime_ = nullptr;
    std::array<QRadioButton*, 3> methodTime_{};
    NumericField* accDecTime_ = nullptr;
    QGroupBox* loads_ = nullptr;
    QRadioButton* usePrevious_ = nullptr;
    QRadioButton* editPrevious_ = nullptr;
    NumericField* pressure_ = nullptr;
    QChartView* profile_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* series_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* velocityAxis_ = nullptr;
    QLabel* totalTime_ = nullptr;
    QLabel* maxSpeed_ = nullptr;
    QLabel* maxAccel_ = nullptr;
    QLabel* prevVelocity_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* view_ = nullptr;
    // Labels whose captions the French table sets.
    QGroupBox* directionFrame_ = nullptr;
    QLabel* moveDist_ = nullptr;
    QLabel* distanceAvailable_ = nullptr;
    QGroupBox* methodFrame_ = nullptr;
    QLabel* maxSpeedLabel_ = nullptr;
    QLabel* moveTimeLabel_ = nullptr;
    QLabel* totalTimeLabel_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLabel* maxAccelLabel_ = nullptr;
    QLabel* previousMotion_ = nullptr;
    QLabel* msgPressure_ = nullptr;
};

} // namespace sorvantis
