// The entry dialogs of one load or force element: AllHUpL, AllHDnL, AllSideL, AllVertL for loads,
// AllHUpF, AllHDnF, AllSideF, AllVertF for forces. One dialog, set up from the row of
// LoadEntryKinds that the mounting orientation and the kind of element pick; it works on
// state.Motions[CurMotion].Loads[CurLoad] and writes every change straight into it.
#pragma once

#include <QDialog>
#include <array>
#include <span>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sorvantis {

struct AppState;
class NumericField;

// What the dialog does to CurApp.Incline when it opens.
enum class InclineRule { Unchanged, Level, Upright };

// Where a force field sits around the picture (row, column of a 3 x 3 grid whose middle is the
// picture): at the tail of its arrow, which comes from the positive side of its axis.
struct GridCell {
    int Row;
    int Column;
};

// What one of the eight dialogs has of its own.
struct LoadEntryKind {
    const char* Name;
    bool IsLoad;
    const char* Caption;
    const char* LoadLabel; // load dialogs only
    bool HasPercent;
    InclineRule Incline;
    const char* CentreCaption;
    const char* ArrowNote;
    const char* Picture;
    // The vertical load dialog was drawn with "inches" and "lbs" and relabels only in metric.
    bool KeepsEnglishLabels;
    std::array<GridCell, 3> ForceCells; // Fx, Fy, Fz of a force dialog
};

// The eight dialogs, loads first, in the order of the orientations they serve.
std::span<const LoadEntryKind> LoadEntryKinds();
// The dialog of `orientation` (CurApp.Orientation) for a load or a force. "Other" uses the
// horizontal-up dialogs, as does an orientation that is not set.
const LoadEntryKind& LoadEntryKindFor(int orientation, bool load);

// Gives every captioned button, check box, group and bound label of `window` a mnemonic of its
// own: a caption whose key is taken already (French captions all take their first letter)
// moves its mnemonic to the next free letter.
void KeepMnemonicsDistinct(QWidget* window);

class AllLoadEntry : public QDialog {
    Q_OBJECT
public:
    // Opens on element state.CurLoad of segment state.CurMotion; a CurLoad past the segment's
    // last element makes a new element there.
    AllLoadEntry(AppState& state, const LoadEntryKind& kind, QWidget* parent = nullptr);

    const LoadEntryKind& Kind() const { return kind_; }
    QLabel* Header() const { return header_; }
    QLineEdit* Description() const { return description_; }
    QCheckBox* Prevent(int axis) const { return prevent_[static_cast<size_t>(axis)]; }
    QGroupBox* CentreGroup() const { return centreGroup_; }
    NumericField* Centre(int axis) const { return centre_[static_cast<size_t>(axis)]; }
    QLabel* CentreUnit(int axis) const { return centreUnit_[static_cast<size_t>(axis)]; }
    // Load dialogs: the load, its unit and the percent field (none in the vertical dialog).
    QLabel* LoadLabel() const { return loadLabel_; }
    NumericField* Load() const { return load_; }
    QLabel* LoadUnit() const { return loadUnit_; }
    NumericField* Percent() const { return percent_; }
    // Force dialogs: Fx, Fy, Fz.
    NumericField* Force(int axis) const { return force_[static_cast<size_t>(axis)]; }
    QLabel* ForceUnit(int axis) const { return forceUnit_[static_cast<size_t>(axis)]; }
    QLabel* ArrowNote() const { return arrowNote_; }
    QPushButton* Done() const { return done_; }

private:
    QWidget* BuildLoadFields();
    void BuildForceGrid(QWidget* picture, QGridLayout* grid);
    void ShowElement();
    template <class Change> void Write(Change change);

    AppState& state_;
    const LoadEntryKind& kind_;
    QLabel* header_ = nullptr;
    QLineEdit* description_ = nullptr;
    std::array<QCheckBox*, 3> prevent_{};
    QGroupBox* centreGroup_ = nullptr;
    std::array<NumericField*, 3> centre_{};
    std::array<QLabel*, 3> centreUnit_{};
    QLabel* loadLabel_ = nullptr;
    NumericField* load_ = nullptr;
    QLabel* loadUnit_ = nullptr;
    QLabel* percentLabel_ = nullptr;
    NumericField* percent_ = nullptr;
    std::array<NumericField*, 3> force_{};
    std::array<QLabel*, 3> forceUnit_{};
    QLabel* forceLine_ = nullptr;
    QLabel* arrowNote_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace sorvantis
