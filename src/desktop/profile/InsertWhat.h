// "Insert What?": whether the segment inserted before the selection is a velocity profile or a
// dwell. The confirmation before it is where the user can still stop.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace sorvantis {

struct AppState;

class InsertWhat : public QDialog {
    Q_OBJECT
public:
    static constexpr int Profile = 0;
    static constexpr int Dwell = 2;
    // Closed by Esc or the window manager without a choice.
    static constexpr int Nothing = -1;

    explicit InsertWhat(const AppState& state, QWidget* parent = nullptr);

    // What the insert operation calls: Profile, Dwell or Nothing.
    static int Ask(const AppState& state, QWidget* parent = nullptr);

    // Pressing Choose(index): the choice is the button's index.
    void Choose_Click(int index);
    int Choice() const { return choice_; }

    QPushButton* Choose(int index) const { return choose_[static_cast<size_t>(index)]; }
    QLabel* Insertlbl() const { return label_; }

private:
    int choice_ = Nothing;
    QLabel* label_ = nullptr;
    std::array<QPushButton*, 3> choose_{};
};

} // namespace sorvantis
