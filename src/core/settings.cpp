/*
 * Reads and writes the program settings as a sequence of values in one fixed field order, which
 * ParseSettingsText and WriteSettingsText must keep identical. The file functions wrap these with
 * whole-file reading and atomic writing.
 */
#include "core/settings.h"

#include <filesystem>

#include "core/fileio.h"
#include "core/valuefile.h"

namespace sorvantis {

SettingsRead ParseSettingsText(std::string_view content) {
    ProgSettings read;
    // These are cleared first, so if a read fails before reaching the logo path or description,
    // those fields come back empty rather than at their defaults.
    read.LogoPath.clear();
    read.DefaultDescription.clear();
    try {
        ValueReader r(content);
        read.DefaultCustomer = r.Text();
        read.DisplayPrice = r.Integer();
        read.DefaultDistributor = r.Text();
        read.ExchangeRate = r.Single();
        read.SpareInt3 = r.Integer();
        read.SpareInt2 = r.Integer();
        read.Language = r.Text();
        read.CurrencyName = r.Text();
        read.SpareSingle1 = r.Single();
        read.DefaultEngineer = r.Text();
        read.SpareInt1 = r.Integer();
        read.UnitSystem = r.Text();
        read.LogoPath = r.Text();
        read.DefaultDescription = r.Text();
        return {read, true};
    } catch (const ValueFileError&) {
        // Any read error discards every field read so far, except the logo path and description,
        // which keep whatever was read before the failure.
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
    w.Text(s.Language);
    w.Text(s.CurrencyName);
    w.Single(s.SpareSingle1);
    w.Text(s.DefaultEngineer);
    w.Integer(s.SpareInt1);
    w.Text(s.UnitSystem);
    w.Text(s.LogoPath);
    w.Text(s.DefaultDescription);
    return w.Content();
}

SettingsRead ReadSettingsFile(const std::string& path) {
    std::string error;
    const auto content = ReadWholeFile(path, error);
    // An unreadable file yields default settings with the success flag false; the error text is
    // not passed on.
    if (!content)
        return {ProgSettings{}, false};
    return ParseSettingsText(*content);
}

std::optional<std::string> WriteSettingsFile(const std::string& path, const ProgSettings& s) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // The error-code form of create_directories does not throw; what the caller receives is the
    // result of the write itself.
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    return WriteFileAtomically(path, WriteSettingsText(s));
}

} // namespace sorvantis
