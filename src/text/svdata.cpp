/*
 * SVData opens the text database on the first lookup that needs it, and at most once per object:
 * success is kept in texts_, and failure in textsFailed_. LangRetrieve and PriceLang each bind one
 * key to a statement prepared at open time, and read the first column of the first row through
 * FirstText. Translate builds on LangRetrieve and falls back to the caller's English text. Each
 * lookup resets its statement, so the same prepared statement can be used again on the next call.
 */
#include "text/svdata.h"

#include "core/database.h"
#include "core/fileio.h"

namespace sorvantis {

// Only finds the two files and delegates; nothing is opened until the first lookup.
SVData::SVData() : SVData(FindDataFile(TextDatabaseName), FindDataFile(CatalogDatabaseName)) {}

SVData::SVData(std::string textDatabasePath, std::string catalogPath)
    : textPath_(std::move(textDatabasePath)), catalogPath_(std::move(catalogPath)) {}

SVData::~SVData() = default;

// Returns whether the statements can be used. A store that failed once is never retried, so a
// missing or broken file costs one attempt.
bool SVData::OpenTexts() {
    if (texts_)
        return true;
    if (textsFailed_)
        return false;
    try {
        texts_ = std::make_unique<Database>(textPath_);
        languageQuery_ = std::make_unique<Statement>(
            *texts_, "SELECT French FROM LanguageTable WHERE TextNumber = ?1");
        pricingQuery_ = std::make_unique<Statement>(
            *texts_, "SELECT French FROM PricingTable WHERE English = ?1");
        return true;
    } catch (const DatabaseError&) {
        // Without the text store the program speaks English; it never stops for it.
        pricingQuery_.reset();
        languageQuery_.reset();
        texts_.reset();
        textsFailed_ = true;
        return false;
    }
}

namespace {

// A missing row or a NULL column both give nullopt, and so does a DatabaseError while stepping.
// Reset runs on every path so the statement can be bound and stepped again.
std::optional<std::string> FirstText(Statement& query) {
    try {
        std::optional<std::string> text;
        if (query.Step() && !query.IsNull(0))
            text = query.Text(0);
        query.Reset();
        return text;
    } catch (const DatabaseError&) {
        query.Reset();
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> SVData::LangRetrieve(int number) {
    if (!OpenTexts())
        return std::nullopt;
    languageQuery_->Bind(1, number);
    return FirstText(*languageQuery_);
}

// Misses are cached too, including those caused by a store that would not open. Each description
// is therefore looked up at most once.
std::optional<std::string> SVData::PriceLang(std::string_view description) {
    const std::string key(description);
    if (const auto known = priceTexts_.find(key); known != priceTexts_.end())
        return known->second;
    std::optional<std::string> french;
    if (OpenTexts()) {
        pricingQuery_->Bind(1, description);
        french = FirstText(*pricingQuery_);
    }
    priceTexts_.emplace(key, french);
    return french;
}

// For example, Translate(420, "Passed") returns the store's text for 420 when it has one, and
// "Passed" otherwise.
std::string SVData::Translate(int number, std::string_view english) {
    if (auto french = LangRetrieve(number))
        return *french;
    return std::string(english);
}

} // namespace sorvantis
