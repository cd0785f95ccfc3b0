"""The built widget on a real (virtual) desktop."""
import os
import shutil
import subprocess
import tempfile
import unittest

import desktop
from desktop import Screenshot, Widget, planet_centre, run, wait_until

BASE = {"firstTimeRun": "false", "maximiseFormX": "300", "maximiseFormY": "200",
        "gaugeSize": "50", "opacity": "100"}


def settings(**changes):
    values = dict(BASE)
    values.update(changes)
    return values


def disk_faults(shot, zoom, left=300, top=200):
    """Where the screenshot does not show the planet's disk of that zoom at its place."""
    cx, cy, r = planet_centre(left, top, zoom)
    faults = ["planet missing at %d,%d (zoom %s)" % (cx + dx, cy + dy, zoom)
              for dx, dy in ((0, 0), (r - 6, 0), (-(r - 6), 0), (0, r - 6), (0, -(r - 6)))
              if shot.is_background(cx + dx, cy + dy)]
    return faults + ["not transparent at %d,%d (zoom %s)" % (cx + dx, cy + dy, zoom)
                     for dx, dy in ((r + 4, 0), (-(r + 4), 0), (0, r + 4), (0, -(r + 4)),
                                    (r * 0.75, r * 0.75))
                     if 0 <= cx + dx < shot.width and 0 <= cy + dy < shot.height
                     and not shot.is_background(cx + dx, cy + dy)]


