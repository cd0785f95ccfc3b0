"""Hostile settings files and paths: each start shows the planet (after the standard
report where one is due), never hangs, and leaves the user's file as it was."""
import os
import random
import shutil
import stat
import subprocess
import unittest

import desktop
from desktop import Screenshot, Widget, holds, run, wait_until

REPORT = "^Orvo$"  # the title of the program's message boxes
NUMERIC_KEYS = ("gaugeSize", "opacity", "maximiseFormX", "maximiseFormY", "windowLevel",
                "hidingTime", "scrollWheelDirection", "aspectHidden", "widgetPosition",
                "widgetLandscape", "widgetPortrait", "landscapeHoffset", "landscapeYoffset",
                "portraitHoffset", "portraitYoffset", "prefsFontSize", "prefsFontColour",
                "debug", "startup", "enableSounds", "preventDragging", "ignoreMouse")
UNPRIVILEGED = "nobody"


def windows(name):
    result = run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
    return [line for line in result.stdout.split() if line]


def planet_drawn():
    """Some pixel of the planet window differs from the desktop's grey."""
    found = desktop.visible_windows()
    if not found:
        return False
    out = run("xdotool", "getwindowgeometry", "--shell", found[0]).stdout
    values = dict(line.split("=") for line in out.split())
    x, y = int(values["X"]), int(values["Y"])
    shot = Screenshot()
    return any(not shot.is_background(px, py)
               for px in range(max(0, x), min(shot.width, x + 600), 10)
               for py in range(max(0, y), min(shot.height, y + 600), 10))


def numeric_file(value):
    lines = ["[Software\\Orvo]", "firstTimeRun=false"] + ["%s=%s" % (k, value) for k in NUMERIC_KEYS]
    return ("\n".join(lines) + "\n").encode()


def junk(seed, size):
    generator = random.Random(seed)
    return bytes(generator.randrange(256) for _ in range(size))


def write(content):
    def make(path):
        with open(path, "wb") as f:
            f.write(content)
    return make


def utf16_file(path):
    text = "[Software\\Orvo]\r\nfirstTimeRun=false\r\ngaugeSize=40\r\n"
    with open(path, "wb") as f:
        f.write(b"\xff\xfe" + text.encode("utf-16-le"))


# name, how the settings path is made, whether the standard report is due (None: a
# report of a value the program cannot use may come, as for any hand-edited value)
CASES = [
    ("binary junk", write(junk(1, 4096)), False),
    ("a line of 100,000 characters",
     write(b"[Software\\Orvo]\nfirstTimeRun=false\ndblClickCommand=" + b"x" * 100000 + b"\n"), False),
    ("invalid UTF-8", write(b"[Software\\Orvo]\nfirstTimeRun=false\nopenFile=\xc3\x28\xff\xfe\n"), False),
    ("NUL bytes", write(b"[Software\\Orvo]\nfirst\x00TimeRun=false\ngauge\x00Size=40\n\x00\x00"), False),
    ("UTF-16", utf16_file, False),
    ('numbers "abc"', write(numeric_file("abc")), None),
    ('numbers "-2"', write(numeric_file("-2")), None),
    ('numbers "99999999999"', write(numeric_file("99999999999")), None),
    ('numbers "1e308"', write(numeric_file("1e308")), None),
    ("a folder", os.mkdir, True),
    ("a named pipe", os.mkfifo, True),
    ("a link to nowhere", lambda path: os.symlink(path + ".gone/settings.ini", path), True),
    ("too large to be a settings file",
     write(b"[Software\\Orvo]\nfirstTimeRun=false\n;" + b"x" * (5 << 20) + b"\n"), True),
]


def snapshot(path):
    info = os.lstat(path)
    content = None
    if stat.S_ISREG(info.st_mode):
        with open(path, "rb") as f:
            content = f.read()
    return info.st_mode, info.st_ino, content


