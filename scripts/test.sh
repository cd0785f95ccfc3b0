#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole test
# suite; builds the whole program for Windows and runs its tests, the program, its
# installer and its zip under Wine;
# then runs the suite again on a build with AddressSanitizer and UndefinedBehavior-
# Sanitizer, and each fuzz target for a short while. Tests that need a display start
# their own virtual one.
#
# The Windows build (a fresh machine builds its Qt first, about 20 minutes, then takes it
# from the cache) and the sanitizer build need no display: they go on at idle priority
# while the Linux end-to-end tests run, which mostly wait for the screen and keep the
# cores whenever they want them. Their output is in build-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DORVO_WARNINGS_AS_ERRORS=ON -DORVO_BUILD_TESTS=ON

logs=$PWD/build-logs
rm -rf "$logs" && mkdir -p "$logs"

# The unit and app tests first, alone: some of them race two processes for a file.
(cd build && ctest --output-on-failure -j"$(nproc)" -L '^(unit|app)$')

stage() {  # NAME COMMAND...: runs it, its output in build-logs/NAME.log, its status beside
    local name=$1 status=0
    shift
    "$@" >"$logs/$name.log" 2>&1 || status=$?
    echo "$status" >"$logs/$name.status"
    return "$status"
}
await() {  # NAME: waits for a stage to end; a failed one shows its log's end and fails
    until [ -f "$logs/$1.status" ]; do
        if ! kill -0 "$builds" 2>/dev/null && [ ! -f "$logs/$1.status" ]; then
            echo "$1 ended without a status" >&2
            exit 1
        fi
        sleep 5
    done
    if [ "$(cat "$logs/$1.status")" != 0 ]; then
        echo "$1 failed:" >&2
        tail -n 100 "$logs/$1.log" >&2
        exit 1
    fi
}
asan_build() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_SANITIZE=ON \
          -DORVO_WARNINGS_AS_ERRORS=ON -DORVO_BUILD_TESTS=ON -DORVO_BUILD_BENCHMARKS=OFF
    cmake --build build-asan -j"$(nproc)"
}
export -f stage asan_build
export logs
# Its own process group, so that a failure here stops it too.
setsid chrt --idle 0 bash -c 'stage windows-build scripts/build-windows.sh &&
                              stage asan-build asan_build' &
builds=$!
trap 'kill -- -"$builds" 2>/dev/null || true' EXIT

(cd build && ctest --output-on-failure -L '^e2e$')

# The whole program for Windows: the Qt-free library's tests, the program, its installer
# and its zip, run under Wine.
await windows-build
(cd build-windows && ctest --output-on-failure)

await asan-build
# The window-manager tables ran once above: they look at the desktop, not the code.
(cd build-asan && ctest --output-on-failure -j"$(nproc)" -LE '^wm$')

scripts/fuzz.sh 30