class WidgetOnTheDesktop(unittest.TestCase):
    def assertPlanetDisk(self, shot, zoom, left=300, top=200):
        self.assertEqual(disk_faults(shot, zoom, left, top), [])

    def assertDiskComes(self, zoom, left=300, top=200):
        """The screen shows the disk of that zoom at its place, now or soon."""
        wait_until(lambda: not disk_faults(Screenshot(), zoom, left, top))
        self.assertPlanetDisk(Screenshot(), zoom, left, top)

    def test_appears_at_its_stored_place_with_its_size_and_no_frame(self):
        with Widget(settings()) as widget:
            self.assertEqual(widget.geometry(), (300, 200, *desktop.window_size(0.5)))
            shot = Screenshot()
            if os.environ.get("ORVO_SCREENSHOT"):
                shot.save(os.environ["ORVO_SCREENSHOT"])
            self.assertPlanetDisk(shot, 0.5)
            # No title bar or border around the window.
            for x, y in ((300, 195), (295, 300), (302, 202), (1490, 1070)):
                self.assertTrue(shot.is_background(x, y), "frame or fill at %d,%d" % (x, y))
            self.assertEqual(len(desktop.visible_windows()), 1)

    def test_opacity_blends_the_planet_with_the_desktop(self):
        cx, cy, _ = planet_centre(300, 200, 0.5)
        with Widget(settings()) as widget:
            opaque = Screenshot().pixel(cx, cy)
        with Widget(settings(opacity="50")):
            half = Screenshot().pixel(cx, cy)
        expected = tuple((a + b) / 2 for a, b in zip(opaque, desktop.BACKGROUND))
        self.assertTrue(desktop.close(half, expected, 12), "%s vs %s" % (half, expected))

    def wheel(self, widget, zoom, clicks, button):
        """Ctrl+wheel over the planet's centre, one line at a time."""
        step = 0.02 if button == 4 else -0.02
        for _ in range(clicks):
            cx, cy, _ = planet_centre(300, 200, zoom)
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)))
            run("xdotool", "keydown", "ctrl", "click", str(button), "keyup", "ctrl")
            zoom = min(1.2, max(0.05, zoom + step))
        return zoom

    def test_ctrl_wheel_resizes_within_the_limits(self):
        with Widget(settings()) as widget:
            zoom = self.wheel(widget, 0.5, 5, 4)
            self.assertAlmostEqual(zoom, 0.6)
            self.assertDiskComes(0.6)
            zoom = self.wheel(widget, zoom, 40, 4)
            self.assertDiskComes(1.2)
            zoom = self.wheel(widget, zoom, 70, 5)
            self.assertDiskComes(0.05)
            # Without Ctrl the wheel changes nothing.
            cx, cy, _ = planet_centre(300, 200, 0.05)
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)), "click", "4", "click", "4")
            self.assertTrue(desktop.holds(lambda: not disk_faults(Screenshot(), 0.05)),
                            "the wheel without Ctrl resized the planet")

    def test_drag_moves_it_and_the_release_stores_the_position(self):
        with Widget(settings()) as widget:
            cx, cy, _ = planet_centre(300, 200, 0.5)
            desktop.drag(cx, cy, 20, 10)
            # The two keys are written one after the other.
            text = wait_until(lambda: "maximiseFormX= 500" in widget.settings_text()
                              and "maximiseFormY= 300" in widget.settings_text()
                              and widget.settings_text())
            self.assertIn("maximiseFormX= 500\n", text)
            self.assertIn("maximiseFormY= 300\n", text)
            self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (500, 300)),
                            widget.geometry())
            self.assertDiskComes(0.5, 500, 300)

    def test_fast_drags_follow_the_pointer_exactly(self):
        with Widget(settings()) as widget:
            left, top = 300, 200
            for drag in range(5):
                dx, dy = (300, 200) if drag % 2 == 0 else (-300, -200)
                cx, cy, _ = planet_centre(left, top, 0.5)
                run("xdotool", "mousemove", str(int(cx)), str(int(cy)), "mousedown", "1")
                for i in range(1, 21):  # quick steps, no pause between them
                    run("xdotool", "mousemove", str(int(cx + dx * i / 20)), str(int(cy + dy * i / 20)))
                run("xdotool", "mouseup", "1")
                left, top = left + dx, top + dy
                self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (left, top)),
                                "drag %d ended at %s, not %s" % (drag, widget.geometry()[:2],
                                                                 (left, top)))

    def test_only_the_input_follows_the_disk(self):
        # The window itself is not shaped (its alpha channel shows the desktop through),
        # so the compositor redraws it as one rectangle; clicks beside the disk pass
        # through (the next test).
        with Widget(settings()) as widget:
            self.assertIn("No window shape defined",
                          run("xwininfo", "-shape", "-id", widget.window).stdout)

    def test_on_a_scaled_screen_the_disk_takes_the_clicks(self):
        # At twice the scale the window has twice the pixels: the input area must too.
        def own_windows():
            return set(run("xdotool", "search", "--onlyvisible", "--classname", "^planet$",
                           check=False).stdout.split())
        widget = Widget(settings())
        widget.env["QT_SCALE_FACTOR"] = "2"
        with widget:
            x, y, _, _ = widget.geometry()
            cx, cy, r = planet_centre(0, 0, 0.5)
            before = own_windows()
            # Inside the disk on the screen, but beyond it in unscaled window pixels.
            run("xdotool", "mousemove", str(int(x + 2 * cx + 1.3 * r)), str(int(y + 2 * cy)),
                "click", "3")
            self.assertTrue(wait_until(lambda: own_windows() - before),
                            "the right-click did not reach the planet")
            run("xdotool", "key", "Escape")

    def test_a_click_on_a_transparent_pixel_reaches_what_lies_below(self):
        # A window below the widget records what it receives (the settings name no
        # window level, as at every first start).
        with desktop.ClickRecorder() as recorder, Widget(settings()) as widget:
            before = widget.settings_text()
            run("xdotool", "mousemove", "1000", "800", "click", "1")  # in the window, off the planet
            expected = [("press", 1, 1000, 800), ("release", 1, 1000, 800)]
            self.assertEqual(recorder.received(expected), expected)
            self.assertEqual(widget.settings_text(), before)
            # The same click on the planet is the widget's: it stores the position.
            cx, cy, _ = planet_centre(300, 200, 0.5)
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)), "click", "1")
            self.assertTrue(wait_until(lambda: "maximiseFormX= 300" in widget.settings_text()))
            self.assertEqual(recorder.received(), [])

    def test_f5_applies_an_edited_settings_file_and_leaves_one_window(self):
        with Widget(settings()) as widget:
            cx, cy, _ = planet_centre(300, 200, 0.5)
            widget.click_storing_place(cx, cy)
            widget.write_settings(settings(gaugeSize="80", maximiseFormX="400"))
            old = widget.window
            run("xdotool", "key", "--clearmodifiers", "F5")
            # The reload builds a new window in the same process.
            widget.window = wait_until(
                lambda: next((w for w in desktop.visible_windows() if w != old), None))
            self.assertTrue(widget.window, "not reloaded")
            self.assertTrue(wait_until(lambda: widget.geometry()[:2] == (400, 200)),
                            widget.geometry())
            self.assertDiskComes(0.8, 400, 200)
            self.assertEqual(len(desktop.visible_windows()), 1)
            self.assertIsNone(widget.process.poll())

    def test_double_click_runs_the_command_through_the_shell(self):
        command = "touch %userprofile%/ran-by-orvo && echo done > %userprofile%/ran-by-orvo"
        with Widget(settings(dblClickCommand=command)) as widget:
            cx, cy, _ = planet_centre(300, 200, 0.5)
            run("xdotool", "mousemove", str(int(cx)), str(int(cy)),
                "click", "--repeat", "2", "--delay", "80", "1")
            marker = os.path.join(widget.home.name, "ran-by-orvo")
            self.assertTrue(wait_until(lambda: os.path.exists(marker)
                                       and open(marker).read() == "done\n"))
            self.assertIsNone(widget.process.poll())

    def test_double_click_command_lines_split_as_the_system_splits_them(self):
        probe = os.environ["ORVO_COMMAND_PROBE"]
        with tempfile.TemporaryDirectory(prefix="orvo-probe-") as folder:
            spaced = os.path.join(folder, "Some App", "app")
            plain = os.path.join(folder, "probe", "app")
            for path in (spaced, plain):
                os.makedirs(os.path.dirname(path))
                shutil.copy(probe, path)
            document = os.path.join(folder, "some file.txt")
            # The command as the settings file holds it (a value with quotes of its own
            # is stored inside one more pair), and the arguments the program must get.
            rows = (
                (spaced, []),
                ('""%s""' % spaced, []),
                ('""%s" "%s""' % (spaced, document), [document]),
                ('"%s" --flag two' % spaced, ["--flag", "two"]),
                ("%s one two" % plain, ["one", "two"]),
                ("%s one 'two three'" % spaced, ["one", "two three"]),
            )
            for command, arguments in rows:
                for path in (spaced, plain):
                    if os.path.exists(path + ".log"):
                        os.remove(path + ".log")
                with Widget(settings(dblClickCommand=command)):
                    cx, cy, _ = planet_centre(300, 200, 0.5)
                    run("xdotool", "mousemove", str(int(cx)), str(int(cy)),
                        "click", "--repeat", "2", "--delay", "80", "1")
                    log = next(iter(wait_until(lambda: [p + ".log" for p in (spaced, plain)
                                                        if os.path.exists(p + ".log")])
                                    or []), None)
                    self.assertTrue(log, "nothing ran: %s" % command)
                    with open(log) as f:
                        self.assertEqual(f.read().splitlines(), arguments, command)

            # A program that is not there: the report names the command and the reason.
            missing = os.path.join(folder, "Missing", "app")
            with Widget(settings(dblClickCommand='"%s" now' % missing)) as widget:
                cx, cy, _ = planet_centre(300, 200, 0.5)
                run("xdotool", "mousemove", str(int(cx)), str(int(cy)),
                    "click", "--repeat", "2", "--delay", "80", "1")
                box = wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                             "^Orvo$", check=False).stdout.split())
                self.assertTrue(box, "no report")
                text = desktop.message_text(box[0]).replace("\n", " ")
                self.assertIn('Error 53 (The command "\"%s\" now" could not be started: '
                              "No such file or directory) in procedure planetForm_DblClick"
                              % missing, text)
                run("xdotool", "windowactivate", "--sync", box[0], "key", "Return", check=False)
                self.assertTrue(wait_until(lambda: not desktop.window_exists(box[0])))
                self.assertIsNone(widget.process.poll())

    def test_a_close_request_quits_as_the_menu_does(self):
        # A taskbar's Close (the window manager passes it on): the widget stores its place
        # and ends.
        with Widget(settings(showTaskbar="1")) as widget:
            self.assertNotIn("maximiseFormX= 300", widget.settings_text())
            run("wmctrl", "-i", "-c", widget.window)
            self.assertTrue(wait_until(lambda: widget.process.poll() is not None), "still running")
            self.assertEqual(widget.process.returncode, 0)
            self.assertIn("maximiseFormX= 300", widget.settings_text())
            self.assertIn("maximiseFormY= 200", widget.settings_text())

    def test_window_level_below_and_above(self):
        for level, state in (("0", "_NET_WM_STATE_BELOW"), ("2", "_NET_WM_STATE_ABOVE")):
            with Widget(settings(windowLevel=level)) as widget:
                states = run("xprop", "-id", widget.window, "_NET_WM_STATE").stdout
                self.assertIn(state, states, "windowLevel %s" % level)
        with Widget(settings(windowLevel="1")) as widget:
            states = run("xprop", "-id", widget.window, "_NET_WM_STATE").stdout
            self.assertNotIn("_NET_WM_STATE_ABOVE", states)
            self.assertNotIn("_NET_WM_STATE_BELOW", states)

    def test_window_level_survives_the_taskbar_button(self):
        # Showing the taskbar button re-creates the window after the level was applied.
        for attempt in range(3):
            for level, state in (("0", "_NET_WM_STATE_BELOW"), ("2", "_NET_WM_STATE_ABOVE")):
                with Widget(settings(windowLevel=level, showTaskbar="1")) as widget:
                    # And it keeps it.
                    self.assertTrue(desktop.holds(lambda: state in run(
                        "xprop", "-id", widget.window, "_NET_WM_STATE").stdout),
                        "windowLevel %s, attempt %d" % (level, attempt))

    def test_first_start_creates_the_settings(self):
        with Widget() as widget:
            # The preferences window opens by itself and stores its shade and tab.
            self.assertEqual(widget.settings_text(), "[Software\\Orvo]\nskinTheme=dark\n"
                             "lastSelectedTab=general\nfirstTimeRun=false\n")
            self.assertPlanetDisk(Screenshot(), 0.25, 0, 0)

    def test_unhide_argument_writes_the_request_and_ends(self):
        widget = Widget(settings(), args=("unhide",))
        try:
            process = subprocess.run([desktop.PLANET, "unhide"], env=widget.env, timeout=20,
                                     capture_output=True)
            self.assertEqual(process.returncode, 0)
            self.assertIn("unhide=true\n", widget.settings_text())
            self.assertEqual(desktop.visible_windows(), [])
        finally:
            widget.stop()


if __name__ == "__main__":
    unittest.main()
