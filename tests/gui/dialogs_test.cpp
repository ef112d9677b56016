// The dialogs around the work flow and the orientation screen as a keyboard or screen-reader
// user meets them: how each dialog closes, one Gravity Determination dialog at a time and out
// of the stroke field's way, mnemonics and tab order, names of fields and pictures, the
// carrier distance that follows its choice, and the French of our own texts.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <deque>
#include <functional>
#include <sqlite3.h>

#include "app/screens.h"
#include "core/appdata.h"
#include "loads/AllWhichisup.h"
#include "loads/SVOrient.h"
#include "quote/SVAcc.h"
#include "results/PneumResults.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "shell/SVAbout.h"
#include "shell/SVDisclaimer.h"
#include "shell/SVLanguage.h"
#include "shell/SVMDIForm.h"
#include "shell/SVUnits.h"
#include "widgets/numericfield.h"
#include "widgets/prompter.h"

using namespace sorvantis;

namespace {

QList<AllWhichisup*> VisibleGravityDialogs() {
    QList<AllWhichisup*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<AllWhichisup*>(window); dialog && dialog->isVisible())
            shown << dialog;
    return shown;
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<SVMDIForm> window_;

    template <class Screen> Screen* Open(int code) {
        window_->show();
        window_->OpenScreen(code);
        return dynamic_cast<Screen*>(window_->ActiveScreen());
    }

    // The mnemonics of the main window that hold while one of its screens is shown.
    QList<QKeySequence> MainWindowMnemonics() const {
        QList<QKeySequence> keys;
        for (QAction* menu : window_->menuBar()->actions())
            keys << QKeySequence::mnemonic(menu->text());
        keys << QKeySequence::mnemonic(window_->NextButton()->text())
             << QKeySequence::mnemonic(window_->PreviousButton()->text());
        return keys;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        state_ = std::make_unique<AppState>();
        prompter_ = std::make_unique<ScriptedPrompter>();
        window_ = std::make_unique<SVMDIForm>(*state_, *prompter_,
                                              folder_->filePath(QStringLiteral("Settings.Txt")));
        RegisterScreens(*window_);
    }

    void cleanup() {
        state_->QuitRequested = true; // no save question while tearing down
        window_.reset();
        prompter_.reset();
        state_.reset();
        folder_.reset();
    }

