/*
 * Exercises the Windows side of the platform layer against the real system: special and program
 * folders, file creation and replacement, settings written through the INI helpers, registry
 * strings, ShellExecute, sound, screen metrics and writes to one file from two processes. Most
 * tests work inside a test::TempDir and pass its paths through nativeFile, so every path handed to
 * a Win32 call uses backslashes. The registry test writes only under a key of its own and deletes
 * that key afterwards. The lock test starts two copies of a helper executable found beside the
 * test binary, waits for both, then parses the shared file with ini::Index.
 */
#include <windows.h>
// after windows.h
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FileChecks.h"
#include "platform/Platform.h"
#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "support/TempDir.h"
#include "widget/Placement.h"

namespace orvo {
namespace {

// Joins name onto the temporary folder and converts the separators, so the narrow Win32 calls
// below always get backslash paths.
std::string nativeFile(const test::TempDir& dir, const std::string& name) {
    return platform::nativeSeparators(dir.file(name));
}

TEST(Win32Folders, AppDataHasNoTrailingBackslashAndExists) {
    // The result is checked for a missing trailing backslash because callers append "\\name"
    // themselves, and the folder must exist on the machine running the tests.
    const std::string folder = fSpecialFolder(26);
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '\\');
    EXPECT_TRUE(fDirExists(folder));
    // An id with no folder behind it yields an empty string rather than an error.
    EXPECT_EQ(fSpecialFolder(12345), "");
}

TEST(Win32Folders, FilesAndFolders) {
    test::TempDir dir;
    const std::string file = nativeFile(dir, "a.txt");
    EXPECT_TRUE(platform::isMissing(file));
    EXPECT_TRUE(platform::createEmptyFile(file));
    EXPECT_TRUE(fFExists(file));
    EXPECT_FALSE(fDirExists(file));
    EXPECT_TRUE(fDirExists(platform::nativeSeparators(dir.path())));
    EXPECT_FALSE(platform::isMissing(file));
    // Reading a folder's path as a file fails, and so does creating an empty file there.
    EXPECT_FALSE(platform::readFile(platform::nativeSeparators(dir.path())));
    EXPECT_FALSE(platform::createEmptyFile(platform::nativeSeparators(dir.path())));
    EXPECT_TRUE(platform::createDirectory(nativeFile(dir, "sub")));
    // Creating a folder that is already there still counts as success.
    EXPECT_TRUE(platform::createDirectory(nativeFile(dir, "sub")));  // there already
    // Only the last level is created: a path whose parents are missing fails.
    EXPECT_FALSE(platform::createDirectory(nativeFile(dir, "no\\such\\parent")));
}

TEST(Win32Files, TextIsUtf8ThroughTheNarrowAndTheWideCalls) {
    // The process must run with UTF-8 as its ANSI code page, so that the narrow A-suffixed calls
    // and std::filesystem's wide calls see the same name.
    EXPECT_EQ(::GetACP(), static_cast<UINT>(CP_UTF8));
    test::TempDir dir;
    // A folder name made of non-ASCII UTF-8 bytes, so a path that works through only one of the
    // two call styles shows up as a failure.
    const std::string folder = nativeFile(dir, "Jos\xC3\xA9 \xE6\x97\xA5");
    ASSERT_TRUE(platform::createDirectory(folder));
    const std::string file = folder + "\\settings.ini";
    sPutINISetting("Software\\Orvo", "k", "caf\xC3\xA9", file);
    EXPECT_TRUE(fFExists(file));
    EXPECT_EQ(fGetINISetting("Software\\Orvo", "k", file), "caf\xC3\xA9");
    // u8path converts the same bytes to a wide path; finding the file this way shows that the
    // narrow writer kept the name intact.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(file)));
}

TEST(Win32Files, ANewSettingsFileHasWindowsLineEnds) {
    test::TempDir dir;
    const std::string file = nativeFile(dir, "settings.ini");
    sPutINISetting("Software\\Orvo", "firstTimeRun", "false", file);
    sPutINISetting("Software\\Orvo", "gaugeSize", "25", file);
    // A file created by the settings writer ends the header and each key with CRLF, in the order
    // the keys were added.
    EXPECT_EQ(platform::readFile(file), "[Software\\Orvo]\r\nfirstTimeRun=false\r\ngaugeSize=25\r\n");
    // A file with the other line ends keeps them.
    test::writeFile(file, "[Software\\Orvo]\nk=v\n");
    sPutINISetting("Software\\Orvo", "gaugeSize", "25", file);
    // The appended key takes LF like the lines already in the file.
    EXPECT_EQ(platform::readFile(file), "[Software\\Orvo]\nk=v\ngaugeSize=25\n");
}

TEST(Win32Files, ReplaceChangesTheStampAndRefusesAReadOnlyFile) {
    test::TempDir dir;
    const std::string file = nativeFile(dir, "settings.ini");
    // replaceFile creates the file when it is absent; the stamp is taken after this first write,
    // so the second write must change it.
    ASSERT_TRUE(platform::replaceFile(file, "one"));
    const auto before = platform::fileStamp(file);
    ASSERT_TRUE(before);
    ASSERT_TRUE(platform::replaceFile(file, "two!"));
    EXPECT_EQ(platform::readFile(file), "two!");
    EXPECT_NE(platform::fileStamp(file), before);

    ::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    std::string why;
    // With the read-only attribute set, the write is refused, the reason comes back through the
    // optional out string, and the old content stays.
    EXPECT_FALSE(platform::replaceFile(file, "three", &why));
    EXPECT_EQ(why, "the file is read-only");
    EXPECT_EQ(platform::readFile(file), "two!");
    ::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);

