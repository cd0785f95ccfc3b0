// The POSIX implementation of the platform interface (Linux and other Unix desktops).
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/LockWait.h"
#include "platform/Platform.h"

namespace orvo::platform {

namespace {

// The two folder codes specialFolder answers; any other code gets an empty path.
constexpr int kCsidlAppData = 26;
constexpr int kCsidlPersonal = 5;
// The name replaceFile's temporary files start with.
constexpr char kTemporaryPrefix[] = ".orvo-write-";

// HOME wins when it is set and non-empty. Otherwise the password database entry of the real user
// is used, and empty is returned when neither gives a folder.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// A lone "/" is kept so the root stays a path; for example, "/home/u//" becomes "/home/u".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// XDG_CONFIG_HOME counts only when it is absolute. A relative or empty value falls back to
// ~/.config, and no home at all gives an empty string.
std::string configHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/') {
        return withoutTrailingSlash(xdg);
    }
    const std::string home = homeFolder();
    return home.empty() ? std::string{} : withoutTrailingSlash(home) + "/.config";
}

// "file" gives ".", "/file" gives "/", and "/a/b" gives "/a".
std::string parentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Loops because write may take only part of the buffer, and retries after signal interruptions.
// Any other error returns false and leaves errno for the caller.
bool writeAll(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // Compares byte by byte through tolower; the unsigned char cast keeps bytes above 127 out of
    // tolower's undefined negative range.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A file counts as read-only, like the Windows attribute, when its owner may not
// write it, whoever runs the program.
bool isReadOnly(const struct stat& info) {
    return (info.st_mode & S_IWUSR) == 0;
}

}  // namespace

std::string specialFolder(int csidl) {
    switch (csidl) {
        case kCsidlAppData: {
            // The folder always exists on Windows; a new Linux account may not have it yet.
            const std::string folder = configHome();
            // Only the last path component is created, with owner-only access (0700); the path is
            // returned even if mkdir fails.
            if (!folder.empty() && !isDirectory(folder)) ::mkdir(folder.c_str(), 0700);
            return folder;
        }
        case kCsidlPersonal:
            return withoutTrailingSlash(homeFolder());
        default:
            return {};
    }
}

bool isDirectory(const std::string& path);

// stat follows links, so a link to a missing file counts as absent here.
bool pathExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool createDirectory(const std::string& path) {
    // mkdir fails for a folder that is already there, so success means the folder exists
    // afterwards. Parent folders are not created.
    return !path.empty() && (::mkdir(path.c_str(), 0755) == 0 || isDirectory(path));
}

bool isMissing(const std::string& path) {
    struct stat info {};
    // Unlike pathExists, lstat looks at the link itself, and only ENOENT counts. A dangling link,
    // or a path stat cannot reach (EACCES), is not missing.
    return !path.empty() && ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat info {};
    // Only regular files get a stamp; folders, devices and failed stats give none.
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    constexpr std::int64_t kNs = 1'000'000'000;
    // Times are in nanoseconds: an mtime of 5 s plus 20 ns becomes 5000000020. Device and inode
    // tell a replaced file apart from the same file edited in place.
    return FileStamp{static_cast<std::uint64_t>(info.st_dev),
                     static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNs + info.st_mtim.tv_nsec,
                     static_cast<std::int64_t>(info.st_ctim.tv_sec) * kNs + info.st_ctim.tv_nsec};
}

bool createEmptyFile(const std::string& path) {
    // Non-blocking: a named pipe without a reader would otherwise wait for ever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat info {};
    // Without O_TRUNC, an existing file keeps its content. Success means a regular file is there
    // now, whether new or old.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

std::optional<std::string> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Checked on the open file: what the path names may change between a check and
    // the open. Devices and pipes could give endless data or none.
    struct stat info {};
    // Files larger than kMaxFileBytes are refused before any reading.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    // Reads until end of file in 64 KiB chunks, retrying on EINTR. Any other read error throws
    // away what was read.
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > kMaxFileBytes) {  // grown since it was measured
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return content;
}

