"""The widget as a new user meets it under each window manager Debian ships, started as a
user's session starts it with its own defaults (scripts/with-display.sh --wm NAME), over
a plain window that fills the screen below it: the same table of cases under every one
of them (tests/CMakeLists.txt runs it once per window manager)."""
import os
import subprocess
import unittest

import desktop
from desktop import (BUTTON_WIDTH, GESTURE, Changes, ClickRecorder, ProbeOutput, Screenshot,
                     Widget, client_area, gesture, planet_colours, planet_centre, run,
                     screen_size, settled_screenshot, wait_until, widest_change, window_size)

WM = os.environ.get("ORVO_WM", "openbox")
SHOTS = os.environ.get("ORVO_SHOTS")  # a folder to keep the screenshots in
LEFT, TOP, ZOOM = 300, 200, 0.4
CX, CY, R = planet_centre(LEFT, TOP, ZOOM)
RECORDER = (0x20, 0x40, 0x60)  # the plain window below the widget
COVER = (0xff, 0x00, 0xff)  # an ordinary window laid over it
# Window managers whose own taskbar is on screen by default.
OWN_TASKBAR = {"jwm", "fluxbox", "icewm", "awesome"}
# The designed size of the preferences window's inside, in pixels at 96 dots per inch.
PREFS_WIDTH = 9090 // desktop.TWIPS_PER_PIXEL
LEVELS = ("0", "1", "2")


def settings(**changes):
    values = {"firstTimeRun": "false", "maximiseFormX": str(LEFT), "maximiseFormY": str(TOP),
              "gaugeSize": str(int(ZOOM * 100)), "opacity": "100"}
    values.update(changes)
    return values


