"""The built program's answers on the command line, without a display."""
import os
import subprocess
import tempfile
import unittest

PLANET = os.environ.get("ORVO_PLANET", "")


def run(args, **env_changes):
    with tempfile.TemporaryDirectory(prefix="orvo-cli-") as home:
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME")}
        env["HOME"] = home
        env.update(env_changes)
        result = subprocess.run([PLANET, *args], env=env, capture_output=True, text=True,
                                timeout=20)
        touched = sorted(os.listdir(home))
    return result, touched


class CommandLine(unittest.TestCase):
    def test_version_and_help_answer_at_once_and_touch_nothing(self):
        cases = [("--version", [r"^planet \(Orvo\) \d+\.\d+\.\d+\n$"]),
                 ("--help", ["unhide", r"\.config/Orvo/settings\.ini", "F5", "Ctrl", "wheel",
                             "double-click"])]
        for argument, expected in cases:
            with self.subTest(argument=argument):
                # No display at all: the answer needs none.
                result, touched = run([argument])
                self.assertEqual(result.returncode, 0, result.stderr)
                for pattern in expected:
                    self.assertRegex(result.stdout, pattern)
                self.assertEqual(result.stderr, "")
                self.assertEqual(touched, [], "the settings folder was created")

    def test_without_a_display_one_clear_line_and_a_failure_status(self):
        cases = [("no DISPLAY", {}, "DISPLAY is not set"),
                 ("a display that cannot be opened", {"DISPLAY": ":987"},
                  'cannot open the X display ":987"')]
        for what, env, expected in cases:
            with self.subTest(what):
                result, touched = run([], **env)
                self.assertNotEqual(result.returncode, 0)
                self.assertLess(result.returncode, 128, "ended by a signal (a core dump)")
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn(expected, result.stderr)
                self.assertEqual(touched, [])
        # "unhide" and other arguments take the same way.
        result, _ = run(["unhide"])
        self.assertIn("DISPLAY is not set", result.stderr)


if __name__ == "__main__":
    unittest.main()
