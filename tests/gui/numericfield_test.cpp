// The numeric field, typed into key by key as a user does: what it stores, shows and reports,
// and the note it gives when it refuses input.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "core/appdata.h"
#include "core/units.h"
#include "loads/SVOrient.h"
#include "screenchecks.h"
#include "scriptedprompter.h"
#include "shell/SVLanguage.h"
#include "widgets/flowscreen.h"
#include "widgets/numericfield.h"
#include "widgets/prompter.h"

using namespace sorvantis;

namespace {

// Limits and display settings for one field: Form passes Minimum, Maximum and Decimals to the
// NumericField constructor and Unit to SetUnit. The rows expect the refusal text to be built from
// them. For example, Stroke reads "1 to 100000 in, 3 decimals", and an empty Unit leaves the unit
// out of the text.
struct Rule {
    double Minimum;
    double Maximum;
    int Decimals;
    QString Unit;
};

// The fields of the screens as they are built there.
const Rule Stroke{1, 100000, 3, QStringLiteral("in")};
const Rule Distance{0, 100000, 3, QStringLiteral("mm")};
// No unit and a ten-digit maximum, to check that a value as long as 9000000000 is taken whole and
// that the refusal text then has no unit.
const Rule ExchangeRate{0, 9000000000.0, 3, QString()};
// The only rule here that reaches below zero, and the only one with a single decimal, so it is the
// one that accepts a minus sign.
const Rule Force{-100, 100, 1, QStringLiteral("lbf")};
// Decimals of 0 makes the refusal say "whole numbers" instead of a count of decimals.
const Rule Count{0, 200, 0, QString()};

// A window with the field and a second field for Tab to go to, active so that the focus moves
// as it does for a user.
struct Form {
    QWidget Window;
    // Owned by Window through its parent pointer and deleted with it, like Next and the layout.
    NumericField* Field;
    QLineEdit* Next;

    // Unit and language are set before SetValue(start), and the window is shown and activated
    // last. Activation is not immediate, so a test that needs the focus to move must still wait
    // with qWaitForWindowActive.
    Form(const Rule& rule, double start, Language language = Language::English) {
        auto* layout = new QVBoxLayout(&Window);
        Field = new NumericField(rule.Minimum, rule.Maximum, rule.Decimals, &Window);
        Field->setObjectName(QStringLiteral("Field"));
        Field->SetUnit(rule.Unit);
        Field->SetLanguage(language);
        Field->SetValue(start);
        Next = new QLineEdit(&Window);
        Next->setObjectName(QStringLiteral("Next"));
        layout->addWidget(Field);
        layout->addWidget(Next);
        Window.show();
        Window.activateWindow();
    }
};

// Collects the first argument of each ValueChanged the spy recorded, in emission order, so a row
// can compare the whole sequence of reports at once.
QList<double> Reported(const QSignalSpy& spy) {
    QList<double> values;
    for (const QList<QVariant>& arguments : spy)
        values << arguments.at(0).toDouble();
    return values;
}

} // namespace

// Lets Rule and Language be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(sorvantis::Language)

