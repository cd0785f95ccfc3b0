"""The Windows program (planet.exe) under Wine, as a user would use it, on the test display
(scripts/with-display.sh): its settings file where Windows puts it, its per-pixel alpha,
the mouse and the keyboard, Save and the Run key, the window levels, a second copy with
"unhide", the error report; then the installer and the zip."""
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile

import desktop
from desktop import Screenshot, planet_centre, run, wait_until
from wine import WINE, Prefix, WindowsWidget, windows_named

BUILD = os.environ.get("ORVO_WINDOWS_BUILD", "")
PLANET = os.path.join(BUILD, "program", "planet.exe")
SHOTS = os.environ.get("ORVO_SHOTS")  # a folder to keep the screenshots in
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvo"
LEFT, TOP, ZOOM = 300, 200, 0.5
CX, CY, R = planet_centre(LEFT, TOP, ZOOM)


def settings(**changes):
    values = {"firstTimeRun": "false", "maximiseFormX": str(LEFT), "maximiseFormY": str(TOP),
              "gaugeSize": str(int(ZOOM * 100)), "opacity": "100"}
    values.update(changes)
    return values


def keep(name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        Screenshot().save(os.path.join(SHOTS, name + ".png"))


def background_at(x, y):
    return Screenshot().is_background(x, y)


def only(pattern, timeout=20):
    windows = wait_until(lambda: windows_named(pattern), timeout=timeout)
    if not windows:
        raise AssertionError("no window named %s" % pattern)
    return windows[0]


def window_under(x, y):
    run("xdotool", "mousemove", str(int(x)), str(int(y)))
    return run("xdotool", "getmouselocation", "--shell").stdout.split("WINDOW=")[1].split()[0]


def open_preferences():
    return desktop.open_preferences(CX, CY, find=lambda: windows_named(desktop.PREFS_CAPTION))


class WindowsProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = Prefix()

    @classmethod
    def tearDownClass(cls):
        cls.prefix.remove()

    def setUp(self):
        # Each test starts from no settings file and no Run value.
        path = self.prefix.settings_path()
        if os.path.exists(path):
            os.remove(path)
        self.prefix.reg("delete", RUN_KEY, "/v", "planetWidget", "/f")

    def widget(self, values=None, args=()):
        return WindowsWidget(self.prefix, PLANET, values, args)

    def test_a_first_start(self):
        with self.widget() as widget:
            self.assertEqual(widget.geometry()[:2], (0, 0))  # the work area's top-left
            prefs = only(desktop.PREFS_CAPTION)
            desktop.wait_settled(prefs)
            keep("first-start")
            cx, cy, _ = planet_centre(0, 0, 0.25)
            self.assertFalse(background_at(cx, cy), "no planet")
            self.assertTrue(prefs)
        data = widget.settings_bytes()
        self.assertEqual(data, b"[Software\\Orvo]\r\nskinTheme=dark\r\n"
                               b"lastSelectedTab=general\r\nfirstTimeRun=false\r\n")

    def test_per_pixel_alpha_and_the_mouse(self):
        with self.widget(settings()) as widget:
            self.assertEqual(widget.geometry()[:2], (LEFT, TOP))
            run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "3")
            self.assertTrue(wait_until(lambda: desktop.menu_open(CX, CY)), "no menu")
            keep("menu")
            run("xdotool", "key", "Escape")
            self.assertTrue(wait_until(lambda: not desktop.menu_open(CX, CY)))
            shot = Screenshot()
            self.assertFalse(shot.is_background(CX, CY), "no planet")
            for dx, dy in ((R + 6, 0), (0, R + 6), (R * 0.8, R * 0.8), (500, 500)):
                self.assertTrue(shot.is_background(CX + dx, CY + dy),
                                "not see-through at %+d,%+d" % (dx, dy))
            keep("widget")
            # A drag stores the new place with its leading space.
            desktop.drag(CX, CY, 20, 10, pace_ms=30)
            self.assertTrue(wait_until(lambda: widget.setting("maximiseFormX") == " %d" % (LEFT + 200)
                                       and widget.setting("maximiseFormY") == " %d" % (TOP + 100)),
                            widget.settings_bytes())
            left, top = LEFT + 200, TOP + 100
            cx, cy, _ = planet_centre(left, top, ZOOM)
            self.assertFalse(background_at(cx, cy), "the planet did not move")
            # Ctrl+wheel: five lines make it 0.1 larger.
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)))
            desktop.ctrl_wheel(4, 5, pace_ms=100)
            bx, by, br = planet_centre(left, top, 0.6)
            self.assertTrue(wait_until(lambda: not background_at(bx + br - 8, by)),
                            "Ctrl+wheel did not resize")
            # F5 reloads an edited file.
            # The click stores the place (the keyboard to the widget), then the file is
            # edited.
            widget.write_settings(settings(maximiseFormX="100", maximiseFormY="100"))
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)), "click", "1")
            self.assertTrue(wait_until(lambda: widget.setting("maximiseFormX") == " %d" % left
                                       and widget.setting("maximiseFormY") == " %d" % top))
            widget.write_settings(settings(maximiseFormX="100", maximiseFormY="100"))
            run("xdotool", "key", "F5")
            fx, fy, _ = planet_centre(100, 100, ZOOM)
            self.assertTrue(wait_until(lambda: not background_at(fx, fy)), "F5 did not reload")
            self.assertTrue(background_at(cx + 60, cy + 60))

    def test_ctrl_wheel_leaves_nothing_outside_the_planet(self):
        with self.widget(settings()):
            # Wine sends the wheel to the window with the keyboard: a click gives it.
            run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "1")
            for button in ("4", "5"):  # 20 lines larger (to zoom 0.9), then 20 back
                desktop.ctrl_wheel(button, 20)
                if button == "4":
                    bx, by, big_r = planet_centre(LEFT, TOP, 0.9)
                    self.assertTrue(wait_until(lambda: not background_at(bx + big_r - 8, by)),
                                    "Ctrl+wheel did not resize")
            self.assertTrue(wait_until(lambda: not background_at(CX + R - 8, CY)))
            wait_until(lambda: background_at(CX + R + 30, CY))
            keep("after-ctrl-wheel")
            shot = Screenshot()
            self.assertFalse(shot.is_background(CX, CY), "no planet")
            # Where the largest size reached and the planet now is not: the desktop.
            left_over = [(x, y) for x in range(int(bx - big_r), int(bx + big_r), 25)
                         for y in range(int(by - big_r), int(by + big_r), 25)
                         if (x - bx) ** 2 + (y - by) ** 2 < (big_r - 8) ** 2
                         and (x - CX) ** 2 + (y - CY) ** 2 > (R + 10) ** 2
                         and not shot.is_background(x, y)]
            self.assertEqual(left_over[:10], [], "rings of the earlier sizes (%d points)"
                             % len(left_over))
            # Beside the disk the pointer is over the desktop, as far from the widget; on
            # the disk it is not.
            desktop_window = window_under(1500, 900)
            self.assertNotEqual(window_under(CX, CY), desktop_window)
            self.assertEqual(window_under(CX + R + 20, CY), desktop_window)

    def test_save_and_the_run_key(self):
        with self.widget(settings(lastSelectedTab="general", startup="0")) as widget:
            prefs = open_preferences()
            keep("preferences")
            if SHOTS:  # every page, to look at
                for tab in ("General", "Config", "Fonts", "Sounds", "Position", "Development",
                            "Window", "About", "General"):
                    desktop.click_twips(prefs, *desktop.control_point("img" + tab))
                    wait_until(lambda: widget.setting("lastSelectedTab") == tab.lower())
                    desktop.wait_settled(prefs)
                    keep("preferences-" + tab.lower())
            # "Run this widget at Windows Startup" is the first check box of General.
            desktop.click_twips(prefs, *desktop.control_point("chkGenStartup", 100))
            run("xdotool", "key", "alt+s")
            self.assertTrue(wait_until(
                lambda: self.prefix.reg_value(RUN_KEY, "planetWidget")), "no Run value")
            value = self.prefix.reg_value(RUN_KEY, "planetWidget")
            self.assertIn("planet.exe", value, self.prefix.reg("query", RUN_KEY).stdout)
            self.assertEqual(value.strip('"').lower(),
                             self.prefix.windows_path(PLANET).lower())

    def test_double_click_command_lines(self):
        probe = os.path.join(BUILD, "tests", "orvo_command_probe.exe")
        drive = os.path.join(self.prefix.folder, "drive_c")
        spaced = os.path.join(drive, "Program Files", "Some App", "app.exe")
        plain = os.path.join(drive, "probe", "app.exe")
        for path in (spaced, plain):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            shutil.copy(probe, path)
        app, other = r"C:\Program Files\Some App\app.exe", r"C:\probe\app.exe"
        document = r"C:\some file.txt"
        # The command as the settings file holds it (Save stores a value with quotes of
        # its own inside one more pair), and the arguments the program must get.
        rows = ((app, []),
                ('""%s""' % app, []),
                ('""%s" "%s""' % (app, document), [document]),
                ('"%s" --flag two' % app, ["--flag", "two"]),
                ("%s one two" % other, ["one", "two"]),
                ('%s "one two" three' % app, ["one two", "three"]))
        for command, arguments in rows:
            for path in (spaced, plain):
                if os.path.exists(path + ".log"):
                    os.remove(path + ".log")
            with self.widget(settings(dblClickCommand=command)):
                run("xdotool", "mousemove", str(int(CX)), str(int(CY)),
                    "click", "--repeat", "2", "--delay", "80", "1")
                log = wait_until(lambda: [p + ".log" for p in (spaced, plain)
                                          if os.path.exists(p + ".log")])
                self.assertTrue(log, "nothing ran: %s" % command)
                with open(log[0]) as f:
                    self.assertEqual(f.read().splitlines(), arguments, command)
        # A program that is not there: the report names the command and the reason.
        missing = r'"C:\Missing\app.exe" now'
        with self.widget(settings(dblClickCommand=missing)):
            run("xdotool", "mousemove", str(int(CX)), str(int(CY)),
                "click", "--repeat", "2", "--delay", "80", "1")
            box = only("^Orvo$", timeout=30)
            keep("command-report")
            self.assertIn('Error 53 (The command "%s" could not be started: ' % missing,
                          desktop.message_text(box).replace("\n", " "))
            run("xdotool", "windowactivate", "--sync", box, "key", "Return", check=False)

    def test_levels(self):
        # Above all other windows the planet covers an ordinary window; below all, the
        # ordinary window covers it.
        cover = subprocess.Popen(["display", "-title", "orvo-cover", "-geometry",
                                  "+%d+%d" % (CX - 40, CY - 40), "-size", "160x160",
                                  "xc:#ff00ff"], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            window = only("^orvo-cover$")
            for level, covered in (("2", False), ("0", True)):
                with self.widget(settings(windowLevel=level)):
                    run("xdotool", "windowactivate", "--sync", window, check=False)
                    self.assertTrue(wait_until(lambda: desktop.close(
                        Screenshot().pixel(CX, CY), (0xff, 0, 0xff), 6) == covered),
                        "level %s: %s" % (level, Screenshot().pixel(CX, CY)))
        finally:
            cover.kill()
            cover.wait()

    def test_a_saved_level_changes_in_place(self):
        # A window of another Windows program (Notepad) over the planet's left part. The
        # planet's right part is read every 20 ms across the Save that puts the widget
        # below all others: it never shows the desktop. Then Notepad, once active, lies
        # over the planet. (Wine raises the X window of any window clicked, whatever its
        # place in the Windows stack: a click is not tried here.)
        covered, shown = (CX - R / 2, CY), (CX + R / 2, CY)
        notepad = subprocess.Popen([WINE, "notepad"], env=self.prefix.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        white = lambda: desktop.close(Screenshot().pixel(*covered), (0xff, 0xff, 0xff), 6)
        try:
            window = only("Notepad$", timeout=60)
            # Its white inside over `covered`, the planet's right part clear of it.
            run("xdotool", "windowsize", "--sync", window, "180", "200", check=False)
            run("xdotool", "windowmove", "--sync", window, str(int(covered[0] - 60)),
                str(int(covered[1] - 60)), check=False)
            self.assertTrue(wait_until(white), "Notepad not over the planet's place")
            with self.widget(settings(windowLevel="2", lastSelectedTab="window",
                                      formXPos="16500", formYPos="1500")) as widget:
                self.assertTrue(wait_until(lambda: not white()), "not above Notepad")
                prefs = open_preferences()
                with desktop.PixelSampler(*shown) as sampler:
                    desktop.choose_window_level(prefs, "Home")  # below all others
                    self.assertTrue(wait_until(lambda: widget.setting("windowLevel") == "0"))
                    # Samples across the change of level, which follows the write.
                    written = len(sampler.colours)
                    wait_until(lambda: len(sampler.colours) >= written + 25)
                missing = [c for c in sampler.colours if desktop.close(c, desktop.BACKGROUND, 6)]
                self.assertGreater(len(sampler.colours), 20)
                self.assertEqual(missing, [], "%d of %d samples without the planet"
                                 % (len(missing), len(sampler.colours)))
                # Wine restacks its X windows when one is activated.
                run("xdotool", "windowactivate", "--sync", window, check=False)
                self.assertTrue(wait_until(white), "not below Notepad")
        finally:
            notepad.kill()
            notepad.wait()
            self.prefix.wine("taskkill", "/f", "/im", "notepad.exe", check=False)

    def test_preferences_in_reach_at_192_dpi(self):
        # Stored where, at twice the size, the window would reach 600 pixels past the
        # right edge: it opens whole on the screen, and its Close button closes it.
        desktop_key = r"HKCU\Control Panel\Desktop"
        self.prefix.reg("add", desktop_key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "192", "/f")
        try:
            with self.widget(settings(formXPos="9900", formYPos="3000")) as widget:
                x, y, _, _ = widget.geometry()
                prefs = desktop.open_preferences(
                    x + 2 * int(CX - LEFT), y + 2 * int(CY - TOP),
                    find=lambda: windows_named(desktop.PREFS_CAPTION))
                screen_width, screen_height = desktop.screen_size()

                def on_screen():
                    left, top, width, height = desktop.client_area(prefs)
                    return left >= 0 and top >= 0 and left + width <= screen_width
                self.assertTrue(wait_until(on_screen), desktop.client_area(prefs))
                keep("preferences-192-dpi")
                left, top, width, height = desktop.client_area(prefs)
                close = (left + width - 2 * 55, top + height - 2 * (200 + 190) // 15)
                self.assertLess(close[1], screen_height)
                run("xdotool", "mousemove", str(close[0]), str(close[1]), "click", "1")
                self.assertTrue(wait_until(lambda: not windows_named(desktop.PREFS_CAPTION)),
                                "Close not in reach")
        finally:
            self.prefix.reg("add", desktop_key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "96",
                            "/f")

    def test_a_second_copy_with_unhide(self):
        with self.widget(settings(widgetHidden="0")) as widget:
            self.prefix.wine(PLANET, "unhide", timeout=60)
            # The request lands in the file and the running copy takes it away again.
            self.assertTrue(wait_until(lambda: widget.setting("unhide") is None))
            self.assertEqual(len(desktop.visible_windows()), 1)

    def test_a_broken_settings_file_is_reported(self):
        path = self.prefix.settings_path()
        os.makedirs(path)  # a folder where the file should be
        try:
            widget = self.widget().start(wait=False)
            box = only("^Orvo$", timeout=60)
            keep("error-report")
            self.assertIn("Error 75 (Path/File access error) in procedure getToolSettingsFile "
                          "of Module modMain", desktop.message_text(box).replace("\n", " "))
            run("xdotool", "windowactivate", "--sync", box, "key", "Return", check=False)
            widget.window = wait_until(widget.new_window)
            self.assertTrue(widget.window, "no planet after the report")
            widget.stop()
        finally:
            os.rmdir(path)


class WindowsPackages(unittest.TestCase):
    def setUp(self):
        self.prefix = Prefix()

    def tearDown(self):
        self.prefix.remove()

    def installer(self):
        return os.path.join(BUILD, [f for f in os.listdir(BUILD) if f.endswith("-setup.exe")][0])

    def test_installer(self):
        self.prefix.wine(self.installer(), "/S", timeout=120)
        self.prefix.wait_idle()
        folder = os.path.join(self.prefix.local_appdata, "Programs", "Orvo")
        planet = os.path.join(folder, "planet.exe")
        for name in ("planet.exe", "Uninstall.exe", os.path.join("resources", "images", "Orvo.png"),
                     os.path.join("help", "Help.chm")):
            self.assertTrue(os.path.exists(os.path.join(folder, name)), name)
        self.assertEqual(self.prefix.reg_value(UNINSTALL_KEY, "DisplayName"), "Orvo")
        self.assertIn("Uninstall.exe", self.prefix.reg_value(UNINSTALL_KEY, "UninstallString"))
        menu = os.path.join(self.prefix.appdata, "Microsoft", "Windows", "Start Menu", "Programs",
                            "Orvo.lnk")
        self.assertTrue(os.path.exists(menu), menu)
        # The installed program runs, and starting with Windows is the user's choice.
        self.assertIsNone(self.prefix.reg_value(RUN_KEY, "planetWidget"))
        widget = WindowsWidget(self.prefix, planet, settings()).start()
        self.assertFalse(background_at(CX, CY), "the installed program shows no planet")
        # Installed again over the running widget: it is closed as Quit closes it (its
        # place stored), the files are replaced, and the new one runs.
        # (The X server may give the new copy's window the old one's number: the window
        # mapped after the old copy ended is the new one.)
        with desktop.WindowWatcher() as watcher:
            # (The new copy it starts keeps what it inherits open: no pipes to wait on.)
            subprocess.run([WINE, self.installer(), "/S"], env=self.prefix.env, timeout=120,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            self.assertEqual(widget.process.wait(timeout=30), 0)  # the old copy ended
            self.assertEqual(widget.setting("maximiseFormX"), " %d" % LEFT)
            self.assertTrue(watcher.wait_for("map", name="planet Widget", timeout=60),
                            "the new copy did not start: %s" % watcher.seen)
        self.assertTrue(wait_until(lambda: not background_at(CX, CY)), "no planet")
        # Uninstalled while it runs: the widget goes, then every file but the settings.
        self.prefix.reg("add", RUN_KEY, "/v", "planetWidget", "/t", "REG_SZ", "/d",
                        self.prefix.windows_path(planet), "/f")
        self.prefix.wine(os.path.join(folder, "Uninstall.exe"), "/S", timeout=120)
        self.prefix.wait_idle()
        self.assertTrue(wait_until(lambda: not os.path.exists(folder)), os.listdir(folder)
                        if os.path.exists(folder) else "")
        self.assertEqual(desktop.visible_windows(), [])
        self.assertIsNone(self.prefix.reg_value(RUN_KEY, "planetWidget"))
        self.assertIsNone(self.prefix.reg_value(UNINSTALL_KEY, "DisplayName"))
        self.assertFalse(os.path.exists(menu))
        self.assertTrue(os.path.exists(self.prefix.settings_path()))
        self.assertEqual(widget.setting("maximiseFormX"), " %d" % LEFT)

    def test_installer_pages(self):
        # As a user installs it: the welcome page with the planet and the name, the
        # licence, the folder, then the finish page, which starts the widget.
        WindowsWidget(self.prefix, None, settings())  # its settings, where it will find them
        setup = subprocess.Popen([WINE, self.installer()], env=self.prefix.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = only("^Orvo Setup$", timeout=60)

            def our_picture():
                x, y, _, _ = desktop.client_area(window)
                shot = Screenshot()
                return desktop.planet_colours(shot.pixel(x + px, y + py)
                                              for px in range(20, 145, 6)
                                              for py in range(50, 176, 6))
            self.assertTrue(wait_until(our_picture), "no planet on the welcome page")
            keep("installer-welcome")

            def next_page():
                """Return, and the page that follows it."""
                x, y, width, height = desktop.client_area(window)
                page = Screenshot().box(x, y, x + width, y + height)
                run("xdotool", "windowactivate", "--sync", window, "key", "Return", check=False)
                if not wait_until(lambda: Screenshot().box(x, y, x + width, y + height) != page):
                    raise AssertionError("Return did not turn the page")
                desktop.settled_screenshot(x, y, x + width, y + height)
            next_page()
            keep("installer-licence")
            self.assertFalse(our_picture())
            next_page()  # I Agree
            run("xdotool", "windowactivate", "--sync", window, "key", "Return", check=False)
            self.assertTrue(wait_until(our_picture, 60), "no planet on the finish page")
            keep("installer-finish")
            run("xdotool", "windowactivate", "--sync", window, "key", "Return", check=False)
            self.assertEqual(setup.wait(timeout=60), 0)
            self.assertTrue(wait_until(lambda: not background_at(CX, CY), 60),
                            "the finish page did not start the widget")
        finally:
            if setup.poll() is None:
                setup.kill()
            self.prefix.wine("taskkill", "/f", "/im", "planet.exe", check=False)

    def test_zip(self):
        archive = os.path.join(BUILD, [f for f in os.listdir(BUILD) if f.endswith("-windows-x64.zip")][0])
        target = tempfile.mkdtemp(prefix="orvo-zip-", dir=os.path.join(self.prefix.folder, "drive_c"))
        with zipfile.ZipFile(archive) as z:
            z.extractall(target)
        planet = os.path.join(target, "Orvo", "planet.exe")
        with WindowsWidget(self.prefix, planet, settings()):
            self.assertFalse(background_at(CX, CY), "the unpacked program shows no planet")


if __name__ == "__main__":
    unittest.main()
