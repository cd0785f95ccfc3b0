"""Prints, as JSON, the taskbar entries libwnck's task list shows for the windows of the
name given: [{"icon": "own" | "fallback"}, ...], or null when libwnck sees no windows
at all. Run with the system's Python, which has libwnck's bindings
(gir1.2-wnck-3.0)."""
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Wnck", "3.0")
from gi.repository import Gtk, Wnck  # noqa: E402

Gtk.init([])
screen = Wnck.Screen.get_default()
screen.force_update()
windows = screen.get_windows()
if not windows:
    print("null")
else:
    print(json.dumps([{"icon": "fallback" if window.get_icon_is_fallback() else "own"}
                      for window in windows
                      if window.get_name() == sys.argv[1] and not window.is_skip_tasklist()]))
