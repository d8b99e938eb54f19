#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those that are missing.
# Usage: scripts/install-deps.sh [run|test]
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsodium-dev fonts-liberation2)
if [ "${1:-run}" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev xvfb xauth xdotool
             x11-utils imagemagick desktop-file-utils libxcb1-dev openbox xclip)
  # The comma-locale scenario and the round trip compile their locales from the C library's
  # locale definitions.
  packages+=(locales)
fi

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
