/*
 * Builds the modal Why Failed dialog for state.ChosenResult. It shows the candidate's name in
 * bold, a read-only box with one text per sizing check, and a load-factor row, and Done closes it.
 * LoadFactorLine builds that row from the result's moments, forces and ratings. It takes the pass
 * or fail verdict from the check's own text and does not compute it again. OpenWhyFailed builds
 * the dialog on the stack and runs it with exec, so it returns only after the dialog closes.
 */
#include "results/pnWhyFailed.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/numfmt.h"
#include "text/messages.h"
#include "widgets/frenchcaptions.h"
#include "widgets/placeform.h"

namespace sorvantis {
namespace {

// Texts of the program's own, with their text numbers in the language table.
constexpr int LoadFactorTip = 9231;
constexpr const char* LoadFactorTipEnglish = "See help file for definition";
constexpr int ReasonsName = 9232;
constexpr const char* ReasonsNameEnglish = "Reasons";

// The number is used directly as an index into state.Texts. Texts that belong to the program
// itself go through OwnText, which is also given an English text.
QString Message(const AppState& state, int number) {
    return QString::fromStdString(state.Texts[static_cast<size_t>(number)]);
}

} // namespace

QString LoadFactorLine(const ActResult& result, const AppState& state) {
    // Each term pairs an application value with the rating it is divided by. The five ratings are
    // Rating[0..4] in order, and the values are Moment[0..2] then Force[1..2], so Force[0] is
    // never used.
    const struct {
        const char* Name;
        float Value;
        float Rating;
    } terms[] = {
        {"Mx", result.Moment[0], result.Rating[0]}, {"My", result.Moment[1], result.Rating[1]},
        {"Mz", result.Moment[2], result.Rating[2]}, {"Fy", result.Force[1], result.Rating[3]},
        {"Fz", result.Force[2], result.Rating[4]},
    };
    QString line;
    for (const auto& term : terms) {
        // Skipping a zero rating also keeps the division below from dividing by zero.
        if (term.Rating == 0)
            continue;
        if (!line.isEmpty())
            line += QStringLiteral(" + ");
        // For example, Mx 12 over a rating of 40 gives "Mx 0.3". Add Fy 50 over 100 and the line
        // becomes "Mx 0.3 + Fy 0.5", with " + " only between terms.
        line += QString::fromLatin1(term.Name) + QLatin1Char(' ') +
                QString::fromStdString(FormatNumber(
                    static_cast<double>(term.Value) / static_cast<double>(term.Rating), "0.0"));
    }
    const QString failed = Message(state, Msg::Failed);
    // An empty failure text would match every LoadFactorText, so it never counts as over. The
    // match ignores case.
    const bool over =
        QString::fromStdString(result.LoadFactorText).contains(failed, Qt::CaseInsensitive) &&
        !failed.isEmpty();
    // With a limit of 1.0 that passes, the line ends "... <= 1.0" followed by two spaces and the
    // Passed text. When over, it uses ">" and the Failed text.
    line += over ? QStringLiteral(" > ") : QStringLiteral(" <= ");
    line += QString::fromStdString(FormatNumber(result.LoadFactorLimit, "0.0"));
    line += QStringLiteral("  ") + (over ? failed : Message(state, Msg::Passed));
    return line;
}

// No close box: Done is the way out, and Escape closes it as Done does.
pnWhyFailed::pnWhyFailed(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    const ActResult& result = state.ChosenResult;
    setObjectName(QStringLiteral("pnWhyFailed"));
    setWindowTitle(QStringLiteral("Why Failed"));
    auto* layout = new QVBoxLayout(this);

    lookingAt_ = new QLabel(QString::fromStdString(result.DisplayName), this);
    lookingAt_->setObjectName(QStringLiteral("LookingAt"));
    lookingAt_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = lookingAt_->font();
    bold.setBold(true);
    lookingAt_->setFont(bold);
    layout->addWidget(lookingAt_);

    reasons_ = new QPlainTextEdit(this);
    reasons_->setObjectName(QStringLiteral("Reasons"));
    reasons_->setReadOnly(true);
    reasons_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reasons_->setToolTip(QStringLiteral("Result of each sizing check"));
    QString reasons;
    // One line per Check value from 0 to CheckCount - 1, joined by CR LF, with none after the last
    // line.
    for (int check = 0; check < CheckCount; ++check) {
        if (check > 0)
            reasons += QStringLiteral("\r\n");
        reasons += QString::fromStdString(result.Text(static_cast<Check>(check)));
    }
    reasons_->setPlainText(reasons);
    const QFontMetrics metrics(reasons_->font());
    // The minimum size is about 50 'M' widths across and CheckCount + 1 lines tall.
    reasons_->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * 50,
                             metrics.lineSpacing() * (CheckCount + 1));
    layout->addWidget(reasons_, 1);

    auto* factorRow = new QHBoxLayout;
    loadFactorLabel_ = new QLabel(QStringLiteral("Load Factor:"), this);
    loadFactorLabel_->setObjectName(QStringLiteral("LoadFactorLabel"));
    loadFactor_ = new QLabel(LoadFactorLine(result, state), this);
    loadFactor_->setObjectName(QStringLiteral("LoadFactor"));
    loadFactor_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both the caption and the value carry the same tip, so hovering either one shows it.
    const QString tip = OwnText(state, LoadFactorTip, LoadFactorTipEnglish);
    loadFactorLabel_->setToolTip(tip);
    loadFactor_->setToolTip(tip);
    factorRow->addWidget(loadFactorLabel_);
    factorRow->addWidget(loadFactor_, 1);
    layout->addLayout(factorRow);

    auto* buttons = new QHBoxLayout;
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    done_->setObjectName(QStringLiteral("Done"));
    done_->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(done_);
    layout->addLayout(buttons);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);

    ApplyFrenchCaptions(
        state, {{this, 421}, ToolTip(reasons_, 555), {loadFactorLabel_, 177}, {done_, 113}});
    reasons_->setAccessibleName(OwnText(state, ReasonsName, ReasonsNameEnglish));
    // This runs after ApplyFrenchCaptions, so the accessible name copies the caption in the
    // program's language.
    loadFactor_->setAccessibleName(loadFactorLabel_->text());
    PlaceWhenShown(this);
}

void OpenWhyFailed(const AppState& state, QWidget* parent) {
    // exec blocks until Done or Escape, and the dialog is destroyed when this function returns.
    pnWhyFailed dialog(state, parent);
    dialog.exec();
}

} // namespace sorvantis
