#include "results/SVActuatorSpecs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/datetime.h"
#include "core/numfmt.h"
#include "text/svdata.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"

namespace sorvantis {
namespace {

// The colours of the key beside Applbl and Actlbl.
const QColor ApplicationColour(0x1f, 0x77, 0xb4);
const QColor RatingColour(0xd6, 0x27, 0x28);

constexpr int MomentsText = 9320;
constexpr int DualName = 9322;
constexpr int SingleName = 9323;

// The pictures are drawn 320 x 160 and 480 x 80; both are shown at three quarters and half.
constexpr QSize PictureSize(240, 120);
constexpr QSize LogoSize(240, 40);
constexpr QSize ChartSize(340, 300);

// A chart value rounded to a whole number as FormatNumber rounds ("0"): half away from zero.
// Adding 0 turns a -0 into 0, so that no bar is labelled "-0".
double Whole(float value) {
    return std::round(static_cast<double>(value)) + 0.0;
}

struct BarRow {
    QString Name;
    double Application;
    double Rating;
};

QLabel* Swatch(const QColor& colour, QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setFixedSize(18, 12);
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2;")
                              .arg(colour.name(), colour.darker(130).name()));
    return swatch;
}

// A chart of `rows`, each row the application's value beside the actuator's rating, the value
// written above each bar.
QChartView* BarChart(const QString& name, const QString& title, const std::vector<BarRow>& rows,
                     const QString& applicationName, const QString& ratingName, QBarSeries*& series,
                     QWidget* parent) {
    auto* application = new QBarSet(applicationName);
    auto* rating = new QBarSet(ratingName);
    application->setColor(ApplicationColour);
    application->setBorderColor(ApplicationColour.darker(130));
    rating->setColor(RatingColour);
    rating->setBorderColor(RatingColour.darker(130));
    // The values are written above the bars, on the chart's white.
    for (QBarSet* set : {application, rating})
        set->setLabelColor(QColor(0x22, 0x22, 0x22));
    QStringList categories;
    double low = 0;
    double high = 0;
    for (const BarRow& row : rows) {
        categories << row.Name;
        application->append(row.Application);
        rating->append(row.Rating);
        low = std::min({low, row.Application, row.Rating});
        high = std::max({high, row.Application, row.Rating});
    }
    series = new QBarSeries;
    series->append(application);
    series->append(rating);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // The values are whole numbers already; enough digits that none is written with an exponent.
    series->setLabelsPrecision(15);

    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide(); // the key is Applbl and Actlbl beside the charts
    chart->addSeries(series);
    auto* rowsAxis = new QBarCategoryAxis(chart);
    rowsAxis->append(categories);
    chart->addAxis(rowsAxis, Qt::AlignBottom);
    series->attachAxis(rowsAxis);
    auto* valueAxis = new QValueAxis(chart);
    valueAxis->setLabelFormat(QStringLiteral("%i"));
    // Room above the tallest bar for its label; a chart of zeros still gets a scale.
    if (low == 0 && high == 0)
        high = 1;
    const double pad = (high - low) * 0.12;
    valueAxis->setRange(low < 0 ? low - pad : 0, high + pad);
    valueAxis->applyNiceNumbers();
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);

    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedSize(ChartSize);
    view->setAccessibleName(title);
    return view;
}

} // namespace

