// "Add or Edit Dwell": a new dwell at the end of the profile, or the first selected one. A dwell
// may only follow a segment that ends at rest; otherwise the dialog refuses at once. Nothing is
// stored before Done.
#pragma once

#include <QDialog>

#include "core/appdata.h"
#include "profile/AllBasPrf.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sorvantis {

class NumericField;
class Prompter;

class AllDwell : public QDialog {
    Q_OBJECT
public:
    AllDwell(AppState& state, Prompter& prompt, bool editMode, QWidget* parent = nullptr);

    // What the profile editor calls: opens the dialog modally, unless it was refused, and says
    // how it ended.
    static SegmentDialogOutcome Open(AppState& state, Prompter& prompt, bool editMode,
                                     QWidget* parent = nullptr);

    // True when the dialog cannot be used: the segment before the dwell does not end at rest
    // (its message has been shown), or edit mode finds no selected segment.
    bool Refused() const { return refused_; }
    SegmentDialogOutcome Outcome() const { return {cancelled_, usePrevLoads_, dialogSeg_}; }

    // True when the fields passed and the dialog closed accepted.
    bool btnDone_Click();
    void btnCancel_Click();

    NumericField* DwellTime() const { return dwellTime_; }
    NumericField* PressureAvail() const { return pressure_; }
    QGroupBox* LoadFrame() const { return loadFrame_; }
    QRadioButton* UsePrevious() const { return usePrevious_; }
    QRadioButton* EditPrevious() const { return editPrevious_; }
    QPushButton* Done() const { return done_; }
    QPushButton* Cancel() const { return cancel_; }

private:
    AppState& state_;
    Prompter& prompt_;
    const bool editMode_;
    bool refused_ = false;
    bool cancelled_ = true;
    bool usePrevLoads_ = false;
    int dialogSeg_ = -1;

    NumericField* dwellTime_ = nullptr;
    QGroupBox* loadFrame_ = nullptr;
    QRadioButton* usePrevious_ = nullptr;
    QRadioButton* editPrevious_ = nullptr;
    NumericField* pressure_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace sorvantis
