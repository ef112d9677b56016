#include "widgets/numericfield.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <charconv>
#include <functional>
#include <string>
#include <system_error>

#include "core/numfmt.h"
#include "text/svdata.h"

namespace sorvantis {
namespace {

// Long enough to read the short note, as long as a tool tip stays.
constexpr int NoteMilliseconds = 6000;

// The note's wording by [with a unit][whole numbers, one decimal, more decimals]; %1 and %2 are
// the ends of the range, then the unit, then the number of decimals.
struct RuleText {
    int Number;
    const char* English;
};
constexpr RuleText RuleTexts[2][3] = {
    {{9105, "%1 to %2, whole numbers"},
     {9104, "%1 to %2, 1 decimal"},
     {9103, "%1 to %2, %3 decimals"}},
    {{9102, "%1 to %2 %3, whole numbers"},
     {9101, "%1 to %2 %3, 1 decimal"},
     {9100, "%1 to %2 %3, %4 decimals"}},
};

QString Template(const RuleText& text, Language language) {
    if (language != Language::French)
        return QString::fromLatin1(text.English);
    // One lookup per refusal: refusals are rare, and the text store is not held open for them.
    SVData data;
    return QString::fromStdString(data.Translate(text.Number, text.English));
}

// Plain digits with '.', never an exponent: what is shown must be typeable again, and the
// shortest form would write 100000 as "1e+05".
template <class T> QString Written(T value, int places) {
    std::string text =
        FormatNumber(value, places > 0 ? "0." + std::string(static_cast<size_t>(places), '#')
                                       : std::string("0"));
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return QString::fromStdString(text);
}

// The records hold singles; the field shows the single the screen stores, every digit of it.
QString Shown(double value) {
    return Written(static_cast<float>(value), 16);
}

// Lets QLineEdit refuse a keystroke itself: the text and the cursor stay as they were and
// inputRejected is emitted.
class CheckValidator : public QValidator {
public:
    CheckValidator(std::function<State(const QString&)> check, QObject* parent)
        : QValidator(parent), check_(std::move(check)) {}
    State validate(QString& text, int&) const override { return check_(text); }

private:
    std::function<State(const QString&)> check_;
};

} // namespace

NumericField::NumericField(double minimum, double maximum, int decimals, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum), decimals_(std::max(decimals, 0)),
      note_(new QLabel(this, Qt::ToolTip)), noteTimer_(new QTimer(this)) {
    setAlignment(Qt::AlignRight);
    setValidator(new CheckValidator(
        [this](const QString& text) {
            switch (Read(text)) {
            case Reading::Number:
                return QValidator::Acceptable;
            case Reading::Unfinished:
                return QValidator::Intermediate;
            case Reading::Refused:
                break;
            }
            // What is stored is shown, and editable, even when it lies outside the range.
            return text == heldText_ ? QValidator::Intermediate : QValidator::Invalid;
        },
        this));

    // A tool tip of its own: it must outlive the focus moving on, which hides QToolTip.
    note_->setObjectName(QStringLiteral("RefusalNote"));
    note_->setAttribute(Qt::WA_ShowWithoutActivating);
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->setPalette(QToolTip::palette());
    note_->setFont(QToolTip::font());
    note_->setForegroundRole(QPalette::ToolTipText);
    note_->setBackgroundRole(QPalette::ToolTipBase);
    note_->setAutoFillBackground(true);
    note_->setFrameStyle(QFrame::Box | QFrame::Plain);
    note_->setMargin(3);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(NoteMilliseconds);

    connect(this, &QLineEdit::textEdited, this, &NumericField::OnEdited);
    connect(this, &QLineEdit::inputRejected, this, &NumericField::Refuse);
    connect(noteTimer_, &QTimer::timeout, note_, &QWidget::hide);
    SetValue(0);
}

void NumericField::SetValue(double value) {
    value_ = value;
    heldText_ = Shown(value);
    setText(heldText_);
}

void NumericField::SetUnit(const QString& unit) {
    unit_ = unit;
}

void NumericField::SetLanguage(Language language) {
    language_ = language;
}

QString NumericField::Rule() const {
    const QString low = Written(minimum_, decimals_);
    const QString high = Written(maximum_, decimals_);
    const QString count = QString::fromStdString(FormatNumber(decimals_, "0"));
    const bool withUnit = !unit_.isEmpty();
    const int precision = std::min(decimals_, 2);
    const QString pattern = Template(RuleTexts[withUnit ? 1 : 0][precision], language_);
    if (withUnit)
        return precision == 2 ? pattern.arg(low, high, unit_, count)
                              : pattern.arg(low, high, unit_);
    return precision == 2 ? pattern.arg(low, high, count) : pattern.arg(low, high);
}

NumericField::Reading NumericField::Read(const QString& text, double* value) const {
    // Both the user's decimal separator and '.' are taken; nothing else but digits and a
    // leading minus where the range has negatives (no group separators, no exponents).
    const QString localePoint = locale().decimalPoint();
    std::string number;
    bool point = false;
    int digits = 0;
    int places = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-' && i == 0 && minimum_ < 0) {
            number += '-';
        } else if (c >= u'0' && c <= u'9') {
            number += static_cast<char>(c.unicode());
            ++digits;
            if (point)
                ++places;
        } else if ((c == u'.' || localePoint == c) && !point && decimals_ > 0) {
            number += '.';
            point = true;
        } else {
            return Reading::Refused;
        }
    }
    if (places > decimals_)
        return Reading::Refused;
    if (digits == 0)
        return Reading::Unfinished; // "", "-", "."
    double typed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), typed);
    if (error != std::errc() || end != number.data() + number.size())
        return Reading::Refused; // more digits than any range holds
    // More digits only move the value away from zero: past the far end it never comes back,
    // short of the near end it may still get there.
    const bool negative = number.front() == '-';
    if (typed > maximum_)
        return negative ? Reading::Unfinished : Reading::Refused;
    if (typed < minimum_)
        return negative ? Reading::Refused : Reading::Unfinished;
    if (value)
        *value = typed;
    return Reading::Number;
}

void NumericField::OnEdited(const QString& text) {
    note_->hide();
    double value = 0;
    if (Read(text, &value) != Reading::Number || value == value_)
        return;
    value_ = value;
    heldText_ = Shown(value);
    emit ValueChanged(value);
}

void NumericField::Refuse() {
    lastRefusal_ = Rule();
    note_->setText(lastRefusal_);
    PlaceNote();
    note_->show();
    note_->raise();
    // The note floats over the window: it goes when the field moves with its window or
    // sub-window, or the window loses the user.
    for (QWidget* holder = parentWidget(); holder; holder = holder->parentWidget())
        holder->installEventFilter(this);
    noteTimer_->start();
}

void NumericField::PlaceNote() {
    note_->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* display = screen()) {
        const QRect area = display->availableGeometry();
        if (at.y() + note_->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - note_->height());
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - note_->width())));
    }
    note_->move(at);
}

void NumericField::focusOutEvent(QFocusEvent* event) {
    // A context menu takes the focus for a moment; the edit goes on after it.
    if (event->reason() != Qt::PopupFocusReason) {
        if (text() != heldText_ && Read(text()) != Reading::Number)
            Refuse();
        SetValue(value_);
    }
    QLineEdit::focusOutEvent(event);
}

void NumericField::hideEvent(QHideEvent* event) {
    noteTimer_->stop();
    note_->hide();
    QLineEdit::hideEvent(event);
}

bool NumericField::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isAncestorOf(this)) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            note_->hide();
            break;
        default:
            break;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace sorvantis
