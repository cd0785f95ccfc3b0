#!/usr/bin/env bash
# Cross-builds Orvo for 64-bit Windows into build-windows/ with mingw-w64 and a Qt for
# Windows built from Debian's source package (scripts/build-qt-windows.sh, once, into a
# cache outside the checkout): planet.exe in build-windows/program/ with its resources and
# help, the Qt-free library's tests, a zip of the program folder and an installer
# (NSIS). `ctest` there runs the tests under Wine in a prefix of the build's own, and
# the program itself, its installer and its zip under Wine on a virtual display.
# Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
# ORVO_QT_WINDOWS names another Qt for Windows (its install folder) to build with.
qt=${ORVO_QT_WINDOWS:-$(scripts/build-qt-windows.sh)}

# The picture, sound and help page generators run on this machine, and so does the X
# client the tests under Wine watch windows with.
cmake -S . -B build-windows/host -DCMAKE_BUILD_TYPE=Release -DORVO_BUILD_TESTS=ON \
      -DORVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-windows/host --target orvo_artwork orvo_sounds orvo_prefs_docs orvo_x_probe \
      -j"$(nproc)"

# A build folder configured with another Qt starts its configuration afresh.
if [ -f build-windows/CMakeCache.txt ] &&
   ! grep -qxF "Qt6Core_DIR:PATH=$qt/lib/cmake/Qt6Core" build-windows/CMakeCache.txt; then
    rm -rf build-windows/CMakeCache.txt build-windows/CMakeFiles
fi
"$qt/bin/qt-cmake" -S . -B build-windows \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DORVO_WARNINGS_AS_ERRORS=ON -DORVO_BUILD_BENCHMARKS=OFF \
      -DORVO_HOST_TOOLS_DIR="$PWD/build-windows/host" "$@" >/dev/null
cmake --build build-windows -j"$(nproc)"
cmake --build build-windows --target orvo_windows_packages
