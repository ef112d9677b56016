// Printing and PDF output: the pages of a run in order with their page lines, the counter
// restarting for each copy, the screen the user is on left as it was, the option dialogs, and
// the PDF written from the window and by `sorvantis --pdf`, read back with pdfinfo and
// pdftotext.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/appfile.h"
#include "core/fileio.h"
#include "profile/kinematics.h"
#include "reports/PrintForms.h"
#include "reports/ReportOutput.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "sizing/sizing.h"
#include "text/svdata.h"
#include "text/texts.h"
#include "widgets/numericfield.h"

using namespace sorvantis;

namespace {

struct Printed {
    ReportPage Page;
    int Number;
    QString Header;
    friend bool operator==(const Printed& a, const Printed& b) {
        return a.Page == b.Page && a.Number == b.Number;
    }
};

// What a command-line tool prints, or "" when it cannot run.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

class ReportOutputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<SilentNavigator> nav_;

    QString File(const char* name) const { return folder_->filePath(QLatin1String(name)); }

    // The pick-and-place example with a few accessories, sized, its second matched actuator
    // chosen, shown on the load table.
    void Sized() {
        state_ = std::make_unique<AppState>();
        LoadLanguages(*state_);
        QVERIFY(!OpenApplication(*state_, SORVANTIS_EXAMPLES "/pick-and-place.tsp"));
        state_->CurApp.Keypad = 1;
        state_->CurApp.MountingPlates = 2;
        SVData data;
        QCOMPARE(SizeApplication(*state_, data), 0);
        SortByPrice(*state_);
        int matched = 0;
        for (int i = 0; i <= state_->LastResult(); ++i)
            if (state_->Results[static_cast<size_t>(i)].Passed && matched++ == 1)
                ChooseResult(*state_, i);
        state_->CurApp.CurrentScreen = Screen::LoadTable;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        prompter_ = std::make_unique<ScriptedPrompter>();
        nav_ = std::make_unique<SilentNavigator>();
        Sized();
    }

    // Two copies of two pages: each copy numbers its pages from 1, each page carries its line.
    void PageCounterRestartsForEachCopy() {
        std::vector<Printed> printed;
        QPdfWriter writer(File("copies.pdf"));
        PageChoice pages{};
        pages[static_cast<size_t>(ReportPage::DataReport)] = true;
        pages[static_cast<size_t>(ReportPage::MotionTable)] = true;
        const QString error =
            PrintPages(*state_, *prompter_, writer, 2, pages,
                       [&printed](ReportPage page, int number, const QString& header) {
                           printed.push_back({page, number, header});
                       });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const std::vector<Printed> expected = {{ReportPage::DataReport, 1, {}},
                                               {ReportPage::MotionTable, 2, {}},
                                               {ReportPage::DataReport, 1, {}},
                                               {ReportPage::MotionTable, 2, {}}};
        QVERIFY(printed == expected);
        QVERIFY(printed[1].Header.startsWith(QStringLiteral("p. 2  ")));
        QCOMPARE(PageCount(File("copies.pdf")), 4);
        QCOMPARE(state_->CurApp.CurrentScreen, Screen::LoadTable);
        QVERIFY(!state_->FormLoading);
    }

