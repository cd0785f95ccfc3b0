"""Helpers for end-to-end tests: the built widget on a virtual X display, driven with
xdotool, looked at through screenshots and its settings file."""
import json
import math
import os
import queue
import subprocess
import tempfile
import threading
import time

PLANET = os.environ.get("ORVO_PLANET", "")
X_PROBE = os.environ.get("ORVO_X_PROBE", "")
# The compositor paints a root window without a background pixmap in this grey.
BACKGROUND = (0x80, 0x80, 0x80)
CAPTION = "^planet Widget$"
# How long a test waits for what it expects before it fails. Generous, so that a loaded
# machine makes a test slower, not failed: a test that passes waits only as long as the
# event takes.
DEADLINE = float(os.environ.get("ORVO_E2E_DEADLINE", "30"))
# How long a test watches for something that must not happen (a second window, a move).
QUIET = 1.5
# The longest gap between the two clicks of a double-click (Qt's 400 ms), and a margin:
# a click after it is a click of its own.
DOUBLE_CLICK_TIME = 0.6
# The panel's clock ticks every second.
CLOCK_TICK = 1.1


def run(*args, check=True, timeout=20):
    return subprocess.run(args, check=check, timeout=timeout, capture_output=True, text=True)


def visible_windows():
    result = run("xdotool", "search", "--onlyvisible", "--name", CAPTION, check=False)
    return [line for line in result.stdout.split() if line]


def window_exists(window):
    return run("xdotool", "getwindowname", window, check=False).returncode == 0


def wait_until(condition, timeout=DEADLINE, step=0.05):
    """The condition's first true value, polled until the deadline; its last value
    after it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


def holds(condition, period=QUIET):
    """Whether the condition stays true for the whole period."""
    return not wait_until(lambda: not condition(), timeout=period)


class Screenshot:
    def __init__(self):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], check=True,
                             capture_output=True, timeout=30).stdout
        size = run("xdpyinfo").stdout.split("dimensions:")[1].split()[0]
        self.width, self.height = (int(v) for v in size.split("x"))
        self.raw = raw

    def pixel(self, x, y):
        x, y = int(round(x)), int(round(y))
        at = (y * self.width + x) * 3
        return tuple(self.raw[at:at + 3])

    def box(self, left, top, right, bottom):
        """The rows of the box's pixels, for comparing two screenshots."""
        row = self.width * 3
        left, right = max(0, left) * 3, min(self.width, right) * 3
        return [self.raw[y * row + left:y * row + right]
                for y in range(max(0, top), min(self.height, bottom))]

    def is_background(self, x, y, tolerance=6):
        return close(self.pixel(x, y), BACKGROUND, tolerance)

    def save(self, path):
        subprocess.run(["convert", "-size", "%dx%d" % (self.width, self.height), "-depth", "8",
                        "rgb:-", path], input=self.raw, check=True, timeout=30)


class PixelSampler:
    """Reads one pixel of the screen, as the X server shows it, every `period` seconds
    in a thread of its own until the `with` block ends: `colours` holds what it saw."""

    def __init__(self, x, y, period=0.02):
        import ctypes
        self.x, self.y, self.period = int(x), int(y), period
        self.colours = []
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(ctypes.c_void_p)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11, self.ctypes = x11, ctypes
        self.stopping = threading.Event()

    def _sample(self):
        ctypes, x11 = self.ctypes, self.x11
        display = x11.XOpenDisplay(None)
        root = x11.XDefaultRootWindow(display)
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        while not self.stopping.is_set():
            image = x11.XGetImage(display, root, self.x, self.y, 1, 1, all_planes, z_pixmap)
            if image:
                # An XImage starts with four ints, then the pointer to its pixels: a
                # 24-bit pixel reads blue, green, red in the server's byte order here.
                data = ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[2]
                b, g, r = ctypes.string_at(data, 3)
                self.colours.append((r, g, b))
                x11.XFree(data)
                x11.XFree(image)
            time.sleep(self.period)
        x11.XCloseDisplay(display)

    def __enter__(self):
        self.thread = threading.Thread(target=self._sample, daemon=True)
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.stopping.set()
        self.thread.join(timeout=10)


def settled_screenshot(left, top, right, bottom, timeout=DEADLINE):
    """A screenshot once the box shows the same in two in a row: a compositor may be
    between two frames of a window it has just mapped."""
    deadline = time.monotonic() + timeout
    previous = Screenshot()
    while True:
        shot = Screenshot()
        if shot.box(left, top, right, bottom) == previous.box(left, top, right, bottom) \
                or time.monotonic() > deadline:
            return shot
        previous = shot


