#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every operating-system service the program uses, behind one small interface.
// One implementation per system (posix/, win32/); the build picks the file.
namespace orvo::platform {

// --- folders and files ---------------------------------------------------------

// The path of a shell special folder (a CSIDL number, 26 = the user's roaming
// application data) without a trailing separator, or "" when there is none.
std::string specialFolder(int csidl);

bool pathExists(const std::string& path);
bool isDirectory(const std::string& path);
bool isRegularFile(const std::string& path);
// Creates one folder (not its parents); false when it could not be created.
bool createDirectory(const std::string& path);
// Nothing at all is at the path, not even a symbolic link.
bool isMissing(const std::string& path);
// Creates an empty file when none exists; false on failure, and false when what is
// at the path is not a regular file. Never blocks (a named pipe is refused).
bool createEmptyFile(const std::string& path);
// What tells one version of a file from another: a file replaced or written to
// has another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a regular file, or nothing when there is none.
std::optional<FileStamp> fileStamp(const std::string& path);
// The largest file readFile reads.
inline constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
// The whole file as bytes, or nothing when it cannot be read. Only regular files of at
// most kMaxFileBytes are read, and opening never blocks.
std::optional<std::string> readFile(const std::string& path);

// Replaces the file's content so that a reader sees either the old or the new
// content, never a part: the data goes to a temporary file in the same folder which
// is flushed and renamed over the old one. A read-only file, a missing folder or a
// full disk leave the old file as it was and give false, and so does a symbolic link
// whose target cannot be resolved: the link is never replaced. On failure `why`, when
// given, receives the reason in a few words ("Permission denied", "No space left on
// device").
bool replaceFile(const std::string& path, const std::string& content, std::string* why = nullptr);

// Removes what interrupted replaceFile calls left in the file's folder. Runs under
// the file's lock, so no write in progress loses its temporary file; does nothing when
// the lock cannot be had.
void removeStaleTemporaryFiles(const std::string& path);

// Serialises read-modify-write cycles on a file between processes through a lock
// file beside it; released when the object goes. Waits while another process holds
// it and makes progress (LockWait); a lock not had in time is busy, and the caller
// does not write then.
class FileLock {
  public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return handle_ != kNoHandle; }
    // Another process holds the lock. (Where no lock file can be made beside the file,
    // no process can hold one: the lock is neither had nor busy.)
    bool busy() const { return handle_ == kNoHandle && !unlockable_; }

  private:
    // The system's handle of the open lock file (a descriptor or a HANDLE).
    static constexpr std::intptr_t kNoHandle = -1;
    std::intptr_t handle_ = kNoHandle;
    bool unlockable_ = false;
};

// Path text written the Windows way ("\resources\sounds\lock.wav") with the native
// separator.
std::string nativeSeparators(const std::string& path);
// The line ending of the system's text files ("\r\n" on Windows), for the lines a
// new settings file is written with.
const char* nativeLineEnd();
// The native path of a file or folder, whose components are matched without regard
// to letter case where the exact spelling does not exist.
std::string resolvePath(const std::string& path);

// The folder that holds the running executable, without a trailing separator.
std::string programFolder();
// Makes programFolder() answer another folder (tests); "" restores the real one.
void setProgramFolder(const std::string& folder);
// The executable's file name ("planet" or "planet.exe").
std::string executableName();
// The path the desktop should start the program by: for a program folder installed as
// <prefix>/lib/orvo with the link <prefix>/bin/planet to it, that link (it stays when
// a package upgrade replaces the folder); otherwise the executable in its folder.
std::string launcherPath();

// --- environment ------------------------------------------------------------------

// The value of an environment variable, or "" when unset.
std::string environmentVariable(const std::string& name);

// --- shell ----------------------------------------------------------------------

// Hands a verb on a file to the desktop without waiting: "runas" runs the text as one
// command line, read by the system's rules (platform/CommandLine.h; on Windows started
// elevated; elsewhere without elevation, through the shell only where the line needs
// it); any other verb ("open") opens the file, folder or web address with the desktop's
// default application. Parameters are passed to a command only. Gives a value above 32 when
// the request was handed over, 2 when the file does not exist, 5 when access is denied,
// 31 when the desktop has no way to open it.
int shellExecute(const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int showCommand);

// What a failed shellExecute's value means, in the system's words.
std::string shellFailureReason(int result);

// Whether a command line may start `path` as its program: an existing file, a relative
// path read from `directory` (on POSIX only a path with a slash, as the shell reads one).
bool isCommandFile(const std::string& path, const std::string& directory);

// Whether the desktop has a default application for files like this one (a compiled
// help file has none on many Linux desktops). Asks the desktop and may take a moment.
bool hasDefaultApplication(const std::string& path);

// What to put in place of a token in a command line for the system shell so that the
// shell takes `value` literally, as part of the word the token stands in. `before` is
// the command line up to the token: it tells whether the token stands inside quotes.
std::string shellLiteral(const std::string& before, const std::string& value);

// --- display ----------------------------------------------------------------------

// The window-system platform to ask Qt for when the user has not chosen one ("xcb"
// where the widget needs X11 to place itself and stay below other windows, so a
// Wayland session runs it through XWayland), or "" to leave the choice to Qt.
std::string preferredGuiPlatform();
// Why no window could be shown on the given Qt platform ("xcb", ...), in one line,
// or "" when its display can be reached (or the platform is not one checked here).
std::string displayProblem(const std::string& guiPlatform);

// --- windows ----------------------------------------------------------------------

