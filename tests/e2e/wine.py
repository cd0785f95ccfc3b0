"""Helpers for end-to-end tests of the Windows program under Wine: a Wine prefix of the
tests' own on the test display, the program started in it, its settings file and its
registry."""
import os
import shutil
import subprocess
import tempfile

from desktop import CAPTION, drawn_in, run, settled_screenshot, visible_windows, wait_until

WINE = shutil.which("wine64") or shutil.which("wine") or "wine"
# A sans-serif face for the dialog fonts: a new prefix has none behind them. The
# condensed cut is about as wide as the fonts the windows were laid out for.
FONT_FACE = "DejaVu Sans Condensed"
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"]
# The fonts Windows programs ask for, served by that face.
FONT_REPLACEMENTS = ["MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "Segoe UI", "MS Sans Serif",
                     "Microsoft Sans Serif", "Arial"]


class Prefix:
    """A Wine prefix: made once, with the fonts, and Wine's own windows kept quiet."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="orvo-wine-")
        self.env = dict(os.environ, WINEPREFIX=self.folder, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.wine("wineboot", "--init", timeout=180)
        self.wait_idle()
        fonts = os.path.join(self.folder, "drive_c", "windows", "Fonts")
        os.makedirs(fonts, exist_ok=True)
        for font in FONTS:
            shutil.copy(font, fonts)
        for name in FONT_REPLACEMENTS:
            self.reg("add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", name, "/t", "REG_SZ",
                     "/d", FONT_FACE, "/f")
        user = run("id", "-un").stdout.strip()
        self.profile = os.path.join(self.folder, "drive_c", "users", user)
        self.appdata = os.path.join(self.profile, "AppData", "Roaming")
        self.local_appdata = os.path.join(self.profile, "AppData", "Local")

    def wine(self, *args, timeout=60, check=True):
        return subprocess.run([WINE, *args], env=self.env, capture_output=True, text=True,
                              timeout=timeout, check=check)

    def wait_idle(self):
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)

    def reg(self, *args):
        return self.wine("reg", *args, check=False)

    def reg_value(self, key, name):
        """A string value of the registry, or None."""
        out = self.reg("query", key, "/v", name).stdout
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[0] == name:
                return parts[2]
        return None

    def windows_path(self, path):
        return self.wine("winepath", "-w", path).stdout.strip()

    def settings_path(self):
        return os.path.join(self.appdata, "Orvo", "settings.ini")

    def remove(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)
        shutil.rmtree(self.folder, ignore_errors=True)


class WindowsWidget:
    """planet.exe running under Wine in a prefix."""

    def __init__(self, prefix, program, settings=None, args=()):
        self.prefix = prefix
        self.program = program
        self.args = args
        self.process = None
        self.window = None
        if settings is not None:
            self.write_settings(settings)

    def write_settings(self, settings):
        path = self.prefix.settings_path()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        lines = ["[Software\\Orvo]"] + ["%s=%s" % kv for kv in settings.items()]
        with open(path, "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")

    def settings_bytes(self):
        with open(self.prefix.settings_path(), "rb") as f:
            return f.read()

    def setting(self, key):
        for line in self.settings_bytes().decode("utf-8", "replace").splitlines():
            if line.startswith(key + "="):
                return line[len(key) + 1:]
        return None

    def start(self, wait=True):
        self.before = set(visible_windows())
        self.process = subprocess.Popen([WINE, self.program, *self.args], env=self.prefix.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wait:
            self.window = wait_until(self.new_window, timeout=60)
            if not self.window:
                raise AssertionError("the widget window did not appear under Wine")
            # Its first frames.
            x, y, width, height = self.geometry()
            wait_until(lambda: drawn_in(x, y, width, height), step=0.1)
            settled_screenshot(x, y, x + width, y + height)
        return self

    def new_window(self):
        return next(iter(set(visible_windows()) - self.before), None)

    def geometry(self):
        result = run("xdotool", "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=") for line in result.stdout.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=20)
        # Wine's own process holds the windows: end the program's windows with it.
        self.prefix.wine("taskkill", "/f", "/im", os.path.basename(self.program), check=False)
        wait_until(lambda: not visible_windows(), timeout=15)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def windows_named(pattern):
    result = run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
    return [line for line in result.stdout.split() if line]


__all__ = ["CAPTION", "Prefix", "WindowsWidget", "windows_named"]
