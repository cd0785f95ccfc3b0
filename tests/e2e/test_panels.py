"""The widget's taskbar entry in a real panel (scripts/with-display.sh --panel NAME, under
openbox, as a desktop of openbox has one): no button without "Show Widget in Taskbar",
and with it one button with the planet's icon, at every level."""
import os
import unittest

import desktop
from desktop import (BUTTON_WIDTH, Changes, Screenshot, Widget, planet_colours, wait_until,
                     widest_change)

PANEL = os.environ.get("ORVO_PANEL", "")
SHOTS = os.environ.get("ORVO_SHOTS")
LEFT, TOP, ZOOM = 300, 200, 0.4


def settings(**changes):
    values = {"firstTimeRun": "false", "maximiseFormX": str(LEFT), "maximiseFormY": str(TOP),
              "gaugeSize": str(int(ZOOM * 100)), "opacity": "100"}
    values.update(changes)
    return values


def away_from(widget):
    """What changed on the screen away from the widget's window."""
    x, y, width, height = widget.geometry()
    return lambda p: not (x - 40 <= p[0] < x + width + 40 and y - 40 <= p[1] < y + height + 40)


class InAPanel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The panel is there once it is drawn: the screen stays the same a while.
        previous = [None]

        def settled():
            shot = Screenshot().raw
            same = shot == previous[0]
            previous[0] = shot
            return same and desktop.docks()
        if not wait_until(settled, 20, step=0.7):
            raise AssertionError("%s did not come up" % PANEL)

    def test_a_button_with_the_planet_only_when_asked_for(self):
        for level in ("0", "1", "2"):
            for taskbar in ("0", "1"):
                with self.subTest(panel=PANEL, level=level, taskbar=taskbar):
                    changes = Changes()
                    with Widget(settings(windowLevel=level, showTaskbar=taskbar)) as widget:
                        elsewhere = away_from(widget)

                        def button():
                            shot = Screenshot()
                            changed = [p for p in changes.since(shot) if elsewhere(p)]
                            wide = widest_change(changed) >= BUTTON_WIDTH
                            return (wide, planet_colours(shot.pixel(*p) for p in changed))
                        if taskbar == "1":
                            self.assertEqual(wait_until(lambda: button() == (True, True)) and
                                             button(), (True, True),
                                             "%s, level %s: no button with the planet"
                                             % (PANEL, level))
                        else:
                            # Given the time a button would take to come.
                            self.assertFalse(wait_until(lambda: button()[0], desktop.QUIET),
                                             "%s, level %s: a button" % (PANEL, level))
                        if SHOTS:
                            os.makedirs(SHOTS, exist_ok=True)
                            Screenshot().save(os.path.join(
                                SHOTS, "%s-level-%s-taskbar-%s.png" % (PANEL, level, taskbar)))


if __name__ == "__main__":
    unittest.main()
