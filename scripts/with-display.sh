#!/usr/bin/env bash
# Runs a command on a private virtual display with a compositing manager and a window
# manager, as a desktop would have them; everything started here stops afterwards.
#   scripts/with-display.sh [--size WxH] COMMAND...
set -euo pipefail
size=1920x1080
if [ "${1:-}" = "--size" ]; then size=$2; shift 2; fi

display=""
for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT

Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp +extension Composite +extension RENDER >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
export DISPLAY=$display
openbox >/dev/null 2>&1 &
pids+=($!)
xcompmgr >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
