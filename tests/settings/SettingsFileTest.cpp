/*
 * Tests where the settings file is found or created under a fake home folder, how its keys are
 * read into the global setting values, and which defaults validateInputs fills in. The fixture
 * empties every value in the settings table and resets the section and product globals before each
 * test, since those globals outlive individual tests. Message boxes are recorded, so tests can
 * check the exact error reports: error 75 for a path that cannot be read, 76 for a folder that
 * cannot be made. Most tests call getToolSettingsFile, then readSettingsFile, then validateInputs,
 * in that order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"
#include "support/RecordingMessageBox.h"
#include "support/ScopedHome.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

class SettingsFileTest : public testing::Test {
  protected:
    // Values left by an earlier test would otherwise show through as read or default values.
    void SetUp() override {
        for (const SettingEntry& entry : settingsTable()) entry.value->clear();
        gblProductSuffix = "\\Orvo";
        gblSettingsSection = "Software\\Orvo";
    }
    // Members are built in declaration order, so the temporary folder exists before ScopedHome
    // points the home folder at it. Home is restored before the folder is removed.
    test::TempDir dir;
    test::ScopedHome home{dir.path()};
    test::RecordingMessageBox boxes;
};

// The expected list gives the table's order for every entry not marked Skip; formXPos and unhide
// are not in it.
TEST_F(SettingsFileTest, KeysAreReadInTheirOrder) {
    std::vector<std::string> keys;
    for (const SettingEntry& entry : settingsTable()) {
        if (entry.atStart != AtStart::Skip) keys.push_back(entry.key);
    }
    const std::vector<std::string> expected = {"startup",
                                               "gaugeFunctions",
                                               "planetSelection",
                                               "enableTooltips",
                                               "enableBalloonTooltips",
                                               "showTaskbar",
                                               "gaugeSize",
                                               "scrollWheelDirection",
                                               "aspectHidden",
                                               "widgetPosition",
                                               "widgetLandscape",
                                               "widgetPortrait",
                                               "landscapeHoffset",
                                               "landscapeYoffset",
                                               "portraitHoffset",
                                               "portraitYoffset",
                                               "vLocationPercPrefValue",
                                               "hLocationPercPrefValue",
                                               "prefsFont",
                                               "prefsFontSize",
                                               "prefsFontItalics",
                                               "prefsFontColour",
                                               "enableSounds",
                                               "debug",
                                               "dblClickCommand",
                                               "openFile",
                                               "defaultEditor",
                                               "maximiseFormX",
                                               "maximiseFormY",
                                               "lastSelectedTab",
                                               "skinTheme",
                                               "windowLevel",
                                               "preventDragging",
                                               "opacity",
                                               "widgetHidden",
                                               "hidingTime",
                                               "ignoreMouse",
                                               "firstTimeRun"};
    EXPECT_EQ(keys, expected);
}

// The folder comes from the home folder plus .config and the product suffix without its backslash.
// Reading the new empty file leaves every value empty, and only validateInputs supplies the
// defaults.
TEST_F(SettingsFileTest, FirstStartCreatesTheFolderAndAnEmptyFile) {
    getToolSettingsFile();
    EXPECT_EQ(gblSettingsDir, dir.path() + "/.config/Orvo");
    EXPECT_EQ(gblSettingsFile, dir.path() + "/.config/Orvo/settings.ini");
    EXPECT_TRUE(std::filesystem::is_directory(gblSettingsDir));
    EXPECT_EQ(std::filesystem::file_size(gblSettingsFile), 0u);
    EXPECT_TRUE(boxes.messages().empty());

    readSettingsFile(gblSettingsSection, gblSettingsFile);
    EXPECT_EQ(gblGaugeSize, "");
    EXPECT_EQ(gblFirstTimeRun, "");
    validateInputs();
    EXPECT_EQ(gblGaugeSize, "25");
    EXPECT_EQ(gblFirstTimeRun, "true");
}

TEST_F(SettingsFileTest, AnExistingFileIsKept) {
    std::filesystem::create_directories(dir.file(".config/Orvo"));
    test::writeFile(dir.file(".config/Orvo/settings.ini"), "[Software\\Orvo]\ngaugeSize=40\n");
    getToolSettingsFile();
    readSettingsFile(gblSettingsSection, gblSettingsFile);
    EXPECT_EQ(gblGaugeSize, "40");
}

// The fifo must be reported as unreadable without blocking on the open. The first report names
// getToolSettingsFile.
TEST_F(SettingsFileTest, AFifoInPlaceOfTheFileIsReportedWithoutWaiting) {
    std::filesystem::create_directories(dir.file(".config/Orvo"));
    ::mkfifo(dir.file(".config/Orvo/settings.ini").c_str(), 0644);
    ::alarm(20);  // hanging fails the test
    getToolSettingsFile();
    readSettingsFile(gblSettingsSection, gblSettingsFile);
    ::alarm(0);
    ASSERT_FALSE(boxes.texts().empty());
    EXPECT_EQ(
        boxes.texts()[0],
        "Error 75 (Path/File access error) in procedure getToolSettingsFile of Module modMain");
}

// The 5 MiB file is reported as unreadable by readSettingsFile, exactly once. firstTimeRun still
// ends up "false", so a file that exists but cannot be read does not count as a first start.
// Values such as gaugeSize take their defaults. The later write must not replace the file, as its
// unchanged size shows. getToolSettingsFile also removes the leftover temporary file.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNoFirstRun) {
    std::filesystem::create_directories(dir.file(".config/Orvo"));
    const std::string file = dir.file(".config/Orvo/settings.ini");
    const std::string huge =
        "[Software\\Orvo]\nfirstTimeRun=false\n; " + std::string(std::size_t{5} << 20, 'x') + "\n";
    test::writeFile(file, huge);
    test::writeFile(dir.file(".config/Orvo/.orvo-write-x1Y2z3"), "left by a killed write");
    getToolSettingsFile();
    EXPECT_FALSE(std::filesystem::exists(dir.file(".config/Orvo/.orvo-write-x1Y2z3")));
    readSettingsFile(gblSettingsSection, gblSettingsFile);
    validateInputs();
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0],
              "Error 75 (Path/File access error) in procedure readSettingsFile of Module modMain");
    EXPECT_EQ(gblFirstTimeRun, "false");
    EXPECT_EQ(gblGaugeSize, "25");
    sPutINISetting(gblSettingsSection, "firstTimeRun", "false", gblSettingsFile);
    EXPECT_EQ(std::filesystem::file_size(file), huge.size());
}

// With .config a plain file, only getToolSettingsFile reports; reading the missing file adds no
// second box, and the defaults still apply.
TEST_F(SettingsFileTest, FolderThatCannotBeCreatedGivesTheReportAndTheDefaults) {
    // The parent of the settings folder is a file, so no folder can be made in it.
    test::writeFile(dir.file(".config"), "not a folder");
    getToolSettingsFile();
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0],
              "Error 76 (Path not found) in procedure getToolSettingsFile of Module modMain");
    EXPECT_FALSE(std::filesystem::exists(gblSettingsFile));
    readSettingsFile(gblSettingsSection, gblSettingsFile);
    validateInputs();
    EXPECT_EQ(gblGaugeSize, "25");
    EXPECT_EQ(gblOpacity, "100");
    EXPECT_EQ(boxes.texts().size(), 1u);
}

// The blanks around 40 are trimmed, and an empty value takes the default. widgetHidden=1 is
// ignored, and the key spelled PrefsFontColour still matches. windowLevel keeps "abc" unchecked,
// and formXPos and unhide stay empty because they are never read.
TEST_F(SettingsFileTest, ValuesDefaultsAndTheNeverReadKeys) {
    const std::string file = dir.file("settings.ini");
    test::writeFile(file,
                    "[Software\\Orvo]\n"
                    "gaugeSize=  40  \n"
                    "opacity=\n"
                    "widgetHidden=1\n"
                    "PrefsFontColour=255\n"
                    "windowLevel=abc\n"
                    "formXPos=100\n"
                    "unhide=true\n");
    readSettingsFile(gblSettingsSection, file);
    validateInputs();
    EXPECT_EQ(gblGaugeSize, "40");
    EXPECT_EQ(gblOpacity, "100");     // nothing after "=" takes the default
    EXPECT_EQ(gblWidgetHidden, "0");  // never read at start
    EXPECT_EQ(gblPrefsFontColour, "255");
    EXPECT_EQ(gblWindowLevel, "abc");  // no range check
    EXPECT_EQ(gblFormXPos, "");
    EXPECT_EQ(gblUnhide, "");
    EXPECT_EQ(gblDblClickCommand, "");  // no default
    EXPECT_EQ(gblPrefsFont, "times new roman");
    EXPECT_EQ(gblLastSelectedTab, "general");
    EXPECT_EQ(gblSkinTheme, "dark");
}

// With nothing read, validateInputs fills every defaulted value. Entries left empty, such as the
// offsets, fonts-free commands and form positions, have no default and are missing from the list.
TEST_F(SettingsFileTest, EveryDefault) {
    validateInputs();
    std::vector<std::pair<std::string, std::string>> withDefaults;
    for (const SettingEntry& entry : settingsTable()) {
        if (!entry.value->empty()) withDefaults.emplace_back(entry.key, *entry.value);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"startup", "1"},
        {"gaugeFunctions", "1"},
        {"planetSelection", "0"},
        {"enableTooltips", "1"},
        {"enableBalloonTooltips", "1"},
        {"showTaskbar", "0"},
        {"gaugeSize", "25"},
        {"scrollWheelDirection", "1"},
        {"aspectHidden", "0"},
        {"widgetPosition", "0"},
        {"widgetLandscape", "0"},
        {"widgetPortrait", "0"},
        {"prefsFont", "times new roman"},
        {"prefsFontSize", "8"},
        {"prefsFontItalics", "false"},
        {"prefsFontColour", "0"},
        {"enableSounds", "1"},
        {"debug", "0"},
        {"lastSelectedTab", "general"},
        {"skinTheme", "dark"},
        {"windowLevel", "1"},
        {"preventDragging", "0"},
        {"opacity", "100"},
        {"widgetHidden", "0"},
        {"hidingTime", "0"},
        {"ignoreMouse", "0"},
        {"firstTimeRun", "true"}};
    EXPECT_EQ(withDefaults, expected);
}

}  // namespace
}  // namespace orvo
