"""The preferences window of the built widget: opened from the menu and at the first
start, its tabs, the controls that act at once, Save and the two shades."""
import os
import shlex
import subprocess
import unittest

import desktop
from desktop import (TWIPS_PER_PIXEL, Screenshot, Widget, click_twips, client_area, close,
                     control_place, control_point, open_preferences, planet_centre,
                     prefs_windows, run, wait_until)

SETTINGS = {"firstTimeRun": "false", "maximiseFormX": "1300", "maximiseFormY": "200",
            "gaugeSize": "50", "opacity": "100"}
CX, CY, R = planet_centre(1300, 200, 0.5)
DARK = (212, 208, 199)
LIGHT = (240, 240, 240)


def open_from_menu():
    return open_preferences(CX, CY)


def planet_pixel():
    return Screenshot().pixel(CX, CY)


TOOLTIP = (255, 255, 220)  # the tooltip background of Qt's standard palette


def tooltip_below(pointer):
    """A tooltip or balloon shows just below the pointer."""
    shot = Screenshot()
    px, py = pointer
    return any(close(shot.pixel(px + dx, py + dy), TOOLTIP, 3)
               for dx in range(-10, 60, 4) for dy in range(14, 60, 4))


def picture_width(shot, x, y, scale):
    """The drawn width of the General tab's picture (600 twips square at 405, 90): the
    run of its dark outline across its middle, at the window's scale."""
    row = y + int(round((90 + 300) / TWIPS_PER_PIXEL * scale))
    left = x + int(round(330 / TWIPS_PER_PIXEL * scale))
    right = x + int(round(1080 / TWIPS_PER_PIXEL * scale))
    dark = [px for px in range(left, right) if sum(shot.pixel(px, row)) < 3 * 150]
    return dark[-1] - dark[0] if len(dark) > 1 else 0


# Designed places (twips, inside the window) of what the tests click.
WINDOW_TAB = control_point("imgWindow")
HIDING_BOX = control_point("chkWidgetHidden", 100)
OPACITY_SLIDER_HANDLE = control_point("sliOpacity", -90, 150)


