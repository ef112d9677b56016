// French captions: each screen lists its controls with their text numbers and applies the list
// once when it loads, in one run of lookups.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class QObject;

namespace sorvantis {

struct AppState;
class SVData;

struct Caption {
    enum class Kind { Text, ToolTip };
    QObject* Target;
    int Number;
    Kind Part = Kind::Text;
};

inline Caption ToolTip(QObject* target, int number) {
    return {target, number, Caption::Kind::ToolTip};
}

// In French, sets each target's caption (label, button, group, action, menu, or a window's
// title) or tool tip to the text of its number; in English nothing is looked up. A number the
// text store lacks keeps the English caption. A caption that had a keyboard mnemonic keeps one,
// on the first letter of a French word whose key no other caption of its window holds.
void ApplyFrenchCaptions(const AppState& state, std::initializer_list<Caption> captions);
// The same within a run of lookups the caller already holds.
void ApplyFrenchCaptions(const AppState& state, SVData& data,
                         std::initializer_list<Caption> captions);

// The captions whose keys the main window holds (its menus, Next and Previous): French captions
// applied later take other keys, so that a screen's mnemonics never meet the main window's.
void ReserveKeys(const QStringList& captions);

// A text of the program's own in the program's language: `english`, or in French the text of
// `number` (the English text when the text store lacks it).
QString OwnText(const AppState& state, int number, const char* english);

} // namespace sorvantis
