#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those that are missing.
# Usage: scripts/install-deps.sh [run|test|fuzz|package|tidy]
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libsodium-dev)
# The sound of the mini-game's aim (Qt Multimedia, which plays through PulseAudio's library).
packages+=(qt6-multimedia-dev)
if [ "${1:-run}" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool
             x11-utils imagemagick desktop-file-utils openbox xclip)
  # A second window manager, whose frame differs from openbox's, for the placement beside the pet.
  packages+=(icewm)
  # The game natively on a Wayland compositor, its windows maximised there.
  packages+=(weston qt6-wayland)
  # What screen readers get: the game read over the accessibility bus, and heard through Orca.
  packages+=(dbus at-spi2-core python3-pyatspi orca)
  # The aim's sound heard through a sound server's null output and recorded. A desktop whose
  # sound runs on PipeWire keeps it: the server of that test is then missing, and it is skipped.
  packages+=(pulseaudio-utils)
  dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "install ok installed" ||
    packages+=(pulseaudio)
  # The comma-locale scenario and the round trip compile their locales from the C library's
  # locale definitions.
  packages+=(locales)
  # The installation test: AppStream's validator, a desktop's way to start a menu entry, and
  # the manual pages' formatter.
  packages+=(appstream libglib2.0-bin groff-base)
  # The session's end: a real session manager (xsm, which needs iceauth) and the session
  # management library a small test manager is built on.
  packages+=(x11-session-utils x11-xserver-utils libsm-dev libice-dev)
  # The formatting check.
  packages+=(clang-format)
fi
# scripts/tidy.sh: the static checks.
[ "${1:-run}" != tidy ] || packages+=(clang-tidy)
# scripts/fuzz.sh: clang and its libFuzzer.
[ "${1:-run}" != fuzz ] || packages+=(clang libclang-rt-dev)
# scripts/package.sh: CPack's dependency finder and the package checker.
[ "${1:-run}" != package ] || packages+=(dpkg-dev file lintian)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
