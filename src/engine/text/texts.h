// The numbered message table in English and French.
#pragma once

#include <string>
#include <string_view>

#include "core/appdata.h"
#include "core/error.h"

namespace sorvantis {

class SVData;

// Text numbers of texts that have no number of their own in the text store's original set.
inline constexpr int TextNumberMessage60 = 9001;
inline constexpr int TextNumberPassedBeltThrust = 9002;

// The English text of a message, exactly as shown (blanks included); "" for unused numbers.
std::string_view EnglishText(int message);
// The text number of a message's French text; 0 when the message has none.
int FrenchTextNumber(int message);

// Fills Texts: the English texts, or in French each message's text from the text store, falling
// back to the English text where the store has none.
void LoadLanguages(AppState& state, SVData& data);
void LoadLanguages(AppState& state);

// A file's or database's fault as the program says it: in English its Message(); in French the
// same, with the reason's wording and words taken from the text store (what the file holds is
// quoted as it is).
std::string LocalizedMessage(const DataError& error, const AppState& state, SVData& data);

// The main window's title: message 70, " - " and the file's path, or message 72 without one.
std::string WindowTitle(const AppState& state, const std::string& path);

} // namespace sorvantis
