#!/usr/bin/env bash
# Runs a command on a private virtual display with a compositing manager and a window
# manager, as a desktop would have them; everything started here stops afterwards.
#   scripts/with-display.sh [--size WxH] [--wm NAME] [--panel tint2|lxpanel|xfce4-panel]
#                            [--two-monitors] COMMAND...
# NAME is one of the window managers Debian ships that the widget is tried under:
#   openbox xfwm4 mutter kwin marco metacity jwm fluxbox icewm fvwm
#   i3 awesome bspwm herbstluftwm dwm spectrwm
# Each starts as a user's session would start it, with its own defaults, in a home
# folder of its own (i3 with the configuration Debian ships, copied where i3 looks,
# so its first-start wizard stays away), and with a session bus. Those that composite
# by themselves (mutter, kwin, marco, metacity) do; the others run with the xcompmgr
# compositor (xfwm4 with its own compositor off, as before).
# --panel also starts that panel, as a desktop of openbox would have it.
# --two-monitors runs Xorg's dummy driver instead of Xvfb (as root), with two monitors
# side by side: LEFT, the primary one, 1600x1000 at 0,0, and RIGHT, 1600x1200 at
# 1600,0 (scripts/monitors.sh takes RIGHT away and brings it back).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
size=1920x1080
wm=openbox
panel=
two_monitors=0
while [ $# -gt 0 ]; do
    case "$1" in
        --size) size=$2; shift 2 ;;
        --wm) wm=$2; shift 2 ;;
        --panel) panel=$2; shift 2 ;;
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
# The window manager's own home: its defaults, not the settings of whoever runs this.
wm_home=$scratch/wm-home
mkdir -p "$wm_home/.config"
wm_env=(env HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/.config" XDG_CACHE_HOME="$wm_home/.cache"
        XDG_DATA_HOME="$wm_home/.local/share")
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
started=  # the pid of the program start() started last
start() {  # starts a program of the session in the background, quietly
    "${wm_env[@]}" "$@" >>"$scratch/$(basename "$1").log" 2>&1 &
    started=$!
    pids+=("$started")
}
# Starts a program of the session and sees that it keeps running; one that gave up at
# once (now and then one cannot reach a display that has just started) is started again.
start_kept() {
    local tries
    for tries in 1 2 3; do
        start "$@"
        sleep 0.3
        kill -0 "$started" 2>/dev/null && return 0
    done
    echo "$1 does not start:" >&2
    cat "$scratch/$(basename "$1").log" >&2
    exit 1
}
compositor=xcompmgr
wm_command=()
case "$wm" in
    openbox) wm_command=(openbox) ;;
    xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
    mutter) wm_command=(mutter --x11 --replace --sm-disable); compositor= ;;
    kwin) wm_command=(kwin_x11 --replace); compositor= ;;
    marco) wm_command=(marco --replace --composite); compositor= ;;
    metacity) wm_command=(metacity --replace); compositor= ;;
    jwm|fluxbox|icewm|fvwm|awesome|bspwm|herbstluftwm|dwm|spectrwm) wm_command=("$wm") ;;
    i3)
        mkdir -p "$wm_home/.config/i3"
        cp /etc/i3/config "$wm_home/.config/i3/config"
        wm_command=(i3) ;;
    *) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
start_kept "${wm_command[@]}"
if [ -n "$compositor" ]; then start_kept "$compositor"; fi
export ORVO_WM=$wm
# Ready once it says which window manager it is (dwm and spectrwm set no such
# property: a window of theirs, the bar, is there instead).
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
    case "$wm" in dwm|spectrwm) xwininfo -root -children 2>/dev/null | grep -q "$wm" ;; *) return 1 ;; esac
}
for _ in $(seq 200); do wm_ready && break; sleep 0.05; done
wm_ready || { echo "$wm did not start:" >&2; cat "$scratch/${wm_command[0]}.log" >&2; exit 1; }
case "$panel" in
    "") ;;
    tint2|lxpanel|xfce4-panel) start_kept "$panel"; export ORVO_PANEL=$panel ;;
    *) echo "unknown panel: $panel" >&2; exit 2 ;;
esac
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