def close(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def drawn_in(left, top, width, height):
    """Whether the box shows something other than the bare desktop (a compositor
    shows a window a frame or two after it is mapped)."""
    shot = Screenshot()
    return any(not shot.is_background(px, py)
               for px in range(max(0, left), min(shot.width, left + width), 8)
               for py in range(max(0, top), min(shot.height, top + height), 8))


def drag(x, y, dx, dy, steps=10, pace_ms=20):
    """A drag with the left button from (x, y), `steps` moves of (dx, dy) at a hand's
    pace."""
    moves = []
    for i in range(1, steps + 1):
        moves += ["mousemove", str(int(x + dx * i)), str(int(y + dy * i)),
                  "sleep", str(pace_ms / 1000)]
    run("xdotool", "mousemove", str(int(x)), str(int(y)), "mousedown", "1", *moves,
        "mouseup", "1", timeout=DEADLINE)


def ctrl_wheel(button, lines, pace_ms=50):
    """Ctrl and `lines` turns of the wheel (button 4 up, 5 down) where the pointer is."""
    turns = []
    for _ in range(lines):
        turns += ["keydown", "ctrl", "click", str(button), "keyup", "ctrl",
                  "sleep", str(pace_ms / 1000)]
    run("xdotool", *turns, timeout=DEADLINE)


def gesture(x, y):
    """A click, then a double-click and a wheel turn each way, at a point."""
    run("xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(DOUBLE_CLICK_TIME)  # the double-click that follows is not one with it
    run("xdotool", "click", "--repeat", "2", "--delay", "80", "1", "click", "4", "click", "5")


# What `gesture` delivers.
GESTURE = [("press", 1), ("release", 1)] * 3 + [("press", 4), ("release", 4),
                                                ("press", 5), ("release", 5)]


class Widget:
    """One running widget with its own HOME and settings file."""

    def __init__(self, settings=None, args=()):
        self.home = tempfile.TemporaryDirectory(prefix="orvo-e2e-")
        self.folder = os.path.join(self.home.name, ".config", "Orvo")
        self.settings_path = os.path.join(self.folder, "settings.ini")
        if settings is not None:
            os.makedirs(self.folder)
            self.write_settings(settings)
        self.env = dict(os.environ, HOME=self.home.name)
        self.env.pop("XDG_CONFIG_HOME", None)
        self.process = None
        self.args = args
        self._window = None

    @property
    def window(self):
        # A change of window type (the taskbar button, the level below all windows)
        # gives the widget a new native window; the first ones can go a while after the
        # start on a slow build: follow the widget to the window that is there now.
        if self._window and not window_exists(self._window):
            self._window = wait_until(self.new_window) or self._window
        return self._window

    @window.setter
    def window(self, value):
        self._window = value

    def write_settings(self, settings):
        lines = ["[Software\\Orvo]"] + ["%s=%s" % kv for kv in settings.items()]
        with open(self.settings_path, "w") as f:
            f.write("\n".join(lines) + "\n")

    def settings_text(self):
        with open(self.settings_path) as f:
            return f.read()

    def setting(self, key):
        """The value of one key as the file holds it, or None."""
        for line in self.settings_text().splitlines():
            if line.startswith(key + "="):
                return line[len(key) + 1:]
        return None

    def start(self):
        self.before = set(visible_windows())
        self.process = subprocess.Popen([PLANET, *self.args], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_until(self.new_window)
        if not self.window:
            raise AssertionError("the widget window did not appear")
        self.wait_drawn()
        return self

    def wait_drawn(self):
        """Waits until the compositor shows the planet in the window, and shows it the
        same twice in a row."""
        x, y, width, height = self.geometry()
        wait_until(lambda: drawn_in(x, y, width, height), step=0.1)
        settled_screenshot(x, y, x + width, y + height)

    def click_storing_place(self, x, y):
        """A click on the planet at (x, y), which stores its place: the file is set to
        the place without the program's leading blanks first, so that both keys are
        seen written."""
        left, top = self.geometry()[:2]
        text = self.settings_text()
        for key, value in (("maximiseFormX", left), ("maximiseFormY", top)):
            lines = [line for line in text.splitlines() if not line.startswith(key + "=")]
            text = "\n".join(lines + ["%s=%d" % (key, value)]) + "\n"
        with open(self.settings_path, "w") as f:
            f.write(text)
        run("xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1")
        if not wait_until(lambda: self.setting("maximiseFormX") == " %d" % left
                          and self.setting("maximiseFormY") == " %d" % top):
            raise AssertionError("the click stored no place: " + self.settings_text())

    def new_window(self):
        return next(iter(set(visible_windows()) - self.before), None)

    def geometry(self):
        for _ in range(20):
            result = run("xdotool", "getwindowgeometry", "--shell", self.window, check=False)
            if result.returncode == 0:
                values = dict(line.split("=") for line in result.stdout.split())
                return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                        int(values["HEIGHT"]))
            # The widget gave its window a new native window (a change of window type
            # makes one) just after it appeared: follow it.
            self.window = wait_until(self.new_window) or self.window
        raise AssertionError("the widget window went away")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)
        # The X server may hand the same window number to the next widget: wait until
        # this one is gone, so the next start sees its window as new.
        window = self._window
        if window:
            wait_until(lambda: window not in visible_windows())
        self.home.cleanup()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def planet_centre(left, top, zoom):
    """Centre and radius of the drawn planet for a window at (left, top)."""
    return left + 300 * zoom, top + 312 * zoom, 285 * zoom


def window_size(zoom):
    """The size of the widget's window at a zoom: it covers the drawn planet (585 x 597
    units of the 1200 x 1200 client area at zoom 1, from its top-left corner) and a
    pixel of its soft edge."""
    return math.ceil(585 * zoom) + 1, math.ceil(597 * zoom) + 1


def menu_open(cx, cy):
    """The menu opened at (cx, cy) reaches down and to the right of it."""
    shot = Screenshot()
    # The menu's left margin holds no text.
    return all(min(shot.pixel(cx + 5, cy + dy)) > 200 for dy in (8, 50, 120, 200))


# The preferences window.
PREFS_CAPTION = "^Orvo Preferences$"
TWIPS_PER_PIXEL = 15  # the virtual display has 96 dots per inch


def prefs_windows():
    result = run("xdotool", "search", "--onlyvisible", "--name", PREFS_CAPTION, check=False)
    return [line for line in result.stdout.split() if line]


def open_menu(x, y):
    """Right-clicks the planet at (x, y) and waits until its menu is mapped and drawn
    (it opens upwards or leftwards where there is no room below or to the right)."""
    with WindowWatcher() as watcher:
        run("xdotool", "mousemove", str(int(x)), str(int(y)), "click", "3")
        shown = watcher.wait_for("map")
    if not shown:
        raise AssertionError("the menu did not open at %d,%d" % (x, y))
    menu = shown.split()[1]
    left, top, width, height = client_area(menu)
    wait_until(lambda: drawn_in(left, top, width, height))
    return menu


def open_preferences(x, y, find=prefs_windows):
    """Opens the preferences from the menu of the planet, right-clicked at (x, y), and
    waits until the window stands still, drawn."""
    open_menu(x, y)
    run("xdotool", "key", "Down", "Down", "Return")  # About, then Widget Preferences
    windows = wait_until(find)
    if not windows:
        raise AssertionError("the preferences window did not open")
    wait_settled(windows[0])
    return windows[0]


def wait_settled(window):
    """Waits until a window stands still (a window manager may place it after it is
    mapped, and the window keeps itself on the screen once it has its frame) and shows
    the same twice in a row."""
    previous = [None]

    def still():
        place = client_area(window)
        same, previous[0] = place == previous[0], place
        return same
    wait_until(still, step=0.2)
    x, y, width, height = client_area(window)
    settled_screenshot(x, y, x + width, y + height)


def client_area(window):
    """The window's inside on the screen: left, top, width and height in pixels."""
    out = run("xwininfo", "-id", window).stdout
    values = {}
    for line in out.splitlines():
        if ":" in line:
            key, value = line.split(":", 1)
            values[key.strip()] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def control_place(name):
    """A control's designed place inside the preferences window, in twips: left, top,
    width and height, as the build wrote them from the window's control table."""
    with open(os.environ["ORVO_PREFS_LAYOUT"]) as f:
        return json.load(f)[name]


def control_point(name, dx=None, dy=None):
    """A point on a control in twips: `dx` and `dy` from its top-left corner (a negative
    `dx` from its right edge), its middle where not given."""
    left, top, width, height = control_place(name)
    x = left + (width // 2 if dx is None else dx if dx >= 0 else width + dx)
    y = top + (height // 2 if dy is None else dy)
    return x, y


def click_twips(window, left, top):
    """Clicks the window's inside at a designed place, given in twips."""
    x, y, _, _ = client_area(window)
    run("xdotool", "mousemove", str(x + left // TWIPS_PER_PIXEL), str(y + top // TWIPS_PER_PIXEL),
        "click", "1")


def choose_window_level(prefs, key):
    """Opens the level list with a click, picks an entry with the keyboard, then Save."""
    with WindowWatcher() as watcher:
        click_twips(prefs, *control_point("cmbWindowLevel", 300))
        shown = watcher.wait_for("map")
        if not shown:
            raise AssertionError("the level list did not open")
        run("xdotool", "key", key, "Return")
        if not watcher.wait_for("unmap", shown.split()[1]):
            raise AssertionError("the level list did not close")
    run("xdotool", "key", "alt+s")


# The window manager's state of a window at each level.
LEVEL_STATES = {"0": "_NET_WM_STATE_BELOW", "1": None, "2": "_NET_WM_STATE_ABOVE"}


def at_level(window, level):
    states = run("xprop", "-id", window, "_NET_WM_STATE", check=False).stdout
    return all((state in states) == (other == level)
               for other, state in LEVEL_STATES.items() if state)


def follow_window(widget, level):
    """Waits until the widget's window is at the level (a change of window type gives
    it a new native window), drawn."""
    window = wait_until(lambda: next((w for w in visible_windows() if at_level(w, level)),
                                     None))
    if not window:
        raise AssertionError("no widget window at level %s" % level)
    widget.window = window
    widget.wait_drawn()


def message_text(box):
    """The text of a message box, selected and copied as a user would: a click into
    the text (right of the icon, on its first line), Ctrl+A and Ctrl+C."""
    x, y, _, _ = client_area(box)
    # An empty clipboard first, so that the copy is seen arriving.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input="", text=True,
                   timeout=20, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    run("xdotool", "windowactivate", "--sync", box, check=False)
    run("xdotool", "mousemove", str(x + 80), str(y + 30), "click", "1", "key", "ctrl+a",
        "ctrl+c")
    return wait_until(lambda: run("xclip", "-o", "-selection", "clipboard",
                                  check=False).stdout) or ""

# What a panel leaves out of its taskbar: windows of these types, and windows that say so.
NOT_IN_TASKBARS = ("_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK",
                   "_NET_WM_WINDOW_TYPE_SPLASH", "_NET_WM_WINDOW_TYPE_TOOLBAR",
                   "_NET_WM_WINDOW_TYPE_MENU")


def root_property(name):
    return run("xprop", "-root", name, check=False).stdout


def wm_supports(atom):
    return atom in root_property("_NET_SUPPORTED").replace(",", " ").split()


def showing_desktop():
    return root_property("_NET_SHOWING_DESKTOP").strip().endswith("= 1")


def taskbar_entries(name="planet Widget"):
    """The taskbar entries of windows of that name as a panel finds them in the window
    manager's EWMH properties: each {"window": ..., "icon": whether it has one}."""
    listed = root_property("_NET_CLIENT_LIST")
    if "#" not in listed:
        return []
    entries = []
    for window in listed.split("#", 1)[1].replace(",", " ").split():
        props = run("xprop", "-id", window, "WM_NAME", "_NET_WM_NAME", "_NET_WM_STATE",
                    "_NET_WM_WINDOW_TYPE", check=False).stdout
        if '"%s"' % name not in props or "_NET_WM_STATE_SKIP_TASKBAR" in props:
            continue
        if any(kind in props for kind in NOT_IN_TASKBARS):
            continue
        icon = run("xprop", "-notype", "-id", window, "32c", "_NET_WM_ICON", check=False).stdout
        entries.append({"window": window, "icon": "not found" not in icon and "=" in icon})
    return entries


def docks():
    """The windows of the dock type the window manager manages (panels)."""
    listed = root_property("_NET_CLIENT_LIST")
    windows = listed.split("#", 1)[1].replace(",", " ").split() if "#" in listed else []
    return [w for w in windows if "_NET_WM_WINDOW_TYPE_DOCK" in run(
        "xprop", "-id", w, "_NET_WM_WINDOW_TYPE", check=False).stdout]


def libwnck_entries(name="planet Widget"):
    """The taskbar entries libwnck's task list shows for windows of that name, each
    {"icon": "own" or "fallback"}, or None where libwnck sees no windows at all (it
    needs more of the window manager than some give)."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "panel_view.py")
    result = run("/usr/bin/python3", script, name, check=False)
    if result.returncode != 0:
        raise AssertionError("libwnck: " + result.stderr[-500:])
    return json.loads(result.stdout)


def planet_colours(colours):
    """Whether these pixels show the planet: the blue of its oceans and the green of its
    land (a window manager's generic window icon has the blue of a title bar, and no
    green)."""
    def ocean(r, g, b):
        return b >= 100 and b >= r + 40 and b >= g + 15

    def land(r, g, b):
        return g > 70 and g > r + 15 and g >= b - 5
    colours = list(colours)
    return (sum(1 for c in colours if ocean(*c)) >= 5
            and sum(1 for c in colours if land(*c)) >= 5)


class Changes:
    """What changes on the screen from now on, leaving out what changes by itself (a
    clock)."""

    def __init__(self):
        first = Screenshot()
        time.sleep(CLOCK_TICK)  # a clock that shows seconds ticks within this
        self.base = Screenshot()
        self.restless = set(self._differing(first, self.base))

    def _differing(self, a, b):
        row = a.width * 3
        for y in range(a.height):
            line_a, line_b = a.raw[y * row:(y + 1) * row], b.raw[y * row:(y + 1) * row]
            if line_a == line_b:
                continue
            for x in range(a.width):
                if line_a[x * 3:x * 3 + 3] != line_b[x * 3:x * 3 + 3]:
                    yield x, y

    def since(self, shot):
        return [p for p in self._differing(self.base, shot) if p not in self.restless]


# A taskbar button is wider than anything a taskbar's clock or meters change at once.
BUTTON_WIDTH = 80


def widest_change(points):
    """The widest run of changed columns within one row band of a taskbar: a button
    that came."""
    widest = 0
    bands = {}
    for x, y in points:
        bands.setdefault(y // 40, set()).add(x)
    for columns in bands.values():
        run_start = previous = None
        for x in sorted(columns):
            if previous is None or x - previous > 6:
                run_start = x
            previous = x
            widest = max(widest, x - run_start + 1)
    return widest


def screen_size():
    size = run("xdpyinfo").stdout.split("dimensions:")[1].split()[0]
    return tuple(int(v) for v in size.split("x"))


class ProbeOutput:
    """The lines a running orvo_x_probe prints, read as they come."""

    def __init__(self, *args):
        self.process = subprocess.Popen([X_PROBE, *args], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        if self.next_line(10) != "ready":
            self.stop()
            raise AssertionError("orvo_x_probe %s did not start" % args[0])

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())
        self.process.stdout.close()

    def next_line(self, timeout):
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            return None

    def drain(self, settle=0.3):
        """The lines printed until none came for `settle` seconds."""
        lines = []
        while (line := self.next_line(settle)) is not None:
            lines.append(line)
        return lines

    def stop(self):
        self.process.kill()
        self.process.wait(timeout=10)


class ClickRecorder(ProbeOutput):
    """A window of the desktop type filling the screen, below every other window (below
    the widget too, at every level), that records the button presses and releases it
    receives."""

    def __init__(self):
        width, height = screen_size()
        super().__init__("clicks", "--desktop", "%dx%d+0+0" % (width, height))

    def received(self, expected=()):
        """(kind, button, x, y) of everything received since the last call: as many as
        `expected` holds are waited for, then whatever else comes within a moment."""
        lines = []
        deadline = time.monotonic() + DEADLINE
        while len(lines) < len(expected) and \
                (line := self.next_line(max(0.0, deadline - time.monotonic()))) is not None:
            lines.append(line)
        return [(kind, int(button), int(x), int(y))
                for kind, button, x, y in (line.split() for line in lines + self.drain())]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class WindowWatcher(ProbeOutput):
    """Records the top-level windows that clients create, map, unmap and destroy."""

    def __init__(self):
        super().__init__("windows")
        self.seen = []

    def wait_for(self, kind, window=None, name=None, timeout=DEADLINE):
        """The next line of that kind ("map", "unmap", ...), of that window and of a
        window of that name (a map's) if given, or None by the deadline; the lines before
        it are kept in `seen`."""
        deadline = time.monotonic() + timeout
        while (left := deadline - time.monotonic()) > 0:
            line = self.next_line(left)
            if line is None:
                break
            self.seen.append(line)
            words = line.split(maxsplit=2)
            if words[0] == kind and window in (None, words[1]) and \
                    name in (None, (words[2:] or [""])[0]):
                return line
        return None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
