#!/usr/bin/env bash
# Runs a Windows program under Wine in a throw-away prefix, without a display:
#   WINEPREFIX=/path/to/prefix scripts/wine-run.sh program.exe [arguments...]
# The prefix is made on first use (WINEPREFIX must be set; the test run sets one under
# its build folder).
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX to the prefix this run may use}"
export WINEPREFIX
export WINEDEBUG=-all
# No Mono or Gecko installers, and no window on any display.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || command -v wine)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    wineserver -w || true
fi
exec "$wine" "$@"
