/*
 * ValueWriter builds the file text by appending each item followed by a comma or CR LF.
 * ValueReader walks the same text with a position and a line counter starting at 1. Each typed
 * read skips blanks, takes the item, checks its form and then calls AfterItem to demand the
 * separator the caller named. Unquoted items are cut at a comma or line end by RawItem; texts run
 * to the next double quote, even across lines. Every refusal goes through Fail, which throws a
 * DataError carrying the line the item began on.
 */
#include "core/valuefile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/numfmt.h"

namespace sorvantis {
namespace {

// An item of the file as a message quotes it: its first 80 characters, control bytes escaped,
// so that a damaged file (a megabyte of digits, binary data) gives a readable message.
std::string Quoted(std::string_view raw) {
    constexpr size_t MaxShown = 80;
    // raw[shown] is the first byte left out; while it is a UTF-8 continuation byte (top bits 10),
    // the cut steps back, at most three times, the most such bytes one character has.
    size_t shown = std::min(raw.size(), MaxShown);
    // A cut falls between characters, not inside one of up to four bytes.
    for (int back = 0; back < 3 && shown > 0 && shown < raw.size() &&
                       (static_cast<unsigned char>(raw[shown]) & 0xC0) == 0x80;
         ++back)
        --shown;
    std::string quoted = "\"";
    for (const char c : raw.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            quoted += "\\r";
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            // Other control bytes and DEL become \x and two hex digits; the five-byte buffer holds
            // those four characters and the terminator.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else
            quoted += c;
    }
    if (shown < raw.size())
        quoted += "...";
    return quoted + '"';
}

// A bound as a reader expects it: plain digits, never an exponent ("100000", "6.9").
std::string Plain(float value) {
    // Shortest fixed form: 100000 gives "100000" and 6.9f gives "6.9".
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

} // namespace

void ValueWriter::Put(std::string_view raw, Item item) {
    // Every item ends with a comma or CR LF, the file's last item included.
    content_ += raw;
    content_ += item == Item::More ? "," : "\r\n";
}

void ValueWriter::Text(std::string_view text, Item item) {
    std::string quoted = "\"";
    // She said "go" is stored as She said 'go', so reading it back does not restore the double
    // quotes.
    for (char c : text)
        quoted += c == '"' ? '\'' : c;
    quoted += '"';
    Put(quoted, item);
}

void ValueWriter::Integer(int value, Item item) {
    Put(std::to_string(value), item);
}
void ValueWriter::Single(float value, Item item) {
    // ShortestForm reads back to the same float, so a write followed by a read keeps the value
    // exactly.
    Put(ShortestForm(value), item);
}
void ValueWriter::Boolean(bool value, Item item) {
    Put(value ? "#TRUE#" : "#FALSE#", item);
}
void ValueWriter::DateValue(Date value, Item item) {
    Put(DateToFileForm(value), item);
}

void ValueReader::Fail(int line, std::string_view wording, std::vector<ReasonPart> parts) const {
    throw DataError::InFile(line, wording, std::move(parts));
}

void ValueReader::SkipBlanks() {
    while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t'))
        ++pos_;
}

void ValueReader::AfterItem(Item item, int itemLine) {
    // After More, only blanks and then a comma may follow. After EndsLine, CR LF, a lone LF or the
    // end of the content is accepted, and a CR not followed by LF is refused. line_ advances only
    // on LF.
    SkipBlanks();
    if (item == Item::More) {
        if (pos_ < content_.size() && content_[pos_] == ',') {
            ++pos_;
            return;
        }
        Fail(itemLine, "the line ends too early");
    }
    if (pos_ >= content_.size())
        return; // the last line may lack its line end
    if (content_[pos_] == '\r')
        ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') {
        ++pos_;
        ++line_;
        return;
    }
    Fail(itemLine, "unexpected text after the last item of the line");
}

std::string_view ValueReader::RawItem(const char* what) {
    SkipBlanks();
    if (pos_ >= content_.size())
        Fail(line_, "the file ends where %1 was expected", {{what}});
    // The item ends at a comma or line end, which stays unread for AfterItem; an empty item, as
    // between two commas, is returned empty for the parser to refuse.
    const size_t start = pos_;
    while (pos_ < content_.size() && content_[pos_] != ',' && content_[pos_] != '\r' &&
           content_[pos_] != '\n')
        ++pos_;
    std::string_view raw = content_.substr(start, pos_ - start);
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t'))
        raw.remove_suffix(1);
    return raw;
}

std::string ValueReader::Text(Item item) {
    SkipBlanks();
    // Taken before the scan so that an unclosed text is reported on the line of its opening quote.
    const int itemLine = line_;
    if (pos_ >= content_.size())
        Fail(line_, "the file ends where %1 was expected", {{"a text"}});
    if (content_[pos_] != '"')
        Fail(line_, "a text in double quotes was expected");
    ++pos_;
    // Older writers left line breaks inside texts as they were typed.
    const size_t close = content_.find('"', pos_);
    if (close == std::string_view::npos)
        Fail(itemLine, "a text is not closed by a double quote");
    std::string text(content_.substr(pos_, close - pos_));
    // Line ends inside the text are counted so that the items after it keep their right line
    // numbers.
    for (char c : text)
        if (c == '\n')
            ++line_;
    pos_ = close + 1;
    AfterItem(item, itemLine);
    return text;
}

int ValueReader::Integer(Item item) {
    const int itemLine = line_;
    const std::string_view raw = RawItem("a whole number");
    const auto value = ParseInteger(raw);
    if (!value)
        Fail(itemLine, "%1 is not a whole number from -32768 to 32767", {{Quoted(raw), false}});
    AfterItem(item, itemLine);
    return *value;
}

float ValueReader::Single(Item item) {
    const int itemLine = line_;
    const std::string_view raw = RawItem("a number");
    const auto value = ParseSingle(raw);
    if (!value)
        Fail(itemLine, "%1 is not a number", {{Quoted(raw), false}});
    AfterItem(item, itemLine);
    return *value;
}

// A number is accepted as well: "-1" reads as true and "0" as false.
bool ValueReader::Boolean(Item item) {
    const int itemLine = line_;
    const std::string_view raw = RawItem("#TRUE# or #FALSE#");
    bool value = false;
    if (raw == "#TRUE#")
        value = true;
    else if (raw == "#FALSE#")
        value = false;
    else if (const auto number = ParseSingle(raw))
        value = *number != 0; // a stored 0 is false, any other value true
    else
        Fail(itemLine, "%1 is neither #TRUE# nor #FALSE#", {{Quoted(raw), false}});
    AfterItem(item, itemLine);
    return value;
}

float ValueReader::SingleIn(std::string_view what, float low, float high, Item item) {
    const int itemLine = line_;
    // Single has already taken the separator and may have moved to the next line; itemLine keeps
    // the error on the item's own line.
    const float value = Single(item);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(value >= low && value <= high))
        Fail(itemLine, "%1 is %2; it must be from %3 to %4",
             {{std::string(what)},
              {ShortestForm(value), false},
              {Plain(low), false},
              {Plain(high), false}});
    return value;
}

