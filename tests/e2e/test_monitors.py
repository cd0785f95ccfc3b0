"""The widget on a desktop of two monitors (scripts/with-display.sh --two-monitors:
LEFT, the primary one, 1600x1000 at 0,0 and RIGHT, 1600x1200 at 1600,0): it stays on
the monitor the user put it on, comes onto the other when its monitor goes away and
goes back when it returns, and its windows open on its monitor."""
import os
import subprocess
import time
import unittest

import desktop
from desktop import Screenshot, Widget, open_preferences, planet_centre, run, wait_until

MONITORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                        "monitors.sh")
LEFT_MONITOR = (0, 0, 1600, 1000)
RIGHT_MONITOR = (1600, 0, 1600, 1200)
ZOOM = 0.4
SHOTS = os.environ.get("ORVO_SHOTS")  # a folder to keep the screenshots in
# The rotation timer's tick, and how long the widget waits for the monitors to settle.
ROTATION_TICK = 2.5
DISPLAY_SETTLE = 1.2


def settings(x, y, **changes):
    values = {"firstTimeRun": "false", "maximiseFormX": str(x), "maximiseFormY": str(y),
              "gaugeSize": str(int(ZOOM * 100)), "opacity": "100"}
    values.update(changes)
    return values


def monitors(action):
    subprocess.run([MONITORS, action], check=True, timeout=20, capture_output=True)


def planet_rect(left, top):
    """The drawn planet of a window at (left, top): left, top, right, bottom."""
    cx, cy, r = planet_centre(left, top, ZOOM)
    return cx - r, cy - r, cx + r, cy + r


def inside(rect, monitor):
    x, y, width, height = monitor
    return rect[0] >= x and rect[1] >= y and rect[2] <= x + width and rect[3] <= y + height


def keep(shot, name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        shot.save(os.path.join(SHOTS, name + ".png"))


class OnTwoMonitors(unittest.TestCase):
    def assertPlanetAt(self, widget, left, top, name):
        self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (left, top)),
                        "%s: at %s, not %s" % (name, widget.geometry()[:2], (left, top)))
        cx, cy, _ = planet_centre(left, top, ZOOM)
        shot = Screenshot()
        keep(shot, name)
        self.assertFalse(shot.is_background(cx, cy), "%s: no planet on screen" % name)

    def test_a_place_on_the_right_monitor_is_kept(self):
        with Widget(settings(2000, 100)) as widget:
            self.assertPlanetAt(widget, 2000, 100, "kept-on-the-right")
        # Below the primary's bottom edge, on the taller right monitor.
        with Widget(settings(2000, 1050)) as widget:
            self.assertPlanetAt(widget, 2000, 1050, "kept-low-on-the-right")

    def test_beyond_every_monitor_it_comes_onto_the_nearest(self):
        with Widget(settings(5000, 100)) as widget:
            self.assertPlanetAt(widget, 3200 - 150, 100, "beyond-the-right")
        with Widget(settings(1000, 1100)) as widget:  # under the primary, right of nothing
            self.assertPlanetAt(widget, 1000, 1000 - 150, "under-the-primary")

    def test_dragged_across_the_border_it_stays_there(self):
        with Widget(settings(1000, 100)) as widget:
            cx, cy, _ = planet_centre(1000, 100, ZOOM)
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)), "mousedown", "1")
            for i in range(1, 21):
                run("xdotool", "mousemove", str(int(cx + 50 * i)), str(int(cy)))
            run("xdotool", "mouseup", "1")
            self.assertTrue(wait_until(lambda: widget.setting("maximiseFormX") == " 2000"),
                            widget.settings_text())
            self.assertPlanetAt(widget, 2000, 100, "dragged-across")
            settings_after_drag = widget.settings_text()
            widget.process.kill()
            widget.process.wait(timeout=10)
            wait_until(lambda: not desktop.visible_windows())
            widget.start()
            self.assertPlanetAt(widget, 2000, 100, "dragged-across-restarted")
            self.assertEqual(widget.settings_text(), settings_after_drag)

    def test_its_monitor_goes_away_and_comes_back(self):
        with Widget(settings(2000, 100)) as widget:
            self.assertPlanetAt(widget, 2000, 100, "before-removal")
            monitors("remove-right")
            try:
                # Within a tick of the rotation timer it is whole on the left monitor.
                self.assertTrue(wait_until(
                    lambda: inside(planet_rect(*widget.geometry()[:2]), LEFT_MONITOR),
                    ROTATION_TICK + DISPLAY_SETTLE),
                    "still at %s" % (widget.geometry()[:2],))
                left, top = widget.geometry()[:2]
                self.assertPlanetAt(widget, left, top, "right-removed")
                # The user's place is kept.
                self.assertEqual(widget.setting("maximiseFormX"), "2000")
            finally:
                monitors("restore-right")
            self.assertPlanetAt(widget, 2000, 100, "right-back")

    def test_its_monitor_blinks(self):
        # A monitor waking from sleep, a KVM switch, a mode change: away for less than a
        # tick of the rotation timer, or across one. Without a taskbar button no window
        # manager touches the window; with one, the window manager pushes it onto the
        # monitor that stays, a move of its own that the widget undoes.
        for taskbar in ("0", "1"):
            for gap in (0.5, 1.5):
                name = "blink-%s-%s" % (taskbar, gap)
                with self.subTest(taskbar=taskbar, gap=gap), \
                        Widget(settings(2000, 300, showTaskbar=taskbar)) as widget:
                    self.assertPlanetAt(widget, 2000, 300, name + "-before")
                    monitors("remove-right")
                    time.sleep(gap)  # the monitor's time away
                    monitors("restore-right")
                    self.assertPlanetAt(widget, 2000, 300, name + "-back")
                    # And there it stays, past the next tick and the settling.
                    time.sleep(ROTATION_TICK + DISPLAY_SETTLE)
                    self.assertPlanetAt(widget, 2000, 300, name + "-stays")
                    self.assertEqual(widget.setting("maximiseFormX"), "2000")

    def test_its_windows_open_on_its_monitor(self):
        with Widget(settings(2000, 100)) as widget:
            cx, cy, _ = planet_centre(2000, 100, ZOOM)
            prefs = open_preferences(cx, cy)
            x, y, width, height = desktop.client_area(prefs)
            keep(Screenshot(), "preferences-on-the-right")
            self.assertTrue(inside((x, y, x + width, y + height), RIGHT_MONITOR),
                            (x, y, width, height))
            # Centred on it.
            self.assertLess(abs(x + width / 2 - 2400), 20)
            run("xdotool", "key", "alt+c")
            self.assertTrue(wait_until(lambda: not desktop.prefs_windows()))
            # The about picture from the menu.
            desktop.open_menu(cx, cy)
            run("xdotool", "key", "Down", "Return")  # About, the menu's first entry
            about = wait_until(lambda: [w for w in desktop.visible_windows()
                                        if w != widget.window])
            self.assertTrue(about, "no about picture")
            x, y, width, height = desktop.client_area(about[0])
            # Once it has faded in.
            keep(desktop.settled_screenshot(x, y, x + width, y + height), "about-on-the-right")
            self.assertLessEqual(abs(x + width / 2 - 2400), 1)
            self.assertLessEqual(abs(y + height / 2 - 600), 1)


if __name__ == "__main__":
    unittest.main()
