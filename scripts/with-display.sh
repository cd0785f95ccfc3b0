#!/usr/bin/env bash
# Runs a command on a private virtual display with a compositing manager and a window
# manager, as a desktop would have them; everything started here stops afterwards.
#   scripts/with-display.sh [--size WxH] [--wm openbox|xfwm4|mutter] [--two-monitors]
#                            COMMAND...
# openbox and xfwm4 run with the xcompmgr compositor; mutter composites by itself and
# gets a session bus of its own.
# --two-monitors runs Xorg's dummy driver instead of Xvfb (as root), with two monitors
# side by side: LEFT, the primary one, 1600x1000 at 0,0, and RIGHT, 1600x1200 at
# 1600,0 (scripts/monitors.sh takes RIGHT away and brings it back).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
size=1920x1080
wm=openbox
two_monitors=0
while [ $# -gt 0 ]; do
    case "$1" in
        --size) size=$2; shift 2 ;;
        --wm) wm=$2; shift 2 ;;
        --two-monitors) two_monitors=1; shift ;;
        *) break ;;
    esac
done

pids=()
scratch=$(mktemp -d)
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display number itself and writes it once it is ready, so
# two runs never share a display and none talks to a server that is going away.
ready=$scratch/display
if [ "$two_monitors" = 1 ]; then
    mkdir "$scratch/xorg.conf.d"
    cat >"$scratch/xorg.conf" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3200 1200
    EndSubSection
EndSection
CONF
    Xorg -noreset -nolisten tcp -config "$scratch/xorg.conf" -configdir "$scratch/xorg.conf.d" \
        -logfile "$scratch/xorg.log" -displayfd 3 3>"$ready" >/dev/null 2>&1 &
else
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp +extension Composite +extension RENDER \
        3>"$ready" >/dev/null 2>&1 &
fi
pids+=($!)
for _ in $(seq 200); do [ -s "$ready" ] && break; sleep 0.05; done
[ -s "$ready" ] || { echo "the virtual display did not start" >&2; exit 1; }
display=":$(head -n1 "$ready")"
export DISPLAY=$display
if [ "$two_monitors" = 1 ]; then
    "$here/monitors.sh" setup
    export ORVO_TWO_MONITORS=1
fi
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
