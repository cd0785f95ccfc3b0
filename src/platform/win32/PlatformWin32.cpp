// The Win32 implementation of the platform interface: folders, files, the settings
// file's replace and lock, the registry, the environment and the shell.
//
// Text is in the process's code page, which the executables' manifest makes UTF-8:
// the "A" calls take it as it is, and the few "W" calls get it converted from that
// same code page.
#include <windows.h>
// after windows.h
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/LockWait.h"
#include "platform/Platform.h"

namespace orvo::platform {

namespace {

// The name replaceFile's temporary files start with.
constexpr char kTemporaryPrefix[] = ".orvo-write-";

// Converts from the process code page into UTF-16 for the "W" calls; an empty text returns early
// because a zero-length input makes the conversion fail.
std::wstring wide(const std::string& text) {
    if (text.empty()) return {};
    const int length =
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          length);
    return result;
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// Strips trailing separators: "C:\dir\\" becomes "C:\dir", while a lone "\" stays since the loop
// needs more than one character.
std::string withoutTrailingSeparator(std::string path) {
    // "C:\" keeps its separator: without it the path names the drive's current folder.
    while (path.size() > 1 && isSeparator(path.back()) && !(path.size() == 3 && path[1] == ':'))
        path.pop_back();
    return path;
}

// "file" and "C:file" give ".", "\file" gives "\", "C:\file" gives "C:\" with its separator kept,
// and "C:\a\b" gives "C:\a".
std::string parentFolder(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    if (separator == std::string::npos) return ".";
    if (separator == 0 || (separator == 2 && path[1] == ':')) return path.substr(0, separator + 1);
    return path.substr(0, separator);
}

// An empty path is treated as absent without a system call, so GetLastError then holds no value
// set here.
DWORD attributesOf(const std::string& path) {
    return path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide(path).c_str());
}

// A handle closed when it goes out of scope.
class Handle {
  public:
    // Takes ownership; a Handle is never copied, so the handle is closed exactly once.
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    // CreateFile reports failure with INVALID_HANDLE_VALUE and other calls with null, so both mean
    // no handle.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Share mode that lets other openers read, write, rename and delete while this handle is open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// An ordinary file on a disk, not a folder, a device or a pipe.
bool isDiskFile(HANDLE file) {
    // GetFileType rejects pipes and character devices; the attribute check rejects a folder.
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// FILETIME counts 100-nanosecond ticks in two 32-bit halves; joined and multiplied by 100 they are
// nanoseconds.
std::int64_t fileTimeNs(const FILETIME& time) {
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<std::int64_t>(ticks) * 100;
}

}  // namespace

// Fills the buffer with spaces before the call; a failure gives an empty string, a success loses
// any trailing separator.
std::string specialFolder(int csidl) {
    char buffer[MAX_PATH + 1];
    std::fill(std::begin(buffer), std::end(buffer), ' ');
    if (FAILED(::SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
    return withoutTrailingSeparator(buffer);
}

bool pathExists(const std::string& path) {
    return !path.empty() && ::PathFileExistsA(path.c_str());
}

bool isDirectory(const std::string& path) {
    return pathExists(path) && ::PathIsDirectoryA(path.c_str());
}

bool isRegularFile(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool createDirectory(const std::string& path) {
    // An existing folder counts as success, so repeated calls for the same path all return true.
    return !path.empty() && (::CreateDirectoryA(path.c_str(), nullptr) || isDirectory(path));
}

// True only when the lookup failed because the file or a folder on its path does not exist; other
// failures, such as a denied access, are not missing.
bool isMissing(const std::string& path) {
    if (path.empty() || attributesOf(path) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// OPEN_ALWAYS keeps an existing file and its content, so this also returns true when the file was
// already there, provided it is a disk file.
bool createEmptyFile(const std::string& path) {
    Handle file(::CreateFileW(wide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid() && isDiskFile(file.get());
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // Access 0 opens the file for its information only, and kShareAll keeps other openers
    // unhindered.
    Handle file(::CreateFileW(wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !isDiskFile(file.get()) ||
        !::GetFileInformationByHandle(file.get(), &info))
        return std::nullopt;
    // Volume serial and file index together identify the file itself; size, last write and
    // creation time tell whether it changed.
    return FileStamp{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
        static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
                                  info.nFileSizeLow),
        fileTimeNs(info.ftLastWriteTime), fileTimeNs(info.ftCreationTime)};
}

// Refuses anything that is not a disk file or whose size exceeds kMaxFileBytes before reading a
// byte.
std::optional<std::string> readFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    Handle file(::CreateFileW(wide(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.valid() || !isDiskFile(file.get()) || !::GetFileSizeEx(file.get(), &size) ||
        static_cast<std::uint64_t>(size.QuadPart) > kMaxFileBytes)
        return std::nullopt;
    std::string content;
    char buffer[65536];
    // Reads 64 KiB at a time until ReadFile reports 0 bytes, which is the end of the file.
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        content.append(buffer, got);
        if (content.size() > kMaxFileBytes) return std::nullopt;  // grown since it was measured
    }
    return content;
}

namespace {

// The system's words for an error code, without the line break it ends in.
std::string systemMessage(DWORD code) {
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text, freed with LocalFree;
    // without a text the number is shown instead.
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message =
        length && text ? std::string(text, length) : "error " + std::to_string(code);
    if (text) ::LocalFree(text);
    // Trims line breaks, spaces and full stops from the end: text ending in ".\r\n" loses all
    // three characters.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == '.' || message.back() == ' '))
        message.pop_back();
    return message;
}

}  // namespace

// Writes the content to a new file beside the target and renames it over the target, so readers
// see either the old file or the whole new one; on failure why gets a reason when it is not null.
bool replaceFile(const std::string& path, const std::string& content, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    const DWORD attributes = attributesOf(path);
    // A missing target is fine: the rename creates it.
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            return fail("it is not a file");
        if (attributes & FILE_ATTRIBUTE_READONLY) return fail("the file is read-only");
    }

    static std::atomic<unsigned> counter{0};
    // The temporary file lives in the target's folder so the rename stays on one volume; process
    // id, counter and tick count keep names of concurrent writers apart.
    const std::string temporary =
        parentFolder(path) + "\\" + kTemporaryPrefix + std::to_string(::GetCurrentProcessId()) +
        "-" + std::to_string(++counter) + "-" + std::to_string(::GetTickCount64());
    bool written = false;
    DWORD error = 0;
    {
        // CREATE_NEW fails rather than overwrite a file of the same name, and share mode 0 keeps
        // others out while it is written.
        Handle file(::CreateFileW(wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) return fail(systemMessage(::GetLastError()));
        const char* data = content.data();
        std::size_t left = content.size();
        written = true;
        while (written && left > 0) {
            // WriteFile takes a DWORD count, so the content goes out in pieces of at most 1 MiB; a
            // short write ends the loop as a failure.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 20));
            DWORD done = 0;
            written = ::WriteFile(file.get(), data, chunk, &done, nullptr) && done == chunk;
            data += done;
            left -= done;
        }
        // Flushed before the rename so the new content is on disk before it takes the target's
        // place.
        written = written && ::FlushFileBuffers(file.get());
        // The error is taken inside the block, before the Handle destructor's CloseHandle runs;
        // the block ends, closing the file, before the rename.
        if (!written) error = ::GetLastError();
    }
    if (written && !::MoveFileExW(wide(temporary).c_str(), wide(path).c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        error = ::GetLastError();
    }
    // On any failure the temporary file is removed, and the target is left as it was.
    if (!written) {
        ::DeleteFileW(wide(temporary).c_str());
        return fail(systemMessage(error));
    }
    return true;
}

// Deletes every file in the folder whose name starts with the temporary prefix, whatever target it
// was written for, and only while this file's lock is held; without the lock it does nothing.
void removeStaleTemporaryFiles(const std::string& path) {
    FileLock lock(path);
    if (!lock.locked()) return;
    const std::string folder = parentFolder(path);
    WIN32_FIND_DATAA found{};
    const HANDLE search =
        ::FindFirstFileA((folder + "\\" + kTemporaryPrefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    // Names are gathered first and deleted after the search handle is closed.
    std::vector<std::string> stale;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            stale.push_back(folder + "\\" + found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    for (const std::string& file : stale) ::DeleteFileA(file.c_str());
}

FileLock::FileLock(const std::string& path) {
    // The lock is taken on a separate file named path plus ".lock", created if needed, so the file
    // itself stays free to be replaced.
    const HANDLE file =
        ::CreateFileW(wide(path + ".lock").c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // No lock file can be made beside the file: no other copy can hold one either.
        unlockable_ = true;
        return;
    }
    // Locks the whole range exclusively without blocking; on a lock violation LockWait decides
    // whether to pause and try again.
    LockWait wait;
    for (;;) {
        OVERLAPPED whole{};
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                         MAXDWORD, &whole))
            break;
        // The holder's work cannot be told here; a holder that ends lets go by itself.
        if (::GetLastError() != ERROR_LOCK_VIOLATION ||
            !wait.keepWaiting(LockWait::Clock::now(), std::nullopt, false)) {
            ::CloseHandle(file);
            return;
        }
        LockWait::pause();
    }
    // handle_ is set only once the lock is held, so the destructor unlocks only what this object
    // locked.
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

FileLock::~FileLock() {
    // No lock was taken: nothing to undo.
    if (handle_ == kNoHandle) return;
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    OVERLAPPED whole{};
    ::UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    ::CloseHandle(file);
}

const char* nativeLineEnd() {
    return "\r\n";
}

std::string nativeSeparators(const std::string& path) {
    std::string result = path;
    // Forward slashes become backslashes; nothing else in the path changes.
    std::replace(result.begin(), result.end(), '/', '\\');
    return result;
}

std::string resolvePath(const std::string& path) {
    // File names already match without regard to letter case.
    return nativeSeparators(path);
}

namespace {
// Empty means programFolder looks up the executable's own folder.
std::string programFolderOverride;
}

void setProgramFolder(const std::string& folder) {
    programFolderOverride = folder;
}

std::string programFolder() {
    if (!programFolderOverride.empty()) return programFolderOverride;
    char buffer[MAX_PATH * 4];
    // GetModuleFileNameA returns the buffer size when the name was cut short, so a length that
    // fills the buffer is a failure and gives ".".
    const DWORD length = ::GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer) return ".";
    return parentFolder(std::string(buffer, length));
}

std::string executableName() {
    return "planet.exe";
}

std::string launcherPath() {
    return programFolder() + "\\" + executableName();
}

std::string environmentVariable(const std::string& name) {
    // The first call returns the size including the terminating zero, and 0 when the variable is
    // not set.
    const DWORD needed = ::GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::string value(needed, '\0');
    const DWORD length = ::GetEnvironmentVariableA(name.c_str(), value.data(), needed);
    // A successful second call returns the length without the zero: for "abc" needed is 4 and
    // length 3. A length not below needed (the value grew between the calls) gives an empty
    // string.
    value.resize(length < needed ? length : 0);
    return value;
}

// Returns ShellExecuteA's result as an int, where values above 32 mean success; an empty target
// gives ERROR_FILE_NOT_FOUND without calling the shell.
int shellExecute(const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int showCommand) {
    std::string target = file;
    std::string arguments = parameters;
    // For "runas", in any letter case, the file is split into a program and the rest of a command
    // line, with isCommandFile deciding which part names an existing file.
    if (::lstrcmpiA(operation.c_str(), "runas") == 0) {
        const auto isFile = [&](const std::string& path) { return isCommandFile(path, directory); };
        auto [program, rest] = windowsCommandParts(file, isFile);
        target = program;
        // The rest goes before the given parameters with a space between: "-x" and "-y" give "-x
        // -y"; when either is empty the other is used alone.
        arguments = rest.empty() ? parameters : parameters.empty() ? rest : rest + " " + parameters;
    }
    if (target.empty()) return ERROR_FILE_NOT_FOUND;
    const HINSTANCE result =
        ::ShellExecuteA(nullptr, operation.empty() ? nullptr : operation.c_str(), target.c_str(),
                        arguments.empty() ? nullptr : arguments.c_str(),
                        directory.empty() ? nullptr : directory.c_str(), showCommand);
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

// A path starting with a separator or with a drive letter is absolute; any other is taken relative
// to directory when one is given.
bool isCommandFile(const std::string& path, const std::string& directory) {
    if (path.empty()) return false;
    const bool absolute =
        path.front() == '\\' || path.front() == '/' || (path.size() > 1 && path[1] == ':');
    const std::string full = absolute || directory.empty() ? path : directory + "\\" + path;
    const DWORD attributes = ::GetFileAttributesA(full.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Turns a shellExecute result into words: the listed system errors take the system's text,
// trimmed; the shell's own codes, and system codes without text, take the fixed sentences.
std::string shellFailureReason(int result) {
    // The shell's values up to 11 are the system's own error numbers.
    if (result == ERROR_FILE_NOT_FOUND || result == ERROR_PATH_NOT_FOUND ||
        result == ERROR_ACCESS_DENIED || result == ERROR_NOT_ENOUGH_MEMORY ||
        result == ERROR_BAD_FORMAT) {
        char* text = nullptr;
        const DWORD length = ::FormatMessageA(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<char*>(&text), 0, nullptr);
        std::string reason = length > 0 && text ? std::string(text, length) : std::string{};
        if (text) ::LocalFree(text);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                                   reason.back() == ' ' || reason.back() == '.'))
            reason.pop_back();
        if (!reason.empty()) return reason;
    }
    switch (result) {
        case 0:
        case ERROR_NOT_ENOUGH_MEMORY:
            return "The system is out of memory or resources";
        case SE_ERR_SHARE:
            return "A sharing violation occurred";
        case SE_ERR_ASSOCINCOMPLETE:
        case SE_ERR_NOASSOC:
            return "No application is associated with this file";
        case SE_ERR_DDETIMEOUT:
        case SE_ERR_DDEFAIL:
        case SE_ERR_DDEBUSY:
            return "The application did not answer";
        case SE_ERR_DLLNOTFOUND:
            return "A library the program needs was not found";
        default:
            return "The system could not start it";
    }
}

// Counts double quotes in before: an odd count means the value lands inside an open quote and is
// returned bare; otherwise it is wrapped in its own quotes.
std::string shellLiteral(const std::string& before, const std::string& value) {
    // A value in double quotes is one word, both for the program's name and for the
    // parameters a program splits the usual way. A double quote cannot be part of a
    // file name, so one in the value is dropped rather than let it end the word.
    bool quoted = false;
    for (char c : before)
        if (c == '"') quoted = !quoted;
    std::string literal;
    for (char c : value)
        if (c != '"') literal += c;
    if (quoted) return literal;
    // Backslashes before the closing quote are doubled, or they would escape it.
    std::size_t trailing = 0;
    while (trailing < literal.size() && literal[literal.size() - 1 - trailing] == '\\') ++trailing;
    // "C:\dir\" becomes "\"C:\dir\\\"" with one backslash added, so the closing quote is not
    // escaped.
    return "\"" + literal + std::string(trailing, '\\') + "\"";
}

void writeRegistryString(long rootKey, const std::string& subKey, const std::string& valueName,
                         const std::string& data) {
    HKEY key = nullptr;
    const auto root =
        reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<unsigned long>(rootKey)));
    // Opens the key or creates it; if that fails nothing is written and the caller is not told.
    if (::RegCreateKeyA(root, subKey.c_str(), &key) != ERROR_SUCCESS) return;
    // The length counts the characters only, no terminating zero; an empty text gives
    // a value that is present and empty.
    ::RegSetValueExA(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     static_cast<DWORD>(data.size()));
    ::RegCloseKey(key);
}

}  // namespace orvo::platform
