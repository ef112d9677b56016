/*
 * Turns the user's preferences into fourteen line-ended items and back through ValueWriter and
 * ValueReader, in one fixed order that parsing and writing must both keep. ParseSettingsText
 * reports in Complete whether every value was read. ReadSettingsFile loads the file first and maps
 * any DataError to the defaults. WriteSettingsFile makes the folder when the path names one, then
 * writes WriteSettingsText's output atomically and hands back a DataError instead of throwing.
 */
#include "core/settings.h"

#include <filesystem>

#include "core/fileio.h"
#include "core/valuefile.h"

namespace sorvantis {

SettingsRead ParseSettingsText(std::string_view content) {
    ProgSettings read;
    // Cleared so that a failure before these two are read gives the defaults in the catch empty
    // values for them.
    read.LogoPath.clear();
    read.DefaultDescription.clear();
    try {
        ValueReader r(content);
        // Read in exactly the order WriteSettingsText writes; moving an item here means moving it
        // there too.
        read.DefaultCustomer = r.Text();
        read.DisplayPrice = r.IntegerIn("the price display", 0, 1);
        read.DefaultDistributor = r.Text();
        read.ExchangeRate = r.SingleIn("the exchange rate", 0, 9e9f);
        read.SpareInt3 = r.Integer();
        read.SpareInt2 = r.Integer();
        read.Language = r.Word("the language", ParseLanguage);
        read.CurrencyName = r.Text();
        read.SpareSingle1 = r.Single();
        read.DefaultEngineer = r.Text();
        read.SpareInt1 = r.Integer();
        read.UnitSystem = r.Word("the unit system", ParseUnitSystem);
        read.LogoPath = r.Text();
        read.DefaultDescription = r.Text();
        return {read, true};
    } catch (const DataError&) {
        ProgSettings defaults;
        defaults.LogoPath = read.LogoPath;
        defaults.DefaultDescription = read.DefaultDescription;
        return {defaults, false};
    }
}

std::string WriteSettingsText(const ProgSettings& s) {
    ValueWriter w;
    w.Text(s.DefaultCustomer);
    w.Integer(s.DisplayPrice);
    w.Text(s.DefaultDistributor);
    w.Single(s.ExchangeRate);
    w.Integer(s.SpareInt3);
    w.Integer(s.SpareInt2);
    w.Text(LanguageName(s.Language));
    w.Text(s.CurrencyName);
    w.Single(s.SpareSingle1);
    w.Text(s.DefaultEngineer);
    w.Integer(s.SpareInt1);
    w.Text(UnitSystemName(s.UnitSystem));
    w.Text(s.LogoPath);
    w.Text(s.DefaultDescription);
    return w.Content();
}

SettingsRead ReadSettingsFile(const std::string& path) {
    try {
        return ParseSettingsText(ReadWholeFile(path));
    } catch (const DataError&) {
        return {ProgSettings{}, false};
    }
}

std::optional<DataError> WriteSettingsFile(const std::string& path, const ProgSettings& s) {
    // A bare file name has no folder to create; the creation's error code is not checked, so only
    // the write itself reports a failure.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    try {
        WriteFileAtomically(path, WriteSettingsText(s));
    } catch (const DataError& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace sorvantis
