#!/usr/bin/env bash
# Installs what is missing, builds Orvo and starts the widget. Without a display it
# shows the widget on a private virtual desktop instead, saves a screenshot of it and
# prints the screenshot's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DORVO_BUILD_TESTS=OFF
planet=$PWD/build/program/planet

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$planet" "$@"
fi

shot=$PWD/build/orvo-screenshot.png
echo "No display: showing the widget on a virtual desktop."
scripts/with-display.sh bash -c '
    "$1" & pid=$!
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^planet Widget$" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    import -window root "$2"
    kill "$pid"
' run-planet "$planet" "$shot"
echo "Screenshot of the widget: $shot"
