// "Loads and Forces": the load and force elements of one segment, with the incline and tilt of
// an actuator mounted in the "Other" orientation. The profile editor opens it for the segment
// it has just added, or for its selected segments, which all receive the edited list.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace sorvantis {

struct AppState;
class AllLoadEntry;
class NumericField;
class Prompter;

class AllLoading : public QDialog {
    Q_OBJECT
public:
    // `editMode`: the screen edits the selected segments, starting at `dialogSeg` (the first
    // selected one), which becomes CurMotion; otherwise it edits CurMotion.
    AllLoading(AppState& state, Prompter& prompt, bool editMode, int dialogSeg,
               QWidget* parent = nullptr);

    // Empties the list and fills it again from the current segment.
    void Loadloads();
    void AddLoad_Click();
    void AddForce_Click();
    void EditIt_Click();
    void DeleteIt_Click();
    // Closes the screen when the segment has an element; otherwise says so and stays. In edit
    // mode the other selected segments then receive a copy of the segment's elements.
    void Done_Click();

    // How an entry dialog is run: modally by default; tests fill it in instead.
    using EntryRunner = std::function<void(AllLoadEntry&)>;
    void SetEntryRunner(EntryRunner runner) { runEntry_ = std::move(runner); }

    QPushButton* AddLoad() const { return addLoad_; }
    QPushButton* AddForce() const { return addForce_; }
    QPushButton* EditIt() const { return editIt_; }
    QPushButton* DeleteIt() const { return deleteIt_; }
    QTreeWidget* Loads() const { return loads_; }
    QGroupBox* Other() const { return other_; }
    NumericField* ActuatorTilt() const { return tilt_; }
    NumericField* Incline() const { return incline_; }
    QPushButton* Done() const { return done_; }
    // Selects the list row of element `index` (none for -1).
    void SelectRow(int index);

public slots:
    // Esc and the title bar's close button: as Done, since every change is already stored.
    void reject() override;

private:
    void RunEntry(bool load);
    int SelectedRow() const;

    AppState& state_;
    Prompter& prompt_;
    bool editMode_;
    EntryRunner runEntry_;
    QPushButton* addLoad_ = nullptr;
    QPushButton* addForce_ = nullptr;
    QPushButton* editIt_ = nullptr;
    QPushButton* deleteIt_ = nullptr;
    QTreeWidget* loads_ = nullptr;
    QGroupBox* other_ = nullptr;
    NumericField* tilt_ = nullptr;
    NumericField* incline_ = nullptr;
    QPushButton* done_ = nullptr;
};

// What the profile editor calls: shows AllLoading modally until the segment has at least one
// element (see the constructor for the two modes).
void OpenAllLoading(AppState& state, Prompter& prompt, bool editMode, int dialogSeg,
                    QWidget* parent);

} // namespace sorvantis