class HostileSettings(unittest.TestCase):
    def start(self, widget, user=None):
        command = [desktop.PLANET]
        if user:
            # The build folder may be private to its owner: the other user runs a copy of
            # the program folder in its own HOME.
            program = os.path.join(widget.home.name, "program")
            shutil.copytree(os.path.dirname(desktop.PLANET), program)
            for folder, _, files in os.walk(program):
                os.chmod(folder, 0o755)
                for name in files:
                    os.chmod(os.path.join(folder, name), 0o755)
            command = ["setpriv", "--reuid", user, "--regid", "nogroup", "--clear-groups",
                       "--", os.path.join(program, os.path.basename(desktop.PLANET))]
        self.errors = open(os.path.join(widget.home.name, "stderr.txt"), "w+")
        return subprocess.Popen(command, env=widget.env, stdout=subprocess.DEVNULL,
                                stderr=self.errors)

    def run_case(self, name, make, report_due, user=None):
        widget = Widget()
        process = None
        try:
            os.makedirs(widget.folder)
            if user:
                shutil.chown(widget.home.name, user)
                os.chmod(widget.home.name, 0o755)
                for folder in (os.path.join(widget.home.name, ".config"), widget.folder):
                    shutil.chown(folder, user)
            make(widget.settings_path)
            before = snapshot(widget.settings_path)
            process = self.start(widget, user)
            reported = []

            def started():
                """The planet, once every report is answered; the end of the program."""
                if process.poll() is not None:
                    return "ended"
                boxes = windows(REPORT)
                if boxes:
                    reported.append(boxes[0])
                    run("xdotool", "windowactivate", "--sync", boxes[0], "key", "Return",
                        check=False)
                    return None
                return planet_drawn() and "planet"
            outcome = wait_until(started, step=0.2)
            if outcome == "ended":
                self.errors.seek(0)
                self.fail("%s: the program ended: %s" % (name, self.errors.read()[-3000:]))
            self.assertEqual(outcome, "planet", "%s: no planet (hung?)" % name)
            if report_due is not None:
                self.assertEqual(bool(reported), report_due, name)
            self.assertTrue(holds(lambda: process.poll() is None), name)

            mode, inode, content = snapshot(widget.settings_path)
            self.assertEqual(mode, before[0], "%s: the path was replaced" % name)
            if before[2] is not None and len(before[2]) <= (4 << 20) and not report_due:
                # A readable file keeps every byte it had; the program may add its keys
                # (which replaces the file as a whole).
                self.assertTrue(content.startswith(before[2].rstrip(b"\r\n")),
                                "%s: the user's text changed" % name)
            else:
                self.assertEqual(inode, before[1], "%s: the path was replaced" % name)
                self.assertEqual(content, before[2], "%s: the file changed" % name)
            self.assertEqual([f for f in os.listdir(widget.folder) if f.startswith(".orvo-write-")],
                             [])
        finally:
            if process and process.poll() is None:
                process.kill()
                process.wait(timeout=10)
            wait_until(lambda: desktop.visible_windows() == [] and windows(REPORT) == [])
            for window in windows("^Orvo Preferences$"):
                run("xdotool", "windowkill", window, check=False)
            if hasattr(self, "errors"):
                self.errors.close()
            widget.home.cleanup()

    def test_hostile_settings_paths_and_contents(self):
        for name, make, report_due in CASES:
            with self.subTest(name):
                self.run_case(name, make, report_due)

    def test_a_file_the_user_may_not_read(self):
        if os.geteuid() == 0:
            user = UNPRIVILEGED  # root reads every file: run the widget as somebody else
        else:
            user = None

        def unreadable(path):
            write(b"[Software\\Orvo]\nfirstTimeRun=false\n")(path)
            if user:
                shutil.chown(path, user)
            os.chmod(path, 0o200)
        self.run_case("an unreadable file", unreadable, True, user)


# The Window page's "Hidden *" box, in twips inside the preferences window.