class NumericFieldTest : public QObject {
    Q_OBJECT

private slots:
    // Each row selects the shown value and types `keys` over it ('\b' is Backspace, '\t' Tab).
    void typing_data() {
        // shown is the field's text after the keys, value the stored number, reported every
        // ValueChanged in order, and refusal the last refusal text, which is empty when no key was
        // refused.
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<QList<double>>("reported");
        QTest::addColumn<QString>("refusal");

        const QString en = QStringLiteral("en_US");
        const QString fr = QStringLiteral("fr_FR");
        const QString strokeRule = QStringLiteral("1 to 100000 in, 3 decimals");
        const QString forceRule = QStringLiteral("-100 to 100 lbf, 1 decimal");
        auto row = [](const char* name, const Rule& rule, const QString& locale, double start,
                      const char* keys, const char* shown, double value, QList<double> reported,
                      const QString& refusal) {
            QTest::newRow(name) << rule << locale << start << QString::fromLatin1(keys)
                                << QString::fromLatin1(shown) << value << reported << refusal;
        };

        // Trace: "2", "20" … "20000" are each accepted and reported. The sixth key would make
        // 200000, over 100000, so it is refused and 20000 stays.
        row("over the range", Stroke, en, 24, "200000\t", "20000", 20000, {2, 20, 200, 2000, 20000},
            strokeRule);
        // Trace: "12." keeps the value 12, so nothing new is reported for the point. The fourth
        // decimal "6" is refused, and so is the "7" after it, leaving 12.345.
        row("more decimals than the field", Stroke, en, 24, "12.34567\t", "12.345", 12.345,
            {1, 12, 12.3, 12.34, 12.345}, strokeRule);
        // "0" and "0.5" lie under the minimum 1, so nothing is reported, and on Tab the field goes
        // back to its start value 24.
        row("under the range, then Tab", Stroke, en, 24, "0.5\t", "24", 24, {}, strokeRule);
        // Backspace deletes the selected text. The empty field reports nothing, and Tab restores
        // 24, with the rule as the refusal.
        row("emptied, then Tab", Stroke, en, 24, "\b\t", "24", 24, {}, strokeRule);
        // The 'e' is refused, so the digits on either side of it join into 13.
        row("an exponent", Stroke, en, 24, "1e3\t", "13", 13, {1, 13}, strokeRule);
        // Exactly the maximum is accepted, so no refusal is recorded.
        row("the largest stroke, written out", Stroke, en, 24, "100000\t", "100000", 100000,
            {1, 10, 100, 1000, 10000, 100000}, QString());
        // A start of 0 is under the minimum 1, yet Tab without any edit keeps it and records no
        // refusal.
        row("a new application's 0, passed by Tab", Stroke, en, 0, "\t", "0", 0, {}, QString());
        // A minus sign is refused when the minimum is 0, and the field keeps 5.
        row("a minus sign in a range from 0", Distance, en, 5, "-\t", "5", 5, {},
            QStringLiteral("0 to 100000 mm, 3 decimals"));
        // The second "5" would be a second decimal where Force allows one, so it is refused. A
        // lone "-" reports nothing.
        row("a minus sign in a range with negatives", Force, en, 0, "-12.55\t", "-12.5", -12.5,
            {-1, -12, -12.5}, forceRule);
        // The last "0" would make -1000, below -100, so it is refused at -100.
        row("below a negative range", Force, en, 0, "-1000\t", "-100", -100, {-1, -10, -100},
            forceRule);
        // The eleventh digit would give 90000000000, over the maximum, so the reports stop after
        // ten digits.
        row("no unit, a large range", ExchangeRate, en, 1, "90000000000\t", "9000000000",
            9000000000.0,
            {9, 90, 900, 9000, 90000, 900000, 9000000, 90000000, 900000000, 9000000000.0},
            QStringLiteral("0 to 9000000000, 3 decimals"));
        // With no decimals allowed the "." is refused, so "12" and "5" join into 125, which is
        // still inside 0 to 200.
        row("a separator in a whole-number field", Count, en, 10, "12.5\t", "125", 125,
            {1, 12, 125}, QStringLiteral("0 to 200, whole numbers"));
        // In the French locale ',' is taken as the decimal point. In both French rows the text
        // compared is "7.25".
        row("the locale's separator", Stroke, fr, 24, "7,25\t", "7.25", 7.25, {7, 7.2, 7.25},
            QString());
        row("'.' where the locale writes ','", Stroke, fr, 24, "7.25\t", "7.25", 7.25,
            {7, 7.2, 7.25}, QString());
        // In the English locale ',' is refused, so the digits join into 725.
        row("',' where it groups digits", Stroke, en, 24, "7,25\t", "725", 725, {7, 72, 725},
            strokeRule);
    }

    void typing() {
        QFETCH(Rule, rule);
        QFETCH(QString, localeName);
        QFETCH(double, start);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(QList<double>, reported);
        QFETCH(QString, refusal);

        // The field keeps the default English language for its refusal text, while the locale set
        // just below governs which separators it takes.
        Form form(rule, start);
        form.Field->setLocale(QLocale(localeName));
        // Focus, and Tab moving it to Next, work only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&form.Window));
        form.Field->setFocus();
        // The spy is created after the Form is built, so only reports caused by the typed keys are
        // counted.
        QSignalSpy spy(form.Field, &NumericField::ValueChanged);

        // Ctrl+A selects the whole text, so the keys replace the shown value instead of adding to
        // it.
        QTest::keyClick(form.Field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.Field, keys);

        QCOMPARE(form.Field->text(), shown);
        QCOMPARE(form.Field->Value(), value);
        QCOMPARE(Reported(spy), reported);
        QCOMPARE(form.Field->LastRefusal(), refusal);
        // Every row ends with Tab, so the focus must reach Next even when a key was refused or the
        // field was left empty.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.Next));
    }

    // The note stays under the field without taking the focus, also once the user has moved on,
    // and goes with the next edit.
    void noteUnderTheField() {
        // Note() gives the label that shows the refusal. It stays hidden until a key is refused.
        Form form(Stroke, 24);
        QVERIFY(QTest::qWaitForWindowActive(&form.Window));
        form.Field->setFocus();
        QLabel* note = form.Field->Note();
        QVERIFY(!note->isVisible());

        // End puts the cursor after "24", so ".12345" is appended. Its "4" and "5" are refused
        // because the field allows 3 decimals.
        QTest::keyClick(form.Field, Qt::Key_End);
        QTest::keyClicks(form.Field, QStringLiteral(".12345"));
        QCOMPARE(form.Field->text(), QStringLiteral("24.123"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("1 to 100000 in, 3 decimals"));
        // The field's rectangle is taken in screen coordinates, and note->x() is compared with it
        // directly, so the note is placed in global coordinates just below the field.
        const QRect field(form.Field->mapToGlobal(QPoint(0, 0)), form.Field->size());
        QCOMPARE(note->x(), field.left());
        QVERIFY(note->y() > field.bottom());
        // The refusal must leave the focus in the field and the window active, so typing can go
        // on.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.Field));
        QCOMPARE(QApplication::activeWindow(), &form.Window);

        // Leaving the field does not hide the note.
        QTest::keyClick(form.Field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.Next));
        QVERIFY(note->isVisible());

        form.Field->setFocus();
        // Backspace removes the last "3". That is an accepted edit, which hides the note and
        // stores 24.12.
        QTest::keyClick(form.Field, Qt::Key_Backspace);
        QVERIFY(!note->isVisible());
        QCOMPARE(form.Field->Value(), 24.12);
    }

