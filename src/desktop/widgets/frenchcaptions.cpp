#include "widgets/frenchcaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <optional>

#include "core/appdata.h"
#include "text/svdata.h"

namespace sorvantis {
namespace {

// The caption a target shows now, for its mnemonic.
QString CurrentText(QObject* target) {
    if (auto* label = qobject_cast<QLabel*>(target))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(target))
        return group->title();
    if (auto* menu = qobject_cast<QMenu*>(target))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(target))
        return action->text();
    return {};
}

bool HasMnemonic(QString text) {
    return text.remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

// Where the mnemonic of `text` goes: the first letter of a word whose key is not `taken`, else
// any letter whose key is not taken, else the first letter.
qsizetype MnemonicPosition(const QString& text, const QSet<QChar>& taken) {
    qsizetype first = -1;
    qsizetype free = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLetterOrNumber())
            continue;
        if (first < 0)
            first = i;
        if (taken.contains(text[i].toLower()))
            continue;
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (wordStart)
            return i;
        if (free < 0)
            free = i;
    }
    return free >= 0 ? free : first;
}

// The letter a caption's mnemonic is on, lower case; none without one.
std::optional<QChar> MnemonicLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand
    }
    return std::nullopt;
}

// The keys of the main window, which every screen shares.
QSet<QChar>& ReservedKeys() {
    static QSet<QChar> keys;
    return keys;
}

// The mnemonics of the window of the captions that the list leaves as they are, and those of
// the main window: the French captions must not take their keys.
QSet<QChar> KeysKept(std::initializer_list<Caption> captions) {
    QSet<QChar> keys = ReservedKeys();
    QWidget* window = nullptr;
    QSet<const QObject*> listed;
    for (const Caption& c : captions) {
        listed.insert(c.Target);
        if (auto* widget = qobject_cast<QWidget*>(c.Target); widget && !window)
            window = widget->window();
    }
    if (!window)
        return keys;
    QStringList kept;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!listed.contains(button))
            kept << button->text();
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && !listed.contains(label))
            kept << label->text();
    for (const QString& text : kept)
        if (const auto letter = MnemonicLetter(text))
            keys.insert(*letter);
    return keys;
}

// Sets the caption; one that had a mnemonic keeps one, on a letter the run's other captions
// (`taken`) do not hold.
void SetText(QObject* target, QString text, QSet<QChar>& taken) {
    if (HasMnemonic(CurrentText(target)) && !HasMnemonic(text)) {
        text.replace(QStringLiteral("&"), QStringLiteral("&&"));
        const qsizetype at = MnemonicPosition(text, taken);
        if (at >= 0) {
            taken.insert(text[at].toLower());
            text.insert(at, QLatin1Char('&'));
        }
    }
    if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(target))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setText(text);
    else if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setWindowTitle(text);
}

void SetToolTip(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setToolTip(text);
}

} // namespace

void ReserveKeys(const QStringList& captions) {
    QSet<QChar>& keys = ReservedKeys();
    keys.clear();
    for (const QString& caption : captions)
        if (const auto letter = MnemonicLetter(caption))
            keys.insert(*letter);
}

void ApplyFrenchCaptions(const AppState& state, std::initializer_list<Caption> captions) {
    if (!state.IsFrench())
        return;
    SVData data;
    ApplyFrenchCaptions(state, data, captions);
}

void ApplyFrenchCaptions(const AppState& state, SVData& data,
                         std::initializer_list<Caption> captions) {
    if (!state.IsFrench())
        return;
    QSet<QChar> taken = KeysKept(captions);
    for (const Caption& c : captions) {
        if (!c.Target)
            continue;
        const auto french = data.LangRetrieve(c.Number);
        if (!french)
            continue;
        const QString text = QString::fromStdString(*french);
        if (c.Part == Caption::Kind::ToolTip)
            SetToolTip(c.Target, text);
        else
            SetText(c.Target, text, taken);
    }
}

QString OwnText(const AppState& state, int number, const char* english) {
    if (!state.IsFrench())
        return QString::fromUtf8(english);
    SVData data;
    return QString::fromStdString(data.Translate(number, english));
}

} // namespace sorvantis