    // Every change in these dialogs is written through at once, so each one closes by its
    // button, Enter, Esc and the title bar, and its window offers no other button.
    void dialogsClose_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("accepted");
        const std::pair<const char*, Way> ways[] = {{"Done", Way::Button},
                                                    {"Enter", Way::Enter},
                                                    {"Escape", Way::Escape},
                                                    {"title bar", Way::TitleBar}};
        for (const char* dialog : {"AllWhichisup", "SVLanguage", "SVAbout"})
            for (const auto& [name, way] : ways)
                QTest::addRow("%s by %s", dialog, name)
                    << QString::fromLatin1(dialog) << way
                    << (way == Way::Button || way == Way::Enter);
    }

    void dialogsClose() {
        QFETCH(QString, dialog);
        QFETCH(Way, way);
        QFETCH(bool, accepted);
        QPointer<QDialog> shown;
        QAbstractButton* button = nullptr;
        QWidget* inside = nullptr;
        bool deletedOnClose = true;
        if (dialog == QLatin1String("AllWhichisup")) {
            auto* gravity = new AllWhichisup(*state_, window_.get());
            shown = gravity;
            button = gravity->Done();
            inside = gravity->WhereGoing(0);
        } else if (dialog == QLatin1String("SVLanguage")) {
            auto* language = new SVLanguage(*state_, window_.get());
            shown = language;
            button = language->Done();
            inside = language->Currency();
        } else {
            auto* about = new SVAbout(*state_, window_.get());
            shown = about;
            button = about->OK();
            inside = about->findChild<QWidget*>(QStringLiteral("Logo"));
            deletedOnClose = false; // the main window keeps it on its stack
        }
        const Qt::WindowFlags flags = shown->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        shown->show();
        QVERIFY(shown->isVisible());

        End(shown, way, button, inside);
        QVERIFY(shown);
        QVERIFY(!shown->isVisible());
        QCOMPARE(shown->result(), accepted ? QDialog::Accepted : QDialog::Rejected);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shown.isNull(), deletedOnClose);
        delete shown;
    }

    // The terms close by either answer; Esc and the title bar do not accept them.
    void disclaimerCloses_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("quit");
        QTest::newRow("Accept") << Way::Button << true << false;
        QTest::newRow("Enter") << Way::Enter << true << false;
        QTest::newRow("Disagree") << Way::Button << false << true;
        QTest::newRow("Escape") << Way::Escape << false << true;
        QTest::newRow("title bar") << Way::TitleBar << false << true;
    }

    void disclaimerCloses() {
        QFETCH(Way, way);
        QFETCH(bool, agree);
        QFETCH(bool, quit);
        window_->show();
        window_->BeforeDisclaimer();
        SVDisclaimer disclaimer(*state_, *window_, window_.get());
        QVERIFY(disclaimer.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!disclaimer.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        disclaimer.show();
        End(&disclaimer, way, agree ? disclaimer.AcceptButton() : disclaimer.RefuseButton(),
            disclaimer.EnglishOption());
        QVERIFY(!disclaimer.isVisible());
        QCOMPARE(state_->QuitRequested, quit);
        QCOMPARE(dynamic_cast<SVUnits*>(window_->ActiveScreen()) != nullptr, !quit);
    }

    // Each press of Other or Vertical opens the dialog afresh in place of the one open.
    void gravityDialogOpensAfresh() {
        auto* orient = Open<SVOrient>(Screen::Orientation);
        QVERIFY(orient);
        for (int code : {Orientation::Other, Orientation::Vertical, Orientation::Vertical,
                         Orientation::Other, Orientation::Vertical}) {
            orient->OrientationButton(code)->click();
            QCOMPARE(VisibleGravityDialogs(), QList<AllWhichisup*>{orient->GravityDialog()});
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window_->findChildren<AllWhichisup*>().size(), 1);

        // Pressing Done leaves no copy behind, and the next press opens one again.
        orient->GravityDialog()->Done()->click();
        QVERIFY(VisibleGravityDialogs().isEmpty());
        orient->OrientationButton(Orientation::Other)->click();
        QCOMPARE(VisibleGravityDialogs().size(), 1);
    }

    // The dialog comes up where the stroke can still be read and changed.
    void gravityDialogLeavesTheStrokeInView() {
        auto* orient = Open<SVOrient>(Screen::Orientation);
        QVERIFY(orient);
        orient->OrientationButton(Orientation::Vertical)->click();
        AllWhichisup* dialog = orient->GravityDialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!dialog->frameGeometry().intersects(GlobalRect(orient->Stroke())));
        QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    }

    void orientationPicturesAreNamed_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << QStringLiteral("Horizontal Up");
        QTest::newRow("2") << 2 << QStringLiteral("Horizontal Down");
        QTest::newRow("3") << 3 << QStringLiteral("Side");
        QTest::newRow("4") << 4 << QStringLiteral("Other");
        QTest::newRow("5") << 5 << QStringLiteral("Vertical");
    }

    void orientationPicturesAreNamed() {
        QFETCH(int, code);
        QFETCH(QString, name);
        auto* orient = Open<SVOrient>(Screen::Orientation);
        QVERIFY(orient);
        QCOMPARE(AccessibleName(orient->OrientationButton(code)), name);
        QCOMPARE(orient->OrientationButton(code)->toolTip(), name);
    }

    // A screen reader names every field: by the label bound to it or by a name of its own.
    void everyFieldIsNamed() {
        state_->CurApp.Carrier = {1, 1};
        auto* orient = Open<SVOrient>(Screen::Orientation);
        QVERIFY(orient);
        SVLanguage language(*state_, window_.get());
        for (QWidget* window : {static_cast<QWidget*>(orient), static_cast<QWidget*>(&language)}) {
            const auto fields = window->findChildren<QLineEdit*>();
            QVERIFY(!fields.isEmpty());
            for (QLineEdit* field : fields)
                QVERIFY2(!AccessibleName(field).isEmpty(), qPrintable(field->objectName()));
        }
        QCOMPARE(AccessibleName(orient->Stroke()), QStringLiteral("Stroke Length"));
        QCOMPARE(AccessibleName(language.Rate()), QStringLiteral("1 US Dollar ="));
    }

    // The distance is typed only when "Define Distance" is chosen.
    void distanceFollowsItsChoice_data() {
        QTest::addColumn<bool>("defaultAtOpen");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("default") << true << QString() << false;
        QTest::newRow("defined") << false << QString() << true;
        QTest::newRow("default, then Define") << true << QStringLiteral("DefineDistance") << true;
        QTest::newRow("defined, then Use default")
            << false << QStringLiteral("UseDefault") << false;
    }

    void distanceFollowsItsChoice() {
        QFETCH(bool, defaultAtOpen);
        QFETCH(QString, press);
        QFETCH(bool, enabled);
        state_->CurApp.Carrier = {1, 1};
        state_->CurApp.UseDefaultDistance = defaultAtOpen;
        auto* orient = Open<SVOrient>(Screen::Orientation);
        QVERIFY(orient);
        if (!press.isEmpty())
            orient->findChild<QRadioButton*>(press)->click();
        QCOMPARE(orient->Distance()->isEnabled(), enabled);
        QCOMPARE(state_->CurApp.UseDefaultDistance, !enabled);
    }

    // Every captioned button and option, and every label bound to a field, has a mnemonic of
    // its own in its window; a screen also shares its window with the main window's menus and
    // Previous and Next.
    void mnemonicsAreThereAndDistinct() {
        const auto check = [this](QWidget* window, bool inMainWindow) {
            QVERIFY(window);
            const QString at = window->objectName() + QStringLiteral(": ");
            QList<QKeySequence> taken;
            if (inMainWindow)
                taken = MainWindowMnemonics();
            const QStringList captions = MnemonicCaptions(window);
            QVERIFY2(!captions.isEmpty(), qPrintable(at));
            CheckMnemonics(captions, taken, at);
        };
        SVDisclaimer disclaimer(*state_, *window_, window_.get());
        check(&disclaimer, false);
        AllWhichisup gravity(*state_, window_.get());
        check(&gravity, false);
        SVLanguage language(*state_, window_.get());
        check(&language, false);
        SVAbout about(*state_, window_.get());
        check(&about, false);
        check(Open<SVUnits>(Screen::Units), true);
        check(Open<SVOrient>(Screen::Orientation), true);
        // The results of an application sized without segments: every button of the screen.
        state_->CurApp.StrokeLength = 24;
        auto* results = Open<PneumResults>(Screen::Results);
        check(results, true);
        check(Open<SVAcc>(Screen::Accessories), true);
    }

    // Tab goes through each window in reading order: row by row, left to right in a row.
    void tabOrderFollowsTheLayout() {
        state_->CurApp.Carrier = {1, 1};
        state_->CurApp.UseDefaultDistance = false; // the distance field takes the focus too
        SVDisclaimer disclaimer(*state_, *window_, window_.get());
        AllWhichisup gravity(*state_, window_.get());
        SVLanguage language(*state_, window_.get());
        SVAbout about(*state_, window_.get());
        auto* orient = Open<SVOrient>(Screen::Orientation);
        for (QWidget* window : {static_cast<QWidget*>(&disclaimer), static_cast<QWidget*>(&gravity),
                                static_cast<QWidget*>(&language), static_cast<QWidget*>(&about),
                                static_cast<QWidget*>(orient)}) {
            QVERIFY(window);
            window->show();
            CheckTabOrder(window, 2);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // In French our own texts come from the text store like every caption.
    void frenchTextsOfOurOwn() {
        state_->Settings.Language = Language::French;
        SVAbout about(*state_, window_.get());
        SVLanguage language(*state_, window_.get());
        auto* orient = Open<SVOrient>(Screen::Orientation);
        QVERIFY(orient);
        enum class Part { Text, ToolTipAndName };
        struct Case {
            QWidget* Window;
            const char* Control;
            Part Shown;
            QString French;
        };
        const Case cases[] = {
            {&about, "Description", Part::Text,
             QStringLiteral("Dimensionnement et sélection de vérins pneumatiques sans tige à "
                            "courroie et frein")},
            {&about, "Maker", Part::Text, QStringLiteral("Fabricant : Corvanex")},
            {&about, "Libraries", Part::Text, QStringLiteral("Bibliothèques utilisées")},
            {&about, "QtLicence", Part::Text,
             QStringLiteral("Qt %1 : licence publique générale limitée GNU, version 3 (LGPL v3)")
                 .arg(QString::fromLatin1(qVersion()))},
            {&about, "SQLiteLicence", Part::Text,
             QStringLiteral("SQLite %1 : domaine public")
                 .arg(QString::fromLatin1(sqlite3_libversion()))},
            {&language, "CurrencyName", Part::ToolTipAndName, QStringLiteral("Nom de la monnaie")},
            {orient, "AuxCarDistance", Part::ToolTipAndName,
             QStringLiteral("Entraxe des chariots")},
            {orient, "HorizontalUp", Part::ToolTipAndName,
             QStringLiteral("Horizontal, chariot en haut")},
            {orient, "HorizontalDown", Part::ToolTipAndName,
             QStringLiteral("Horizontal, chariot en bas")},
            {orient, "Side", Part::ToolTipAndName, QStringLiteral("Latéral")},
            {orient, "Other", Part::ToolTipAndName, QStringLiteral("Autre")},
        };
        for (const Case& c : cases) {
            auto* control = c.Window->findChild<QWidget*>(QString::fromLatin1(c.Control));
            QVERIFY2(control, c.Control);
            if (c.Shown == Part::Text) {
                QCOMPARE(qobject_cast<QLabel*>(control)->text(), c.French);
            } else {
                QCOMPARE(control->toolTip(), c.French);
                QCOMPARE(AccessibleName(control), c.French);
            }
        }
        QVERIFY(about.Link()->text().contains(
            QStringLiteral(">Cliquez pour accéder au site Web de Corvanex</a>")));
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
