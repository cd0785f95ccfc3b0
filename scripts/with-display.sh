#!/usr/bin/env bash
# Runs a command on a private virtual display with a compositing manager and a window
# manager, as a desktop would have them; everything started here stops afterwards.
#   scripts/with-display.sh [--size WxH] [--wm openbox|xfwm4|mutter] COMMAND...
# openbox and xfwm4 run with the xcompmgr compositor; mutter composites by itself and
# gets a session bus of its own.
set -euo pipefail
size=1920x1080
wm=openbox
while [ $# -gt 0 ]; do
    case "$1" in
        --size) size=$2; shift 2 ;;
        --wm) wm=$2; shift 2 ;;
        *) break ;;
    esac
done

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
case "$wm" in
    openbox)
        openbox >/dev/null 2>&1 &
        pids+=($!)
        xcompmgr >/dev/null 2>&1 &
        pids+=($!) ;;
    xfwm4)
        xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 &
        pids+=($!)
        xcompmgr >/dev/null 2>&1 &
        pids+=($!) ;;
    mutter)
        eval "$(dbus-launch --sh-syntax)"
        pids+=("$DBUS_SESSION_BUS_PID")
        mutter --x11 --replace --sm-disable >/dev/null 2>&1 &
        pids+=($!) ;;
    *) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
export ORVO_WM=$wm
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
