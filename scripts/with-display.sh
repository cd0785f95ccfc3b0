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
start() {  # starts a program of the session in the background, quietly
    "${wm_env[@]}" "$@" >"$scratch/$(basename "$1").log" 2>&1 &
    pids+=($!)
}
compositor=xcompmgr
case "$wm" in
    openbox) start openbox ;;
    xfwm4) start xfwm4 --compositor=off --sm-client-disable ;;
    mutter) start mutter --x11 --replace --sm-disable; compositor= ;;
    kwin) start kwin_x11 --replace; compositor= ;;
    marco) start marco --replace --composite; compositor= ;;
    metacity) start metacity --replace; compositor= ;;
    jwm) start jwm ;;
    fluxbox) start fluxbox ;;
    icewm) start icewm ;;
    fvwm) start fvwm ;;
    i3)
        mkdir -p "$wm_home/.config/i3"
        cp /etc/i3/config "$wm_home/.config/i3/config"
        start i3 ;;
    awesome) start awesome ;;
    bspwm) start bspwm ;;
    herbstluftwm) start herbstluftwm ;;
    dwm) start dwm ;;
    spectrwm) start spectrwm ;;
    *) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
if [ -n "$compositor" ]; then start "$compositor"; fi
export ORVO_WM=$wm
# Ready once it says which window manager it is (dwm and spectrwm set no such
# property: a window of theirs, the bar, is there instead).
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    case "$wm" in dwm|spectrwm) xwininfo -root -children 2>/dev/null | grep -q "$wm" && break ;; esac
    sleep 0.05
done
case "$panel" in
    "") ;;
    tint2|lxpanel|xfce4-panel) start "$panel"; export ORVO_PANEL=$panel ;;
    *) echo "unknown panel: $panel" >&2; exit 2 ;;
esac
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