float ValueReader::SizeIn(std::string_view what, float smallest, float largest, bool signedValue,
                          Item item) {
    const int itemLine = line_;
    const float value = Single(item);
    const float size = std::fabs(value);
    // With smallest 0.01 and largest 100: 0 passes, 0.005 is refused, and -5 passes only when
    // signedValue is set.
    if ((value < 0 && !signedValue) || (value != 0 && (size < smallest || size > largest)))
        Fail(itemLine,
             signedValue ? "%1 is %2; it must be 0 or from %3 to %4 either way"
                         : "%1 is %2; it must be 0 or from %3 to %4",
             {{std::string(what)},
              {ShortestForm(value), false},
              {Plain(smallest), false},
              {Plain(largest), false}});
    return value;
}

int ValueReader::IntegerIn(std::string_view what, int low, int high, Item item) {
    const int itemLine = line_;
    const int value = Integer(item);
    if (value < low || value > high)
        Fail(itemLine, "%1 is %2; it must be from %3 to %4",
             {{std::string(what)},
              {std::to_string(value), false},
              {std::to_string(low), false},
              {std::to_string(high), false}});
    return value;
}

// Out of line and never returning, so Word can end after calling it without returning a value.
void ValueReader::RefuseWord(int line, std::string_view what, std::string_view word) const {
    Fail(line, "%1 %2 is not one the program knows", {{std::string(what)}, {Quoted(word), false}});
}

void ValueReader::End() {
    // Counting LFs while scanning makes a stray item's error name its own line; only blanks, CR
    // and LF may follow.
    for (size_t at = pos_; at < content_.size(); ++at) {
        const char c = content_[at];
        if (c == '\n')
            ++line_;
        else if (c != '\r' && c != ' ' && c != '\t')
            Fail(line_, "unexpected text after the last line of the file");
    }
    pos_ = content_.size();
}

Date ValueReader::DateValue(Item item) {
    const int itemLine = line_;
    const std::string_view raw = RawItem("a date");
    // A lone "#", or an item without '#' at both ends, is refused without calling
    // DateFromFileForm.
    const auto value = raw.size() >= 2 && raw.front() == '#' && raw.back() == '#'
                           ? DateFromFileForm(raw)
                           : std::nullopt;
    if (!value)
        Fail(itemLine, "%1 is not a date such as #2026-12-12#", {{Quoted(raw), false}});
    AfterItem(item, itemLine);
    return *value;
}

} // namespace sorvantis