// Writes the whole content to a new temporary file beside the target, then renames it over the
// target, so the target holds either the old or the new content. On failure, false is returned and
// why, if given, gets the reason.
bool replaceFile(const std::string& path, const std::string& content, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    auto failWithErrno = [&fail] { return fail(std::strerror(errno)); };
    // Write through a symbolic link to the file it names, as an in-place write would.
    std::string target = path;
    char resolved[PATH_MAX];
    // realpath fails for a path that does not exist yet; target then stays as given, and a new
    // file is made.
    if (::realpath(path.c_str(), resolved)) {
        target = resolved;
    } else if (struct stat link{}; ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // A link to nowhere stays a link: the user's real file is elsewhere.
        return fail("it is a link to a file that is not there");
    }

    mode_t mode = 0644;
    struct stat info {};
    // An existing file's permission bits, including setuid, setgid and sticky, are carried over; a
    // new file gets 0644.
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return fail("it is not a file");
        if (isReadOnly(info)) return fail("the file is read-only");
        mode = info.st_mode & 07777;
    }

    // The temporary file goes in the target's own folder so that the rename stays within one file
    // system.
    std::string temporary = parentFolder(target) + "/" + kTemporaryPrefix + "XXXXXX";
    // mkstemp rewrites the XXXXXX in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return failWithErrno();
    temporary = name.data();

    // mkstemp creates the file as 0600, so fchmod sets the kept mode first. fsync puts the data on
    // disk before the name points to it.
    bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    // errno is saved at once because close, rename and unlink afterwards may overwrite it.
    int error = written ? 0 : errno;
    // A failing close can report a lost write, so it counts only when nothing failed before it.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    // After the temporary file exists, every failure removes it and leaves the target untouched.
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(std::strerror(error));
    }
    // Make the rename itself durable.
    if (const int dir = ::open(parentFolder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Deletes leftover temporary files from interrupted replaceFile calls in the file's real folder,
// but only while holding the file's lock. If the lock cannot be had, nothing is touched.
void removeStaleTemporaryFiles(const std::string& path) {
    FileLock lock(path);
    if (!lock.locked()) return;
    char resolved[PATH_MAX];
    const std::string folder = parentFolder(::realpath(path.c_str(), resolved) ? resolved : path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The prefix is matched at the start of the name, so such leftovers are removed for any
        // file in the same folder.
        if (name.rfind(kTemporaryPrefix, 0) != 0) continue;
        struct stat info {};
        const std::string file = folder + "/" + name;
        // lstat keeps links and folders with the prefix out. Names are gathered first and removed
        // only after closedir, so the listing is not changed while it is being read.
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) stale.push_back(file);
    }
    ::closedir(dir);
    for (const std::string& file : stale) ::unlink(file.c_str());
}

namespace {

// The holder of a lock writes its process number into the lock file. What is known of
// it: whether it is stopped (or gone), and its work so far, which grows while it runs
// (the process number is part of it, so that a new holder counts as progress).
struct LockHolder {
    bool stopped = false;
    std::optional<std::uint64_t> work;
};

// Finds "name: " and reads the number after it; for example, "rchar: 4096" gives 4096. A missing
// field gives 0.
std::uint64_t fieldOf(const std::string& text, const std::string& name) {
    const auto at = text.find(name + ": ");
    return at == std::string::npos
               ? 0
               : std::strtoull(text.c_str() + at + name.size() + 2, nullptr, 10);
}

// Reads the pid the holder wrote at the start of the lock file, then that process's /proc entries.
// Any failure gives a default holder: not stopped, with no known work.
LockHolder lockHolder(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return {};
    const long pid = std::strtol(text, nullptr, 10);
    if (pid <= 0) return {};
    const std::string process = "/proc/" + std::to_string(pid);
    const auto stat = readFile(process + "/stat");
    if (!stat) return {};
    // The command name sits in parentheses and may itself hold spaces or ')', so the last ')'
    // marks its end. The state letter comes two characters after it.
    const auto close = stat->rfind(')');
    if (close == std::string::npos || close + 2 >= stat->size()) return {};
    LockHolder holder;
    const char state = (*stat)[close + 2];
    // A process that is stopped, traced, a zombie or dead counts as stopped.
    holder.stopped = state == 'T' || state == 't' || state == 'Z' || state == 'X';
    // Fields after the state: ppid pgrp session tty tpgid flags minflt cminflt majflt
    // cmajflt utime stime.
    std::uint64_t work = 0;
    const char* field = stat->c_str() + close + 2;
    // Each step moves past one space, so steps 11 and 12 land on utime and stime; their sum is the
    // CPU time used so far.
    for (int i = 0; i < 13 && *field; ++i) {
        field = std::strchr(field, ' ');
        if (!field) break;
        ++field;
        if (i >= 11) work += std::strtoull(field, nullptr, 10);
    }
    // When /proc/<pid>/io can be read, the bytes read and written add to the work; otherwise only
    // CPU time counts.
    if (const auto io = readFile(process + "/io"))
        work += fieldOf(*io, "rchar") + fieldOf(*io, "wchar");
    // Puts the pid in the top bits: pid 7 with work 100 gives 100 ^ (7 << 48), so a new holder
    // with equal counters still shows a different value.
    holder.work = work ^ (static_cast<std::uint64_t>(pid) << 48);
    return holder;
}

}  // namespace

// Takes an flock on path+".lock", retrying for as long as LockWait allows. On success, the
// descriptor stays in handle_ until the destructor; on giving up, handle_ is not set.
FileLock::FileLock(const std::string& path) {
    const std::string lockPath = path + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // No lock file can be made beside the file: no other copy can hold one either.
        unlockable_ = true;
        return;
    }
    LockWait wait;
    // Non-blocking, so each failed try can read the holder's state and ask LockWait before
    // pausing.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const LockHolder holder = lockHolder(fd);
        // Any error other than a held lock or an interruption ends the wait at once.
        if ((error != EWOULDBLOCK && error != EINTR) ||
            !wait.keepWaiting(LockWait::Clock::now(), holder.work, holder.stopped)) {
            ::close(fd);
            return;
        }
        LockWait::pause();
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // The file is truncated first so a shorter pid leaves none of an older one's digits behind,
    // for example "99\n" written over "12345\n".
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    handle_ = fd;
}

