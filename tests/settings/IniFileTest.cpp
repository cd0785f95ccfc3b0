/*
 * Exercises the settings file layer against real files in a temporary folder: reads and writes by
 * key, the pending writes kept when the lock is busy, the lock itself and the cleanup of leftover
 * temporary files. Failure conditions are produced in forked children: a file-size limit, a child
 * stopped while it holds the lock, writers killed at random moments, and two writers running
 * against a busy machine. Each test checks the file bytes afterwards, and several also check that
 * no message box was shown. Alarms turn any blocking read, write or lock wait into a test failure
 * instead of a hang.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/Platform.h"
#include "settings/IniFile.h"
#include "support/RecordingMessageBox.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

constexpr const char* kSection = "Software\\Orvo";
// CRLF endings, a comment line and a second section let tests prove that a write keeps all of
// these byte for byte.
const std::string kOriginal =
    "; kept\r\n[Software\\Orvo]\r\ngaugeSize=40\r\nopacity=80\r\n[Other]\r\nx=1\r\n";

// Runs `body` in a child process and returns its exit status.
template <class Body>
int inChild(Body&& body) {
    // The child ends with _exit, so it does not run the test framework's exit handlers or flush
    // stdio buffers copied from the parent. The returned status is the raw waitpid value; the one
    // caller here ignores it.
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

// The first write creates a missing file with LF endings. The second write names the key in upper
// case, and is expected to replace the existing gaugeSize line in place, keeping its spelling and
// the CRLF endings.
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

// The mode 0640 set before the write must still be there after it, even though writes are expected
// to go through a temporary file.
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

// The new content, kOriginal plus a 500-character value, is far past the child's 64-byte limit.
// Ignoring SIGXFSZ makes an oversized write fail with an error instead of killing the child.
// Afterwards only the settings file and its lock file may remain in the folder, so a failed write
// must not leave its temporary file behind.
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

// A read-only file is expected to be left alone quietly: no new content and no message box.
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
    // A fifo would block an open for reading until a writer appears, and /dev/zero never ends. The
    // link to a missing folder must not lead a write to create that folder (checked after the
    // loop). The first case is kMaxFileBytes of filler plus a header, so it is over the size
    // limit.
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
        // lstat, not stat, so the links themselves are compared; the same inode, mode and size
        // show the path was neither replaced nor changed.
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
    // Root can read a mode-0200 file, so there the case would not test anything.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    ::chmod(file.c_str(), 0200);
    // The file cannot be read, so a write cannot merge into it; it is expected to leave the file
    // as it is.
    sPutINISetting(kSection, "gaugeSize", "99", file);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(test::readFile(file), kOriginal);
}

// Only names with the ".orvo-write-" prefix in the settings file's folder count as stale temporary
// files; other files and the settings file itself stay.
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

// A file as Windows Notepad saves it in "Unicode": UTF-16 with a byte-order mark.
std::string utf16(std::string_view ascii, bool littleEndian) {
    // The byte-order mark comes first, in the chosen order. Then each ASCII byte becomes two
    // bytes, the character and a zero, in that order for little-endian: 'A' gives 'A','\0'
    // little-endian and '\0','A' big-endian.
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) {
        out += littleEndian ? c : '\0';
        out += littleEndian ? '\0' : c;
    }
    return out;
}

// For each byte order, one key is replaced and one appended, and the whole file must come back in
// the same UTF-16 order with CRLF endings.
TEST(IniFile, Utf16FilesAreReadAndWrittenInUtf16) {
    test::TempDir dir;
    for (bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        const std::string file = dir.file("settings.ini");
        test::writeFile(file,
                        utf16("[Software\\Orvo]\r\ngaugeSize=40\r\nopacity=80\r\n", littleEndian));
        EXPECT_EQ(fGetINISetting(kSection, "opacity", file), "80");
        sPutINISetting(kSection, "gaugeSize", "60", file);
        sPutINISetting(kSection, "firstTimeRun", "false", file);
        EXPECT_EQ(test::readFile(file),
                  utf16("[Software\\Orvo]\r\ngaugeSize=60\r\nopacity=80\r\nfirstTimeRun=false\r\n",
                        littleEndian));
    }
    // Text beyond ASCII reads as UTF-8 and goes back as the same UTF-16.
    const std::string file = dir.file("accents.ini");
    // The six bytes are added by hand as one non-ASCII UTF-16 unit followed by CR and LF. The
    // explicit length keeps the embedded zero bytes, which would otherwise end the literal.
    test::writeFile(
        file, utf16("[Software\\Orvo]\r\nopenFile=caf", true) + std::string("\xE9\0\r\0\n\0", 6));
    EXPECT_EQ(fGetINISetting(kSection, "openFile", file), "caf\xC3\xA9");
    sPutINISetting(kSection, "dblClickCommand", "\xF0\x9F\x8C\x8D", file);  // a globe
    EXPECT_EQ(fGetINISetting(kSection, "dblClickCommand", file), "\xF0\x9F\x8C\x8D");
    // The raw file must contain that character's little-endian UTF-16 bytes, which shows it was
    // stored as UTF-16 and not as UTF-8.
    EXPECT_NE(test::readFile(file).find(std::string("\x3C\xD8\x0D\xDF", 4)), std::string::npos);
}

// Every read must reflect the file as it is now: after a same-size rewrite, after this program's
// own write, after a read of another file, and after the file is deleted.
TEST(IniFile, ReadsSeeEveryChangeOfTheFile) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, "[Software\\Orvo]\ngaugeSize=40\n");
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "40");
    // Rewritten in place, same size, as an editor may do it.
    test::writeFile(file, "[Software\\Orvo]\ngaugeSize=41\n");
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "41");
    sPutINISetting(kSection, "gaugeSize", "42", file);
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "42");
    const std::string other = dir.file("other.ini");
    test::writeFile(other, "[Software\\Orvo]\ngaugeSize=7\n");
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", other), "7");
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "42");
    std::filesystem::remove(file);
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "");
}

TEST(IniFile, ALockHeldByAStoppedCopyHoldsNoWriteUpAndLosesNone) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // The holder takes the lock, tells the parent through the pipe, then stops itself while
        // still holding the lock.
        const platform::FileLock lock(file);
        (void)!::write(ready[1], "x", 1);
        ::raise(SIGSTOP);  // a copy of the program stopped while it holds the lock
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // In /proc/<pid>/stat the state follows the parenthesised command name, and 'T' means stopped.
    // The loop waits until the holder has really stopped.
    while (!std::filesystem::exists("/proc/" + std::to_string(holder)) ||
           test::readFile("/proc/" + std::to_string(holder) + "/stat").find(") T") ==
               std::string::npos) {
        ::usleep(1000);
    }
    ::alarm(10);  // ten writes that each wait for the lock fail the test
    // None of the ten writes may wait for the lock. Each one is kept as pending, so the last
    // value, 9, is what this process later reads and writes.
    for (int i = 0; i < 10; ++i) sPutINISetting(kSection, "opacity", std::to_string(i), file);
    // Save's write is refused, and says why; nothing is written without the lock.
    EXPECT_EQ(putINISettings(kSection, {{"gaugeSize", "77"}}, file),
              "another copy of the program is writing it");
    ::alarm(0);
    EXPECT_EQ(test::readFile(file), kOriginal);
    EXPECT_EQ(fGetINISetting(kSection, "opacity", file), "9");  // this copy's own value
    // While the lock is held, flushing fails and the file stays as it was.
    EXPECT_FALSE(flushPendingINISettings());

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // After the holder is killed the lock is free, and the flush writes the kept opacity.
    // gaugeSize stays 40 because the refused putINISettings call kept nothing.
    EXPECT_TRUE(flushPendingINISettings());  // the next chance writes what was kept
    EXPECT_NE(test::readFile(file).find("opacity=9"), std::string::npos);
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "40");
}

// A write into a folder that does not exist creates neither the folder nor a report.
TEST(IniFile, WriteIntoAMissingFolderIsSilent) {
    test::RecordingMessageBox boxes;
    test::TempDir dir;
    sPutINISetting(kSection, "gaugeSize", "99", dir.file("none/settings.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none")));
    EXPECT_TRUE(boxes.messages().empty());
}

// Writers killed at random moments, most of them inside a write: the file is always
// whole, and the next start leaves no temporary file behind.
TEST(IniFile, AWriterKilledAtAnyMomentLeavesTheFileWhole) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    // A fixed seed makes the kill delays the same in every run.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int killedInAWrite = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            for (int i = 0;; ++i) {
                // The child writes forever, alternating 80 with values 10 to 99. Every whole value
                // is therefore in [10, 100), and a torn or mixed file fails the range check below.
                // The loop only ends when the child is killed.
                sPutINISetting(kSection, "opacity", std::to_string(i % 2 ? 10 + i % 90 : 80), file);
            }
        }
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const std::string text = test::readFile(file);
        ASSERT_EQ(text.rfind("; kept\r\n[Software\\Orvo]\r\ngaugeSize=40\r\nopacity=", 0), 0U)
            << text;
        // The last 16 bytes are exactly the CRLF-ended [Other] section, so the file's tail is
        // intact.
        ASSERT_EQ(text.substr(text.size() - 16), "\r\n[Other]\r\nx=1\r\n") << text;
        const int opacity = std::stoi(fGetINISetting(kSection, "opacity", file));
        ASSERT_TRUE(opacity >= 10 && opacity < 100) << text;
        bool temporary = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            temporary |= entry.path().filename().string().rfind(".orvo-write-", 0) == 0;
        // A leftover temporary file means the kill landed between the temporary write and its
        // rename.
        killedInAWrite += temporary ? 1 : 0;
        platform::removeStaleTemporaryFiles(file);  // as the next start does
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            ASSERT_NE(entry.path().filename().string().rfind(".orvo-write-", 0), 0U);
    }
    // Most kills land between the temporary write and its rename.
    RecordProperty("killedInAWrite", killedInAWrite);
    EXPECT_GT(killedInAWrite, 0);
}

// Two copies writing 500 keys each at once, while a third process keeps both cores and
// the disk busy: every key of both ends up in the file.
TEST(IniFile, TwoProcessesWritingAtOnceUnderLoadLoseNoKey) {
    test::TempDir dir;
    const std::string file = dir.file("settings.ini");
    test::writeFile(file, kOriginal);
    // The load process spins on two cores and rewrites 8 MiB with fsync in a loop, so the two
    // writers contend for the lock under real delay.
    const pid_t load = ::fork();
    if (load == 0) {
        // A group of its own before anything is started in it, so that one kill ends all;
        // and none outlives the test.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int core = 0; core < 2; ++core) {
            if (::fork() == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                volatile unsigned spin = 0;
                for (;;) spin = spin + 1;
            }
        }
        const std::string scratch = dir.file("load.bin");
        const std::string block(1 << 20, 'x');
        for (;;) {
            const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            for (int i = 0; i < 8 && fd >= 0; ++i) (void)!::write(fd, block.data(), block.size());
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
    }
    ::setpgid(load, load);
    constexpr int kWrites = 500;
    auto writer = [&](const char* prefix) {
        for (int i = 0; i < kWrites; ++i)
            sPutINISetting(kSection, prefix + std::to_string(i), std::to_string(i), file);
        // What found the lock busy is written at the next chance, as the widget's
        // settings timer does.
        while (!flushPendingINISettings()) ::usleep(20000);
    };
    const pid_t first = ::fork();
    if (first == 0) {
        writer("a");
        ::_exit(0);
    }
    writer("b");
    int status = 0;
    ::waitpid(first, &status, 0);
    ::kill(-load, SIGKILL);
    ::kill(load, SIGKILL);
    ::waitpid(load, nullptr, 0);
    // Checked only after cleanup, so a failing writer still leaves no load running.
    ASSERT_TRUE(WIFEXITED(status));

    const std::string text = test::readFile(file);
    int missing = 0;
    for (int i = 0; i < kWrites; ++i) {
        for (const char* prefix : {"a", "b"}) {
            const std::string line =
                std::string(prefix) + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
            // The leading "\n" anchors each match at the start of a line. The expected "\r\n"
            // shows that new lines take the file's CRLF endings.
            if (text.find("\n" + line) == std::string::npos) ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
    // The other section and the original keys must survive all the concurrent rewrites.
    EXPECT_EQ(fGetINISetting("Other", "x", file), "1");
    EXPECT_EQ(fGetINISetting(kSection, "gaugeSize", file), "40");
}

}  // namespace
}  // namespace orvo
