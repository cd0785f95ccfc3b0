"""The widget under the window manager of the test display (scripts/with-display.sh
--wm): where it appears, what Show Desktop does to it at each window level, and, below
all other windows, that it still answers the mouse and the keyboard."""
import os
import subprocess
import unittest

import desktop
from desktop import (LEVEL_STATES, Screenshot, Widget, WindowWatcher, choose_window_level,
                     follow_window, holds, open_preferences, planet_centre, run, wait_until)

WM = os.environ.get("ORVO_WM", "openbox")
LEFT, TOP, ZOOM = 300, 50, 0.5
CX, CY, R = planet_centre(LEFT, TOP, ZOOM)
# An ordinary window over the planet's centre, in a colour the planet does not have.
COVER_COLOUR = (0xff, 0x00, 0xff)


def settings(**changes):
    values = {"firstTimeRun": "false", "maximiseFormX": str(LEFT), "maximiseFormY": str(TOP),
              "gaugeSize": "50", "opacity": "100"}
    values.update(changes)
    return values


class Desktop:
    """The desktop as it looks with no window on it (window managers paint their own
    backgrounds)."""
    shot = None

    @classmethod
    def empty(cls, shot, x=CX, y=CY):
        return desktop.close(shot.pixel(x, y), cls.shot.pixel(x, y), 6)


def planet_at(shot):
    return not Desktop.empty(shot) and not covered(shot)


def covered(shot, cx=CX, cy=CY):
    return desktop.close(shot.pixel(cx, cy), COVER_COLOUR, 6)


def show_desktop(on, cover):
    """Show Desktop on or off; waits until the ordinary window has gone or come back
    (window managers hide and show windows over a few frames)."""
    run("wmctrl", "-k", "on" if on else "off")
    if not wait_until(lambda: cover.shown() != on):
        raise AssertionError("Show Desktop %s did not %s the ordinary window"
                             % ("on" if on else "off", "hide" if on else "show"))


def window_states(window):
    return run("xprop", "-id", window, "_NET_WM_STATE", check=False).stdout


class OrdinaryWindow:
    """A plain application window of one colour over the planet's centre."""

    def __enter__(self):
        size, left, top = 160, int(CX) - 40, int(CY) - 40
        self.process = subprocess.Popen(
            ["display", "-title", "orvo-cover", "-geometry", "+%d+%d" % (left, top),
             "-size", "%dx%d" % (size, size), "xc:#ff00ff"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                             "^orvo-cover$", check=False).stdout.split())
        if not self.window:
            raise AssertionError("the ordinary window did not appear")
        self.window = self.window[0]
        # Where the window manager put it (some place new windows themselves).
        run("xdotool", "windowmove", self.window, str(left), str(top))
        run("xdotool", "windowactivate", "--sync", self.window, check=False)
        if not wait_until(self.shown):
            raise AssertionError("the ordinary window is not on screen")
        return self

    def shown(self):
        return covered(Screenshot(), CX - 40 + 150, CY - 40 + 150) or covered(
            Screenshot(), CX + 100, CY + 100)

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait(timeout=10)


def planet_follows_show_desktop(cover, hidden):
    """Show Desktop on, then off: whether the planet went (when it should go) or stayed
    (when it should stay)."""
    show_desktop(True, cover)
    if hidden:
        result = bool(wait_until(lambda: not planet_at(Screenshot())))
    else:
        result = holds(lambda: planet_at(Screenshot()))
    show_desktop(False, cover)
    return result


def reload_with(widget, at=(CX - R / 2, CY), **changes):
    """Edits the settings file and presses F5 on the planet, clicked at `at` (by default
    beside the ordinary window, which covers the planet's centre); follows the new
    window."""
    old = widget.window
    # The click stores the position, so the file is edited after it.
    widget.click_storing_place(*at)
    widget.write_settings(settings(**changes))
    run("xdotool", "key", "--clearmodifiers", "F5")
    widget.window = wait_until(
        lambda: next((w for w in desktop.visible_windows() if w != old), None))
    if not widget.window:
        raise AssertionError("F5 did not reload the widget")
    widget.wait_drawn()