    // All six pages in one searchable file, in order, under 1 MB.
    void SixPagesInOnePdf() {
        std::vector<ReportPage> order;
        PageChoice all;
        all.fill(true);
        const QString pdf = File("quote.pdf");
        const QString error =
            WritePdf(*state_, *prompter_, pdf, all,
                     [&order](ReportPage page, int, const QString&) { order.push_back(page); });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(order.size(), size_t{6});
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        QCOMPARE(PageCount(pdf), 6);
        QVERIFY(QFileInfo(pdf).size() < 1024 * 1024);
        // Ligatures ("fi" in "Configurator") come back as their own characters: compare
        // their plain letters.
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC);
        QVERIFY(!state_->CurApp.OrderString.empty());
        QVERIFY(text.contains(QString::fromStdString(state_->CurApp.OrderString).trimmed()));
        for (const char* caption : {"Configurator:", "Order String:", "Motion Data"})
            QVERIFY2(text.contains(QLatin1String(caption)), caption);
        QCOMPARE(state_->CurApp.CurrentScreen, Screen::LoadTable);
    }

    void RunsThatCannotBeDone() {
        // No page chosen: said, and a file of that name is left as it was.
        PageChoice none{};
        QFile kept(File("kept.pdf"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("an earlier quote");
        kept.close();
        QVERIFY(!WritePdf(*state_, *prompter_, File("kept.pdf"), none).isEmpty());
        QCOMPARE(QFileInfo(File("kept.pdf")).size(), qint64(16));
        PageChoice all;
        all.fill(true);
        const QString error =
            WritePdf(*state_, *prompter_, QStringLiteral("/nonexistent/q.pdf"), all);
        QVERIFY(error.contains(QStringLiteral("/nonexistent/q.pdf")));
    }

    void OptionDialogs() {
        const ScreenContext context{*state_, *prompter_, *nav_};
        PrintForms print(context, PrintForms::Mode::Print);
        QCOMPARE(print.Copies()->Value(), 1.0);
        QCOMPARE(print.Chosen(), (PageChoice{true, true, true, false, false, false}));
        // Without a printer nothing prints, and the user is told.
        print.Print_Click();
        QCOMPARE(prompter_->Shown.size(), 1);
        QVERIFY(prompter_->Shown[0].contains(QStringLiteral("printer")));

        PrintForms pdf(context, PrintForms::Mode::Pdf);
        QCOMPARE(pdf.Chosen(), (PageChoice{true, true, true, true, true, true}));
        QCOMPARE(pdf.Option(ReportPage::DataReport)->text(), QStringLiteral("Sizing Data"));
        // A cancelled file dialog says nothing and leaves the dialog open.
        pdf.SavePdf_Click();
        QCOMPARE(prompter_->Shown.size(), 1);
        QCOMPARE(pdf.result(), int(QDialog::Rejected));
        // A name without an extension gets ".pdf".
        prompter_->Files.push_back(File("named"));
        pdf.Option(ReportPage::ThrustGraph)->setChecked(false);
        pdf.SavePdf_Click();
        QCOMPARE(pdf.result(), int(QDialog::Accepted));
        QCOMPARE(PageCount(File("named.pdf")), 5);
        QCOMPARE(prompter_->Filters.last(), QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    }

    // The command line: the six pages of a saved application, or one line saying why not.
    void HeadlessPdf() {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/sorvantis");
        QVERIFY(QFileInfo::exists(program));
        AppState saved;
        QVERIFY(!OpenApplication(saved, SORVANTIS_EXAMPLES "/pick-and-place.tsp"));
        saved.CurApp.SelectedIndex = 1;
        const QString application = File("chosen.tsp");
        QVERIFY(!SaveApplication(saved, application.toStdString()));
        const QByteArray before = [&] {
            QFile f(application);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_->path());
        process.setProcessEnvironment(environment);
        const auto run = [&process, &program](const QStringList& arguments) {
            process.start(program, arguments);
            process.waitForFinished(60000);
            return process.exitCode();
        };

        const QString pdf = File("batch.pdf");
        QCOMPARE(run({QStringLiteral("--pdf"), pdf, application}), 0);
        QCOMPARE(PageCount(pdf), 6);
        QFile after(application);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);

        saved.CurApp.SelectedIndex = 40;
        QVERIFY(!SaveApplication(saved, application.toStdString()));
        QCOMPARE(run({QStringLiteral("--pdf"), File("beyond.pdf"), application}), 1);
        const QString said = QString::fromUtf8(process.readAllStandardError()).trimmed();
        QCOMPARE(said.count(QLatin1Char('\n')), 0);
        QVERIFY(said.contains(QStringLiteral("beyond")));
        QVERIFY(!QFileInfo::exists(File("beyond.pdf")));

        QCOMPARE(run({QStringLiteral("--pdf"), pdf, File("missing.tsp")}), 1);
        QVERIFY(QString::fromUtf8(process.readAllStandardError())
                    .contains(QStringLiteral("missing.tsp")));
    }
};

QTEST_MAIN(ReportOutputTest)
#include "reportoutput_test.moc"