class SaveThatCannotWrite(unittest.TestCase):
    """Save when the settings file cannot be written: one message naming the file and
    the reason, Save still at hand, and a Save once it can be written writes it."""

    start = HostileSettings.start

    def save_refused(self, user, refuse, allow, reason):
        widget = Widget()
        process = None
        try:
            os.makedirs(widget.folder)
            if user:
                shutil.chown(widget.home.name, user)
                os.chmod(widget.home.name, 0o755)
                for folder in (os.path.join(widget.home.name, ".config"), widget.folder):
                    shutil.chown(folder, user)
            refuse(widget)
            write(b"[Software\\Orvo]\nfirstTimeRun=false\nmaximiseFormX=300\n"
                  b"maximiseFormY=200\ngaugeSize=50\nlastSelectedTab=window\n")(
                      widget.settings_path)
            if user:
                shutil.chown(widget.settings_path, user)
            process = self.start(widget, user)
            self.assertTrue(wait_until(planet_drawn), "no planet")
            prefs = desktop.open_preferences(300 + 150, 200 + 156)
            before = open(widget.settings_path, "rb").read()
            allow.cannot_write(widget)
            centre = desktop.planet_centre(300, 200, 0.5)[:2]
            for hidden in (True, False):  # hidden and shown again: a change to save
                desktop.click_twips(prefs, *desktop.control_point("chkWidgetHidden", 100))
                self.assertTrue(wait_until(lambda: Screenshot().is_background(*centre) == hidden))
            run("xdotool", "key", "alt+s")
            box = wait_until(lambda: windows(REPORT))
            self.assertTrue(box, "no message")
            text = desktop.message_text(box[0])
            self.assertIn(widget.settings_path, text)
            self.assertIn(reason, text)
            run("xdotool", "windowactivate", "--sync", box[0], "key", "Return", check=False)
            self.assertTrue(wait_until(lambda: not windows(REPORT)))
            self.assertEqual(open(widget.settings_path, "rb").read(), before)
            self.assertFalse(wait_until(lambda: windows(REPORT), desktop.QUIET),
                             "more than one message")
            # Once the file can be written, Save (still enabled) writes it.
            allow.can_write(widget)
            run("xdotool", "windowactivate", "--sync", prefs, check=False)
            run("xdotool", "key", "alt+s")
            self.assertTrue(wait_until(lambda: b"widgetHidden=0" in open(widget.settings_path,
                                                                          "rb").read()))
            self.assertEqual(windows(REPORT), [])
        finally:
            if process and process.poll() is None:
                process.kill()
                process.wait(timeout=10)
            wait_until(lambda: desktop.visible_windows() == [])
            for window in windows("^Orvo Preferences$") + windows(REPORT):
                run("xdotool", "windowkill", window, check=False)
            allow.cleanup(widget)
            if hasattr(self, "errors"):
                self.errors.close()
            widget.home.cleanup()

    def test_a_folder_the_user_may_not_write(self):
        class ReadOnlyFolder:
            @staticmethod
            def cannot_write(widget):
                os.chmod(widget.folder, 0o555)

            @staticmethod
            def can_write(widget):
                os.chmod(widget.folder, 0o755)

            @staticmethod
            def cleanup(widget):
                os.chmod(widget.folder, 0o755)
        # Root may write in any folder: the widget runs as somebody else.
        user = UNPRIVILEGED if os.geteuid() == 0 else None
        self.save_refused(user, lambda widget: None, ReadOnlyFolder, "Permission denied")

    @unittest.skipUnless(os.geteuid() == 0, "mounting a small file system needs root")
    def test_a_full_disk(self):
        class FullDisk:
            @staticmethod
            def cannot_write(widget):
                filler = os.open(os.path.join(widget.folder, "filler"),
                                 os.O_WRONLY | os.O_CREAT, 0o644)
                try:
                    while os.write(filler, b"x" * 1024):
                        pass
                except OSError:
                    pass  # full
                finally:
                    os.close(filler)

            @staticmethod
            def can_write(widget):
                os.remove(os.path.join(widget.folder, "filler"))

            @staticmethod
            def cleanup(widget):
                subprocess.run(["umount", widget.folder], check=False)

        def mount(widget):
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", widget.folder],
                           check=True)
        self.save_refused(None, mount, FullDisk, "No space left on device")


if __name__ == "__main__":
    unittest.main()