def keep(shot, name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        shot.save(os.path.join(SHOTS, "%s-%s.png" % (WM, name)))


def near(colour, other):
    return desktop.close(colour, other, 8)


def planet_shown(shot, left=LEFT, top=TOP, zoom=ZOOM):
    """The planet's white north (ice and cloud), which neither window below it has."""
    cx, cy, r = planet_centre(left, top, zoom)
    return min(shot.pixel(cx, cy - 0.7 * r)) > 150


def on_disk(x, y, cx=CX, cy=CY, r=R):
    return (x - cx) ** 2 + (y - cy) ** 2 <= (r + 2) ** 2


def cover_window():
    """An ordinary window over most of the screen (not all of it: a window of the
    screen's size may be taken for a full-screen one), started now."""
    width, height = screen_size()
    return ProbeOutput("clicks", "--cover", "%dx%d+50+50" % (width - 100, height - 100))


def close_preferences(window):
    """A click on Close (some window managers keep Alt+C for themselves): across where
    the control table puts it, in the button row at the window's foot."""
    x, y, _, height = client_area(window)
    left, _, width, button_height = desktop.control_place("btnCancel")
    run("xdotool", "mousemove", str(x + (left + width // 2) // desktop.TWIPS_PER_PIXEL),
        str(y + height - button_height // desktop.TWIPS_PER_PIXEL), "click", "1")


class OnTheDesktop(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.recorder = ClickRecorder()
        # Some window managers put their own bars over part of it.
        if not wait_until(lambda: near(Screenshot().pixel(CX, CY), RECORDER)):
            raise AssertionError("the plain window is not on screen")

    @classmethod
    def tearDownClass(cls):
        cls.recorder.stop()

    def assertPlanetAt(self, shot, left, top, zoom, what):
        self.assertTrue(planet_shown(shot, left, top, zoom),
                        "%s, %s: no planet at %d,%d" % (WM, what, left, top))

    def assertNothingButThePlanet(self, changes, what):
        """Around the planet the screen changed on the disk and nowhere else: no frame,
        border, title or shadow, and the planet where the file puts it; in a window
        manager's own taskbar no button came."""
        width, height = window_size(ZOOM)
        shot = settled_screenshot(LEFT - 60, TOP - 60, LEFT + width + 60, TOP + height + 60)
        keep(shot, what)
        self.assertPlanetAt(shot, LEFT, TOP, ZOOM, what)

        def around(x, y):
            return LEFT - 60 <= x < LEFT + width + 60 and TOP - 60 <= y < TOP + height + 60
        changed = changes.since(shot)
        beside = [p for p in changed if around(*p) and not on_disk(*p)]
        self.assertEqual(beside[:10], [], "%s, %s: drawn beside the planet (%d pixels)"
                         % (WM, what, len(beside)))
        if WM in OWN_TASKBAR:
            button = widest_change([p for p in changed if not around(*p)])
            self.assertLess(button, BUTTON_WIDTH, "%s, %s: a taskbar button %d pixels wide"
                            % (WM, what, button))

    def test_nothing_but_the_planet_at_its_place_at_every_level(self):
        for level in LEVELS:
            with self.subTest(wm=WM, level=level):
                changes = Changes()
                with Widget(settings(windowLevel=level)) as widget:
                    self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (LEFT, TOP)),
                                    widget.geometry())
                    # Window managers place a window as they map it, or just after.
                    self.assertFalse(wait_until(lambda: widget.geometry()[:2] != (LEFT, TOP), desktop.QUIET),
                                     "%s: moved to %s" % (WM, widget.geometry()[:2]))
                    self.assertNothingButThePlanet(changes, "level-%s" % level)
                    # No taskbar entry, as a panel sees windows.
                    self.assertEqual(desktop.taskbar_entries(), [])
                    self.assertIn(desktop.libwnck_entries(), ([], None))

    def test_the_window_below_gets_the_clicks_beside_the_disk_at_every_level(self):
        width, height = window_size(ZOOM)
        beside = [(LEFT + 3, TOP + 3), (LEFT + width - 4, TOP + height - 4),
                  (int(CX + R + 20), int(CY)), (int(CX), TOP + height + 30)]
        for level in LEVELS:
            with self.subTest(wm=WM, level=level), Widget(settings(windowLevel=level)) as widget:
                self.recorder.received()
                for x, y in beside:
                    gesture(x, y)
                    expected = [(kind, button, x, y) for kind, button in GESTURE]
                    self.assertEqual(self.recorder.received(expected), expected,
                                     "%s, level %s: at %d,%d" % (WM, level, x, y))
                # The disk keeps its clicks.
                widget.write_settings(settings(windowLevel=level))
                run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "1", "click", "5")
                self.assertTrue(wait_until(lambda: widget.setting("maximiseFormX") == " %d" % LEFT), "%s, level %s: the disk took no click" % (WM, level))
                self.assertEqual(self.recorder.received(), [])

    def test_on_the_disk_everything_is_the_widgets_at_every_level(self):
        for level in LEVELS:
            marker_name = "ran-at-level-" + level
            with self.subTest(wm=WM, level=level), Widget(settings(
                    windowLevel=level, dblClickCommand="touch %userprofile%/" + marker_name)) \
                    as widget:
                what = "%s, level %s" % (WM, level)
                # The menu at the pointer.
                run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "3")
                self.assertTrue(wait_until(lambda: desktop.menu_open(CX, CY)), what + ": no menu")
                run("xdotool", "key", "Escape")
                self.assertTrue(wait_until(lambda: not desktop.menu_open(CX, CY)))
                # A double-click runs the command.
                run("xdotool", "mousemove", str(int(CX)), str(int(CY)),
                    "click", "--repeat", "2", "--delay", "80", "1")
                marker = os.path.join(widget.home.name, marker_name)
                self.assertTrue(wait_until(lambda: os.path.exists(marker)),
                                what + ": no double-click")
                # Two lines of Ctrl+wheel: zoom 0.4 to 0.44, the disk reaches further.
                for _ in range(2):
                    run("xdotool", "keydown", "ctrl", "click", "4", "keyup", "ctrl")
                bigger_x, bigger_y, bigger_r = planet_centre(LEFT, TOP, 0.44)
                self.assertTrue(wait_until(lambda: not near(Screenshot().pixel(
                    bigger_x + bigger_r - 4, bigger_y), RECORDER)),
                    what + ": Ctrl+wheel did not resize")
                # A drag is stored and shown.
                run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "mousedown", "1")
                for i in range(1, 11):
                    run("xdotool", "mousemove", str(int(CX + 15 * i)), str(int(CY + 8 * i)))
                run("xdotool", "mouseup", "1")
                left, top = LEFT + 150, TOP + 80
                self.assertTrue(wait_until(lambda: widget.setting("maximiseFormX") == " %d" % left
                                           and widget.setting("maximiseFormY") == " %d" % top),
                                what + ": " + widget.settings_text())
                # (A window manager may move a window a while after it was asked to.)
                self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (left, top)),
                                "%s: at %s" % (what, widget.geometry()))
                self.assertTrue(wait_until(lambda: planet_shown(Screenshot(), left, top, 0.44)),
                                what + ": not shown there")
                # F5 on the disk reloads the file: the stored place, the file's size.
                old = widget.window
                cx, cy, _ = planet_centre(left, top, 0.44)
                run("xdotool", "mousemove", str(int(cx)), str(int(cy)), "click", "1",
                    "key", "--clearmodifiers", "F5")
                widget.window = wait_until(lambda: next(
                    (w for w in desktop.visible_windows() if w != old), None))
                self.assertTrue(widget.window, what + ": F5 did not reload")
                self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (left, top)),
                                "%s: %s" % (what, widget.geometry()))
                self.assertTrue(wait_until(lambda: planet_shown(Screenshot(), left, top, ZOOM)),
                                what + ": not shown after F5")

    def test_levels(self):
        cover_away = (CX - R - 40, CY)  # a point of the cover beside the planet
        # Above all others: above a window mapped after it.
        with Widget(settings(windowLevel="2")):
            cover = cover_window()
            try:
                self.assertTrue(wait_until(lambda: near(Screenshot().pixel(*cover_away), COVER)))
                shot = Screenshot()
                keep(shot, "level-2-over-a-new-window")
                self.assertPlanetAt(shot, LEFT, TOP, ZOOM, "level 2 under a new window")
            finally:
                cover.stop()
        # Below all others: below a window clicked over it, above the plain window.
        with Widget(settings(windowLevel="0")):
            cover = cover_window()
            try:
                run("xdotool", "mousemove", "1000", "700", "click", "1")
                self.assertTrue(wait_until(lambda: near(Screenshot().pixel(CX, CY), COVER)),
                                "%s: level 0 over a window clicked over it" % WM)
            finally:
                cover.stop()
            self.assertTrue(wait_until(lambda: planet_shown(Screenshot())),
                            "%s: level 0 under the plain window" % WM)
        # The normal level: started while another window has the keyboard, it comes up
        # in view; the window turned to again comes over it.
        cover = cover_window()
        try:
            run("xdotool", "mousemove", "1000", "700", "click", "1")
            with Widget(settings(windowLevel="1")):
                self.assertTrue(wait_until(lambda: planet_shown(Screenshot())),
                                "%s: level 1 started below the active window" % WM)
                keep(Screenshot(), "level-1-started-over-the-active-window")
                run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "1")
                run("xdotool", "mousemove", "1000", "700", "click", "1")
                self.assertTrue(wait_until(lambda: near(Screenshot().pixel(CX, CY), COVER)),
                                "%s: level 1 stays over the window clicked" % WM)
        finally:
            cover.stop()

    def test_show_desktop_keeps_level_0(self):
        if not desktop.wm_supports("_NET_SHOWING_DESKTOP"):
            self.skipTest("%s has no Show Desktop" % WM)
        with Widget(settings(windowLevel="0")):
            try:
                run("wmctrl", "-k", "on")
                self.assertTrue(wait_until(lambda: desktop.showing_desktop()))
                self.assertFalse(wait_until(lambda: not planet_shown(Screenshot()), desktop.QUIET),
                                 "%s: Show Desktop took level 0 away" % WM)
            finally:
                run("wmctrl", "-k", "off")

    def test_a_taskbar_entry_with_the_planet_when_asked_for(self):
        # Without it there is none (the first test); with it there is one, with the
        # planet's icon, at every level.
        for level in LEVELS:
            with self.subTest(wm=WM, level=level, taskbar="1"):
                changes = Changes()
                with Widget(settings(windowLevel=level, showTaskbar="1")) as widget:
                    entries = wait_until(desktop.taskbar_entries)
                    self.assertEqual(len(entries), 1, entries)
                    self.assertTrue(entries[0]["icon"], "%s: no icon" % WM)
                    wnck = desktop.libwnck_entries()
                    if wnck is not None:
                        self.assertEqual([entry["icon"] for entry in wnck], ["own"], wnck)
                    if WM in OWN_TASKBAR:
                        # A button with the planet in the window manager's own taskbar.
                        def button():
                            shot = Screenshot()
                            x, y, width, height = widget.geometry()
                            elsewhere = [p for p in changes.since(shot)
                                         if not (x - 40 <= p[0] < x + width + 40
                                                 and y - 40 <= p[1] < y + height + 40)]
                            return widest_change(elsewhere) >= BUTTON_WIDTH and planet_colours(
                                shot.pixel(*p) for p in elsewhere)
                        self.assertTrue(wait_until(button), "%s: no planet in the taskbar" % WM)
                        keep(Screenshot(), "taskbar-level-%s" % level)

    def test_the_preferences_the_help_and_messages_float_at_their_size(self):
        # A first start opens the preferences by themselves, at their designed size in
        # the middle of the screen.
        width, height = screen_size()
        with Widget() as widget:
            prefs = wait_until(desktop.prefs_windows)
            self.assertTrue(prefs, "%s: no preferences" % WM)
            self.assertTrue(wait_until(lambda: client_area(prefs[0])[2] == PREFS_WIDTH),
                            "%s: preferences %s wide" % (WM, client_area(prefs[0])[2]))
            x, y, w, h = client_area(prefs[0])
            keep(Screenshot(), "preferences")
            self.assertLess(abs(x + w / 2 - width / 2), 40, (x, y, w, h))
            self.assertLess(abs(y + h / 2 - height / 2), 60, (x, y, w, h))
            self.assertLess(h, height * 0.9, (x, y, w, h))
            close_preferences(prefs[0])
            self.assertTrue(wait_until(lambda: not desktop.prefs_windows()))
            # The one-page help from the menu: the picture whole, in the middle.
            cx, cy, _ = planet_centre(0, 0, 0.25)
            self.assertTrue(wait_until(lambda: planet_shown(Screenshot(), 0, 0, 0.25)))
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)), "click", "3")
            self.assertTrue(wait_until(lambda: desktop.menu_open(cx, cy)))
            run("xdotool", "key", "Down", "Down", "Down", "Down", "Return")
            help_windows = wait_until(lambda: run(
                "xdotool", "search", "--onlyvisible", "--name", "^Orvo One-Page Help$",
                check=False).stdout.split())
            self.assertTrue(help_windows, "%s: no help picture" % WM)
            x, y, w, h = client_area(help_windows[0])
            keep(Screenshot(), "help")
            self.assertEqual((w, h), (681, 520))
            self.assertEqual((x, y), ((width - 681) // 2, (height - 520) // 2))
        # A message box (the settings path is a folder): its own size.
        widget = Widget()
        os.makedirs(widget.settings_path)
        try:
            widget.process = subprocess.Popen([desktop.PLANET], env=widget.env,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            box = wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                         "^Orvo$", check=False).stdout.split())
            self.assertTrue(box, "%s: no message" % WM)
            x, y, w, h = client_area(box[0])
            keep(Screenshot(), "message")
            self.assertLess(w, width / 2, (x, y, w, h))
            self.assertLess(h, height / 2, (x, y, w, h))
        finally:
            widget.stop()


if __name__ == "__main__":
    unittest.main()