// No close box: Done is the way out, and Escape is Done (reject()).
SVActuatorSpecs::SVActuatorSpecs(const AppState& state, std::optional<int> printPage,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("SVActuatorSpecs"));
    setWindowTitle(QStringLiteral("Actuator Specifications"));
    const ActResult& result = state.ChosenResult;
    const bool french = state.IsFrench();
    SVData store;
    const auto text = [&](int number, const char* english) {
        return french ? QString::fromStdString(store.Translate(number, english))
                      : QString::fromUtf8(english);
    };

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    logo_ = new QSvgWidget(QStringLiteral(":/logo-banner.svg"), this);
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setFixedSize(LogoSize);
    logo_->setAccessibleName(QStringLiteral("Sorvantis"));
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("Header"));
    header_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    top->addWidget(logo_);
    top->addStretch(1);
    top->addWidget(header_);
    layout->addLayout(top);

    whichActuator_ = new QLabel(QString::fromStdString(result.DisplayName), this);
    whichActuator_->setObjectName(QStringLiteral("WhichActuator"));
    QFont emphasis = whichActuator_->font();
    emphasis.setBold(true);
    whichActuator_->setFont(emphasis);
    layout->addWidget(whichActuator_);

    auto* worstRow = new QHBoxLayout;
    worstAt_ = new QLabel(QStringLiteral("Worst Loading At Motion Profile#:"), this);
    worstAt_->setObjectName(QStringLiteral("WorstAt"));
    // Segments are numbered from 1 on screen.
    atSegment_ = new QLabel(QString::fromStdString(FormatNumber(
                                static_cast<double>(state.CurApp.PeakSegment) + 1, "0")),
                            this);
    atSegment_->setObjectName(QStringLiteral("AtSegment"));
    worstRow->addWidget(worstAt_);
    worstRow->addWidget(atSegment_);
    worstRow->addStretch(1);
    layout->addLayout(worstRow);

    applbl_ = new QLabel(QStringLiteral("Application Values"), this);
    applbl_->setObjectName(QStringLiteral("Applbl"));
    actlbl_ = new QLabel(QStringLiteral("Actuator's Maximum Rating"), this);
    actlbl_->setObjectName(QStringLiteral("Actlbl"));
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    ApplyFrenchCaptions(state, store,
                        {{this, 217}, {worstAt_, 395}, {applbl_, 58}, {actlbl_, 40}, {done_, 113}});
    // A read-out without a label of its own is named by the caption beside it.
    atSegment_->setAccessibleName(worstAt_->text());

    // The figures are in the application's units already: lbf and lbf-in, or N and Nm.
    const bool metric = state.IsMetric();
    const QString momentUnit = metric ? QStringLiteral(" (Nm)") : QStringLiteral(" (Lbf-in)");
    const QString forceUnit = metric ? QStringLiteral(" (N)") : QStringLiteral(" (Lbf)");
    std::vector<BarRow> momentRows;
    const char* momentNames[] = {"Mx", "My", "Mz"};
    for (size_t k = 0; k < result.Moment.size(); ++k)
        momentRows.push_back({QString::fromLatin1(momentNames[k]), Whole(result.Moment[k]),
                              Whole(result.Rating[k])});
    // Fy has a row only where the actuator is rated for it.
    std::vector<BarRow> loadRows{
        {QStringLiteral("Fz"), Whole(result.Force[2]), Whole(result.Rating[4])}};
    if (result.Rating[3] != 0)
        loadRows.push_back({QStringLiteral("Fy"), Whole(result.Force[1]), Whole(result.Rating[3])});

    auto* charts = new QHBoxLayout;
    moments_ = BarChart(QStringLiteral("Moments"), text(MomentsText, "Moments") + momentUnit,
                        momentRows, applbl_->text(), actlbl_->text(), momentBars_, this);
    loads_ = BarChart(QStringLiteral("Loads"), text(179, "Loads") + forceUnit, loadRows,
                      applbl_->text(), actlbl_->text(), loadBars_, this);
    charts->addWidget(moments_);
    charts->addWidget(loads_);
    layout->addLayout(charts);

    auto* bottom = new QHBoxLayout;
    dual180_ = new QSvgWidget(QStringLiteral(":/actuator-dual.svg"), this);
    dual180_->setObjectName(QStringLiteral("Dual180"));
    dual180_->setFixedSize(PictureSize);
    dual180_->setAccessibleName(text(DualName, "Dual-carrier actuator"));
    others_ = new QSvgWidget(QStringLiteral(":/actuator-single.svg"), this);
    others_->setObjectName(QStringLiteral("Others"));
    others_->setFixedSize(PictureSize);
    others_->setAccessibleName(text(SingleName, "Single-carrier actuator"));
    // Only the dual-carrier models have a D in their code.
    const bool dual =
        QString::fromStdString(result.Model).contains(QLatin1Char('d'), Qt::CaseInsensitive);
    (dual ? others_ : dual180_)->hide();
    bottom->addWidget(dual180_);
    bottom->addWidget(others_);
    bottom->addSpacing(24);
    auto* key = new QGridLayout;
    key->addWidget(Swatch(ApplicationColour, this), 1, 0);
    key->addWidget(applbl_, 1, 1);
    key->addWidget(Swatch(RatingColour, this), 2, 0);
    key->addWidget(actlbl_, 2, 1);
    key->setRowStretch(0, 1);
    key->setRowStretch(3, 1);
    key->setVerticalSpacing(10);
    bottom->addLayout(key);
    bottom->addStretch(1);
    bottom->addWidget(done_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (printPage) {
        done_->hide();
        header_->setText(QStringLiteral("p. ") +
                         QString::fromStdString(FormatNumber(*printPage, "0")) +
                         QStringLiteral("  ") + QString::fromStdString(GeneralDate(Date::Now())));
    }
    PlaceWhenShown(this);
    connect(done_, &QPushButton::clicked, this, &SVActuatorSpecs::Done_Click);
}

void SVActuatorSpecs::Done_Click() {
    accept();
}

void SVActuatorSpecs::reject() {
    Done_Click();
}

void OpenSVActuatorSpecs(const AppState& state, QWidget* parent) {
    SVActuatorSpecs dialog(state, std::nullopt, parent);
    dialog.exec();
}

} // namespace sorvantis