// Unlocks and closes the descriptor; the lock file itself stays for the next user.
FileLock::~FileLock() {
    if (handle_ != kNoHandle) {
        const int fd = static_cast<int>(handle_);
        ::flock(fd, LOCK_UN);
        ::close(fd);
    }
}

const char* nativeLineEnd() {
    return "\n";
}

std::string nativeSeparators(const std::string& path) {
    std::string result = path;
    // For example, "dir\\sub\\file" becomes "dir/sub/file".
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// Matches each path component while ignoring case. An exact match is kept; otherwise the first
// entry in the folder that differs only in case replaces it. For example, "/home/u/Docs/A.TXT",
// with "docs/a.txt" on disk, becomes "/home/u/docs/a.txt".
std::string resolvePath(const std::string& path) {
    const std::string native = nativeSeparators(path);
    std::string resolved = native.rfind('/', 0) == 0 ? "/" : "";
    std::size_t start = 0;
    bool matching = true;  // once a component is missing, the rest is kept as written
    // The <= makes sure the last component, which has no slash after it, is handled too.
    while (start <= native.size()) {
        std::size_t end = native.find('/', start);
        if (end == std::string::npos) end = native.size();
        std::string component = native.substr(start, end - start);
        start = end + 1;
        // Empty components from doubled or trailing slashes are dropped, so "a//b/" becomes "a/b".
        if (component.empty()) continue;
        // A relative path is searched from the current folder and stays relative.
        const std::string folder = resolved.empty() ? "." : resolved;
        if (matching && !pathExists(folder + "/" + component)) {
            matching = false;
            // When no entry matches, or the folder cannot be read, matching stays false and the
            // remaining components are appended unchanged.
            if (DIR* dir = ::opendir(folder.c_str())) {
                while (const dirent* entry = ::readdir(dir)) {
                    if (equalsIgnoringCase(entry->d_name, component)) {
                        component = entry->d_name;
                        matching = true;
                        break;
                    }
                }
                ::closedir(dir);
            }
        }
        if (!resolved.empty() && resolved.back() != '/') resolved += '/';
        resolved += component;
    }
    return resolved;
}

namespace {
// Set by setProgramFolder; when non-empty, programFolder returns it instead of the executable's
// folder.
std::string programFolderOverride;
}

void setProgramFolder(const std::string& folder) {
    programFolderOverride = folder;
}

std::string programFolder() {
    if (!programFolderOverride.empty()) return programFolderOverride;
    char buffer[PATH_MAX];
    // readlink does not add a null terminator, so the string is built from the length it returns;
    // failure gives ".".
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return ".";
    return parentFolder(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string executableName() {
    return "planet";
}

// Prefers <two folders up>/bin/planet when it resolves to the same file as the program in its own
// folder. For example, with folder /usr/lib/orvo, /usr/bin/planet is used if it links there.
// Otherwise the program's own path is returned.
std::string launcherPath() {
    const std::string folder = programFolder();
    const std::string executable = folder + "/" + executableName();
    const std::string link = parentFolder(parentFolder(folder)) + "/bin/" + executableName();
    char linked[PATH_MAX], real[PATH_MAX];
    if (::realpath(link.c_str(), linked) && ::realpath(executable.c_str(), real) &&
        std::string(linked) == real)
        return link;
    return executable;
}

std::string environmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // An unset variable and an empty one both give "".
    return value ? value : "";
}

namespace {

// An Exec argument of a desktop entry: quoted, with the characters the quoting rules
// reserve escaped, then escaped once more as a desktop-entry string.
std::string desktopExecArgument(const std::string& path) {
    // For example, the path /x$y is quoted as "/x\$y" and then written into the entry as "/x\\$y".
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        // The second pass doubles backslashes, doubles '%' so it is not read as a field code, and
        // turns line breaks into spaces so the value stays on one line.
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else if (c == '\n' || c == '\r')
            value += ' ';
        else
            value += c;
    }
    return value;
}

// Strips one pair of surrounding double quotes; anything else comes back unchanged.
std::string unquoted(const std::string& data) {
    if (data.size() >= 2 && data.front() == '"' && data.back() == '"') {
        return data.substr(1, data.size() - 2);
    }
    return data;
}

// Returns the first line of the existing entry that begins with "Exec=". It is empty when the file
// is missing or has no such line.
std::string previousExecLine(const std::string& file) {
    const auto content = readFile(file);
    if (!content) return {};
    std::size_t start = 0;
    while (start < content->size()) {
        std::size_t end = content->find('\n', start);
        if (end == std::string::npos) end = content->size();
        const std::string line = content->substr(start, end - start);
        if (line.rfind("Exec=", 0) == 0) return line;
        start = end + 1;
    }
    return {};
}

// Empty data disables the entry with Hidden=true and autostart off, while the old Exec line is
// kept. Non-empty data is the command path and is written as a new Exec line.
void writeAutostartEntry(const std::string& name, const std::string& data) {
    const std::string config = configHome();
    if (config.empty()) return;
    // Each folder level is created separately, since createDirectory makes no parents.
    createDirectory(config);
    const std::string folder = config + "/autostart";
    createDirectory(folder);
    const std::string file = folder + "/" + name + ".desktop";

    std::string exec;
    if (!data.empty())
        exec = "Exec=" + desktopExecArgument(unquoted(data));
    else
        exec = previousExecLine(file);

    std::string entry =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Orvo\n"
        "Comment=The Orvo planet desktop widget\n";
    if (!exec.empty()) entry += exec + "\n";
    entry += data.empty() ? "Hidden=true\n" : "Hidden=false\n";
    entry += "X-GNOME-Autostart-enabled=" + std::string(data.empty() ? "false" : "true") + "\n";
    replaceFile(file, entry);
}

}  // namespace

namespace {

// Starts a program detached from this one (its own session, reaped at once), so the
// widget never waits for it and leaves no zombie behind. Gives 0 when it started, else
// the system's error number.
int spawnDetached(const std::vector<std::string>& arguments, const std::string& directory) {
    // argv points into arguments, which must outlive execvp; the array ends with the null entry
    // execvp needs.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2];
    // O_CLOEXEC closes the write end when exec succeeds, which is how success is told apart from
    // failure.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return error;
    }
    // The first child starts a new session and forks again, then exits at once. The grandchild
    // runs the program, so it is never a child of this process.
    if (child == 0) {
        ::close(pipeFds[0]);
        ::setsid();
        if (::fork() != 0) ::_exit(0);
        if (!directory.empty() && ::chdir(directory.c_str()) != 0) {
            // keep the current folder
        }
        ::execvp(argv[0], argv.data());
        // If exec fails, the grandchild reports errno through the pipe and leaves with _exit,
        // which skips the parent's atexit handlers.
        const int error = errno;
        [[maybe_unused]] const auto ignored = ::write(pipeFds[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    int status = 0;
    // Reaps the short-lived first child, retrying if a signal interrupts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without data when exec succeeded.
    int error = 0;
    ssize_t got;
    while ((got = ::read(pipeFds[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(pipeFds[0]);
    // Zero bytes means the pipe closed on exec. Data means exec failed, and a read error gives
    // EIO.
    if (got == 0) return 0;
    return error != 0 ? error : EIO;
}

// The shell's result values for the system's error numbers (above 32 is success).
int shellResult(int error) {
    // For example, ENOENT becomes 2, which shellFailureReason turns back into its text. Unlisted
    // errors give 0, which also counts as failure.
    switch (error) {
        case 0:
            return 42;
        case ENOENT:
            return 2;
        case ENOTDIR:
            return 3;
        case EACCES:
        case EPERM:
            return 5;
        case ENOMEM:
            return 8;
        case ENOEXEC:
            return 11;
        default:
            return 0;
    }
}

bool isWebAddress(const std::string& file) {
    // Addresses with a scheme, or beginning with mailto:, are passed on without any file checks.
    return file.find("://") != std::string::npos || file.rfind("mailto:", 0) == 0;
}

}  // namespace

// "runas", in any case, runs file plus parameters as a command line split by
// posixCommandArguments; any other operation opens file with xdg-open. showCommand is ignored, and
// a directory that does not exist is replaced by none.
int shellExecute(const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int /*showCommand*/) {
    constexpr int kFileNotFound = 2;
    constexpr int kNoAssociation = 31;
    if (file.empty()) return kFileNotFound;
    const std::string folder = isDirectory(directory) ? directory : std::string{};
    if (equalsIgnoringCase(operation, "runas")) {
        const std::string command = parameters.empty() ? file : file + " " + parameters;
        const auto isFile = [&](const std::string& path) { return isCommandFile(path, folder); };
        return shellResult(spawnDetached(posixCommandArguments(command, isFile), folder));
    }
    std::string target = file;
    if (!isWebAddress(file)) {
        // Local paths are first resolved while ignoring case. A path that is still missing gives 2
        // without starting anything.
        target = resolvePath(file);
        if (!pathExists(target)) return kFileNotFound;
    }
    // Success only means xdg-open was started; whether it opened the file is not awaited. A
    // failure to start it gives 31.
    const int error = spawnDetached({"xdg-open", target}, folder);
    return error == 0 ? shellResult(0) : kNoAssociation;
}

bool isCommandFile(const std::string& path, const std::string& directory) {
    // As the shell reads a command: only a name with a slash is a path, and a relative
    // one starts from the folder the command runs in.
    if (path.find('/') == std::string::npos) return false;
    // For example, "run.sh" gives false, while "./run.sh" with directory "/opt" checks
    // "/opt/./run.sh".
    return isRegularFile(path.front() == '/' || directory.empty() ? path : directory + "/" + path);
}

// Turns shellExecute's results back into text; the numbers follow shellResult and shellExecute's
// own 31.
std::string shellFailureReason(int result) {
    switch (result) {
        case 2:
            return std::strerror(ENOENT);
        case 3:
            return std::strerror(ENOTDIR);
        case 5:
            return std::strerror(EACCES);
        case 8:
            return std::strerror(ENOMEM);
        case 11:
            return std::strerror(ENOEXEC);
        case 31:
            return "No application is set to open this file";
        default:
            return "The system could not start it";
    }
}

// Gives value written so that the shell reads it literally when it is placed right after before.
std::string shellLiteral(const std::string& before, const std::string& value) {
    // Where the POSIX shell stands at the token: outside quotes, or inside single or
    // double quotes (a backslash outside single quotes takes the next character).
    enum class Quote { None, Single, Double } quote = Quote::None;
    // Outside single quotes, a backslash skips the next character, so an escaped quote does not
    // change the state.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const char c = before[i];
        if (quote == Quote::Single) {
            if (c == '\'') quote = Quote::None;
        } else if (c == '\\') {
            ++i;
        } else if (c == '"') {
            quote = quote == Quote::Double ? Quote::None : Quote::Double;
        } else if (c == '\'' && quote == Quote::None) {
            quote = Quote::Single;
        }
    }
    std::string literal;
    switch (quote) {
        case Quote::Double:
            for (char c : value) {
                if (c == '$' || c == '`' || c == '"' || c == '\\') literal += '\\';
                literal += c;
            }
            return literal;
        case Quote::Single:
        case Quote::None:
            // Each ' becomes '\'' (close the quote, escaped quote, reopen). Outside quotes the
            // whole value is wrapped, so it's becomes 'it'\''s'.
            for (char c : value) literal += c == '\'' ? std::string("'\\''") : std::string(1, c);
            return quote == Quote::None ? "'" + literal + "'" : literal;
    }
    return literal;
}

void writeRegistryString(long rootKey, const std::string& subKey, const std::string& valueName,
                         const std::string& data) {
    // Only the current user's Run key, with either kind of slash and in any case, has an effect,
    // as an autostart entry; all other writes are dropped. The value name becomes a file name, so
    // empty names, names starting with '.' and names containing '/' are refused.
    if (rootKey == kHkeyCurrentUser &&
        equalsIgnoringCase(nativeSeparators(subKey),
                           "SOFTWARE/Microsoft/Windows/CurrentVersion/Run") &&
        !valueName.empty() && valueName.front() != '.' &&
        valueName.find('/') == std::string::npos) {
        writeAutostartEntry(valueName, data);
    }
}

}  // namespace orvo::platform
