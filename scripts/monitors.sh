#!/usr/bin/env bash
# The two monitors of the test display started with scripts/with-display.sh
# --two-monitors (Xorg's dummy driver, whose one output spans RandR monitors):
#   monitors.sh setup          LEFT 1600x1000 at 0,0 (primary) and RIGHT 1600x1200 at 1600,0
#   monitors.sh remove-right   only LEFT, on a screen of its size
#   monitors.sh restore-right  both again
set -euo pipefail
mode() {  # NAME WIDTH HEIGHT: a mode of that size on the dummy output, made once
    if ! xrandr | grep -q "^   $1 "; then
        xrandr --newmode "$1" 100 "$2" $(($2 + 48)) $(($2 + 80)) $(($2 + 160)) \
            "$3" $(($3 + 3)) $(($3 + 13)) $(($3 + 35)) 2>/dev/null || true
        xrandr --addmode DUMMY0 "$1"
    fi
}
case "${1:-}" in
    setup)
        mode both 3200 1200
        mode left 1600 1000
        xrandr --output DUMMY0 --primary --mode both --fb 3200x1200
        xrandr --setmonitor LEFT 1600/423x1000/265+0+0 DUMMY0 >/dev/null
        xrandr --setmonitor RIGHT 1600/423x1200/317+1600+0 none >/dev/null ;;
    remove-right)
        xrandr --delmonitor RIGHT
        xrandr --output DUMMY0 --mode left --fb 1600x1000 ;;
    restore-right)
        xrandr --output DUMMY0 --mode both --fb 3200x1200
        xrandr --setmonitor RIGHT 1600/423x1200/317+1600+0 none >/dev/null ;;
    *) echo "usage: monitors.sh setup|remove-right|restore-right" >&2; exit 2 ;;
esac
