#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks what a desktop needs of it: a valid menu
# entry that starts the installed launcher, the icon in every size, and a launcher that keeps
# the pet in the per-user data directory.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/zvrkotin.desktop"
desktop-file-validate "$entry"
grep -qx 'Exec=zvrkotin-launcher' "$entry"
grep -qx 'Categories=Game;Simulation;' "$entry"
test -x "$prefix/bin/zvrkotin-launcher"
test -x "$prefix/bin/zvrkotin"
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zvrkotin.png"
  identify -format '%wx%h' "$icon" | grep -qx "${size}x${size}"
done

# The launcher creates the data directory with an empty save file and starts the game there;
# a stand-in game records where it was started.
cat > "$work/game" <<'GAME'
#!/bin/sh
pwd > "$STARTED_IN"
GAME
chmod +x "$work/game"
STARTED_IN="$work/started" XDG_DATA_HOME="$work/data" "$prefix/bin/zvrkotin-launcher" "$work/game"
test "$(cat "$work/started")" = "$work/data/zvrkotin"
test -f "$work/data/zvrkotin/Zvrkotin" && test ! -s "$work/data/zvrkotin/Zvrkotin"
# A second launch keeps the pet.
echo kept > "$work/data/zvrkotin/Zvrkotin"
STARTED_IN="$work/started" XDG_DATA_HOME="$work/data" "$prefix/bin/zvrkotin-launcher" "$work/game"
test "$(cat "$work/data/zvrkotin/Zvrkotin")" = kept
echo "installation checked"