// A rectangle of a window, in pixels from its top-left corner.
struct ShapeRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Lets the pointer reach a window only inside these rectangles (none: nowhere);
// elsewhere it reaches what lies below. With an `outline` the window's own outline takes
// that shape, which window managers that frame the window copy onto the frame (some copy
// only that); the see-through parts otherwise come from the alpha channel alone.
// `connection` is the connection to the window system that made the window (on X11 an
// xcb connection; none elsewhere), `nativeWindow` the window's handle. Unsupported: the
// caller gives the window a region instead.
enum class InputShapeResult { Applied, Unsupported, Failed };
InputShapeResult setWindowInputShape(void* connection, std::uint64_t nativeWindow,
                                     const std::vector<ShapeRect>& rects,
                                     const std::vector<ShapeRect>* outline = nullptr);

// Where windows lie on the screen's stack, for a window the window manager does not
// manage (on X11 an override-redirect window), which keeps its own level. A top-level
// window of the stack, as the calls below see it: only windows that are shown and
// draw are listed, from the bottom of the stack up.
struct StackedWindow {
    std::uint64_t id = 0;
    bool ours = false;  // the window the stack was read for (or its frame)
    // holds no window a window manager manages for a program: a menu, a tooltip, a
    // window manager's own window (a bar, its desktop's frame)
    bool unmanaged = false;
    bool desktop = false;  // a desktop window (of the desktop type)
};
std::vector<StackedWindow> windowStack(void* connection, std::uint64_t nativeWindow);
// Puts a window right above or below a sibling of the stack, or at its bottom.
enum class StackPlace { AboveSibling, BelowSibling, Bottom };
void restackWindow(void* connection, std::uint64_t nativeWindow, StackPlace place,
                   std::uint64_t sibling);
// Asks to hear of every change of the stack (windows mapped, unmapped, restacked);
// `event` is one event of the window system as the toolkit received it.
void watchWindowStack(void* connection, bool watch);
enum class DesktopChange { None, Stack, ShowingDesktop, ActiveWindow };
DesktopChange desktopChange(void* connection, const void* event);
// Says in a window's own properties what a window manager would say of a window it
// managed: no taskbar or pager entry, and, for a window no window manager manages,
// kept above or below all others (level 2 or 0; -1: no level). A window manager reads
// the states of a window it is to manage before it maps it.
void describeWindowStates(void* connection, std::uint64_t nativeWindow, int level);
// Whether the window manager also composites the screen, painting the windows in an
// order of its own: it then puts windows it does not manage above all others, whatever
// their place in the window system's stack.
bool windowManagerComposites(void* connection);
// The top-level window (a window manager's frame, or a window of its own) that holds
// the keyboard focus, or 0.
std::uint64_t focusedTopLevel(void* connection);

// The keyboard, for a window no window manager manages, which takes it itself when it
// is clicked and gives it back as a window manager would: the window that holds the
// focus (0 for none), and handing the focus to a window (0: to whatever lies under the
// pointer).
std::uint64_t focusedWindow(void* connection);
void giveFocus(void* connection, std::uint64_t window);
// Asks to hear of every press of a mouse button anywhere on the screen, whichever
// window gets it; `pressedButton` tells the button of such an event (0 for any other
// event). The top-level window under the pointer, or 0.
void watchButtonPresses(void* connection, bool watch);
int pressedButton(void* connection, const void* event);
std::uint64_t topLevelUnderPointer(void* connection);
// Whether the window manager shows the desktop (its Show Desktop mode).
bool showingDesktop(void* connection);
// Takes a window off the screen or puts it back, behind the toolkit's back: the
// toolkit keeps it for shown.
void setWindowMapped(void* connection, std::uint64_t nativeWindow, bool mapped);
// Asks the window manager, as a pager would, to put a managed window at the top of
// its layer (window managers that keep a new window below the active one do so).
void raiseWithinLayer(void* connection, std::uint64_t nativeWindow);

// Where the window system, not this interface, decides (a desktop whose toolkit
// answers), the three calls below give nothing or false.

// The screen's logical pixels per inch and its size in pixels.
struct ScreenDevice {
    int dpiX = 96;
    int dpiY = 96;
    int widthPixels = 0;
    int heightPixels = 0;
};
std::optional<ScreenDevice> screenDevice();

// The system's button-face colour (0x00BBGGRR) and whether a visual style is in force.
struct SystemColours {
    std::uint32_t buttonFace = 0;
    bool themeActive = false;
};
std::optional<SystemColours> systemColours();

// Puts a shown window at a level of the window stack without moving or sizing it:
// 0 below all other windows, 1 at the top of the ordinary ones, 2 above all of them.
bool setWindowStackLevel(std::uint64_t nativeWindow, int level);
// Keeps a window at its level of the stack (as setWindowStackLevel counts them) when a
// native message of the window is about to move it out of it (on Windows an
// activation or a click moving a window below all others up). Elsewhere nothing.
void keepAtStackLevel(void* message, int level);

// --- sound ------------------------------------------------------------------------

// Starts playing a sound file and returns at once; without a sound device, or for a
// file that cannot be played, nothing is heard and nothing is reported.
void playSoundFile(const std::string& path);

// --- registry ----------------------------------------------------------------------

inline constexpr long kHkeyCurrentUser = static_cast<long>(0x80000001UL);

// Writes a string value under a registry key. On systems without a registry the
// user's Run key becomes the desktop's autostart entry named after the value; other
// keys are not kept. Failures are not reported.
void writeRegistryString(long rootKey, const std::string& subKey, const std::string& valueName,
                         const std::string& data);

}  // namespace orvo::platform