class Preferences(unittest.TestCase):
    def test_menu_opens_the_window_in_its_shade_and_a_tab_switches_the_page(self):
        with Widget(SETTINGS) as widget:
            window = open_from_menu()
            x, y, width, height = client_area(window)
            # Held at the fixed outer width of 9090 twips, less the side borders as far
            # as the window manager has told them.
            self.assertIn(width, range(9090 // TWIPS_PER_PIXEL - 4, 9090 // TWIPS_PER_PIXEL + 1))
            shot = Screenshot()
            if os.environ.get("ORVO_PREFS_SCREENSHOT"):
                shot.save(os.environ["ORVO_PREFS_SCREENSHOT"])
            self.assertTrue(close(shot.pixel(x + width - 3, y + height - 3), DARK, 2))

            click_twips(window, *WINDOW_TAB)
            self.assertTrue(wait_until(lambda: widget.setting("lastSelectedTab") == "window"))
            # The window takes the Window page's height: its button row, then a margin.
            _, page_top, _, page_height = control_place("fraWindow")
            _, _, _, row_height = control_place("btnHelp")
            expected = (page_top + page_height + 150 + row_height + 200) // TWIPS_PER_PIXEL
            self.assertTrue(wait_until(lambda: abs(client_area(window)[3] - expected) <= 1),
                            client_area(window))

    def test_the_window_opens_whole_on_the_screen_at_twice_the_scale(self):
        # Stored where its right part and bottom would be off the screen at this scale;
        # the taller Fonts page keeps it on the screen too.
        screen_width, screen_height = desktop.screen_size()
        stored = dict(SETTINGS, maximiseFormX="100", formXPos="9900", formYPos="3000",
                      lastSelectedTab="general")
        widget = Widget(stored)
        widget.env["QT_SCALE_FACTOR"] = "2"
        with widget:
            x, y, width, height = widget.geometry()
            window = open_preferences(x + width // 2, y + height // 2)

            def whole():
                left, top, inner_width, inner_height = client_area(window)
                return (left >= 0 and top > 0 and left + inner_width <= screen_width
                        and top + inner_height <= screen_height)
            self.assertTrue(wait_until(whole), client_area(window))
            left, top, _, general_height = client_area(window)
            tab_x, tab_y = control_point("imgFonts")
            run("xdotool", "mousemove", str(left + tab_x * 2 // TWIPS_PER_PIXEL),
                str(top + tab_y * 2 // TWIPS_PER_PIXEL), "click", "1")
            self.assertTrue(wait_until(lambda: widget.setting("lastSelectedTab") == "fonts"))
            self.assertTrue(wait_until(lambda: client_area(window)[3] > general_height),
                            client_area(window))
            self.assertTrue(wait_until(whole), client_area(window))
            # The About page is taller than the screen at this scale: the window scales
            # down to fit it, as corner resizing does, with Save and Close in reach.
            left, top, _, _ = client_area(window)
            tab_x, tab_y = control_point("imgAbout")
            run("xdotool", "mousemove", str(left + tab_x * 2 // TWIPS_PER_PIXEL),
                str(top + tab_y * 2 // TWIPS_PER_PIXEL), "click", "1")
            self.assertTrue(wait_until(lambda: widget.setting("lastSelectedTab") == "about"))
            self.assertTrue(wait_until(lambda: whole() and client_area(window)[2]
                                       < 9090 * 2 // TWIPS_PER_PIXEL), client_area(window))
            desktop.wait_settled(window)
            self.assertTrue(whole(), client_area(window))
            left, top, inner_width, inner_height = client_area(window)
            # Close, at the right of the button row, closes the window.
            run("xdotool", "mousemove", str(left + inner_width - inner_width // 12),
                str(top + inner_height - inner_height * 350 // 11055 // 1), "click", "1")
            self.assertTrue(wait_until(lambda: not desktop.prefs_windows()),
                            "Close not in reach")

    def test_starred_controls_act_on_the_planet_at_once(self):
        with Widget(dict(SETTINGS, lastSelectedTab="window")) as widget:
            shown = planet_pixel()
            window = open_from_menu()

            click_twips(window, *HIDING_BOX)
            self.assertTrue(wait_until(lambda: Screenshot().is_background(CX, CY)))
            self.assertEqual(widget.setting("widgetHidden"), "1")
            click_twips(window, *HIDING_BOX)
            self.assertTrue(wait_until(lambda: close(planet_pixel(), shown, 4)))

            # The opacity slider at its lowest: the planet shows through at once.
            click_twips(window, *OPACITY_SLIDER_HANDLE)
            run("xdotool", "key", "Home")
            faint = wait_until(lambda: not close(planet_pixel(), shown, 10) and planet_pixel())
            self.assertTrue(faint)
            self.assertFalse(Screenshot().is_background(CX, CY))
            # Nothing is stored until Save, which writes the file.
            self.assertEqual(widget.setting("opacity"), "100")
            run("xdotool", "key", "alt+s")
            self.assertTrue(wait_until(lambda: widget.setting("opacity") == "20"),
                            widget.settings_text())
            self.assertEqual(widget.setting("gaugeSize"), "50")

    def test_a_frame_shows_its_balloon_and_the_planet_its_hover_text(self):
        with Widget(dict(SETTINGS, enableTooltips="1", enableBalloonTooltips="1",
                         lastSelectedTab="general")):
            window = open_from_menu()
            x, y, _, _ = client_area(window)
            # An empty part of the page, below the notes of its second row.
            left, top, _, _ = control_place("fraGeneralInner")
            _, note_top, _, note_height = control_place("lblGeneral(4)")
            pointer = (x + (left + 480) // TWIPS_PER_PIXEL,
                       y + (note_top + note_height + 600) // TWIPS_PER_PIXEL)
            run("xdotool", "mousemove", str(pointer[0]), str(pointer[1] - 4))
            run("xdotool", "mousemove", str(pointer[0]), str(pointer[1]))
            balloon = wait_until(lambda: tooltip_below(pointer))
            if os.environ.get("ORVO_BALLOON_SCREENSHOT"):
                Screenshot().save(os.environ["ORVO_BALLOON_SCREENSHOT"])
            self.assertTrue(balloon, "no balloon below the pointer")
            # Off the page, the balloon goes.
            run("xdotool", "mousemove", str(int(CX)), str(int(CY)))
            self.assertTrue(wait_until(lambda: not tooltip_below(pointer)))
            # Over the planet: its hover text.
            run("xdotool", "mousemove", str(int(CX) + 3), str(int(CY) + 3))
            self.assertTrue(wait_until(lambda: tooltip_below((int(CX) + 3, int(CY) + 3))),
                            "no hover text on the planet")

    def test_corner_resizing_scales_the_window(self):
        with Widget(dict(SETTINGS, lastSelectedTab="about")):
            window = open_from_menu()
            run("xdotool", "windowmove", "--sync", window, "100", "0")
            desktop.wait_settled(window)
            x, y, width, height = client_area(window)
            picture_before = picture_width(Screenshot(), x, y, 1)
            # The box's caption changes once corner resizing is on.
            left, top, box_width, box_height = (v // TWIPS_PER_PIXEL for v in
                                                control_place("chkEnableResizing"))
            caption = (x + left, y + top, x + left + box_width, y + top + box_height)
            unticked = Screenshot().box(*caption)
            click_twips(window, *control_point("chkEnableResizing", 200))
            self.assertTrue(wait_until(lambda: Screenshot().box(*caption) != unticked))

            # Drag the grip at the bottom-right corner down to one and a half times the height.
            grip = (x + width - 6, y + height + 3)
            desktop.drag(grip[0], grip[1], (width // 2) / 12, (height // 2) / 12, steps=12,
                         pace_ms=50)
            # The width follows the height once the drag has ended.
            self.assertTrue(wait_until(lambda: client_area(window)[3] > height * 1.4
                                       and abs(client_area(window)[2] / width
                                               - client_area(window)[3] / height) <= 0.03),
                            client_area(window))
            desktop.wait_settled(window)
            _, _, new_width, new_height = client_area(window)
            shot = Screenshot()
            if os.environ.get("ORVO_RESIZE_SCREENSHOT"):
                shot.save(os.environ["ORVO_RESIZE_SCREENSHOT"])
            # The width followed the height, and the tab pictures grew with the window.
            self.assertAlmostEqual(new_width / width, new_height / height, delta=0.03)
            picture_after = picture_width(shot, x, y, new_width / width)
            self.assertAlmostEqual(picture_after / picture_before, new_width / width, delta=0.1)

    def test_light_shade_from_the_settings(self):
        with Widget(dict(SETTINGS, skinTheme="light")):
            window = open_from_menu()
            x, y, width, height = client_area(window)
            self.assertTrue(close(Screenshot().pixel(x + width - 3, y + height - 3), LIGHT, 2))

    def test_first_start_opens_the_window_once(self):
        with Widget() as widget:
            self.assertTrue(wait_until(prefs_windows))
            self.assertIn("firstTimeRun=false", widget.settings_text())
        # The next start finds the settings and keeps the window closed.
        widget = Widget(SETTINGS)
        with widget:
            self.assertFalse(wait_until(prefs_windows, desktop.QUIET))

    def test_run_at_startup_writes_an_entry_that_starts_the_widget(self):
        with Widget(dict(SETTINGS, startup="0")) as widget:
            window = open_from_menu()
            click_twips(window, *control_point("chkGenStartup", 100))
            run("xdotool", "key", "alt+s")
            entry_path = os.path.join(widget.home.name, ".config", "autostart",
                                      "planetWidget.desktop")
            self.assertTrue(wait_until(lambda: os.path.exists(entry_path)))
            with open(entry_path) as f:
                entry = f.read()
            self.assertIn("Hidden=false", entry)
            exec_line = next(line for line in entry.splitlines() if line.startswith("Exec="))
            command = shlex.split(exec_line[len("Exec="):])
            self.assertTrue(os.path.samefile(command[0], desktop.PLANET), exec_line)
            widget.process.kill()
            widget.process.wait(timeout=10)
            self.assertTrue(wait_until(lambda: desktop.visible_windows() == []))

            # What the desktop runs at the next log-in starts the widget again.
            started = subprocess.Popen(command, env=widget.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            try:
                self.assertTrue(wait_until(desktop.visible_windows))
            finally:
                started.kill()
                started.wait(timeout=10)


if __name__ == "__main__":
    unittest.main()
