/*
 * Tests the platform helpers: the launcher path, lookup of the desktop's default application, path
 * resolution that ignores case, the configuration special folder, and the file and folder
 * existence checks. It also tests the Run-key writes that are turned into an autostart desktop
 * entry. Each test works in a fresh temporary folder, and `ScopedHome` points the home folder
 * there so the real user files are never read or written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/FileChecks.h"
#include "platform/Platform.h"
#include "settings/IniFile.h"
#include "support/ScopedHome.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

// The `bin/planet` link in the install prefix is returned only when it points to this program's
// own file. With no link, or with a link to another program, the program file itself is returned.
TEST(LauncherPath, AnInstalledProgramIsStartedByItsLinkInBin) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        const char* link;  // where <prefix>/bin/planet points, or null for none
        bool viaLink;
    };
    for (const Case& c : {Case{"installed with its link", "../lib/orvo/planet", true},
                          Case{"no link in bin", nullptr, false},
                          Case{"a link to another program", "../lib/other/planet", false}}) {
        SCOPED_TRACE(c.what);
        test::TempDir prefix;
        fs::create_directories(prefix.file("lib/orvo"));
        fs::create_directories(prefix.file("lib/other"));
        fs::create_directories(prefix.file("bin"));
        test::writeFile(prefix.file("lib/orvo/planet"), "");
        test::writeFile(prefix.file("lib/other/planet"), "");
        if (c.link) fs::create_symlink(c.link, prefix.file("bin/planet"));
        // The program folder is set for each case and cleared after it, so later cases and tests
        // do not inherit it.
        platform::setProgramFolder(prefix.file("lib/orvo"));
        EXPECT_EQ(platform::launcherPath(),
                  c.viaLink ? prefix.file("bin/planet") : prefix.file("lib/orvo/planet"));
        platform::setProgramFolder("");
    }
}

// At first there is no default application for the help file. One is found once a desktop entry
// declares the file's MIME type and `mimeapps.list` makes that entry the default. A path that does
// not exist gives false whatever is configured.
TEST(DefaultApplication, FollowsTheDesktopsChoiceForTheFileType) {
    namespace fs = std::filesystem;
    test::TempDir home;
    test::ScopedHome scopedHome(home.path());
    // A compiled help file, as the file-type check knows it by its first bytes.
    test::writeFile(home.file("Help.chm"),
                    std::string("ITSF\x03\0\0\0\x60\0\0\0\x01\0\0\0", 16) + std::string(80, '\0'));
    EXPECT_FALSE(platform::hasDefaultApplication(home.file("Help.chm")));

    fs::create_directories(home.file(".local/share/applications"));
    fs::create_directories(home.file(".config"));
    test::writeFile(home.file(".local/share/applications/chmreader.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Reader\nExec=true %f\n"
                    "MimeType=application/vnd.ms-htmlhelp;\n");
    test::writeFile(home.file(".config/mimeapps.list"),
                    "[Default Applications]\napplication/vnd.ms-htmlhelp=chmreader.desktop\n");
    EXPECT_TRUE(platform::hasDefaultApplication(home.file("Help.chm")));
    EXPECT_FALSE(platform::hasDefaultApplication(home.file("missing.chm")));
}

// The path is split at backslashes, and each part is matched to the name that exists on disk,
// whatever its case. From the first part that does not exist onward, the given spelling is kept,
// so "Sounds" stays capitalised.
TEST(ResolvePath, MatchesEachComponentWithoutRegardToCase) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("resources/images"));
    test::writeFile(dir.file("resources/images/Orvo.png"), "x");
    EXPECT_EQ(platform::resolvePath(dir.path() + "\\Resources\\images\\Orvo.png"),
              dir.file("resources/images/Orvo.png"));
    EXPECT_EQ(platform::resolvePath(dir.path() + "\\RESOURCES\\IMAGES\\orvo.PNG"),
              dir.file("resources/images/Orvo.png"));
    // What does not exist keeps its spelling.
    EXPECT_EQ(platform::resolvePath(dir.path() + "\\resources\\Sounds\\lock.wav"),
              dir.file("resources/Sounds/lock.wav"));
}

// Folder id 26 resolves to `$HOME/.config` by default. An absolute `XDG_CONFIG_HOME` overrides it,
// with its trailing slash dropped. A relative value is ignored, and an id the helper does not
// handle gives an empty string.
TEST(SpecialFolder, AppDataIsTheXdgConfigFolder) {
    test::TempDir dir;
    test::ScopedHome home(dir.path());
    EXPECT_EQ(fSpecialFolder(26), dir.path() + "/.config");
    ::setenv("XDG_CONFIG_HOME", (dir.path() + "/cfg/").c_str(), 1);
    EXPECT_EQ(fSpecialFolder(26), dir.path() + "/cfg");
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(fSpecialFolder(26), dir.path() + "/.config");
    EXPECT_EQ(fSpecialFolder(12345), "");
}

// `fFExists` is true only for regular files and `fDirExists` only for folders; a missing path and
// an empty path are both false.
TEST(FileTests, FilesAndFolders) {
    test::TempDir dir;
    test::writeFile(dir.file("a.ini"), "");
    EXPECT_TRUE(fFExists(dir.file("a.ini")));
    EXPECT_FALSE(fFExists(dir.file("b.ini")));
    EXPECT_FALSE(fFExists(dir.path()));
    EXPECT_TRUE(fDirExists(dir.path()));
    EXPECT_FALSE(fDirExists(dir.file("a.ini")));
    EXPECT_FALSE(fDirExists(dir.file("none")));
    EXPECT_FALSE(fDirExists(""));
}

// Gives each test its own home folder. `entry` reads back the autostart desktop file that the
// Run-key writes produce.
class AutostartTest : public testing::Test {
  protected:
    test::TempDir dir;
    test::ScopedHome home{dir.path()};
    std::string entry() const {
        return test::readFile(dir.file(".config/autostart/planetWidget.desktop"));
    }
    static constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
};

// Writing the program's value under the Run key creates an enabled entry whose Exec line holds the
// quoted path unchanged.
TEST_F(AutostartTest, RunKeyWritesAnEnabledEntryThatRunsThePath) {
    savestring(platform::kHkeyCurrentUser, kRunKey, "planetWidget", "\"/opt/my orvo/planet\"");
    const std::string text = entry();
    EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(text.find("\nExec=\"/opt/my orvo/planet\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nHidden=false\n"), std::string::npos);
}

// An empty value disables the entry by setting Hidden to true. The earlier Exec line is kept, so
// enabling the entry again needs only the flag to change.
TEST_F(AutostartTest, EmptyDataKeepsTheEntryDisabled) {
    savestring(platform::kHkeyCurrentUser, kRunKey, "planetWidget", "\"/opt/orvo/planet\"");
    savestring(platform::kHkeyCurrentUser, kRunKey, "planetWidget", "");
    const std::string text = entry();
    EXPECT_NE(text.find("\nHidden=true\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nExec=\"/opt/orvo/planet\"\n"), std::string::npos) << text;
}

// The path is escaped for the desktop-entry Exec line. A `$` gets two backslashes before it, one
// backslash becomes four, and `%` becomes `%%`.
TEST_F(AutostartTest, SpecialCharactersInThePathAreEscaped) {
    savestring(platform::kHkeyCurrentUser, kRunKey, "planetWidget", "\"/opt/a$b\\c%d/planet\"");
    EXPECT_NE(entry().find("\nExec=\"/opt/a\\\\$b\\\\\\\\c%%d/planet\"\n"), std::string::npos)
        << entry();
}

// A write under another key, or with a value name that holds a path part, creates no entry. The
// autostart folder may exist, but only if it is empty.
TEST_F(AutostartTest, OtherKeysWriteNothing) {
    savestring(platform::kHkeyCurrentUser, "SOFTWARE\\Other", "planetWidget", "\"/x\"");
    savestring(platform::kHkeyCurrentUser, kRunKey, "../escape", "\"/x\"");
    EXPECT_FALSE(std::filesystem::exists(dir.file(".config/autostart")) &&
                 !std::filesystem::is_empty(dir.file(".config/autostart")));
}

}  // namespace
}  // namespace orvo
