"""On a Wayland desktop the widget runs through XWayland: a headless Weston with
XWayland, Qt's Wayland plugin installed, and the built planet started as from such a
session (WAYLAND_DISPLAY, DISPLAY and XDG_SESSION_TYPE=wayland set, QT_QPA_PLATFORM not)."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import desktop
from desktop import wait_until

CAPTION = "^planet Widget$"


class OnWayland(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.runtime = tempfile.mkdtemp(prefix="orvo-wayland-")
        os.chmod(cls.runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["XDG_RUNTIME_DIR"] = cls.runtime
        cls.log = os.path.join(cls.runtime, "weston.log")
        cls.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--xwayland", "--socket=orvo-test",
             "--idle-time=0", "--log=" + cls.log], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def x_display():
            try:
                with open(cls.log) as f:
                    found = re.search(r"xserver listening on display (:\d+)", f.read())
            except OSError:
                return None
            return found and found.group(1)
        cls.display = wait_until(x_display)
        if not cls.display:
            cls.tearDownClass()
            raise AssertionError("Weston with XWayland did not start")
        cls.env = dict(env, WAYLAND_DISPLAY="orvo-test", DISPLAY=cls.display,
                       XDG_SESSION_TYPE="wayland")

    @classmethod
    def tearDownClass(cls):
        cls.weston.terminate()
        try:
            cls.weston.wait(timeout=10)
        except subprocess.TimeoutExpired:
            cls.weston.kill()
        shutil.rmtree(cls.runtime, ignore_errors=True)

    def x_windows(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", CAPTION],
                                env=self.env, capture_output=True, text=True, timeout=20)
        return result.stdout.split()

    def start(self, **changes):
        home = tempfile.TemporaryDirectory(prefix="orvo-e2e-")
        folder = os.path.join(home.name, ".config", "Orvo")
        os.makedirs(folder)
        with open(os.path.join(folder, "settings.ini"), "w") as f:
            f.write("[Software\\Orvo]\nfirstTimeRun=false\nmaximiseFormX=100\n"
                    "maximiseFormY=100\ngaugeSize=50\n")
        env = dict(self.env, HOME=home.name, **changes)
        process = subprocess.Popen([desktop.PLANET], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(home.cleanup)
        self.addCleanup(lambda: (process.kill(), process.wait(timeout=10)))
        return process

    def test_the_widget_is_an_x11_window_on_xwayland(self):
        process = self.start()
        self.assertTrue(wait_until(self.x_windows),
                        "no widget window on the XWayland display")
        self.assertIsNone(process.poll())

    def test_a_platform_the_user_chose_stands(self):
        # Asked for Wayland itself, Qt's Wayland plugin makes a native Wayland window,
        # which XWayland never sees: what the widget would be without its own choice.
        process = self.start(QT_QPA_PLATFORM="wayland")

        def wayland_client():
            """Qt's Wayland client library is loaded once the plugin is."""
            try:
                with open("/proc/%d/maps" % process.pid) as f:
                    return "libQt6WaylandClient" in f.read()
            except OSError:
                return False
        self.assertTrue(wait_until(lambda: process.poll() is not None or wayland_client()))
        self.assertIsNone(process.poll(), "the Wayland plugin is missing")
        self.assertFalse(wait_until(self.x_windows, desktop.QUIET))


if __name__ == "__main__":
    unittest.main()