    // A missing parent folder is not created on the way; the replace just fails.
    EXPECT_FALSE(platform::replaceFile(nativeFile(dir, "missing\\settings.ini"), "x"));
}

TEST(Win32Files, StaleTemporaryFilesAreRemoved) {
    test::TempDir dir;
    const std::string file = nativeFile(dir, "settings.ini");
    test::writeFile(file, "[a]\n");
    // A leftover temporary file named in the writer's own pattern, beside an unrelated file that
    // must survive the cleanup.
    test::writeFile(nativeFile(dir, ".orvo-write-stale"), "half");
    test::writeFile(nativeFile(dir, "keep.txt"), "mine");
    // Cleanup is keyed by the settings file's path: only the stale temporary goes, while the
    // settings file and keep.txt stay.
    platform::removeStaleTemporaryFiles(file);
    EXPECT_TRUE(platform::isMissing(nativeFile(dir, ".orvo-write-stale")));
    EXPECT_TRUE(fFExists(nativeFile(dir, "keep.txt")));
    EXPECT_TRUE(fFExists(file));
}

// Reads a value from HKEY_CURRENT_USER directly through the Win32 API, apart from savestring. It
// stores the value's type in *type and returns marker strings when the key or the value is
// missing.
std::string queryRunValue(const char* subKey, const char* name, DWORD* type) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, subKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return "<no key>";
    // Zero-filled so the data ends in a terminator even when the stored bytes carry none; a value
    // larger than the buffer makes the query return ERROR_MORE_DATA and so reads as "<no value>".
    char data[512] = {};
    DWORD size = sizeof data;
    const LONG result =
        ::RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::string(data) : "<no value>";
}

TEST(Win32Registry, StringValuesAreWrittenAndAnEmptyOneStaysPresent) {
    // A key of the tests' own: the user's real Run key is left alone.
    const char* subKey = "SOFTWARE\\Orvo tests\\Run";
    DWORD type = 0;
    // Writes a quoted program path, which savestring must store as REG_SZ.
    savestring(platform::kHkeyCurrentUser, subKey, "planetWidget", "\"C:\\Orvo\\planet.exe\"");
    EXPECT_EQ(queryRunValue(subKey, "planetWidget", &type), "\"C:\\Orvo\\planet.exe\"");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

    // Saving an empty string keeps the value with type REG_SZ instead of deleting it, so the query
    // returns "" rather than "<no value>".
    savestring(platform::kHkeyCurrentUser, subKey, "planetWidget", "");
    type = 0;
    EXPECT_EQ(queryRunValue(subKey, "planetWidget", &type), "");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    ::RegDeleteTreeA(HKEY_CURRENT_USER, "SOFTWARE\\Orvo tests");
}

TEST(Win32Shell, AMissingFileGivesAnErrorValue) {
    test::TempDir dir;
    // ShellExecute reports failure with a result of 32 or less, so a missing file must land in
    // that range.
    EXPECT_LE(platform::shellExecute("open", nativeFile(dir, "missing.txt"), "",
                                     platform::nativeSeparators(dir.path()), SW_SHOWNORMAL),
              32);
}

TEST(Win32Shell, RunasStartsTheCommandLinesProgramWithTheRestAsParameters) {
    test::TempDir dir;
    const std::string folder = platform::nativeSeparators(dir.path());
    // The marker's name holds spaces, so shellLiteral must quote it for cmd's redirection to reach
    // one file.
    const std::string marker = folder + "\\ran by orvo.txt";
    const std::string command = "\"" + platform::environmentVariable("SYSTEMROOT") +
                                "\\system32\\cmd.exe\" /c echo ran> " +
                                platform::shellLiteral("x ", marker);
    // With the runas verb the command string is split: the quoted program is started and the rest
    // becomes its parameters. A result above 32 means the launch succeeded.
    EXPECT_GT(platform::shellExecute("runas", command, "", folder, SW_SHOWNORMAL), 32);
    // The command runs on its own, so the marker is polled every 50 ms for up to 30 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fFExists(marker) && std::chrono::steady_clock::now() < deadline) ::Sleep(50);
    EXPECT_TRUE(fFExists(marker));

    // A missing program still fails when parameters follow it.
    EXPECT_LE(platform::shellExecute("runas", "\"" + folder + "\\missing.exe\" now", "", folder,
                                     SW_SHOWNORMAL),
              32);
}

