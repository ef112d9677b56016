// The data-access object of the shipped databases: the text store's lookups, and the catalog
// reads (sizing/catalog.h) on the catalog it was made with. Create one for a run of lookups and
// release it afterwards: the text store is opened at the first lookup and stays open for the
// run, not once per caption.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sorvantis {

struct AppState;
struct BeltGraph;
class Database;
class Statement;

inline constexpr const char* TextDatabaseName = "MultiLang.db";
inline constexpr const char* CatalogDatabaseName = "Sorvant.db";

class SVData {
public:
    // The databases are looked up beside the program, then in the installed data folder.
    SVData();
    SVData(std::string textDatabasePath, std::string catalogPath);
    ~SVData();
    SVData(const SVData&) = delete;
    SVData& operator=(const SVData&) = delete;

    // "Language Table Query": the French text of a text number. Nothing when the text store
    // or the row is missing; the caller then keeps the English text.
    std::optional<std::string> LangRetrieve(int number);
    // "Pricing Table Query": the French text of an English price description. Each
    // description is looked up once per SVData, however many candidates ask for it.
    std::optional<std::string> PriceLang(std::string_view description);

    // The French text of a number, or `english` when there is none.
    std::string Translate(int number, std::string_view english);
    // The French text of the language table's row whose English text is `english`: the texts
    // of the program's own messages, which are put together from words rather than numbered.
    std::optional<std::string> FrenchOf(std::string_view english);

    // Loads every row of the catalog tables SVActdat and SVPrices into state.Catalog and
    // state.PriceList, in table order. Throws a DataError naming the database and the fault.
    void Sorv_Filter(AppState& state) const;
    // The belt thrust curve of one model ("SVActDat Query"). Throws a DataError when the
    // database cannot be read or does not know the model.
    BeltGraph GetGraphData(std::string_view actuator) const;

    const std::string& TextDatabasePath() const { return textPath_; }
    const std::string& CatalogPath() const { return catalogPath_; }

private:
    bool OpenTexts();

    std::string textPath_;
    std::string catalogPath_;
    bool textsFailed_ = false;
    std::unique_ptr<Database> texts_;
    std::unique_ptr<Statement> languageQuery_;
    std::unique_ptr<Statement> pricingQuery_;
    std::unique_ptr<Statement> englishQuery_;
    std::unordered_map<std::string, std::optional<std::string>> priceTexts_;
};

} // namespace sorvantis
