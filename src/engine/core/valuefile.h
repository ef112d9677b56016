// The value forms shared by the application file and the settings file: texts in double
// quotes, numbers with '.' as separator whatever the locale, booleans as #TRUE# and #FALSE#,
// dates between '#', items separated by commas and lines ended by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/datetime.h"
#include "core/error.h"

namespace sorvantis {

// Whether an item is followed by another on the same line or ends its line.
enum class Item { More, EndsLine };

class ValueWriter {
public:
    // A double quote cannot be stored inside a quoted text, so it is written as a single one.
    void Text(std::string_view text, Item item = Item::EndsLine);
    void Integer(int value, Item item = Item::EndsLine);
    void Single(float value, Item item = Item::EndsLine);
    void Boolean(bool value, Item item = Item::EndsLine);
    void DateValue(Date value, Item item = Item::EndsLine);

    const std::string& Content() const { return content_; }

private:
    void Put(std::string_view raw, Item item);
    std::string content_;
};

// Reads items in the order the caller names them and throws a DataError at the first item
// that is missing, of the wrong form, or not followed by what the line layout expects. The
// error's line is the one the offending item starts on, counted from 1; its Source is left to
// the caller, who knows the file.
class ValueReader {
public:
    explicit ValueReader(std::string_view content) : content_(content) {}

    std::string Text(Item item = Item::EndsLine);
    int Integer(Item item = Item::EndsLine);
    float Single(Item item = Item::EndsLine);
    bool Boolean(Item item = Item::EndsLine);
    Date DateValue(Item item = Item::EndsLine);

    // A number that must lie from `low` to `high`; the refusal names it as `what` and gives the
    // range ("the stroke length is 1e+15; it must be from 0 to 100000").
    float SingleIn(std::string_view what, float low, float high, Item item = Item::EndsLine);
    // A number that is 0 or, in size, from `smallest` to `largest`: a field whose decimals or
    // minimum keep it from smaller values (a speed of 1e-40 would make a move last forever).
    // Negative values are taken when `signedValue` is set.
    float SizeIn(std::string_view what, float smallest, float largest, bool signedValue,
                 Item item = Item::EndsLine);
    int IntegerIn(std::string_view what, int low, int high, Item item = Item::EndsLine);
    // A text that must be one word of a closed set: `parse` gives its value, or nothing for a
    // word it does not know, which is refused naming `what`.
    template <class Parse>
    auto Word(std::string_view what, Parse parse, Item item = Item::EndsLine) {
        const int itemLine = line_;
        const std::string word = Text(item);
        if (const auto value = parse(word))
            return *value;
        RefuseWord(itemLine, what, word);
    }
    // Refuses anything after the last item but blank lines.
    void End();

    int Line() const { return line_; }

private:
    [[noreturn]] void RefuseWord(int line, std::string_view what, std::string_view word) const;
    // The raw text of the next unquoted item; throws at the end of the content.
    std::string_view RawItem(const char* what);
    void AfterItem(Item item, int itemLine);
    void SkipBlanks();
    [[noreturn]] void Fail(int line, std::string_view wording,
                           std::vector<ReasonPart> parts = {}) const;

    std::string_view content_;
    size_t pos_ = 0;
    int line_ = 1;
};

} // namespace sorvantis
