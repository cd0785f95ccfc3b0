#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole test
# suite; builds the whole program for Windows and runs its tests, the program, its
# installer and its zip under Wine;
# then runs the suite again on a build with AddressSanitizer and UndefinedBehavior-
# Sanitizer, and each fuzz target for a short while. Tests that need a display start
# their own virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DORVO_WARNINGS_AS_ERRORS=ON -DORVO_BUILD_TESTS=ON
(cd build && ctest --output-on-failure -j"$(nproc)")

# The whole program for Windows (a fresh machine builds its Qt first, about 20 minutes,
# then takes it from the cache): the Qt-free library's tests, the program, its installer
# and its zip, run under Wine.
scripts/build-windows.sh
(cd build-windows && ctest --output-on-failure)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_SANITIZE=ON \
      -DORVO_WARNINGS_AS_ERRORS=ON -DORVO_BUILD_TESTS=ON -DORVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
# The window-manager tables ran once above: they look at the desktop, not the code.
(cd build-asan && ctest --output-on-failure -j"$(nproc)" -LE '^wm$')

scripts/fuzz.sh 30
