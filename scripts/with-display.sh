#!/usr/bin/env bash
# Runs a command on a private virtual display with a compositing manager and a window
# manager, as a desktop would have them; everything started here stops afterwards.
#   scripts/with-display.sh [--size WxH] COMMAND...
set -euo pipefail
size=1920x1080
if [ "${1:-}" = "--size" ]; then size=$2; shift 2; fi

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT

# The server picks a free display number itself and writes it once it is ready, so
# two runs never share a display and none talks to a server that is going away.
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp +extension Composite +extension RENDER \
    3>"$ready" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$ready" ] && break; sleep 0.05; done
[ -s "$ready" ] || { echo "the virtual display did not start" >&2; exit 1; }
display=":$(head -n1 "$ready")"
rm -f "$ready"
export DISPLAY=$display
openbox >/dev/null 2>&1 &
pids+=($!)
xcompmgr >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