    // Wording by decimals: "1 decimal" or "1 décimale" for one, the plural for 3, and "whole
    // numbers" or "nombres entiers" for 0. The French texts begin with "De" and join the limits
    // with "à".
    void refusalTexts_data() {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("refusal");

        const Language fr = Language::French;
        const Language en = Language::English;
        QTest::newRow("fr, unit, decimals")
            << Stroke << fr << QStringLiteral("De 1 à 100000 in, 3 décimales");
        QTest::newRow("fr, unit, one decimal")
            << Force << fr << QStringLiteral("De -100 à 100 lbf, 1 décimale");
        QTest::newRow("fr, unit, whole numbers") << Rule{0, 200, 0, QStringLiteral("N")} << fr
                                                 << QStringLiteral("De 0 à 200 N, nombres entiers");
        QTest::newRow("fr, decimals")
            << ExchangeRate << fr << QStringLiteral("De 0 à 9000000000, 3 décimales");
        QTest::newRow("fr, one decimal")
            << Rule{0, 100, 1, QString()} << fr << QStringLiteral("De 0 à 100, 1 décimale");
        QTest::newRow("fr, whole numbers")
            << Count << fr << QStringLiteral("De 0 à 200, nombres entiers");
        QTest::newRow("en, unit, whole numbers") << Rule{0, 200, 0, QStringLiteral("N")} << en
                                                 << QStringLiteral("0 to 200 N, whole numbers");
        QTest::newRow("en, one decimal")
            << Rule{0, 100, 1, QString()} << en << QStringLiteral("0 to 100, 1 decimal");
    }

    // A key no rule takes: a letter.
    void refusalTexts() {
        QFETCH(Rule, rule);
        QFETCH(Language, language);
        QFETCH(QString, refusal);

        // The window is not waited on. keyClick is sent straight to the widget, so these checks do
        // not depend on focus.
        Form form(rule, 0, language);
        QTest::keyClick(form.Field, Qt::Key_X);
        QCOMPARE(form.Field->LastRefusal(), refusal);
        QCOMPARE(form.Field->Note()->text(), refusal);
        // The refused letter leaves the text "0" set by SetValue(0).
        QCOMPARE(form.Field->text(), QStringLiteral("0"));
    }

    // The screens give their fields the unit they show beside them and the user's language.
    void screensNameTheirUnits() {
        // French language and metric units, with unit labels from SetUnitLabels, so the screens'
        // distance fields should show mm.
        AppState state;
        state.Settings.Language = Language::French;
        state.Settings.UnitSystem = UnitSystem::Metric;
        state.CurUnits = SetUnitLabels(UnitSystem::Metric);
        state.CurApp.Carrier = {1, 1};
        state.CurApp.UseDefaultDistance = false;
        ScriptedPrompter prompter;
        SilentNavigator navigator;
        // The screen is built from this state, and its fields are found by object name.
        SVOrient orient(ScreenContext{state, prompter, navigator});
        for (const char* name : {"StrokeLength", "AuxCarDistance"}) {
            auto* field = orient.findChild<NumericField*>(QString::fromLatin1(name));
            // A minus sign is refused in both fields. Only the end of the refusal text is checked,
            // so the lower limit is not fixed by this test.
            QTest::keyClick(field, Qt::Key_Minus);
            QVERIFY2(field->LastRefusal().contains(QStringLiteral(" à 100000 mm, 3 décimales")),
                     name);
        }

        // The language is switched to English before SVLanguage is built, so its Rate field is
        // expected to use the English wording.
        state.Settings.Language = Language::English;
        auto language = std::make_unique<SVLanguage>(state);
        QTest::keyClick(language->Rate(), Qt::Key_Minus);
        QCOMPARE(language->Rate()->LastRefusal(), QStringLiteral("0 to 9000000000, 3 decimals"));
        // The refusals above went only to the fields, and no message was shown through the
        // prompter.
        QVERIFY(prompter.Shown.isEmpty());
    }
};

QTEST_MAIN(NumericFieldTest)
#include "numericfield_test.moc"
