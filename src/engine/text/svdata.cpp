/*
 * Implements SVData. OpenTexts opens the text store at the first lookup and prepares three queries
 * that every later lookup reuses. A failed open is remembered, so later lookups return nothing at
 * once instead of retrying. FirstText is the step each lookup shares: PriceLang adds a cache per
 * object, and Translate falls back to the English text it is given. Catalog reads open nothing
 * here and pass the catalog path on each call.
 */
#include "text/svdata.h"

#include "core/appdata.h"
#include "core/database.h"
#include "core/fileio.h"
#include "sizing/catalog.h"

namespace sorvantis {

SVData::SVData() : SVData(FindDataFile(TextDatabaseName), FindDataFile(CatalogDatabaseName)) {}

SVData::SVData(std::string textDatabasePath, std::string catalogPath)
    : textPath_(std::move(textDatabasePath)), catalogPath_(std::move(catalogPath)) {}

SVData::~SVData() = default;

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
        englishQuery_ = std::make_unique<Statement>(
            *texts_, "SELECT French FROM LanguageTable WHERE English = ?1 ORDER BY TextNumber");
        return true;
    } catch (const DataError&) {
        // Without the text store the program speaks English; it never stops for it.
        englishQuery_.reset();
        // The statements are released before the database they were made on, in the reverse order
        // of their making; any of them may already exist when the throw came.
        pricingQuery_.reset();
        languageQuery_.reset();
        texts_.reset();
        textsFailed_ = true;
        return false;
    }
}

namespace {

// The first text the query gives for `key`; nothing when it gives none or fails.
template <class Key> std::optional<std::string> FirstText(Statement& query, const Key& key) {
    try {
        // The key is bound as parameter ?1. Reset runs on success and on failure alike, so the
        // same prepared query can be bound again and one failed lookup does not spoil the next.
        query.Bind(1, key);
        std::optional<std::string> text;
        // Only the first row counts, which for the English query is the lowest TextNumber; a NULL
        // French column counts as no text.
        if (query.Step() && !query.IsNull(0))
            text = query.Text(0);
        query.Reset();
        return text;
    } catch (const DataError&) {
        query.Reset();
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> SVData::LangRetrieve(int number) {
    if (!OpenTexts())
        return std::nullopt;
    return FirstText(*languageQuery_, number);
}

std::optional<std::string> SVData::PriceLang(std::string_view description) {
    const std::string key(description);
    if (const auto known = priceTexts_.find(key); known != priceTexts_.end())
        return known->second;
    std::optional<std::string> french;
    if (OpenTexts()) {
        french = FirstText(*pricingQuery_, description);
    }
    // A miss is cached too, as an empty optional, so a description with no French row, or a store
    // that could not open, is not queried again.
    priceTexts_.emplace(key, french);
    return french;
}

void SVData::Sorv_Filter(AppState& state) const {
    // Each call reads the catalog anew. The tables are moved in only after ReadCatalog returns, so
    // if it throws, state.Catalog and state.PriceList are left unchanged.
    CatalogTables tables = ReadCatalog(catalogPath_);
    state.Catalog = std::move(tables.Actuators);
    state.PriceList = std::move(tables.Prices);
}

BeltGraph SVData::GetGraphData(std::string_view actuator) const {
    return ReadBeltGraph(catalogPath_, actuator);
}

std::optional<std::string> SVData::FrenchOf(std::string_view english) {
    if (!OpenTexts())
        return std::nullopt;
    return FirstText(*englishQuery_, english);
}

std::string SVData::Translate(int number, std::string_view english) {
    if (auto french = LangRetrieve(number))
        return *french;
    return std::string(english);
}

} // namespace sorvantis
