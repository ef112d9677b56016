/*
 * Builds the dwell form, then decides whether it can be used. In edit mode it loads the first
 * selected segment's values. In either mode it refuses when the segment before the dwell does not
 * end at rest. Open runs the dialog only when it was not refused. Done checks both fields, appends
 * a segment in add mode, writes the dwell into it and accepts. Cancel only rejects, and since
 * nothing is written before Done, the profile is left as it was.
 */
#include "profile/AllDwell.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "profile/kinematics.h"
#include "text/messages.h"
#include "widgets/frenchcaptions.h"
#include "widgets/numericfield.h"
#include "widgets/placeform.h"
#include "widgets/prompter.h"

namespace sorvantis {

// Closing by the title bar or Esc is Cancel, and nothing has been stored before Done, so it
// needs no handling of its own.
AllDwell::AllDwell(AppState& state, Prompter& prompt, bool editMode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), prompt_(prompt), editMode_(editMode) {
    setObjectName(QStringLiteral("AllDwell"));
    setWindowTitle(QStringLiteral("Add or Edit Dwell"));
    const QString pressureUnit = QString::fromStdString(state_.CurUnits.PressureUnit);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    auto* dwellLabel = new QLabel(QStringLiteral("Dwell &Time"), this);
    dwellLabel->setObjectName(QStringLiteral("DwellTimelbl"));
    // Dwell time takes 0.001 to 86400 s with three decimals, so a zero-length dwell cannot be
    // entered.
    dwellTime_ = new NumericField(0.001, 86400, 3, this);
    dwellTime_->setObjectName(QStringLiteral("DwellTime"));
    dwellTime_->SetUnit(QStringLiteral("s"));
    dwellTime_->SetLanguage(state_.Settings.Language);
    dwellTime_->setFixedWidth(90);
    dwellLabel->setBuddy(dwellTime_);
    fields->addWidget(dwellLabel, 0, 0);
    fields->addWidget(dwellTime_, 0, 1);
    auto* seconds = new QLabel(QStringLiteral("s"), this);
    seconds->setObjectName(QStringLiteral("TimeUnit"));
    fields->addWidget(seconds, 0, 2);
    fields->setColumnStretch(3, 1);
    layout->addLayout(fields);

    loadFrame_ = new QGroupBox(QStringLiteral("Loads and Forces"), this);
    loadFrame_->setObjectName(QStringLiteral("LoadFrame"));
    auto* loads = new QVBoxLayout(loadFrame_);
    usePrevious_ = new QRadioButton(QStringLiteral("&Use Existing Loads and Forces"), loadFrame_);
    usePrevious_->setObjectName(QStringLiteral("UsePrevious"));
    usePrevious_->setToolTip(QStringLiteral("User previous motion's load and forces"));
    // Previous loads are the default choice; Done reads this only in add mode and only when a
    // segment precedes the new one.
    usePrevious_->setChecked(true);
    editPrevious_ = new QRadioButton(QStringLiteral("&Edit Load and Forces"), loadFrame_);
    editPrevious_->setObjectName(QStringLiteral("EditPrevious"));
    loads->addWidget(usePrevious_);
    loads->addWidget(editPrevious_);
    layout->addWidget(loadFrame_);

    auto* pressureRow = new QHBoxLayout;
    auto* msgPressure = new QLabel(QStringLiteral("&Pressure Available at Port of Actuator"), this);
    msgPressure->setObjectName(QStringLiteral("msgPressure"));
    // The pressure limit depends on the unit system: 0.5 to 6.9 when metric, 0.5 to 100 otherwise.
    pressure_ = new NumericField(0.5, state_.IsMetric() ? 6.9 : 100, 2, this);
    pressure_->setObjectName(QStringLiteral("PressureAvail"));
    pressure_->SetUnit(pressureUnit);
    pressure_->SetLanguage(state_.Settings.Language);
    pressure_->setFixedWidth(90);
    msgPressure->setBuddy(pressure_);
    auto* unit = new QLabel(pressureUnit, this);
    unit->setObjectName(QStringLiteral("PressureUnit"));
    pressureRow->addWidget(msgPressure);
    pressureRow->addWidget(pressure_);
    pressureRow->addWidget(unit);
    layout->addLayout(pressureRow);

    auto* buttons = new QHBoxLayout;
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(done_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFrenchCaptions(state_, {{this, 44},
                                 {dwellLabel, 118},
                                 {loadFrame_, 180},
                                 {usePrevious_, 384},
                                 ToolTip(usePrevious_, 574),
                                 {editPrevious_, 127},
                                 ToolTip(editPrevious_, 575),
                                 {msgPressure, 605},
                                 {done_, 113},
                                 {cancel_, 128}});
    PlaceWhenShown(this);

    bool mayFollow = true;
    if (editMode_) {
        // The loop stops at the first selected segment, because it runs only while dialogSeg_ is
        // negative; with segments 2 and 5 selected, the dialog edits 2.
        for (int i = 0; i <= state_.MotionLast() && dialogSeg_ < 0; ++i)
            if (state_.Motions[static_cast<size_t>(i)].Selected)
                dialogSeg_ = i;
        // Nothing is selected, so the dialog refuses without a message and returns before the
        // buttons are connected; Open then skips exec and reports Cancelled with DialogSeg -1.
        if (dialogSeg_ < 0) {
            refused_ = true;
            return;
        }
        const MotionSeg& seg = state_.Motions[static_cast<size_t>(dialogSeg_)];
        pressure_->SetValue(seg.PressureAvail);
        dwellTime_->SetValue(seg.DwellTime);
        // Edit mode tests whether the dwell may follow, at the edited segment's own index; add
        // mode passes -1 for the end of the profile.
        mayFollow = DwellMayFollow(state_, dialogSeg_);
    } else {
        mayFollow = DwellMayFollow(state_, -1);
    }
    // The message is shown here, in the constructor, so Open can simply skip exec.
    if (!mayFollow) {
        prompt_.Message(QString::fromStdString(state_.Texts[Msg::PreviousFinalVelocityNotZero]));
        refused_ = true;
    }

    connect(done_, &QPushButton::clicked, this, &AllDwell::btnDone_Click);
    connect(cancel_, &QPushButton::clicked, this, &AllDwell::btnCancel_Click);
}

SegmentDialogOutcome AllDwell::Open(AppState& state, Prompter& prompt, bool editMode,
                                    QWidget* parent) {
    AllDwell dialog(state, prompt, editMode, parent);
    if (!dialog.Refused())
        dialog.exec();
    return dialog.Outcome();
}

bool AllDwell::btnDone_Click() {
    // A refused dialog or a second Done after success does nothing, so one dialog never appends
    // two segments.
    if (refused_ || !cancelled_)
        return false;
    // A new dwell starts at pressure 0, below what the field takes: it must be typed.
    std::vector<int> refusals;
    // A nonzero result is a message number; all refusals are gathered and shown one after another,
    // so every problem is reported at once.
    if (const int message = ValidateDwellTime(dwellTime_->Value()))
        refusals.push_back(message);
    if (pressure_->Value() <= 0)
        refusals.push_back(Msg::NoPressure);
    for (int message : refusals)
        prompt_.Message(QString::fromStdString(state_.Texts[static_cast<size_t>(message)]));
    if (!refusals.empty())
        return false;

    // The segment is appended only now, which is why Cancel needs no undo; dialogSeg_ becomes the
    // new last index.
    if (!editMode_) {
        state_.Motions.emplace_back();
        dialogSeg_ = state_.MotionLast();
        // MotionLast() > 0 after the append means some segment precedes the new dwell, so there
        // are previous loads to reuse.
        usePrevLoads_ = state_.MotionLast() > 0 && usePrevious_->isChecked();
    }
    MotionSeg& seg = state_.Motions[static_cast<size_t>(dialogSeg_)];
    seg.PressureAvail = static_cast<float>(pressure_->Value());
    seg.IsMotion = false;
    seg.AccDecOrConst = 2;
    // A dwell always ends at rest, so a later dwell may follow it.
    seg.FinalVelocity = 0;
    seg.DwellTime = static_cast<float>(dwellTime_->Value());
    // cancelled_ is cleared before accept() so that Outcome() reports success.
    cancelled_ = false;
    accept();
    return true;
}

void AllDwell::btnCancel_Click() {
    // reject() leaves cancelled_ true; the same holds for Esc and the close button.
    reject();
}

} // namespace sorvantis
