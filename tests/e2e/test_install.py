"""Installing the built program: the layout under a prefix, the desktop entry and the
AppStream metadata checked by their validators, the Debian package, and the installed
program started on the test display."""
import glob
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import desktop
from desktop import Screenshot, Widget, planet_centre

BUILD = os.environ.get("ORVO_BUILD_DIR", "")
APP_ID = "io.github.orvo_widget.orvo"
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=300,
                          **kwargs)


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


def desktop_entry(path):
    with open(path) as f:
        return dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="orvo-install-")
        cls.prefix = os.path.join(cls.root, "prefix")
        run("cmake", "--install", BUILD, "--prefix", cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_everything_is_in_its_place(self):
        program = self.path("lib", "orvo", "planet")
        self.assertTrue(os.access(program, os.X_OK))
        self.assertTrue(os.path.islink(self.path("bin", "planet")))
        self.assertEqual(os.path.realpath(self.path("bin", "planet")), os.path.realpath(program))
        for name in ("resources/images/Orvo.png", "resources/images/Orvo-285.png",
                     "resources/images/about.png", "resources/txt/about.txt", "help/Help.chm"):
            self.assertTrue(os.path.isfile(self.path("lib", "orvo", name)), name)
        self.assertTrue(glob.glob(self.path("lib", "orvo", "resources", "sounds", "*.wav")))

        entry = desktop_entry(self.path("share", "applications", "orvo.desktop"))
        self.assertEqual(entry["Exec"], self.path("bin", "planet"))
        self.assertEqual(entry["Icon"], "orvo")
        for size in ICON_SIZES:
            icon = self.path("share", "icons", "hicolor", "%dx%d" % (size, size), "apps",
                             "orvo.png")
            self.assertEqual(png_size(icon), (size, size))
        svg = ElementTree.parse(self.path("share", "icons", "hicolor", "scalable", "apps",
                                          "orvo.svg"))
        self.assertTrue(svg.getroot().tag.endswith("svg"))
        self.assertTrue(os.path.isfile(self.path("share", "metainfo",
                                                 APP_ID + ".metainfo.xml")))

    def test_the_desktop_entry_and_the_metadata_pass_their_validators(self):
        result = subprocess.run(["desktop-file-validate",
                                 self.path("share", "applications", "orvo.desktop")],
                                capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        result = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic",
                                 self.path("share", "metainfo", APP_ID + ".metainfo.xml")],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_debian_package_holds_it_all_with_its_dependencies(self):
        out = os.path.join(self.root, "package")
        run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
            "-B", out)
        packages = glob.glob(os.path.join(out, "orvo_*.deb"))
        self.assertEqual(len(packages), 1, os.listdir(out))
        listing = run("dpkg-deb", "-c", packages[0]).stdout
        for name in ("./usr/lib/orvo/planet", "./usr/bin/planet -> /usr/lib/orvo/planet",
                     "./usr/lib/orvo/resources/images/Orvo.png",
                     "./usr/share/applications/orvo.desktop",
                     "./usr/share/icons/hicolor/256x256/apps/orvo.png",
                     "./usr/share/icons/hicolor/scalable/apps/orvo.svg",
                     "./usr/share/metainfo/%s.metainfo.xml" % APP_ID):
            self.assertIn(name, listing)
        depends = run("dpkg-deb", "-f", packages[0], "Depends").stdout
        for package in ("libqt6widgets6", "libcanberra0", "qt6-qpa-plugins"):
            self.assertIn(package, depends)
        unpacked = os.path.join(self.root, "unpacked")
        run("dpkg-deb", "-x", packages[0], unpacked)
        entry = desktop_entry(os.path.join(unpacked, "usr/share/applications/orvo.desktop"))
        self.assertEqual(entry["Exec"], "/usr/bin/planet")

    def test_the_installed_program_shows_the_planet(self):
        desktop.PLANET = self.path("bin", "planet")
        with Widget({"firstTimeRun": "false", "maximiseFormX": "300",
                     "maximiseFormY": "200", "gaugeSize": "50"}):
            shot = Screenshot()
            cx, cy, _ = planet_centre(300, 200, 0.5)
            self.assertFalse(shot.is_background(cx, cy))


if __name__ == "__main__":
    unittest.main()
