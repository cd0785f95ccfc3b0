#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/Platform.h"
#include "settings/IniFile.h"
#include "support/RecordingMessageBox.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

constexpr const char* kSection = "Software\\Orvo";
const std::string kOriginal =
    "; kept\r\n[Software\\Orvo]\r\ngaugeSize=40\r\nopacity=80\r\n[Other]\r\nx=1\r\n";

// Runs `body` in a child process and returns its exit status.
template <class Body>
int inChild(Body&& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(IniFile, MissingFileReadsEmpty) {
    test::TempDir dir;
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", dir.file("none.ini")), "");
}

TEST(IniFile, WriteCreatesTheFileAndChangesOnlyItsKey) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    sPutINISetting(kSection, "firstTimeRun", "false", file);
    EXPECT_EQ(test::readFile(file), "[Software\\Orvo]\nfirstTimeRun=false\n");

    test::writeFile(file, kOriginal);
    sPutINISetting(kSection, "GAUGESIZE", "60", file);
    EXPECT_EQ(test::readFile(file),
              "; kept\r\n[Software\\Orvo]\r\ngaugeSize=60\r\nopacity=80\r\n[Other]\r\nx=1\r\n");
    EXPECT_EQ(fGetINISetting("software\\orvo", "gaugesize", file), "60");
}

TEST(IniFile, WriteKeepsTheFilePermissions) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    ::chmod(file.c_str(), 0640);
    sPutINISetting(kSection, "opacity", "50", file);
    struct stat info {};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(IniFile, FailedWriteLeavesTheOldFileIntact) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    // The child may write only 64 bytes per file: the new content cannot be written.
    inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        test::RecordingMessageBox quiet;
        sPutINISetting(kSection, "dblClickCommand", std::string(500, 'z'), file);
    });
    EXPECT_EQ(test::readFile(file), kOriginal);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "settings.ini" || name == "settings.ini.lock") << name;
    }
}

TEST(IniFile, ReadOnlyFileIsNotChangedAndNothingIsReported) {
    test::RecordingMessageBox boxes;
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    ::chmod(file.c_str(), 0444);
    sPutINISetting(kSection, "gaugeSize", "99", file);
    EXPECT_EQ(test::readFile(file), kOriginal);
    EXPECT_TRUE(boxes.messages().empty());
}

// Settings paths that are there but cannot be read as a settings file: each is
// refused at once and left exactly as it was.
TEST(IniFile, APathThatCannotBeReadIsNeitherReadNorWritten) {
    test::RecordingMessageBox boxes;
    test::TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const std::string huge =
        "[Software\\Orvo]\ngaugeSize=40\n; " + std::string(platform::kMaxFileBytes, 'x') + "\n";
    const Case cases[] = {
        {"tooLarge", [&](const std::string& file) { test::writeFile(file, huge); }},
        {"fifo", [](const std::string& file) { ::mkfifo(file.c_str(), 0644); }},
        {"linkToADevice", [](const std::string& file) { ::symlink("/dev/zero", file.c_str()); }},
        {"linkToAMissingFolder",
         [&](const std::string& file) {
             ::symlink(dir.file("gone/settings.ini").c_str(), file.c_str());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.file(std::string(c.name) + ".ini");
        c.make(file);
        struct stat before {};
        ASSERT_EQ(::lstat(file.c_str(), &before), 0);
        ::alarm(20);  // a read or write that blocks fails the test instead of hanging it
        EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "");
        sPutINISetting(kSection, "gaugeSize", "99", file);
        ::alarm(0);
        struct stat after {};
        ASSERT_EQ(::lstat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST(IniFile, AnUnreadableFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    ::chmod(file.c_str(), 0200);
    sPutINISetting(kSection, "gaugeSize", "99", file);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(test::readFile(file), kOriginal);
}

TEST(IniFile, StaleTemporaryFilesAreRemoved) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    test::writeFile(dir.file(".orvo-write-AbC123"), "[Software\\Orvo]\n");
    test::writeFile(dir.file("notes.txt"), "mine");
    platform::removeStaleTemporaryFiles(file);
    EXPECT_FALSE(std::filesystem::exists(dir.file(".orvo-write-AbC123")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("notes.txt")));
    EXPECT_EQ(test::readFile(file), kOriginal);
}

TEST(IniFile, WriteIntoAMissingFolderIsSilent) {
    test::RecordingMessageBox boxes;
    test::TempDir dir;
    sPutINISetting(kSection, "gaugeSize", "99", dir.file("none/settings.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none")));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST(IniFile, TwoProcessesWritingAtOnceLoseNoKey) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    constexpr int kWrites = 300;
    auto writer = [&](const char* prefix) {
        return [=] {
            for (int i = 0; i < kWrites; ++i) {
                sPutINISetting(kSection, prefix + std::to_string(i), std::to_string(i), file);
            }
        };
    };
    const pid_t first = ::fork();
    if (first == 0) {
        writer("a")();
        ::_exit(0);
    }
    writer("b")();
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));

    int missing = 0;
    for (int i = 0; i < kWrites; ++i) {
        if (fGetINISetting(kSection, "a" + std::to_string(i), file) != std::to_string(i)) ++missing;
        if (fGetINISetting(kSection, "b" + std::to_string(i), file) != std::to_string(i)) ++missing;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(fGetINISetting("Other", "x", file), "1");
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "40");
}

}  // namespace
}  // namespace orvo
