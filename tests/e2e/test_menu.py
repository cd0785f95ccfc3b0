"""The right-click menu of the built widget, the unhide request and the about card."""
import subprocess
import time
import unittest

import desktop
from desktop import ClickRecorder, Screenshot, Widget, planet_centre, run, wait_until

SETTINGS = {"firstTimeRun": "false", "maximiseFormX": "300", "maximiseFormY": "200",
            "gaugeSize": "50", "opacity": "100", "enableSounds": "1"}
CX, CY, R = planet_centre(300, 200, 0.5)


def menu_open():
    """The menu opens at the cursor and reaches down and to the right of it."""
    return desktop.menu_open(CX, CY)


def right_click_planet():
    desktop.open_menu(CX, CY)


def choose(*keys):
    """Picks a menu entry with the keyboard ("Up" from the closed state is the last one)."""
    run("xdotool", "key", *keys, "Return")


def planet_shown():
    """The planet's white north (ice and cloud), which neither the desktop nor the
    recording window has."""
    return min(Screenshot().pixel(CX, CY - 0.7 * R)) > 150


class Menu(unittest.TestCase):
    def test_right_click_shows_the_menu_beside_the_cursor(self):
        with Widget(SETTINGS):
            self.assertFalse(menu_open())
            right_click_planet()
            if desktop.os.environ.get("ORVO_MENU_SCREENSHOT"):
                Screenshot().save(desktop.os.environ["ORVO_MENU_SCREENSHOT"])
            run("xdotool", "key", "Escape")
            self.assertTrue(wait_until(lambda: not menu_open()))

    def test_hide_then_a_second_copy_with_unhide_brings_it_back(self):
        with ClickRecorder() as below, Widget(SETTINGS) as widget:
            self.assertTrue(planet_shown())
            right_click_planet()
            choose("Up", "Up")  # Hide Widget, above Close Widget
            self.assertTrue(wait_until(lambda: not planet_shown()), "not hidden")
            self.assertIn("widgetHidden=1\n", widget.settings_text())

            # Hidden, it is gone for the mouse too: clicks on its place reach the window
            # below, and a right-click opens no menu.
            below.received()
            run("xdotool", "mousemove", str(int(CX)), str(int(CY)), "click", "1", "click", "3")
            expected = [(kind, button, int(CX), int(CY))
                        for button in (1, 3) for kind in ("press", "release")]
            self.assertEqual(below.received(expected), expected)
            self.assertFalse(wait_until(menu_open, desktop.QUIET), "a menu from the hidden planet")

            started = time.monotonic()
            second = subprocess.run([desktop.PLANET, "unhide"], env=widget.env, timeout=20,
                                    capture_output=True)
            self.assertEqual(second.returncode, 0)
            self.assertTrue(wait_until(planet_shown), "not shown again")
            self.assertLess(time.monotonic() - started, 6.5 + 1.5)
            self.assertTrue(wait_until(lambda: "unhide" not in widget.settings_text()))
            self.assertIsNone(widget.process.poll())
            # Shown again, the disk takes its clicks again.
            right_click_planet()
            run("xdotool", "key", "Escape")
            self.assertTrue(wait_until(lambda: not menu_open()))
            self.assertEqual(below.received(), [])

    def test_close_stores_the_position_and_ends(self):
        with Widget(SETTINGS) as widget:
            right_click_planet()
            choose("Up")  # Close Widget, the last entry
            self.assertEqual(widget.process.wait(timeout=10), 0)
            self.assertIn("maximiseFormX= 300\n", widget.settings_text())
            self.assertIn("maximiseFormY= 200\n", widget.settings_text())
            self.assertTrue(wait_until(lambda: desktop.visible_windows() == []))

    def test_about_fades_in_at_the_centre_and_a_click_fades_it_out(self):
        with Widget(SETTINGS):
            shot = Screenshot()
            centre = (shot.width // 2, shot.height // 2)
            self.assertTrue(shot.is_background(*centre))
            right_click_planet()
            choose("Down")  # About, the first entry
            self.assertTrue(wait_until(lambda: not Screenshot().is_background(*centre)))
            # Once it has faded in.
            about = desktop.settled_screenshot(centre[0] - 100, centre[1] - 100,
                                               centre[0] + 100, centre[1] + 100)
            if desktop.os.environ.get("ORVO_ABOUT_SCREENSHOT"):
                about.save(desktop.os.environ["ORVO_ABOUT_SCREENSHOT"])
            run("xdotool", "mousemove", str(centre[0]), str(centre[1]), "click", "1")
            self.assertTrue(wait_until(lambda: Screenshot().is_background(*centre)))


if __name__ == "__main__":
    unittest.main()
