// The value forms shared by the application file and the settings file: texts in double
// quotes, numbers with '.' as separator whatever the locale, booleans as #TRUE# and #FALSE#,
// dates between '#', items separated by commas and lines ended by CR LF.
#pragma once

#include <string>
#include <string_view>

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

    int Line() const { return line_; }

private:
    // The raw text of the next unquoted item; throws at the end of the content.
    std::string_view RawItem(const char* what);
    void AfterItem(Item item, int itemLine);
    void SkipBlanks();
    [[noreturn]] void Fail(int line, const std::string& reason) const;

    std::string_view content_;
    size_t pos_ = 0;
    int line_ = 1;
};

} // namespace sorvantis
