#!/usr/bin/env bash
# Cross-builds the Qt-free library (settings, number text, placement and the other
# rules, and the Win32 platform layer) and its tests for 64-bit Windows into
# build-windows/ with mingw-w64; `ctest` there runs them under Wine in a prefix of
# the build's own. Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_CORE_ONLY=ON -DORVO_WARNINGS_AS_ERRORS=ON \
      "$@" >/dev/null
cmake --build build-windows -j"$(nproc)"