TEST(Win32Shell, ValuesInACommandLineStayOneWord) {
    struct Case {
        const char* before;
        const char* value;
        const char* literal;
    };
    for (const Case& c : {Case{"run ", "C:\\Users\\Jo Ann", "\"C:\\Users\\Jo Ann\""},
                          Case{"run \"", "C:\\Users\\Jo Ann", "C:\\Users\\Jo Ann"},
                          Case{"run ", "a\"b", "\"ab\""}, Case{"run ", "C:\\", "\"C:\\\\\""}}) {
        EXPECT_EQ(platform::shellLiteral(c.before, c.value), c.literal) << c.before << c.value;
    }
}

TEST(Win32Shell, NoDefaultApplicationForAnUnknownTypeOrNone) {
    // (A fresh Wine prefix has no file associations at all, not even for .txt, so the
    // positive answer is not tried here.)
    EXPECT_FALSE(platform::hasDefaultApplication("C:\\notes\\file.orvo-no-such-type"));
    EXPECT_FALSE(platform::hasDefaultApplication("C:\\notes\\no extension"));
}

TEST(Win32Folders, ProgramFolderHoldsTheRunningExecutable) {
    const std::string folder = platform::programFolder();
    EXPECT_NE(folder.back(), '\\');
    // The folder must hold the test binary under this exact name; the launcher path is planet.exe
    // beside it whether or not that file exists.
    EXPECT_TRUE(fFExists(folder + "\\orvo_core_tests.exe"));
    EXPECT_EQ(platform::launcherPath(), folder + "\\planet.exe");
}

TEST(Win32Sound, AMissingFileReturnsAtOnce) {
    test::TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    // A missing sound file must not hold up the caller; the five-second bound only catches a
    // synchronous wait.
    platform::playSoundFile(nativeFile(dir, "missing.wav"));
    // Asynchronous: nothing is waited for (a generous bound, not a speed figure).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Win32Display, FifteenTwipsPerPixelAt96Dpi) {
    const auto device = platform::screenDevice();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->dpiX, 96);
    EXPECT_EQ(device->dpiY, 96);
    // 1440 twips per inch divided by 96 dots per inch gives 15, so this test requires a 96 dpi
    // display.
    EXPECT_EQ(twipsPerPixel(device->dpiX), 15);
    EXPECT_GT(device->widthPixels, 0);
    EXPECT_GT(device->heightPixels, 0);
}

TEST(Win32Display, ButtonFaceIsAColourReference) {
    const auto colours = platform::systemColours();
    ASSERT_TRUE(colours);
    // The high byte must be zero, so the value is a plain RGB triple with no flag bits.
    EXPECT_EQ(colours->buttonFace & 0xFF000000u, 0u);
}

std::string writerPath() {
    return platform::programFolder() + "\\orvo_ini_writer.exe";
}

// Launches the helper with the settings file, a key prefix and a key count on its command line. It
// returns the process handle for waiting, or null when CreateProcess fails, and closes the thread
// handle at once because only the process is waited on.
HANDLE startWriter(const std::string& file, const std::string& prefix, int count) {
    std::string commandLine =
        "\"" + writerPath() + "\" \"" + file + "\" " + prefix + " " + std::to_string(count);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into its command-line buffer, hence the non-const data() of a local
    // string.
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    return process.hProcess;
}

TEST(Win32Lock, TwoProcessesWritingAtOnceLoseNoKey) {
    ASSERT_TRUE(fFExists(writerPath()));
    test::TempDir dir;
    const std::string file = nativeFile(dir, "settings.ini");
    constexpr int kKeys = 300;
    // Both writers start before either is waited on, so their writes to the one file interleave.
    const HANDLE first = startWriter(file, "a", kKeys);
    const HANDLE second = startWriter(file, "b", kKeys);
    ASSERT_TRUE(first && second);
    const HANDLE both[] = {first, second};
    // Waits for both processes at once, for up to ten minutes.
    EXPECT_EQ(::WaitForMultipleObjects(2, both, TRUE, 600000), WAIT_OBJECT_0);
    ::CloseHandle(first);
    ::CloseHandle(second);

    const auto content = platform::readFile(file);
    ASSERT_TRUE(content);
    const ini::Index index(*content);
    int lost = 0;
    for (int i = 0; i < kKeys; ++i)
        for (const char* prefix : {"a", "b"})
            if (index.find("Software\\Orvo", prefix + std::to_string(i)) != std::to_string(i))
                ++lost;
    EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace orvo