# Show Desktop and the window levels: below all others the widget belongs to the
# desktop and stays in view; at the other levels it goes with the ordinary windows,
# with or without a taskbar button, whatever the window manager.
CASES = [  # level, taskbar button, hidden during Show Desktop
    ("0", "0", False),
    ("0", "1", False),
    ("1", "0", True),
    ("2", "0", True),
    ("1", "1", True),
    ("2", "1", True),
]


class UnderTheWindowManager(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Taken before any window is opened (some window managers fade closed windows
        # out); one that paints the desktop itself may not have done so yet.
        Desktop.shot = wait_until(lambda: (lambda shot: shot.pixel(CX, CY) != (0, 0, 0) and shot)(
            Screenshot()))
        if not Desktop.shot:
            raise AssertionError("the desktop stays black")

    def assertLevel(self, window, level):
        states = window_states(window)
        for other_level, state in LEVEL_STATES.items():
            if state:
                (self.assertIn if other_level == level else self.assertNotIn)(state, states)

    def test_appears_where_stored_and_show_desktop_by_level(self):
        for level, taskbar, hidden in CASES:
            with self.subTest(wm=WM, level=level, taskbar=taskbar), \
                    Widget(settings(windowLevel=level, showTaskbar=taskbar)) as widget:
                self.assertEqual(widget.geometry(), (LEFT, TOP, *desktop.window_size(ZOOM)))
                self.assertTrue(holds(lambda: widget.geometry()[:2] == (LEFT, TOP)),
                                "moved after appearing")
                with OrdinaryWindow() as cover:
                    # Below all others the planet is under the ordinary window; above
                    # all others it is over it; at the normal level the window that was
                    # activated last is on top.
                    if level == "2":
                        self.assertTrue(wait_until(lambda: planet_at(Screenshot())),
                                        "not above the ordinary window")
                    else:
                        self.assertTrue(wait_until(lambda: covered(Screenshot())),
                                        "not below the ordinary window")
                    show_desktop(True, cover)
                    if hidden:
                        self.assertTrue(wait_until(lambda: not planet_at(Screenshot())), "shown")
                    else:
                        self.assertTrue(holds(lambda: planet_at(Screenshot())), "hidden")
                        self.assertEqual(widget.geometry()[:2], (LEFT, TOP))
                    show_desktop(False, cover)
                    self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (LEFT, TOP)))
                    self.assertLevel(widget.window, level)
                    if level == "2":
                        self.assertTrue(wait_until(lambda: planet_at(Screenshot())),
                                        "not back above")
                    else:
                        # Below, or among the windows under the one activated last.
                        self.assertTrue(wait_until(lambda: covered(Screenshot())),
                                        "not back below")
                    # The planet is back where it was.
                    run("xdotool", "windowminimize", "--sync", cover.window, check=False)
                    self.assertTrue(wait_until(lambda: planet_at(Screenshot())), "lost")

    def test_every_start_maps_one_window_once(self):
        # The window is made with its type, taskbar button and level: no window is
        # mapped and then replaced, whatever the file holds (or with no file at all).
        variants = [None, {}, {"showTaskbar": "1"}] + [
            {"windowLevel": level, "showTaskbar": taskbar}
            for level in ("0", "1", "2") for taskbar in ("0", "1")]
        for changes in variants:
            with self.subTest(changes=changes), WindowWatcher() as watcher, \
                    Widget(None if changes is None else settings(**changes)) as widget:
                lines = watcher.drain(settle=desktop.QUIET)  # a replacement would come
                mapped = [line for line in lines if line.startswith("map ")
                          and line.endswith(" planet Widget")]
                self.assertEqual(len(mapped), 1, lines)
                self.assertEqual([line for line in lines if line.startswith("destroy ")], [],
                                 lines)
                self.assertEqual(mapped[0].split()[1], str(int(widget.window)))
                if changes is not None:
                    self.assertLevel(widget.window, changes.get("windowLevel", "1"))

    def test_below_all_others_it_answers_the_mouse_and_the_keyboard(self):
        marker_name = "ran-by-orvo"
        command = "touch %userprofile%/" + marker_name
        with Widget(settings(windowLevel="0", dblClickCommand=command)) as widget:
            # Clicks beside the planet reach the desktop.
            run("xdotool", "mousemove", str(int(CX + R + 60)), str(int(CY)))
            location = run("xdotool", "getmouselocation", "--shell").stdout + "\n"
            self.assertNotIn("WINDOW=%s\n" % widget.window, location)

            run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "3")
            self.assertTrue(wait_until(lambda: desktop.menu_open(CX, CY)), "no menu")
            run("xdotool", "key", "Escape")
            self.assertTrue(wait_until(lambda: not desktop.menu_open(CX, CY)))

            run("xdotool", "mousemove", str(int(CX)), str(int(CY)),
                "click", "--repeat", "2", "--delay", "80", "1")
            marker = os.path.join(widget.home.name, marker_name)
            self.assertTrue(wait_until(lambda: os.path.exists(marker)), "no double-click")

            desktop.drag(CX, CY, 20, 10)
            left, top = LEFT + 200, TOP + 100
            self.assertTrue(wait_until(lambda: widget.setting("maximiseFormX") == " %d" % left
                                       and widget.setting("maximiseFormY") == " %d" % top),
                            widget.settings_text())
            self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (left, top)),
                            widget.geometry())
            cx, cy, _ = planet_centre(left, top, ZOOM)
            self.assertFalse(Desktop.empty(Screenshot(), cx, cy), "the planet did not move")

            # Five lines of Ctrl+wheel: zoom 0.5 to 0.6.
            for _ in range(5):
                run("xdotool", "keydown", "ctrl", "click", "4", "keyup", "ctrl")
            bigger_x, bigger_y, bigger_r = planet_centre(left, top, 0.6)
            self.assertTrue(wait_until(lambda: not Desktop.empty(
                Screenshot(), bigger_x + bigger_r - 10, bigger_y)), "Ctrl+wheel did not resize")

            reload_with(widget, at=(cx, cy), windowLevel="0", gaugeSize="80")
            self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (LEFT, TOP)))
            self.assertLevel(widget.window, "0")

    def test_a_reload_switches_the_behaviour(self):
        with Widget(settings(windowLevel="1", showTaskbar="1")) as widget, \
                OrdinaryWindow() as cover:
            self.assertTrue(planet_follows_show_desktop(cover, hidden=True))
            reload_with(widget, windowLevel="0", showTaskbar="1")
            self.assertLevel(widget.window, "0")
            self.assertTrue(planet_follows_show_desktop(cover, hidden=False))
            reload_with(widget, windowLevel="2", showTaskbar="1")
            self.assertLevel(widget.window, "2")
            self.assertTrue(planet_follows_show_desktop(cover, hidden=True))
            self.assertEqual(widget.geometry()[:2], (LEFT, TOP))

    def test_save_in_the_preferences_switches_the_behaviour(self):
        with Widget(settings(windowLevel="1", showTaskbar="1", lastSelectedTab="window")) as widget, \
                OrdinaryWindow() as cover:
            prefs = open_preferences(CX - R / 2, CY)
            choose_window_level(prefs, "Home")  # the list's first entry: below all others
            self.assertTrue(wait_until(lambda: widget.setting("windowLevel") == "0"))
            follow_window(widget, "0")
            self.assertTrue(planet_follows_show_desktop(cover, hidden=False))
            choose_window_level(prefs, "End")  # on top of all others
            self.assertTrue(wait_until(lambda: widget.setting("windowLevel") == "2"))
            follow_window(widget, "2")
            self.assertTrue(planet_follows_show_desktop(cover, hidden=True))
            self.assertEqual(widget.geometry()[:2], (LEFT, TOP))


if __name__ == "__main__":
    unittest.main()
