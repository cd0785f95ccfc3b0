#!/usr/bin/env bash
# Installs the Debian 12 packages Orvo needs to build, run and test, skipping those
# already present. Needs root (or sudo).
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libgtest-dev
    # the fuzz targets: clang with libFuzzer and the sanitizer run-times
    clang libclang-rt-14-dev
    # event sounds
    libcanberra-dev
    # the widget's input shape on X11, and the mouse presses a widget no window manager
    # manages follows (to make way for a window clicked, as an ordinary window does)
    libxcb-shape0-dev libxcb-xinput-dev
    # the side-by-side benchmark's screen probe
    libxcb-damage0-dev
    # chmcmd, which compiles the help file
    fp-utils
    fonts-dejavu-core
    # the virtual display, compositor, window manager and tools the widget and its
    # end-to-end tests run under
    xvfb xcompmgr openbox xdotool x11-utils x11-xserver-utils xauth imagemagick python3 xclip
    # opening files, folders and web pages with the desktop's default application
    xdg-utils
    # checking the desktop entry and the AppStream metadata, and the Debian package
    desktop-file-utils appstream dpkg-dev
    # a Wayland desktop for the test that the widget runs through XWayland there, with
    # Qt's Wayland plugin, which many desktops have
    weston xwayland qt6-wayland
    # the other window managers the widget is tried under, every one Debian ships, with a
    # session bus, and what their own defaults call on (marco reads MATE's mouse
    # settings, fluxbox sets its wallpaper with feh, i3's bar runs i3status); the tool
    # that asks a window manager to show the desktop
    xfwm4 mutter dbus-x11 wmctrl
    kwin-x11 marco mate-settings-daemon-common metacity jwm fluxbox feh icewm fvwm
    i3-wm i3status awesome bspwm herbstluftwm dwm spectrwm
    # panels the widget's taskbar entry is looked for in, and libwnck's view of a taskbar
    tint2 lxpanel xfce4-panel gir1.2-wnck-3.0 python3-gi
    # a desktop of two monitors for the tests: Xorg with its dummy video driver
    xserver-xorg-core xserver-xorg-video-dummy
    # the Windows build (its Qt is built from Debian's source package of Qt's base
    # module), its installer (NSIS) and its tests, run under Wine
    g++-mingw-w64-x86-64 wine wine64 dpkg-dev nsis
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
