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


def run(*args, check=True, timeout=20):
    return subprocess.run(args, check=check, timeout=timeout, capture_output=True, text=True)


def visible_windows():
    result = run("xdotool", "search", "--onlyvisible", "--name", CAPTION, check=False)
    return [line for line in result.stdout.split() if line]


def window_exists(window):
    return run("xdotool", "getwindowname", window, check=False).returncode == 0


def wait_until(condition, timeout=10.0, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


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


def settled_screenshot(left, top, right, bottom, timeout=5):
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
            self._window = wait_until(self.new_window, timeout=2) or self._window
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
        # Wait until the compositor shows the planet somewhere in the window.
        x, y, width, height = self.geometry()

        def drawn():
            shot = Screenshot()
            return any(not shot.is_background(px, py)
                       for px in range(max(0, x), min(shot.width, x + width), 8)
                       for py in range(max(0, y), min(shot.height, y + height), 8))
        wait_until(drawn, timeout=10, step=0.1)
        time.sleep(0.2)
        return self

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
            self.window = wait_until(self.new_window, timeout=2) or self.window
        raise AssertionError("the widget window went away")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)
        # The X server may hand the same window number to the next widget: wait until
        # this one is gone, so the next start sees its window as new.
        window = self._window
        if window:
            wait_until(lambda: window not in visible_windows(), timeout=5)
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


def open_preferences(x, y):
    """Opens the preferences from the menu of the planet, right-clicked at (x, y)."""
    run("xdotool", "mousemove", str(int(x)), str(int(y)), "click", "3")
    time.sleep(0.5)
    run("xdotool", "key", "Down", "Down", "Return")  # About, then Widget Preferences
    windows = wait_until(prefs_windows, timeout=10)
    if not windows:
        raise AssertionError("the preferences window did not open")
    time.sleep(0.5)
    return windows[0]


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
    """Picks an entry of the level list with the keyboard, then Save."""
    click_twips(prefs, *control_point("cmbWindowLevel", 300))
    time.sleep(0.4)
    run("xdotool", "key", key, "Return")
    time.sleep(0.3)
    run("xdotool", "key", "alt+s")


def follow_window(widget):
    """A change of window type gives the widget a new native window."""
    time.sleep(1.0)
    widget.window = wait_until(lambda: (visible_windows() or [None])[0], 5)


def message_text(box):
    """The text of a message box, selected and copied as a user would: a click into
    the text (right of the icon, on its first line), Ctrl+A and Ctrl+C."""
    x, y, _, _ = client_area(box)
    run("xdotool", "windowactivate", "--sync", box, check=False)
    run("xdotool", "mousemove", str(x + 80), str(y + 30), "click", "1")
    time.sleep(0.3)
    run("xdotool", "key", "ctrl+a", "ctrl+c")
    time.sleep(0.3)
    return run("xclip", "-o", "-selection", "clipboard", check=False).stdout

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
        time.sleep(1.1)  # a clock that shows seconds ticks within this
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

    def received(self):
        """(kind, button, x, y) of everything received since the last call."""
        return [(kind, int(button), int(x), int(y))
                for kind, button, x, y in (line.split() for line in self.drain())]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class WindowWatcher(ProbeOutput):
    """Records the top-level windows that clients create, map and destroy."""

    def __init__(self):
        super().__init__("windows")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
