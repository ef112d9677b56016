// The chart windows of a chosen actuator: the moment and load bars beside the ratings, the belt
// thrust curve with the application's point and figures in both unit systems, one thrust window
// at a time, the theoretical motion over the candidate's own step table, printing, ending the
// windows, and the French captions. The figures are worked out by hand from small curves.
#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QSvgWidget>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "core/appdata.h"
#include "core/datetime.h"
#include "core/units.h"
#include "profile/ViewMotion.h"
#include "results/SVActuatorSpecs.h"
#include "results/ThrustSpecs.h"
#include "screenchecks.h"
#include "scriptedprompter.h"

using namespace sorvantis;

namespace {

enum Window { Specs, Thrust, Motion };

// A chosen SVB20 whose worst segment is the third. Its own motion table is row 1 (row 0 belongs
// to another candidate); its peak tension, 20.04 lbf, falls in step 3, which starts at -25.1 in/s
// (-254 mm/s in metric units).
std::unique_ptr<AppState> Chosen(UnitSystem units = UnitSystem::English,
                                 Language language = Language::English) {
    auto state = std::make_unique<AppState>();
    state->Settings.UnitSystem = units;
    state->CurUnits = SetUnitLabels(units);
    state->Settings.Language = language;
    state->CurApp.CurrentScreen = Screen::Results;
    state->CurApp.PeakSegment = 2;
    ActResult& r = state->ChosenResult;
    r.DisplayName = "SVB20 2 inch bore with Single Carrier";
    r.Model = "SVB20";
    r.Moment = {12.4f, 12.5f, -0.4f};
    r.Rating = {149.6f, 480, 190.5f, 225, 450};
    r.Force = {0, 30.6f, 99.5f};
    r.PeakTension = 20.04f;
    r.PeakTensionStep = 3;
    r.StepTableRow = 1;
    const bool metric = units == UnitSystem::Metric;
    MotionTable other;
    other.Time = {0, 9};
    other.Speed = {0, 99};
    MotionTable own;
    own.Time = {0, 1, 2, 1};
    own.Speed = {0, metric ? 100.0f : 5.0f, metric ? -254.0f : -25.1f, 0};
    state->MotionTables = {other, own};
    return state;
}

// Capacity 0.0005 x^3 - x + 50 lbf, at most 48 lbf, up to 10.4 in/s.
BeltGraph Curve() {
    BeltGraph graph;
    graph.Coef = {0.0005f, 0, -1, 50};
    graph.MaxThrust = 48;
    graph.MaxSpeed = 10.4f;
    return graph;
}

std::unique_ptr<QDialog> Make(Window window, const AppState& state,
                              std::optional<int> printPage = std::nullopt) {
    switch (window) {
    case Specs:
        return std::make_unique<SVActuatorSpecs>(state, printPage);
    case Thrust:
        return std::make_unique<ThrustSpecs>(state, Curve(), printPage);
    case Motion:
        break;
    }
    return std::make_unique<ViewMotion>(state);
}

QPushButton* DoneOf(QDialog* window) {
    return window->findChild<QPushButton*>(QStringLiteral("Done"));
}

QList<double> Values(const QBarSet* set) {
    QList<double> values;
    for (int i = 0; i < set->count(); ++i)
        values << set->at(i);
    return values;
}

QStringList Categories(QBarSeries* series) {
    for (QAbstractAxis* axis : series->attachedAxes())
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
            return categories->categories();
    return {};
}

// Checks that `shown` holds `expected`, point by point, to within `tolerance`.
void CheckPoints(const QList<QPointF>& shown, const QList<QPointF>& expected, double tolerance) {
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const bool near = std::fabs(shown[i].x() - expected[i].x()) < tolerance &&
                          std::fabs(shown[i].y() - expected[i].y()) < tolerance;
        QVERIFY2(near, qPrintable(QStringLiteral("point %1: (%2, %3) instead of (%4, %5)")
                                      .arg(i)
                                      .arg(shown[i].x())
                                      .arg(shown[i].y())
                                      .arg(expected[i].x())
                                      .arg(expected[i].y())));
    }
}

QList<ThrustSpecs*> OpenThrustWindows() {
    QList<ThrustSpecs*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ThrustSpecs*>(widget); window && window->isVisible())
            open << window;
    return open;
}

} // namespace

class ResultGraphsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CloseThrustSpecs(); }

    // Titles by unit system; moments as whole numbers (half away from zero, no "-0"); the Fy
    // row only for an actuator rated for a side load.
    void specsCharts_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<float>("fyRating");
        QTest::addColumn<QString>("momentTitle");
        QTest::addColumn<QString>("loadTitle");
        QTest::addColumn<QStringList>("loadRows");
        QTest::addColumn<QList<double>>("loadValues");
        QTest::addColumn<QList<double>>("loadRatings");
        QTest::newRow("Fy rated: Fz and Fy") << false << 225.0f << "Moments (Lbf-in)"
                                             << "Loads (Lbf)" << QStringList{"Fz", "Fy"}
                                             << QList<double>{100, 31} << QList<double>{450, 225};
        QTest::newRow("auxiliary carrier, Fy rating 0: Fz alone")
            << false << 0.0f << "Moments (Lbf-in)"
            << "Loads (Lbf)" << QStringList{"Fz"} << QList<double>{100} << QList<double>{450};
        QTest::newRow("metric titles") << true << 225.0f << "Moments (Nm)"
                                       << "Loads (N)" << QStringList{"Fz", "Fy"}
                                       << QList<double>{100, 31} << QList<double>{450, 225};
    }

    void specsCharts() {
        QFETCH(bool, metric);
        QFETCH(float, fyRating);
        QFETCH(QString, momentTitle);
        QFETCH(QString, loadTitle);
        QFETCH(QStringList, loadRows);
        QFETCH(QList<double>, loadValues);
        QFETCH(QList<double>, loadRatings);
        auto state = Chosen(metric ? UnitSystem::Metric : UnitSystem::English);
        state->ChosenResult.Rating[3] = fyRating;
        SVActuatorSpecs window(*state, std::nullopt);

        QCOMPARE(window.Moments()->chart()->title(), momentTitle);
        QCOMPARE(window.Loads()->chart()->title(), loadTitle);
        const QList<QBarSet*> moments = window.MomentBars()->barSets();
        QCOMPARE(moments.size(), 2);
        QCOMPARE(moments[0]->label(), QStringLiteral("Application Values"));
        QCOMPARE(moments[1]->label(), QStringLiteral("Actuator's Maximum Rating"));
        QCOMPARE(Categories(window.MomentBars()), (QStringList{"Mx", "My", "Mz"}));
        // 12.4, 12.5, -0.4 and 149.6, 480, 190.5.
        QCOMPARE(Values(moments[0]), (QList<double>{12, 13, 0}));
        QVERIFY(!std::signbit(moments[0]->at(2)));
        QCOMPARE(Values(moments[1]), (QList<double>{150, 480, 191}));

        const QList<QBarSet*> loads = window.LoadBars()->barSets();
        QCOMPARE(Categories(window.LoadBars()), loadRows);
        QCOMPARE(Values(loads[0]), loadValues);
        QCOMPARE(Values(loads[1]), loadRatings);
    }

    // The dual-carrier picture for a model with a D in either case, the single one otherwise;
    // the worst segment numbered from 1; the actuator by its display name.
    void specsPictureAndSegment_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("peakSegment");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<QString>("atSegment");
        QTest::newRow("single carrier") << "SVB20" << 0 << false << "1";
        QTest::newRow("dual carrier") << "SVD21" << 2 << true << "3";
        QTest::newRow("a lower-case d") << "SVd21" << 11 << true << "12";
    }

    void specsPictureAndSegment() {
        QFETCH(QString, model);
        QFETCH(int, peakSegment);
        QFETCH(bool, dual);
        QFETCH(QString, atSegment);
        auto state = Chosen();
        state->ChosenResult.Model = model.toStdString();
        state->CurApp.PeakSegment = peakSegment;
        SVActuatorSpecs window(*state, std::nullopt);
        window.show();
        QCOMPARE(window.Dual180()->isVisible(), dual);
        QCOMPARE(window.Others()->isVisible(), !dual);
        QCOMPARE(window.AtSegment()->text(), atSegment);
        QCOMPARE(window.WhichActuator()->text(),
                 QStringLiteral("SVB20 2 inch bore with Single Carrier"));
        QCOMPARE(AccessibleName(window.AtSegment()), window.WorstAt()->text());
    }

    // The curve over the whole speeds 1 .. 10 (10.4 rounded), rounded to 3 decimals and held
    // at 48 lbf, its value at 1 carried to 0; in metric units mm/s and N to 1 decimal. The
    // speed axis ends at the largest belt speed.
    void thrustCurve_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QList<QPointF>>("curve");
        QTest::addColumn<double>("speedEnd");
        // 0.0005 i^3 - i + 50: 49.0005 and 48.004 held at 48, 47.0135, 46.032, 45.0625, 44.108,
        // 43.1715, 42.256, 41.3645, 40.5.
        QTest::newRow("English") << false << QList<QPointF>{{0, 48},     {1, 48},     {2, 48},
                                                            {3, 47.014}, {4, 46.032}, {5, 45.063},
                                                            {6, 44.108}, {7, 43.172}, {8, 42.256},
                                                            {9, 41.365}, {10, 40.5}}
                                 << 10.4;
        // i x 25.4 mm/s; 48 x 4.4484 = 213.5232, 47.014 x 4.4484 = 209.137, ..., 40.5 x 4.4484 =
        // 180.1602.
        QTest::newRow("metric") << true
                                << QList<QPointF>{{0, 213.5},     {25.4, 213.5},  {50.8, 213.5},
                                                  {76.2, 209.1},  {101.6, 204.8}, {127, 200.5},
                                                  {152.4, 196.2}, {177.8, 192},   {203.2, 188},
                                                  {228.6, 184},   {254, 180.2}}
                                << 264.2;
    }

    void thrustCurve() {
        QFETCH(bool, metric);
        QFETCH(QList<QPointF>, curve);
        QFETCH(double, speedEnd);
        auto state = Chosen(metric ? UnitSystem::Metric : UnitSystem::English);
        ThrustSpecs window(*state, Curve(), std::nullopt);
        CheckPoints(window.Capacity()->points(), curve, 1e-6);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(std::fabs(window.SpeedAxis()->max() - speedEnd) < 1e-5);
        QCOMPARE(window.SpeedAxis()->min(), 0.0);
    }

    // A catalog whose figures no belt comes near: the curve stops at 10,000 speeds and every
    // figure shown is a number.
    void thrustCurveOfAnAbsurdCatalog() {
        auto state = Chosen(UnitSystem::Metric);
        state->ChosenResult.PeakTension = 3e38f;
        BeltGraph graph;
        graph.Coef = {3e38f, 3e38f, 3e38f, 3e38f};
        graph.MaxThrust = 3e38f;
        graph.MaxSpeed = 3e38f;
        ThrustSpecs window(*state, graph, std::nullopt);
        const QList<QPointF> curve = window.Capacity()->points();
        QCOMPARE(curve.size(), 10001);
        for (const QPointF& point : curve + window.ApplicationPoint()->points())
            QVERIFY(std::isfinite(point.x()) && std::isfinite(point.y()));
        QVERIFY(std::isfinite(window.SpeedAxis()->max()));
    }

    // The application's point at half the start speed of its peak-tension step, and the two
    // figures: |PeakTension| and the curve at a quarter of that speed. A step or table the
    // result does not have counts as speed 0.
    void thrustApplication_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("tableRow");
        QTest::addColumn<float>("step");
        QTest::addColumn<float>("tension");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("appThrust");
        QTest::addColumn<QString>("maxThrust");
        QTest::addColumn<QString>("unit");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // |-25.1| / 2 = 12.55 -> 12.6; at 6.3 in/s: 0.0005 x 250.047 - 6.3 + 50 = 43.825.
        QTest::newRow("English") << false << 1 << 3.0f << 20.04f << QPointF(12.6, 20.0) << "20.04"
                                 << "43.83"
                                 << "lbf";
        // 254 / 2 = 127 mm/s; at 63.5 mm/s = 2.499995 in/s the curve gives 47.50782 lbf,
        // x 4.4484 = 211.334 N; 20 lbf x 4.4484 = 88.968 N.
        QTest::newRow("metric") << true << 1 << 3.0f << 20.0f << QPointF(127, 89.0) << "88.97"
                                << "211.33"
                                << "N";
        // At speed 0 the curve gives 50, held at 48.
        QTest::newRow("no such table")
            << false << 2 << 3.0f << 20.04f << QPointF(0, 20.0) << "20.04"
            << "48.00"
            << "lbf";
        QTest::newRow("negative table row")
            << false << -1 << 3.0f << 20.04f << QPointF(0, 20.0) << "20.04"
            << "48.00"
            << "lbf";
        QTest::newRow("step 0") << false << 1 << 0.0f << 20.04f << QPointF(0, 20.0) << "20.04"
                                << "48.00"
                                << "lbf";
        QTest::newRow("step past the table")
            << false << 1 << 5.0f << 20.04f << QPointF(0, 20.0) << "20.04"
            << "48.00"
            << "lbf";
        QTest::newRow("step not a number")
            << false << 1 << nan << 20.04f << QPointF(0, 20.0) << "20.04"
            << "48.00"
            << "lbf";
        QTest::newRow("step beyond any whole number")
            << false << 1 << 3e38f << 20.04f << QPointF(0, 20.0) << "20.04"
            << "48.00"
            << "lbf";
    }

    void thrustApplication() {
        QFETCH(bool, metric);
        QFETCH(int, tableRow);
        QFETCH(float, step);
        QFETCH(float, tension);
        QFETCH(QPointF, point);
        QFETCH(QString, appThrust);
        QFETCH(QString, maxThrust);
        QFETCH(QString, unit);
        auto state = Chosen(metric ? UnitSystem::Metric : UnitSystem::English);
        state->ChosenResult.StepTableRow = tableRow;
        state->ChosenResult.PeakTensionStep = step;
        state->ChosenResult.PeakTension = tension;
        ThrustSpecs window(*state, Curve(), std::nullopt);
        CheckPoints(window.ApplicationPoint()->points(), {point, QPointF(0, 0)}, 1e-6);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window.AppThrust()->text(), appThrust);
        QCOMPARE(window.MaxThrust()->text(), maxThrust);
        QCOMPARE(window.ForceUnit(0)->text(), unit);
        QCOMPARE(window.ForceUnit(1)->text(), unit);
        QCOMPARE(window.Configer()->text(),
                 QStringLiteral("SVB20 2 inch bore with Single Carrier"));
        const QString speedUnit = metric ? QStringLiteral("mm/s") : QStringLiteral("in/s");
        QCOMPARE(window.SpeedAxis()->titleText(), QStringLiteral("Velocity (%1)").arg(speedUnit));
        QCOMPARE(window.ThrustAxis()->titleText(), QStringLiteral("Thrust (%1)").arg(unit));
    }

    // Opening the thrust window again closes the one open before; the curve of the shipped
    // catalog's SVB20 (largest belt speed 120 in/s, thrust at most 120 lbf) is kept in
    // GraphData; Done closes the window for good.
    void openThrustSpecsKeepsOneWindow() {
        auto state = Chosen();
        ScriptedPrompter prompt;
        QPointer<ThrustSpecs> first = OpenThrustSpecs(*state, prompt, nullptr);
        QVERIFY(first);
        QPointer<ThrustSpecs> second = OpenThrustSpecs(*state, prompt, nullptr);
        QVERIFY(second);
        QVERIFY(!first);
        QCOMPARE(OpenThrustWindows(), QList<ThrustSpecs*>{second.data()});
        QVERIFY(prompt.Shown.isEmpty());
        QCOMPARE(state->GraphData.MaxSpeed, 120.0f);
        QCOMPARE(state->GraphData.MaxThrust, 120.0f);
        QCOMPARE(second->Capacity()->points().size(), 121);

        second->Done()->click();
        QVERIFY(OpenThrustWindows().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);

        QPointer<ThrustSpecs> third = OpenThrustSpecs(*state, prompt, nullptr);
        CloseThrustSpecs();
        QVERIFY(!third);
    }

    // A model the catalog does not know: the reason is said, nothing opens, and the window of
    // the candidate before is closed.
    void openThrustSpecsUnknownModel() {
        auto state = Chosen();
        ScriptedPrompter prompt;
        QPointer<ThrustSpecs> before = OpenThrustSpecs(*state, prompt, nullptr);
        QVERIFY(before);
        state->ChosenResult.Model = "SVX99";
        QVERIFY(!OpenThrustSpecs(*state, prompt, nullptr));
        QVERIFY(!before);
        QVERIFY(OpenThrustWindows().isEmpty());
        QCOMPARE(prompt.Shown.size(), 1);
        QVERIFY(
            prompt.Shown[0].startsWith(QStringLiteral("The belt thrust chart cannot be shown.\n")));
        QVERIFY(prompt.Shown[0].contains(QStringLiteral("SVX99")));
    }

    // The elapsed time at the end of each step, kept to 4 decimals as it runs, and the speed.
    void motionPoints_data() {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<QList<double>>("speeds");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("steps of 1, 2 and 1 s")
            << QList<double>{0, 1, 2, 1} << QList<double>{0, 6, 6, 0}
            << QList<QPointF>{{0, 0}, {1, 6}, {3, 6}, {4, 0}};
        // 0.33333 + 0.3333 (the sum so far, to 4 decimals) = 0.66663.
        QTest::newRow("the running time to 4 decimals")
            << QList<double>{0, 0.33333, 0.33333} << QList<double>{0, 2.00004, -1.23456}
            << QList<QPointF>{{0, 0}, {0.3333, 2}, {0.6666, -1.2346}};
        QTest::newRow("a speed array cut short")
            << QList<double>{0, 1, 2} << QList<double>{0, 6} << QList<QPointF>{{0, 0}, {1, 6}};
        QTest::newRow("no step") << QList<double>{} << QList<double>{} << QList<QPointF>{};
    }

    void motionPoints() {
        QFETCH(QList<double>, times);
        QFETCH(QList<double>, speeds);
        QFETCH(QList<QPointF>, points);
        MotionTable table;
        for (double t : times)
            table.Time.push_back(static_cast<float>(t));
        for (double v : speeds)
            table.Speed.push_back(static_cast<float>(v));
        CheckPoints(MotionPoints(table), points, 1e-9);
    }

    // The chart view charts the chosen candidate's own table, and nothing for a row the
    // tables do not have.
    void viewMotionChartsChosenTable() {
        auto state = Chosen();
        ViewMotion window(*state);
        QCOMPARE(window.Motion()->points(), (QList<QPointF>{{0, 0}, {1, 5}, {3, -25.1}, {4, 0}}));
        QCOMPARE(window.TimeAxis()->titleText(), QStringLiteral("Time (s)"));
        QCOMPARE(window.VelocityAxis()->titleText(), QStringLiteral("Velocity (in/s)"));
        QVERIFY(window.TimeAxis()->max() >= 4);
        for (int row : {2, -1}) {
            state->ChosenResult.StepTableRow = row;
            ViewMotion empty(*state);
            QVERIFY(empty.Motion()->points().isEmpty());
        }
    }

    // The modal windows run until Done and leave the results screen the current step.
    void modalWindowsLeaveTheScreen_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("moments and loads") << int(Specs);
        QTest::newRow("motion data") << int(Motion);
    }

    void modalWindowsLeaveTheScreen() {
        QFETCH(int, window);
        auto state = Chosen();
        QString shown;
        QTimer::singleShot(0, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            shown = modal->objectName();
            DoneOf(qobject_cast<QDialog*>(modal))->click();
        });
        if (window == Specs)
            OpenSVActuatorSpecs(*state, nullptr);
        else
            OpenViewMotion(*state, nullptr);
        QCOMPARE(shown, window == Specs ? QStringLiteral("SVActuatorSpecs")
                                        : QStringLiteral("ViewMotion"));
        QCOMPARE(state->CurApp.CurrentScreen, Screen::Results);
    }

    // Fixed size, no close box, and Done or Escape closes each window.
    void windowsEndWithDone_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<Way>("way");
        for (const auto& [name, window] :
             {std::pair{"moments and loads", Specs}, std::pair{"thrust", Thrust},
              std::pair{"motion", Motion}}) {
            QTest::addRow("%s, Done", name) << int(window) << Way::Button;
            QTest::addRow("%s, Escape", name) << int(window) << Way::Escape;
        }
    }

    void windowsEndWithDone() {
        QFETCH(int, window);
        QFETCH(Way, way);
        auto state = Chosen();
        auto dialog = Make(static_cast<Window>(window), *state);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QPushButton* done = DoneOf(dialog.get());
        QVERIFY(done->isDefault());
        QVERIFY(!QKeySequence::mnemonic(done->text()).isEmpty());
        End(dialog.get(), way, done, done);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // A printed page has no Done; the moment and load page is headed by its number and the time
    // of printing.
    void printMode_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("moments and loads") << int(Specs);
        QTest::newRow("thrust") << int(Thrust);
    }

    void printMode() {
        QFETCH(int, window);
        auto state = Chosen();
        auto shown = Make(static_cast<Window>(window), *state);
        QVERIFY(!DoneOf(shown.get())->isHidden());
        const QString before = QString::fromStdString(GeneralDate(Date::Now()));
        auto printed = Make(static_cast<Window>(window), *state, 3);
        const QString after = QString::fromStdString(GeneralDate(Date::Now()));
        QVERIFY(DoneOf(printed.get())->isHidden());
        if (window != Specs)
            return;
        QCOMPARE(static_cast<SVActuatorSpecs*>(shown.get())->Header()->text(), QString());
        const QString header = static_cast<SVActuatorSpecs*>(printed.get())->Header()->text();
        QVERIFY2(header == QStringLiteral("p. 3  ") + before ||
                     header == QStringLiteral("p. 3  ") + after,
                 qPrintable(header));
    }

    // In French the captions, titles and names come from the text store, ours included.
    void frenchCaptions() {
        auto english = Chosen(UnitSystem::English, Language::French);
        auto metric = Chosen(UnitSystem::Metric, Language::French);
        SVActuatorSpecs graphs(*english, std::nullopt);
        ThrustSpecs thrust(*metric, Curve(), std::nullopt);
        ViewMotion motion(*english);
        const std::pair<QString, QString> cases[] = {
            {graphs.windowTitle(), QStringLiteral("Caractéristiques de l'actionneur")},
            {graphs.WorstAt()->text(),
             QStringLiteral("Chargement le plus défavorable au profil de mouvement n° :")},
            {graphs.Applbl()->text(), QStringLiteral("Valeurs de l'application")},
            {graphs.Actlbl()->text(), QStringLiteral("Valeurs nominales max. de l'actionneur")},
            {graphs.MomentBars()->barSets()[1]->label(),
             QStringLiteral("Valeurs nominales max. de l'actionneur")},
            {Plain(graphs.Done()->text()), QStringLiteral("Terminer")},
            {graphs.Moments()->chart()->title(), QStringLiteral("Moments (Lbf-in)")},
            {graphs.Loads()->chart()->title(), QStringLiteral("Charges (Lbf)")},
            {AccessibleName(graphs.Others()), QStringLiteral("Actionneur à chariot simple")},
            {thrust.windowTitle(), QStringLiteral("Capacité d'effort de la courroie")},
            {thrust.AppData()->title(), QStringLiteral("Informations sur l'application")},
            {thrust.AppMax()->text(), QStringLiteral("Effort max. de l'application :")},
            {thrust.ThrustStatement()->text(),
             QStringLiteral("Effort max. de la courroie dans l'application :")},
            {thrust.Label1()->text(),
             QStringLiteral("L'effort de la courroie est calculé à la moitié de la vitesse max.")},
            {thrust.SpeedAxis()->titleText(), QStringLiteral("Vitesse (mm/s)")},
            {thrust.ThrustAxis()->titleText(), QStringLiteral("Effort (N)")},
            {Plain(thrust.Done()->text()), QStringLiteral("Terminer")},
            {motion.windowTitle(), QStringLiteral("Données de mouvement")},
            {motion.TimeAxis()->titleText(), QStringLiteral("Temps (s)")},
            {motion.VelocityAxis()->titleText(), QStringLiteral("Vitesse in/s")},
            {motion.SVCycle()->text(),
             QStringLiteral("Ajoutez 1 seconde par mouvement pour tenir compte du temps de "
                            "positionnement, du temps de réponse des distributeurs, etc.")},
            {AccessibleName(motion.Profile()),
             QStringLiteral("Mouvement théorique : vitesse en fonction du temps")},
        };
        for (const auto& [shown, french] : cases)
            QCOMPARE(shown, french);
    }
};

QTEST_MAIN(ResultGraphsTest)
#include "resultgraphs_test.moc"
