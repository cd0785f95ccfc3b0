#!/usr/bin/env bash
# The quick loop while working on the code: builds what changed in build/ and runs the
# unit and app tests (no display, about 15 seconds). Needs no root and installs nothing;
# scripts/install-deps.sh (or scripts/test.sh, CI's whole run) installs the packages.
#   scripts/check.sh              build, then the unit and app tiers
#   scripts/check.sh -R Placement build, then only the tests whose names match
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in cmake c++ ctest; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: run scripts/install-deps.sh once (as root)" >&2
        exit 1
    fi
done
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset release >/dev/null
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake --build build -j"$(nproc)" >"$log" 2>&1; then
    grep -vE '^\[ *[0-9]+%\]' "$log" >&2
    exit 1
fi
cd build
ctest --output-on-failure -j"$(nproc)" -L '^(unit|app)$' "$@" >"$log" 2>&1 || status=$?
grep -vE '^ *(Start|[0-9]+/[0-9]+ Test) ' "$log" | grep -v '^$'
exit "${status:-0}"
