// The test window replaying the profile: the slider and the elapsed time at given moments of a
// trapezoid, a dwell and a reversing table, Stop at the end of the phase in progress, positions
// outside the stroke held at the nearest end, the scale and tick message in both unit systems,
// the keyboard and screen-reader use, and the French captions. The replay's clock is set by the
// tests, so nothing waits in real time.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSvgWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/appdata.h"
#include "core/units.h"
#include "profile/AllTestPrf.h"
#include "profile/kinematics.h"
#include "screenchecks.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

enum Profile {
    Empty,          // no segment: the origin only
    Trapezoid,      // D = 12 in, V = 6 in/s by speed: points (1, 6, 3), (2, 6, 9), (3, 0, 12)
    TrapezoidDwell, // the same, then a dwell of 2 s
    Metric,         // D = 300 mm, V = 150 mm/s: points (1, 150, 75), (2, 150, 225), (3, 0, 300)
    PastTheEnd,     // the trapezoid on a 10 in stroke
    BelowZero,      // D = -12 from the origin: every position below the stroke
    Reversing,      // a table by hand whose speeds change sign, one phase for each case of the rule
};

MotionSeg Move(float distance, float speed) {
    MotionSeg s;
    s.PressureAvail = 80;
    s.IsMotion = true;
    s.MoveDistance = distance;
    s.MaxVel = speed;
    return s;
}

MotionSeg Dwell(float seconds) {
    MotionSeg s;
    s.PressureAvail = 80;
    s.AccDecOrConst = 2;
    s.DwellTime = seconds;
    return s;
}

} // namespace

class TestReplayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppState> state_;
    double now_ = 0;
    double begun_ = 0; // the clock's reading at Begin

    void Use(UnitSystem units, Language language, float stroke) {
        state_->Settings.UnitSystem = units;
        state_->CurUnits = SetUnitLabels(units);
        state_->Settings.Language = language;
        LoadLanguages(*state_);
        state_->CurApp.StrokeLength = stroke;
    }

    void Build(Profile profile) {
        state_->Motions.clear();
        switch (profile) {
        case Empty:
            Use(UnitSystem::English, Language::English, 24);
            break;
        case Trapezoid:
            Use(UnitSystem::English, Language::English, 24);
            state_->Motions = {Move(12, 6)};
            break;
        case TrapezoidDwell:
            Use(UnitSystem::English, Language::English, 24);
            state_->Motions = {Move(12, 6), Dwell(2)};
            break;
        case Metric:
            Use(UnitSystem::Metric, Language::English, 1000);
            state_->Motions = {Move(300, 150)};
            break;
        case PastTheEnd:
            Use(UnitSystem::English, Language::English, 10);
            state_->Motions = {Move(12, 6)};
            break;
        case BelowZero:
            Use(UnitSystem::English, Language::English, 24);
            state_->Motions = {Move(-12, -6)};
            break;
        case Reversing:
            Use(UnitSystem::English, Language::English, 100);
            break;
        }
        RecomputeProfile(*state_);
        if (profile == Reversing) {
            // (time, speed, position) as a reversing profile leaves them; the editor refuses
            // such a profile, but the test replays whatever it is given.
            MotionTable& p = state_->ProfilePoints;
            p.Time = {0, 4, 5, 6, 7};
            p.Speed = {0, 6, -6, -2, 6};
            p.Dist = {0, 12, 6, 2, 6};
            p.SegIndex = {0, 0, 0, 0, 0};
        }
    }

    // A test window whose clock reads now_.
    std::unique_ptr<AllTestPrf> Open() {
        auto window = std::make_unique<AllTestPrf>(*state_);
        now_ = 100; // the clock's origin does not matter, only its steps
        window->SetClock([this] { return now_; });
        return window;
    }

    void Begin(AllTestPrf& window) {
        begun_ = now_;
        window.Begin()->click();
    }

    // Moves the clock to `seconds` after Begin and lets the timer's handler read it.
    void At(AllTestPrf& window, double seconds) {
        now_ = begun_ + seconds;
        window.Tick();
    }

