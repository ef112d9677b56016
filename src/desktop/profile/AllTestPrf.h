// "Test Profile": replays the theoretical profile (ProfilePoints) in real time, the slider
// standing for the carrier on its stroke and the elapsed time running beside it. The replay is
// driven by a timer reading a clock, so the window stays responsive and Stop is seen at once;
// it takes effect at the end of the phase in progress.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

#include "core/appdata.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSvgWidget;
class QTimer;

namespace sorvantis {

class AllTestPrf : public QDialog {
    Q_OBJECT
public:
    // Seconds on a steady clock; only differences between readings count.
    using Clock = std::function<double()>;

    AllTestPrf(const AppState& state, QWidget* parent = nullptr);

    // Replaces the steady clock, so that a test sets the time the replay sees.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Starts the replay from the origin (again, if one is running).
    void Begin_Click();
    // Ends the replay at the end of the phase in progress.
    void Stopit_Click();
    // Closes the window; a replay in progress ends with it.
    void Done_Click();
    // What the timer calls: moves the replay on to the clock's reading.
    void Tick();

    bool Running() const { return running_; }

    QFrame* RodlessFrame() const { return rodlessFrame_; }
    QSvgWidget* RodlessPicture() const { return rodlessPicture_; }
    QSlider* Rodless() const { return rodless_; }
    QLabel* Elapsedlbl() const { return elapsedlbl_; }
    QLabel* Label2() const { return label2_; }
    QLabel* TickMessage() const { return tickMessage_; }
    QPushButton* Begin() const { return begin_; }
    QPushButton* Stopit() const { return stopit_; }
    QPushButton* Done() const { return done_; }
    QTimer* ReplayTimer() const { return timer_; }

    // Escape and closing the window are Done.
    void reject() override;

private:
    void Advance(double seconds);
    void ShowPosition(double position);
    void ShowTime(double time);
    void Finish(int point);

    const AppState& state_;
    const double scale_; // slider steps per unit of length: 10 in English units, 1 in metric

    Clock clock_;
    QElapsedTimer steady_;
    double lastReading_ = 0;

    bool running_ = false;
    bool stopFlag_ = false;
    int point_ = 1;      // the point that ends the phase in progress
    double u_ = 0;       // speed at the start of the phase
    double p0_ = 0;      // position at the start of the phase
    double t0_ = 0;      // absolute time at the start of the phase
    double elapsed_ = 0; // time spent in the phase

    QFrame* rodlessFrame_ = nullptr;
    QSvgWidget* rodlessPicture_ = nullptr;
    QSlider* rodless_ = nullptr;
    QLabel* elapsedlbl_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* tickMessage_ = nullptr;
    QPushButton* begin_ = nullptr;
    QPushButton* stopit_ = nullptr;
    QPushButton* done_ = nullptr;
    QTimer* timer_ = nullptr;
};

// What the profile editor's Test button calls: the test window, modal.
void OpenAllTestPrf(AppState& state, QWidget* parent);

} // namespace sorvantis
