#!/usr/bin/env bash
# Builds Qt's base module (Core, Gui, Widgets, the Windows platform plugin, PNG and
# JPEG) for 64-bit Windows, statically, from Debian's source package of the Qt the
# Linux build uses, with Debian's mingw-w64 compilers; prints the folder it is
# installed in. The build happens once: it lands in a cache folder outside the checkout,
# named after the package version, the compiler version and this recipe,
#   ${ORVO_CACHE:-~/.cache/orvo}/qt6-base-windows/<version>-gcc<version>-<recipe>/
# which is written complete or not at all (a marker last; a lock keeps a second build
# from starting at the same time), and a complete one is used as it is. About 20
# minutes on two cores.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
shopt -s nullglob
patches=("$here"/qt-windows/*.patch)
options_file=$here/qt-windows/configure.options
# The recipe: the configure options, our patches and the compilers' settings.
recipe=$(cat "$options_file" "${patches[@]}" "$top/cmake/mingw-w64-x86_64-compilers.cmake" |
         sha256sum | cut -c1-12)
read -r -a options <<<"$(sed 's/#.*//' "$options_file" | tr '\n' ' ')"
cache=${ORVO_CACHE:-$HOME/.cache/orvo}/qt6-base-windows
key=${version//[^A-Za-z0-9.+-]/_}-gcc$compiler-$recipe
folder=$cache/$key
if [ -f "$folder/complete" ]; then
    echo "$folder/install"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/$key.lock"
if ! flock -n 9; then
    echo "Waiting for another build of Qt for Windows to end..." >&2
    flock 9
fi
if [ -f "$folder/complete" ]; then  # the other build made it
    echo "$folder/install"
    exit 0
fi
rm -rf "$folder"
mkdir -p "$folder"
work=$folder/work
mkdir -p "$work"
echo "Building Qt $version for Windows into $folder (about 20 minutes)" >&2

# The source package, from the archive this machine already installs from.
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if ! apt-get source --print-uris "qt6-base=$version" 2>/dev/null | grep -q "\.dsc"; then
    # The source lines of the archives already in use.
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -e "$list" ] && [ "$list" != /etc/apt/sources.list.d/orvo-deb-src.sources ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$list"
        echo
    done | $sudo tee /etc/apt/sources.list.d/orvo-deb-src.sources >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            $sudo tee /etc/apt/sources.list.d/orvo-deb-src.list >/dev/null
    fi
    $sudo apt-get update -qq
fi
(cd "$work" && apt-get source -qq "qt6-base=$version" >&2)
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d | head -n1)
[ -d "$src" ] || { echo "no source folder in $work" >&2; exit 1; }
for patch in "${patches[@]}"; do
    patch -d "$src" -p1 --forward --quiet <"$patch"
done

# The compilers without our emulator: Qt's build runs no Windows program.
toolchain=$folder/toolchain.cmake
cat >"$toolchain" <<EOF
include($top/cmake/mingw-w64-x86_64-compilers.cmake)
EOF

prefix=$folder/install
build=$work/build
mkdir -p "$build"
(cd "$build" && "$src/configure" -prefix "$prefix" -qt-host-path /usr -platform win32-g++ \
    "${options[@]}" \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
       -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$folder/configure.log" 2>&1) ||
    { tail -n 40 "$folder/configure.log" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >"$folder/build.log" 2>&1 ||
    { grep -m 20 -B 2 -A 8 "error" "$folder/build.log" >&2; exit 1; }
cmake --install "$build" >"$folder/install.log" 2>&1
rm -rf "$work"
touch "$folder/complete"
echo "$prefix"
