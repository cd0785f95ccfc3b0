"""Clicks on the planet's transparent pixels reach the window below, and clicks on the
disk reach the widget, under the window manager of the test display (scripts/
with-display.sh --wm), whatever the settings file holds: no window level at all (every
first start), each level, the taskbar button on and off, after F5 and after a Save that
changes the level."""
import os
import unittest

from desktop import (GESTURE, ClickRecorder, Widget, choose_window_level, follow_window,
                     gesture, open_preferences, planet_centre, prefs_windows, run,
                     visible_windows, wait_until)

WM = os.environ.get("ORVO_WM", "openbox")
LEFT, TOP, ZOOM = 100, 50, 0.4
CX, CY, R = planet_centre(LEFT, TOP, ZOOM)
# Inside the widget's 1200 x 1200 window but off the disk: far from it, just beside it
# and at the window's corner; then a point outside the window.
TRANSPARENT = [(900, 900), (int(CX + R + 30), int(CY)), (LEFT + 3, TOP + 3), (1500, 950)]

VARIANTS = [  # settings beyond the place and size
    {},
    {"showTaskbar": "1"},
    {"windowLevel": "0"},
    {"windowLevel": "0", "showTaskbar": "1"},
    {"windowLevel": "1"},
    {"windowLevel": "1", "showTaskbar": "1"},
    {"windowLevel": "2"},
    {"windowLevel": "2", "showTaskbar": "1"},
]


def settings(**changes):
    values = {"firstTimeRun": "false", "maximiseFormX": str(LEFT), "maximiseFormY": str(TOP),
              "gaugeSize": str(int(ZOOM * 100))}
    values.update(changes)
    return values


class ClickThrough(unittest.TestCase):
    def assertPassesThrough(self, recorder, widget, what):
        recorder.received()  # whatever came before
        for x, y in TRANSPARENT:
            gesture(x, y)
            expected = [(kind, button, x, y) for kind, button in GESTURE]
            self.assertEqual(recorder.received(expected), expected,
                             "%s, %s: at %d,%d" % (WM, what, x, y))
        # The disk keeps its clicks: nothing arrives below, and the release stores the
        # widget's place as the widget writes it.
        widget.write_settings(settings())
        run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "1", "click", "5")
        self.assertTrue(wait_until(lambda: widget.setting("maximiseFormX") == " %d" % LEFT),
                        "%s, %s: the disk did not take the click" % (WM, what))
        self.assertEqual(recorder.received(), [], "%s, %s: the disk let a click through"
                         % (WM, what))

    def test_whatever_the_settings_file_holds(self):
        with ClickRecorder() as recorder:
            for changes in VARIANTS:
                with self.subTest(**changes), Widget(settings(**changes)) as widget:
                    self.assertPassesThrough(recorder, widget, changes or "no level")

    def test_after_a_reload_and_after_a_save(self):
        with ClickRecorder() as recorder, \
                Widget(settings(lastSelectedTab="window")) as widget:
            # F5 with another level in the file: a new window of another type.
            old = widget.window
            widget.click_storing_place(CX, CY)  # the keyboard to the widget
            widget.write_settings(settings(windowLevel="0", lastSelectedTab="window"))
            run("xdotool", "key", "--clearmodifiers", "F5")
            widget.window = wait_until(lambda: next((w for w in visible_windows() if w != old),
                                                    None))
            self.assertTrue(widget.window, "F5 did not reload the widget")
            widget.wait_drawn()
            self.assertPassesThrough(recorder, widget, "after F5 to level 0")
            # Save in the preferences to the top and back below: the type changes twice.
            for key, level in (("End", "2"), ("Home", "0")):
                prefs = open_preferences(CX, CY)
                choose_window_level(prefs, key)
                self.assertTrue(wait_until(lambda: widget.setting("windowLevel") == level))
                # The preferences close, out of the way (given the keyboard first: a
                # busy window manager may still be settling the widget's new window).
                run("xdotool", "windowactivate", "--sync", prefs, check=False)
                run("xdotool", "key", "alt+c")
                self.assertTrue(wait_until(lambda: not prefs_windows()),
                                "the preferences stayed open")
                follow_window(widget, level)
                self.assertPassesThrough(recorder, widget, "after a Save to level %s" % level)


if __name__ == "__main__":
    unittest.main()
