// The sizing report: the chosen actuator's order priced again, the quote in both display modes
// and in another currency, a modified standard, the boxes written through, the distributor
// logo, the way on, and the Report Setup dialog. The shipped catalog sizes the example
// applications; the headless command's checked outputs (tests/reference) say what the order
// of each record is.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/appfile.h"
#include "core/fileio.h"
#include "profile/kinematics.h"
#include "quote/AllReport.h"
#include "quote/reportSetup.h"
#include "reports/PrintForms.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "sizing/sizing.h"
#include "text/messages.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

// Also records which entry of its filter a file dialog preselects.
class FilePrompter : public ScriptedPrompter {
public:
    // Keeps the preselected filter index of each file dialog, in call order, then answers as the
    // scripted prompter does.
    QList<int> Preselected;
    QString OpenFile(const QString& filter, int selected, const QString& path) override {
        Preselected << selected;
        return ScriptedPrompter::OpenFile(filter, selected, path);
    }
};

// Empty lines are skipped, so a trailing line break adds no entry.
QStringList Lines(const QPlainTextEdit* box) {
    return box->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The record of `actuator` in the headless command's checked output for `example`.
QJsonObject Reference(const QString& example, const QString& actuator) {
    // The reference folder sits beside the examples folder; an unreadable file yields an empty
    // object, which callers reject with isEmpty().
    QFile file(QStringLiteral(SORVANTIS_EXAMPLES "/../tests/reference/") + example +
               QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The first record whose DisplayName matches is returned; with none, the result is empty.
    for (const QJsonValue record : QJsonDocument::fromJson(file.readAll())["Results"].toArray())
        if (record["DisplayName"].toString() == actuator)
            return record.toObject();
    return {};
}

// A 1 x 1 GIF: Qt reads GIF but does not write it.
const QByteArray TinyGif =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");

// An 80 x 40 drawing; DistributorLogo expects it shown at 200 x 100, the size of the logo's place.
const QByteArray TinySvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"40\">"
                           "<rect width=\"80\" height=\"40\" fill=\"#c00\"/></svg>";

} // namespace

// Each test builds its own state with Sized(); init() makes only the prompter and navigator, while
// the picture folder lives for the whole run.
class ReportTest : public QObject {
    Q_OBJECT

private:
    // state_ stays empty until a test calls Sized(), which every report test does before Open().
    std::unique_ptr<AppState> state_;
    std::unique_ptr<FilePrompter> prompter_;
    std::unique_ptr<RecordingNavigator> nav_;
    std::unique_ptr<AllReport> report_;
    QTemporaryDir folder_;

    QString Text(int message) const {
        return QString::fromStdString(state_->Texts[static_cast<size_t>(message)]);
    }
    // Paths into the folder of test pictures made by initTestCase().
    QString InFolder(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Example `name` sized with the shipped catalog and `actuator` chosen, as the accessories
    // screen leaves it.
    void Sized(const char* name, const char* actuator, Language language = Language::English) {
        // OpenApplication is expected to return false and SizeApplication 0; the loop keeps the
        // last result with that name, and the chosen actuator and the Accessories screen are set
        // as that screen would leave them.
        state_ = std::make_unique<AppState>();
        state_->Settings.Language = language;
        LoadLanguages(*state_);
        QVERIFY(!OpenApplication(*state_, std::string(SORVANTIS_EXAMPLES "/") + name + ".tsp"));
        RecomputeProfile(*state_);
        SVData data(FindDataFile(TextDatabaseName), FindDataFile(CatalogDatabaseName));
        QCOMPARE(SizeApplication(*state_, data), 0);
        int chosen = -1;
        for (int i = 0; i <= state_->LastResult(); ++i)
            if (state_->Results[static_cast<size_t>(i)].DisplayName == actuator)
                chosen = i;
        QVERIFY(chosen >= 0);
        ChooseResult(*state_, chosen);
        state_->CurApp.SelectedActuator = actuator;
        state_->CurApp.CurrentScreen = Screen::Accessories;
    }

    void Open() {
        // The old report is destroyed before the new one is built, so one report exists at a time.
        report_.reset();
        report_ = std::make_unique<AllReport>(ScreenContext{*state_, *prompter_, *nav_});
    }

private slots:
    // The same 80 x 40 picture is saved as PNG, JPEG and BMP by extension; GIF and SVG are written
    // as raw bytes, and notes.png holds text, not an image.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        QImage picture(80, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        for (const char* name : {"logo.png", "logo.jpg", "logo.bmp"})
            QVERIFY(picture.save(InFolder(name)));
        QImage large(800, 400, QImage::Format_RGB32);
        large.fill(Qt::darkGreen);
        QVERIFY(large.save(InFolder("large.png")));
        const std::pair<const char*, QByteArray> files[] = {
            {"logo.gif", TinyGif}, {"logo.svg", TinySvg}, {"notes.png", "no picture here"}};
        for (const auto& [name, content] : files) {
            QFile file(InFolder(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }

    // state_ is left to Sized(), since each test sizes its own example.
    void init() {
        prompter_ = std::make_unique<FilePrompter>();
        nav_ = std::make_unique<RecordingNavigator>();
    }
    void cleanup() { report_.reset(); }

    void OrdersAsTheSizingRunPricedThem_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("actuator");
        QTest::addColumn<QString>("quote");
        // Metric, with switches of two kinds, keypad, cable, plates, supports and T-nuts.
        QTest::newRow("accessories") << "panel-gantry"
                                     << "SVC30 76.2 mm bore with Single Carrier"
                                     << "3322.92 US Dollars";
        QTest::newRow("auxiliary carrier") << "inclined-transfer"
                                           << "SVB15 1.5 inch bore with Auxiliary Carrier"
                                           << "1620.00 US Dollars";
    }
    // The order code, prices and price lines of the report are checked against the recorded run
    // for the same example and actuator.
    void OrdersAsTheSizingRunPricedThem() {
        QFETCH(QString, example);
        QFETCH(QString, actuator);
        QFETCH(QString, quote);
        Sized(qPrintable(example), qPrintable(actuator));
        const QJsonObject reference = Reference(example, actuator);
        QVERIFY(!reference.isEmpty());
        // The list price is counted afresh, not added to what the record held.
        state_->ChosenResult.ListPrice = Currency::FromDouble(1);
        Open();

        const AppInfo& app = state_->CurApp;
        QCOMPARE(QString::fromStdString(app.OrderString), reference["OrderCode"].toString());
        QCOMPARE(report_->txtOrderString()->text(), reference["OrderCode"].toString());
        // The list price must match to 1e-4 and the total to a cent.
        QVERIFY(qAbs(state_->ChosenResult.ListPrice.ToDouble() -
                     reference["ListPrice"].toDouble()) < 1e-4);
        QVERIFY(qAbs(app.TotalPrice - reference["ListPrice"].toDouble()) < 1e-2);
        // Opening replaces the selected actuator's name with the full order code.
        QCOMPARE(app.SelectedActuator, app.OrderString);
        QCOMPARE(app.PriceLineLast, LastIndex(app.PriceLines));

        // One line per price line, the option beside its description.
        QStringList abbrevs;
        QStringList descriptions;
        for (const PriceLine& line : app.PriceLines) {
            abbrevs << QString::fromStdString(line.Abbrev);
            descriptions << QString::fromStdString(line.Descr);
        }
        QCOMPARE(Lines(report_->txtOptions()), abbrevs);
        QCOMPARE(Lines(report_->txtDescriptions()), descriptions);
        // The first price line is the base actuator.
        QCOMPARE(abbrevs.first(), QStringLiteral("BASE"));
        QCOMPARE(report_->txtQuote()->text(), quote);

        QCOMPARE(app.CurrentScreen, Screen::SizingReport);
        // Opening asks the main window once to update its menus.
        QCOMPARE(nav_->MenuUpdates, 1);
        QVERIFY(!state_->FormLoading);
        QVERIFY(prompter_->Shown.isEmpty());
        QCOMPARE(report_->windowTitle(), QStringLiteral("Sizing Report"));
        QCOMPARE(report_->txtDate()->text(), QString::fromStdString(GeneralDate(app.DateSized)));
        QCOMPARE(report_->txtExpires()->text(),
                 QString::fromStdString(ShortDate(app.QuoteExpires)));
        QVERIFY(report_->txtExpires()->isReadOnly());
        // The page header is hidden on screen.
        QVERIFY(report_->Header()->isHidden());
    }

    // The computed quote is locked; the application's own quote text is open to typing and
    // is never overwritten by the computed one. Report Setup switches the open report at once.
    void PriceBoxFollowsDisplayListPrice() {
        // With DisplayPrice 0 the box shows the application's quote text; its background is the
        // window colour.
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        state_->CurApp.QuoteText = "$";
        state_->Settings.DisplayPrice = 0;
        Open();
        QLineEdit* quote = report_->txtQuote();
        const QColor windowColour = QPalette().color(QPalette::Window);
        QCOMPARE(quote->text(), QStringLiteral("$"));
        QVERIFY(!quote->isReadOnly());
        QCOMPARE(quote->palette().color(QPalette::Base), windowColour);
        // The typed double quote is dropped, so "1\"500" after "$" stores $1500.
        QTest::keyClicks(quote, QStringLiteral("1\"500"));
        QCOMPARE(state_->CurApp.QuoteText, std::string("$1500"));

        // The dialog works on the open report, so its checkbox changes the box at once.
        reportSetup dialog(*state_, *prompter_, report_.get());
        QVERIFY(!dialog.chkDisplayPrice()->isChecked());
        dialog.chkDisplayPrice()->click();
        QCOMPARE(state_->Settings.DisplayPrice, 1);
        QCOMPARE(quote->text(), QStringLiteral("1615.00 US Dollars"));
        QVERIFY(quote->isReadOnly());
        QCOMPARE(quote->palette().color(QPalette::Base), QColor(Qt::white));
        // Read-only, the box ignores typing, and the stored quote text keeps $1500.
        QTest::keyClicks(quote, QStringLiteral("9"));
        QCOMPARE(quote->text(), QStringLiteral("1615.00 US Dollars"));
        QCOMPARE(state_->CurApp.QuoteText, std::string("$1500"));

        dialog.chkDisplayPrice()->click();
        QCOMPARE(state_->Settings.DisplayPrice, 0);
        // Switching back shows the stored text again, not the computed price.
        QCOMPARE(quote->text(), QStringLiteral("$1500"));
        QVERIFY(!quote->isReadOnly());
        QCOMPARE(quote->palette().color(QPalette::Base), windowColour);
    }

    // The rate is shown to three decimals and the quote to two: 0.7865 prints as 0.787, while
    // 1270.1975 prints as 1270.20.
    void ExchangeRate_data() {
        QTest::addColumn<float>("rate");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("quote");
        // At rate 1 in dollars no exchange line is shown.
        QTest::newRow("dollars") << 1.0f << "US Dollars"
                                 << ""
                                 << "1615.00 US Dollars";
        // 1615 x 1.35 = 2180.25
        QTest::newRow("euros") << 1.35f << "Euros"
                               << "Exchange Rate Used: 1 US Dollar = 1.350 Euros"
                               << "2180.25 Euros";
        // 1615 x 0.7865 = 1270.1975
        QTest::newRow("pounds") << 0.7865f << "Pounds"
                                << "Exchange Rate Used: 1 US Dollar = 0.787 Pounds"
                                << "1270.20 Pounds";
    }
    void ExchangeRate() {
        QFETCH(float, rate);
        QFETCH(QString, currency);
        QFETCH(QString, line);
        QFETCH(QString, quote);
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        state_->Settings.ExchangeRate = rate;
        state_->Settings.CurrencyName = currency.toStdString();
        Open();
        QCOMPARE(report_->txtQuote()->text(), quote);
        // The exchange line is hidden exactly when no line is expected.
        QCOMPARE(report_->lblExchange()->isHidden(), line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(report_->lblExchange()->text(), line);
    }

    // The adjustment of 100 is added only when modified: 1615 + 100 = 1715, and SPL is the last
    // option; otherwise it is expected to be reset to 0.
    void ModifiedStandard_data() {
        QTest::addColumn<int>("modified");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("lastOption");
        QTest::addColumn<QString>("lastDescription");
        QTest::addColumn<float>("adjustment");
        QTest::newRow("modified") << 1 << "1715.00 US Dollars"
                                  << "SPL"
                                  << "Modified Standard" << 100.0f;
        QTest::newRow("standard") << 0 << "1615.00 US Dollars"
                                  << "CRZ"
                                  << "RS232 cable for PC interfacing" << 0.0f;
    }
    // An order of every switch code and every option: each line is on the page, none hidden
    // behind a scroll bar (the page prints as it shows).
    void LongOrderStaysOnThePage() {
        // The height of the page with the plain order, to compare against the long one.
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        Open();
        const int shortPage = report_->height();
        AppInfo& app = state_->CurApp;
        // Five switch types with two leads each give ten switch entries.
        for (int type = 0; type < 5; ++type)
            for (int lead = 0; lead < 2; ++lead)
                app.Switches.push_back({type, lead});
        app.Keypad = 1;
        app.MountingPlates = 2;
        app.TubeSupports = 2;
        app.TNuts = 4;
        app.IsModifiedStandard = 1;
        // Opened again so the report is built from the longer order.
        Open();
        report_->show();
        QVERIFY(Lines(report_->txtOptions()).size() > 12);
        // A scroll bar maximum of 0 means the whole text fits in the box.
        QCOMPARE(report_->txtOptions()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(report_->txtDescriptions()->verticalScrollBar()->maximum(), 0);
        QVERIFY(report_->height() > shortPage);
    }

    void ModifiedStandard() {
        QFETCH(int, modified);
        QFETCH(QString, quote);
        QFETCH(QString, lastOption);
        QFETCH(QString, lastDescription);
        QFETCH(float, adjustment);
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        AppInfo& app = state_->CurApp;
        app.IsModifiedStandard = modified;
        app.PriceAdjustment = 100;
        // The CRLF of the stored description appears as a line break in the box, after its
        // heading.
        app.ModDescription = "Tube ends drilled\r\nfor dowels";
        Open();
        QCOMPARE(report_->txtQuote()->text(), quote);
        QCOMPARE(Lines(report_->txtOptions()).last(), lastOption);
        QCOMPARE(Lines(report_->txtDescriptions()).last(), lastDescription);
        // Options and descriptions must have the same number of lines, one pair per price line.
        QCOMPARE(Lines(report_->txtOptions()).size(), Lines(report_->txtDescriptions()).size());
        QCOMPARE(app.PriceAdjustment, adjustment);
        // A modified order code ends in "SPL ".
        QCOMPARE(QString::fromStdString(app.OrderString).endsWith(QStringLiteral("SPL ")),
                 modified != 0);
        QCOMPARE(report_->txtModified()->isHidden(), modified == 0);
        if (modified)
            QCOMPARE(report_->txtModified()->toPlainText(),
                     QStringLiteral("Description of Modified Standard:  Tube ends drilled\n"
                                    "for dowels"));
    }

    // What the user types or pastes goes into the application at once, double quotes dropped,
    // line breaks as the files keep them; opening the report changes none of it.
    void BoxesWriteThroughWithoutQuotes() {
        // The stored text keeps CRLF, and the box shows it with plain line breaks.
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        AppInfo& app = state_->CurApp;
        app.FileRef = "Job 12";
        app.Distributor = "Acme Motion\r\nDayton";
        app.Customer = "";
        Open();
        QCOMPARE(app.Distributor, std::string("Acme Motion\r\nDayton"));
        QCOMPARE(report_->txtFile()->text(), QStringLiteral("Job 12"));
        QCOMPARE(report_->txtDistributor()->toPlainText(), QStringLiteral("Acme Motion\nDayton"));

        // Typed double quotes are dropped before the text reaches the application.
        QTest::keyClicks(report_->txtFile(), QStringLiteral("\"b\""));
        QCOMPARE(app.FileRef, std::string("Job 12b"));
        // insert() stands for a paste, and its quotes are dropped the same way.
        report_->txtFile()->insert(QStringLiteral(" \"r2\""));
        QCOMPARE(app.FileRef, std::string("Job 12b r2"));

        // The cursor goes to the end so the typed text is appended.
        report_->txtDistributor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(report_->txtDistributor(), QStringLiteral(", \"OH\""));
        QCOMPARE(app.Distributor, std::string("Acme Motion\r\nDayton, OH"));
        // A pasted line break is stored as CRLF; the box itself shows the text without quotes.
        report_->txtCustomer()->insertPlainText(QStringLiteral("Bolt \"Works\"\nLyon"));
        QCOMPARE(app.Customer, std::string("Bolt Works\r\nLyon"));
        QCOMPARE(report_->txtCustomer()->toPlainText(), QStringLiteral("Bolt Works\nLyon"));
    }

    // Raster files keep their own size, a large one is scaled into 200 x 100 keeping its 2 : 1
    // shape, and a missing or unreadable file leaves no picture and no message.
    void DistributorLogo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (const char* name : {"logo.png", "logo.jpg", "logo.bmp"})
            QTest::newRow(name) << name << QSize(80, 40);
        QTest::newRow("logo.gif") << "logo.gif" << QSize(1, 1);
        // A drawing fills the place of the logo: it stays sharp at any size.
        QTest::newRow("logo.svg") << "logo.svg" << QSize(200, 100);
        QTest::newRow("large, fitted in") << "large.png" << QSize(200, 100);
        QTest::newRow("missing") << "gone.png" << QSize();
        QTest::newRow("no picture") << "notes.png" << QSize();
    }
    void DistributorLogo() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        state_->Settings.LogoPath = folder_.filePath(file).toStdString();
        Open();
        QVERIFY(prompter_->Shown.isEmpty());
        const QPixmap logo = report_->DistLogo()->pixmap();
        QCOMPARE(logo.isNull(), size.isEmpty());
        if (!size.isEmpty())
            QCOMPARE(logo.size(), size);
    }

    // A picture is taken without a word, a file that is no picture is refused with a message
    // naming it, and an empty answer means the dialog was cancelled.
    void GetDistributorLogo_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("said");
        QTest::newRow("picture") << InFolder("logo.svg") << true << false;
        QTest::newRow("no picture") << InFolder("notes.png") << false << true;
        QTest::newRow("cancelled") << QString() << false << false;
    }
    void GetDistributorLogo() {
        QFETCH(QString, chosen);
        QFETCH(bool, taken);
        QFETCH(bool, said);
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        const std::string before = InFolder("logo.png").toStdString();
        state_->Settings.LogoPath = before;
        Open();
        reportSetup dialog(*state_, *prompter_, report_.get());
        // The picture shown before the button, to tell whether it changed.
        const QImage shown = dialog.Logo()->pixmap().toImage();
        QVERIFY(!shown.isNull());

        prompter_->Files = {chosen};
        dialog.btnGetLogo()->click();
        // The file dialog preselects the BMP entry while also offering PNG and SVG.
        const QStringList filters = QtFilters(prompter_->Filters.value(0));
        QCOMPARE(filters.value(prompter_->Preselected.value(0)), QStringLiteral("Bitmap (*.bmp)"));
        QVERIFY(filters.contains(QStringLiteral("PNG (*.png)")));
        QVERIFY(filters.contains(QStringLiteral("SVG (*.svg)")));
        QCOMPARE(state_->Settings.LogoPath, taken ? chosen.toStdString() : before);
        // The dialog's picture changes only when the file is taken.
        QCOMPARE(dialog.Logo()->pixmap().toImage() == shown, !taken);
        QCOMPARE(prompter_->Shown.size(), said ? 1 : 0);
        if (said)
            QVERIFY(prompter_->Shown[0].contains(QDir::toNativeSeparators(chosen)));

        // The main window shows the report's logo again once the dialog is closed.
        report_->DisplayLogo();
        QCOMPARE(report_->DistLogo()->pixmap().size(), taken ? QSize(200, 100) : QSize(80, 40));
    }

    // The defaults are settings as soon as they are typed; Done asks whether the open
    // application takes them too, and closes either way. Escape is Done.
    void ReportSetupDefaults_data() {
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("escape");
        QTest::newRow("Yes") << true << false;
        QTest::newRow("No") << false << false;
        QTest::newRow("Escape, Yes") << true << true;
    }
    void ReportSetupDefaults() {
        QFETCH(bool, apply);
        QFETCH(bool, escape);
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        AppInfo& app = state_->CurApp;
        app.Customer = "Old customer";
        app.Distributor = "Old distributor";
        app.Description = "Old description";
        app.Engineer = "Old engineer";
        state_->Settings.DefaultEngineer = "Pat";
        Open();
        reportSetup dialog(*state_, *prompter_, report_.get());
        QCOMPARE(dialog.txtEngineer()->text(), QStringLiteral("Pat"));

        // end(false) puts the cursor at the end without selecting, so the typing appends.
        dialog.txtEngineer()->end(false);
        QTest::keyClicks(dialog.txtEngineer(), QStringLiteral(" \"Lee\""));
        dialog.txtCustomer()->insertPlainText(QStringLiteral("Bolt Works\nLyon"));
        dialog.txtDistributor()->insertPlainText(QStringLiteral("Parts \"R\" Us"));
        dialog.txtDescription()->insertPlainText(QStringLiteral("Gantry"));
        const ProgSettings& settings = state_->Settings;
        // Each default is stored as typed, quotes dropped and line breaks as CRLF.
        QCOMPARE(settings.DefaultEngineer, std::string("Pat Lee"));
        QCOMPARE(settings.DefaultCustomer, std::string("Bolt Works\r\nLyon"));
        QCOMPARE(settings.DefaultDistributor, std::string("Parts R Us"));
        QCOMPARE(settings.DefaultDescription, std::string("Gantry"));

        // Scripted before the dialog is shown, since Done and Escape ask at once.
        prompter_->Answers = {apply};
        dialog.show();
        CheckTabOrder(&dialog, 7);
        if (escape)
            QTest::keyClick(dialog.txtEngineer(), Qt::Key_Escape);
        else
            dialog.btnDone()->click();
        // Exactly one question is asked, and the dialog closes whatever the answer.
        QCOMPARE(prompter_->Shown, QStringList{Text(Msg::ApplyDefaultSettings)});
        QVERIFY(!dialog.isVisible());
        // A Yes copies the defaults into the application and into the report's boxes.
        QCOMPARE(app.Customer, apply ? settings.DefaultCustomer : "Old customer");
        QCOMPARE(app.Distributor, apply ? settings.DefaultDistributor : "Old distributor");
        QCOMPARE(app.Description, apply ? settings.DefaultDescription : "Old description");
        QCOMPARE(app.Engineer, apply ? settings.DefaultEngineer : "Old engineer");
        QCOMPARE(report_->txtCustomer()->toPlainText(),
                 apply ? QStringLiteral("Bolt Works\nLyon") : QStringLiteral("Old customer"));
        QCOMPARE(report_->txtDistributor()->toPlainText(),
                 apply ? QStringLiteral("Parts R Us") : QStringLiteral("Old distributor"));
    }

    // Next goes to the data report and Previous back to Accessories.
    void WayOnAndPrint() {
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier");
        Open();
        report_->show();
        CheckTabOrder(report_.get(), 7);
        report_->btnNext_Click();
        report_->btnPrevious_Click();
        report_->RemoteUnload();
        QCOMPARE(nav_->Opened, (std::vector<int>{Screen::DataReport, Screen::Accessories}));
        QCOMPARE(nav_->Closed, 1);
        // The page line is for paper only.
        QVERIFY(report_->Header()->isHidden());
        // Setting a print page shows the header with the page number first.
        report_->SetPrintPage(3);
        QVERIFY(!report_->Header()->isHidden());
        QVERIFY(report_->Header()->text().startsWith(QStringLiteral("p. 3  ")));

        // Report Setup is the report's own, modal; Done (answered No) closes it.
        bool opened = false;
        // ReportSetup() runs the dialog modally and does not return until it closes; the
        // zero-delay timer fires inside that loop and clicks Done on the active modal dialog.
        QTimer::singleShot(0, this, [&opened] {
            if (auto* dialog = qobject_cast<reportSetup*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->btnDone()->click();
            }
        });
        report_->ReportSetup();
        QVERIFY(opened);
        // The unscripted ApplyDefaultSettings question is the only prompt.
        QCOMPARE(prompter_->Shown.size(), 1);
    }

    void FrenchCaptions() {
        Sized("pick-and-place", "SVB25 2.5 inch bore with Single Carrier", Language::French);
        // A rate other than 1 makes the exchange line show, so its French text can be checked.
        state_->Settings.ExchangeRate = 1.35f;
        state_->Settings.CurrencyName = "Euros";
        Open();
        QCOMPARE(report_->windowTitle(), QStringLiteral("Rapport de dimensionnement"));
        const std::pair<QLabel*, const char*> captions[] = {
            {report_->lblDate(), "Date :"},
            {report_->lblFile(), "Fichier"},
            {report_->lblDistributor(), "Distributeur"},
            {report_->lblCustomer(), "Client"},
            {report_->lblExpires(), "Validité du devis :"},
            {report_->lblConfigurator(), "Configurateur : "},
            {report_->lblPrice(), "Prix :"},
            {report_->lblOption(), "Option"},
            {report_->lblDescription(), "Description"}};
        for (const auto& [label, french] : captions)
            QCOMPARE(Plain(label->text()), QString::fromUtf8(french));
        // The mnemonics of the report's captions must not clash.
        CheckMnemonics(MnemonicCaptions(report_.get()), {}, QStringLiteral("AllReport: "));
        QCOMPARE(Lines(report_->txtDescriptions()).first(), QStringLiteral("Actionneur de base"));
        // The maker's name reads the same in every language; the exchange line is French.
        QCOMPARE(report_->lblMaker()->text(), QStringLiteral("CORVANEX, INC"));
        QCOMPARE(report_->lblExchange()->text(),
                 QStringLiteral("Taux de change appliqué : 1 dollar US = 1.350 Euros"));
        // The print options speak French too.
        PrintForms print(ScreenContext{*state_, *prompter_, *nav_}, PrintForms::Mode::Print);
        QCOMPARE(print.windowTitle(), QStringLiteral("Quels formulaires ?"));
        QCOMPARE(print.Go()->text(), QStringLiteral("Imprimer"));

        // The dialog is built on the French state, so its captions come from the same table.
        reportSetup dialog(*state_, *prompter_, report_.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration du rapport"));
        QCOMPARE(dialog.fraDefaults()->title(), QStringLiteral(" Paramètres par défaut "));
        QCOMPARE(Plain(dialog.chkDisplayPrice()->text()),
                 QStringLiteral("Afficher le prix catalogue"));
        QCOMPARE(Plain(dialog.btnGetLogo()->text()),
                 QStringLiteral("Charger le logo du distributeur"));
        QCOMPARE(Plain(dialog.btnDone()->text()), QStringLiteral("Terminer"));
        // The dialog's mnemonics are checked the same way as the report's.
        CheckMnemonics(MnemonicCaptions(&dialog), {}, QStringLiteral("reportSetup: "));

        // Every box and picture has a name a screen reader reads, in French too.
        for (QWidget* window : std::initializer_list<QWidget*>{report_.get(), &dialog})
            for (QWidget* input : window->findChildren<QWidget*>())
                if (qobject_cast<QLineEdit*>(input) || qobject_cast<QPlainTextEdit*>(input) ||
                    input->objectName().contains(QStringLiteral("Logo")))
                    QVERIFY2(!AccessibleName(input).isEmpty(), qPrintable(input->objectName()));
        // The logo's accessible name comes from the French texts too.
        QCOMPARE(AccessibleName(report_->DistLogo()), QStringLiteral("Logo du distributeur"));
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
