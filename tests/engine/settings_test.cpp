#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/fileio.h"
#include "core/settings.h"

using namespace sorvantis;
namespace fs = std::filesystem;

namespace {

ProgSettings Custom() {
    ProgSettings s;
    s.DefaultCustomer = "Acme";
    s.DisplayPrice = 0;
    s.DefaultDistributor = "North, Supply";
    s.ExchangeRate = 1.3725f;
    s.SpareInt3 = 7;
    s.SpareInt2 = 9;
    s.Language = Language::French;
    s.CurrencyName = "Dollars canadiens";
    s.SpareSingle1 = 2.5f;
    s.DefaultEngineer = "J. Doe";
    s.SpareInt1 = -4;
    s.UnitSystem = UnitSystem::Metric;
    s.LogoPath = "/home/user/logo.png";
    s.DefaultDescription = "Pick and place";
    return s;
}

} // namespace

TEST(Settings, FourteenLinesInOrderAndBack) {
    const std::string text = WriteSettingsText(Custom());
    EXPECT_EQ(text, "\"Acme\"\r\n0\r\n\"North, Supply\"\r\n1.3725\r\n7\r\n9\r\n\"French\"\r\n"
                    "\"Dollars canadiens\"\r\n2.5\r\n\"J. Doe\"\r\n-4\r\n\"Metric\"\r\n"
                    "\"/home/user/logo.png\"\r\n\"Pick and place\"\r\n");
    const SettingsRead read = ParseSettingsText(text);
    EXPECT_TRUE(read.Complete);
    EXPECT_EQ(read.Settings, Custom());
}

TEST(Settings, DefaultsWithoutAFile) {
    const SettingsRead read = ReadSettingsFile("/nonexistent/Settings.Txt");
    EXPECT_FALSE(read.Complete);
    EXPECT_EQ(read.Settings.Language, Language::English);
    EXPECT_EQ(read.Settings.UnitSystem, UnitSystem::English);
    EXPECT_EQ(read.Settings.ExchangeRate, 1.0f);
    EXPECT_EQ(read.Settings.CurrencyName, "US Dollars");
    EXPECT_EQ(read.Settings.DisplayPrice, 1);
    EXPECT_EQ(read.Settings.SpareInt2, 15);
    EXPECT_EQ(read.Settings, ProgSettings{});
}

TEST(Settings, AnUnreadableValueResetsAllButLogoAndDescription) {
    const std::string good = WriteSettingsText(Custom());
    // Line 4 is not a number: nothing after it was read, so logo and description are empty.
    std::string badRate = good;
    badRate.replace(badRate.find("1.3725"), 6, "lots");
    SettingsRead read = ParseSettingsText(badRate);
    EXPECT_FALSE(read.Complete);
    EXPECT_EQ(read.Settings, ProgSettings{});

    // The last line fails: the logo path read before it is kept, the rest are the defaults.
    std::string badLast = good.substr(0, good.find("\"Pick and place\"")) + "Pick";
    read = ParseSettingsText(badLast);
    ProgSettings expected;
    expected.LogoPath = "/home/user/logo.png";
    EXPECT_EQ(read.Settings, expected);

    // A truncated file behaves the same.
    read = ParseSettingsText(good.substr(0, good.size() / 2));
    EXPECT_EQ(read.Settings, ProgSettings{});

    // A language or unit system the program does not know is a value it cannot read: the
    // defaults, written back as such.
    for (const auto& [word, bad] :
         {std::pair{"\"French\"", "\"french\""}, std::pair{"\"Metric\"", "\"Imperial\""},
          std::pair{"\"Metric\"", "\"\""},
          // numbers outside their fields' ranges: the rate 0 to 9000000000, the display 0 or 1
          std::pair{"\r\n1.3725\r\n", "\r\n-5\r\n"}, std::pair{"\r\n1.3725\r\n", "\r\n3e38\r\n"},
          std::pair{"\"Acme\"\r\n0\r\n", "\"Acme\"\r\n2\r\n"}}) {
        std::string text = good;
        text.replace(text.find(word), std::string(word).size(), bad);
        read = ParseSettingsText(text);
        EXPECT_FALSE(read.Complete) << bad;
        EXPECT_EQ(read.Settings, ProgSettings{}) << bad;
    }
}

TEST(Settings, WrittenIntoANewFolderAndReadBack) {
    const fs::path folder =
        fs::temp_directory_path() / ("sorvantis-settings-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::string path = (folder / "config" / "Settings.Txt").string();
    ASSERT_FALSE(WriteSettingsFile(path, Custom()));
    EXPECT_EQ(ReadSettingsFile(path).Settings, Custom());
    // The program folder is used while it is writable.
    EXPECT_EQ(SettingsFilePath(folder.string(), "/elsewhere"), (folder / "Settings.Txt").string());
    EXPECT_EQ(SettingsFilePath("/nonexistent-folder", "/elsewhere"), "/elsewhere/Settings.Txt");
    fs::remove_all(folder);
}