private slots:
    void init() { state_ = std::make_unique<AppState>(); }
    void cleanup() { state_.reset(); }

    // Readings of the clock after Begin, and what the slider (tenths of an inch, or mm) and the
    // read-out show at the last one. Time past the end of a phase carries into the next.
    void replayPositions_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<double>>("readings");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<bool>("running");
        using L = QList<double>;
        QTest::newRow("Begin shows the origin") << int(Trapezoid) << L{} << 0 << "0.00 s" << true;
        // The average speed of the first phase is 3 in/s.
        QTest::newRow("half way through the acceleration")
            << int(Trapezoid) << L{0.5} << 15 << "0.50 s" << true;
        QTest::newRow("22.5 tenths round half to even")
            << int(Trapezoid) << L{0.75} << 22 << "0.75 s" << true;
        QTest::newRow("end of the acceleration")
            << int(Trapezoid) << L{1} << 30 << "1.00 s" << true;
        QTest::newRow("constant speed: 3 + 6 x 0.5")
            << int(Trapezoid) << L{0.4, 1.5} << 60 << "1.50 s" << true;
        QTest::newRow("deceleration: 9 + 3 x 0.5")
            << int(Trapezoid) << L{2.5} << 105 << "2.50 s" << true;
        QTest::newRow("small steps land where one jump does")
            << int(Trapezoid) << L{0.3, 0.9, 1.2, 2.1, 2.5} << 105 << "2.50 s" << true;
        QTest::newRow("the end shows the last point")
            << int(Trapezoid) << L{3} << 120 << "3.00 s" << false;
        QTest::newRow("past the end nothing moves")
            << int(Trapezoid) << L{2.9, 7} << 120 << "3.00 s" << false;
        QTest::newRow("a clock that steps back moves nothing")
            << int(Trapezoid) << L{1.5, 1.0} << 60 << "1.50 s" << true;
        QTest::newRow("the dwell holds the slider")
            << int(TrapezoidDwell) << L{3.5} << 120 << "3.50 s" << true;
        QTest::newRow("the dwell's time keeps counting")
            << int(TrapezoidDwell) << L{4.99} << 120 << "4.99 s" << true;
        QTest::newRow("the dwell ends the profile")
            << int(TrapezoidDwell) << L{6} << 120 << "5.00 s" << false;
        QTest::newRow("metric: one step a millimetre, 37.5 to even")
            << int(Metric) << L{0.5} << 38 << "0.50 s" << true;
        QTest::newRow("metric: 75 + 150 x 0.5") << int(Metric) << L{1.5} << 150 << "1.50 s" << true;
        QTest::newRow("metric: the end") << int(Metric) << L{3} << 300 << "3.00 s" << false;
        QTest::newRow("no segment: the origin at once")
            << int(Empty) << L{} << 0 << "0.00 s" << false;
        QTest::newRow("past the stroke: held at its end")
            << int(PastTheEnd) << L{2.5} << 100 << "2.50 s" << true;
        QTest::newRow("past the stroke at the end")
            << int(PastTheEnd) << L{3} << 100 << "3.00 s" << false;
        QTest::newRow("below the stroke: held at 0")
            << int(BelowZero) << L{1.5} << 0 << "1.50 s" << true;
        // The phases that reverse: 12 - |6 - -6| x 0.25, 6 - |-6 + -2| x 0.25,
        // 2 + |6 - -2| x 0.375.
        QTest::newRow("reversing: u >= 0, w < 0")
            << int(Reversing) << L{4.5} << 90 << "4.50 s" << true;
        QTest::newRow("reversing: u < 0, w <= 0")
            << int(Reversing) << L{5.5} << 40 << "5.50 s" << true;
        QTest::newRow("reversing: u < 0, w > 0")
            << int(Reversing) << L{6.75} << 50 << "6.75 s" << true;
        QTest::newRow("reversing: the end") << int(Reversing) << L{9} << 60 << "7.00 s" << false;
    }

    void replayPositions() {
        QFETCH(int, profile);
        QFETCH(QList<double>, readings);
        QFETCH(int, slider);
        QFETCH(QString, elapsed);
        QFETCH(bool, running);
        Build(static_cast<Profile>(profile));
        auto window = Open();
        QCOMPARE(window->Label2()->text(), QStringLiteral("0 s"));
        Begin(*window);
        for (double reading : readings)
            At(*window, reading);
        QCOMPARE(window->Rodless()->value(), slider);
        QCOMPARE(window->Label2()->text(), elapsed);
        QCOMPARE(window->Running(), running);
        QCOMPARE(window->ReplayTimer()->isActive(), running);
    }

    // Stop is honoured at the end of the phase in progress, which the slider and the time then
    // show; Begin starts again from the origin and runs to the end.
    void stopAtTheEndOfThePhase_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("stopAt");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("elapsed");
        QTest::newRow("before any time passed") << int(Trapezoid) << 0.0 << 30 << "1.00 s";
        QTest::newRow("in the acceleration") << int(Trapezoid) << 0.5 << 30 << "1.00 s";
        QTest::newRow("in the second of three phases") << int(Trapezoid) << 1.5 << 90 << "2.00 s";
        QTest::newRow("in the last phase") << int(Trapezoid) << 2.5 << 120 << "3.00 s";
        QTest::newRow("in the dwell") << int(TrapezoidDwell) << 4.0 << 120 << "5.00 s";
    }

    void stopAtTheEndOfThePhase() {
        QFETCH(int, profile);
        QFETCH(double, stopAt);
        QFETCH(int, slider);
        QFETCH(QString, elapsed);
        Build(static_cast<Profile>(profile));
        auto window = Open();
        Begin(*window);
        At(*window, stopAt);
        window->Stopit()->click();
        QVERIFY(window->Running());
        // Still in the phase: the replay goes on.
        const double inPhase = std::floor(stopAt) + 0.9;
        At(*window, inPhase);
        QVERIFY(window->Running());
        QCOMPARE(window->Label2()->text(), QString::number(inPhase, 'f', 2) + QStringLiteral(" s"));
        At(*window, 20);
        QVERIFY(!window->Running());
        QVERIFY(!window->ReplayTimer()->isActive());
        QCOMPARE(window->Rodless()->value(), slider);
        QCOMPARE(window->Label2()->text(), elapsed);

        // Begin clears the stop and replays the whole profile.
        Begin(*window);
        QCOMPARE(window->Rodless()->value(), 0);
        At(*window, 0.5);
        QCOMPARE(window->Rodless()->value(), 15);
        At(*window, 20);
        QCOMPARE(window->Rodless()->value(), 120);
        QCOMPARE(window->Label2()->text(),
                 QString::fromLatin1(profile == Trapezoid ? "3.00 s" : "5.00 s"));
    }

    // The replay runs from the window's timer: Begin returns at once with the timer going, the
    // timer's tick moves the slider, and Done (or Escape) ends a replay in progress.
    void timerDrivesAndDoneEnds() {
        Build(Trapezoid);
        for (bool escape : {false, true}) {
            auto window = Open();
            window->show();
            Begin(*window);
            QVERIFY(window->Running());
            QVERIFY(window->ReplayTimer()->isActive());
            now_ = begun_ + 1;
            QVERIFY(QMetaObject::invokeMethod(window->ReplayTimer(), "timeout"));
            QCOMPARE(window->Rodless()->value(), 30);
            if (escape)
                QTest::keyClick(window.get(), Qt::Key_Escape);
            else
                window->Done()->click();
            QVERIFY(!window->isVisible());
            QVERIFY(!window->Running());
            QVERIFY(!window->ReplayTimer()->isActive());
            QCOMPARE(window->result(), int(QDialog::Accepted));
        }
    }

    // The slider's range and ticks by unit system, the rounding of the stroke half to even.
    void scaleByUnits_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<bool>("french");
        QTest::addColumn<float>("stroke");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("message");
        QTest::newRow("10 in") << false << false << 10.0f << 100 << 10 << "One tick is one inch";
        QTest::newRow("24.25 in: 242.5 tenths to even")
            << false << false << 24.25f << 242 << 10 << "One tick is one inch";
        QTest::newRow("500 mm") << true << false << 500.0f << 500 << 100 << "One Tick is 100 mm";
        QTest::newRow("120.5 mm to even")
            << true << false << 120.5f << 120 << 100 << "One Tick is 100 mm";
        QTest::newRow("French, inches")
            << false << true << 10.0f << 100 << 10 << "Une graduation représente 1 inch";
        QTest::newRow("French, millimetres")
            << true << true << 500.0f << 500 << 100 << "Une graduation représente 100 mm";
    }

    void scaleByUnits() {
        QFETCH(bool, metric);
        QFETCH(bool, french);
        QFETCH(float, stroke);
        QFETCH(int, maximum);
        QFETCH(int, tick);
        QFETCH(QString, message);
        Use(metric ? UnitSystem::Metric : UnitSystem::English,
            french ? Language::French : Language::English, stroke);
        AllTestPrf window(*state_);
        QCOMPARE(window.Rodless()->minimum(), 0);
        QCOMPARE(window.Rodless()->maximum(), maximum);
        QCOMPARE(window.Rodless()->tickInterval(), tick);
        QCOMPARE(window.Rodless()->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(window.TickMessage()->text(), message);
    }

    // A keyboard and screen-reader user: a mnemonic of its own on every button, the slider,
    // the picture and the read-out named, the slider out of the Tab order, a fixed-size window
    // with no close box.
    void keyboardAndNames() {
        Build(Trapezoid);
        AllTestPrf window(*state_);
        window.show();
        CheckMnemonics({window.Begin()->text(), window.Stopit()->text(), window.Done()->text()}, {},
                       QString());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(AccessibleName(window.Rodless()),
                 QStringLiteral("Position of the carrier on its stroke"));
        QVERIFY(!AccessibleName(window.RodlessPicture()).isEmpty());
        QCOMPARE(AccessibleName(window.Label2()), QStringLiteral("Elapsed Time"));
        QCOMPARE(window.Rodless()->focusPolicy(), Qt::NoFocus);
        QVERIFY(window.Begin()->isDefault());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The slider lies inside the picture, over its stroke.
        QVERIFY(window.RodlessFrame()->rect().contains(window.Rodless()->geometry()));
    }

    // In French the captions come from the text store, our own texts included.
    void frenchCaptions() {
        Use(UnitSystem::English, Language::French, 24);
        AllTestPrf window(*state_);
        enum class Part { Caption, ToolTip, Name };
        struct Case {
            QWidget* Control;
            Part Shown;
            QString French;
        };
        const Case cases[] = {
            {&window, Part::Caption, QStringLiteral("Tester le profil")},
            {window.Begin(), Part::Caption, QStringLiteral("Démarrer")},
            {window.Begin(), Part::ToolTip,
             QStringLiteral("Rejoue le profil de mouvement en temps réel")},
            {window.Stopit(), Part::Caption, QStringLiteral("Arrêter")},
            {window.Stopit(), Part::ToolTip,
             QStringLiteral("Arrête l'essai à la fin de la phase en cours")},
            {window.Done(), Part::Caption, QStringLiteral("Terminer")},
            {window.Elapsedlbl(), Part::Caption, QStringLiteral("Temps écoulé")},
            {window.Label2(), Part::Name, QStringLiteral("Temps écoulé")},
            {window.Rodless(), Part::Name, QStringLiteral("Position du chariot sur sa course")},
            {window.RodlessPicture(), Part::Name,
             QStringLiteral("L'actionneur vu de côté, extrémité du frein à droite")},
        };
        for (const Case& c : cases) {
            QString shown;
            if (c.Shown == Part::ToolTip)
                shown = c.Control->toolTip();
            else if (c.Shown == Part::Name)
                shown = AccessibleName(c.Control);
            else if (auto* button = qobject_cast<QPushButton*>(c.Control))
                shown = Plain(button->text());
            else if (auto* label = qobject_cast<QLabel*>(c.Control))
                shown = label->text();
            else
                shown = c.Control->windowTitle();
            QCOMPARE(shown, c.French);
        }
        // The mnemonics follow the French words.
        QCOMPARE(QKeySequence::mnemonic(window.Stopit()->text()),
                 QKeySequence(Qt::ALT | Qt::Key_A));
    }
};

QTEST_MAIN(TestReplayTest)
#include "testreplay_test.moc"
