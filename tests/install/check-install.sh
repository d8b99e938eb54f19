#!/usr/bin/env bash
# Installs the game into a temporary prefix (with a blank in its path, as any prefix may have)
# and checks what a desktop and a software centre need of it: a valid menu entry that starts the
# installed launcher, valid AppStream metainfo naming that entry, the icon in every size, the
# manual pages, the copyright, and a launcher that keeps the pet in the per-user data folder or
# says why it cannot.
# Usage: check-install.sh BUILD_DIR BINDIR VERSION
set -euo pipefail
build="$1"
version="$3"
work="$(mktemp -d)"
launched=""
trap '[ -z "$launched" ] || kill $launched 2>/dev/null; rm -rf "$work"' EXIT
prefix="$work/the prefix"
id=io.github.zvrkotin.Zvrkotin
fail() {
  echo "check-install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
case "$2" in /*) bindir="$2" ;; *) bindir="$prefix/$2" ;; esac
test -x "$bindir/zvrkotin" && test -x "$bindir/zvrkotin-launcher" || fail "no programs in $bindir"

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=\"$bindir/zvrkotin-launcher\"" "$entry" || fail "Exec does not name the launcher"
grep -qx "TryExec=$bindir/zvrkotin-launcher" "$entry" || fail "TryExec does not name the launcher"
grep -qx 'Categories=Game;Simulation;' "$entry" || fail "not in the Game category"
grep -q '^Keywords\[sr\]=' "$entry" || fail "no Serbian keywords"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$prefix"  # the metainfo, and the entry it names
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not name the menu entry"
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  identify -format '%wx%h' "$icon" | grep -qx "${size}x${size}" || fail "no ${size}-pixel icon"
done
for program in zvrkotin zvrkotin-launcher; do
  page="$prefix/share/man/man6/$program.6.gz"
  zcat "$page" | grep -q "^\.TH .* \"zvrkotin $version\"" || fail "$page is not of version $version"
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
grep -q '^License: GPL-3+' "$prefix/share/doc/zvrkotin/copyright" || fail "no copyright file"
zcat "$prefix/share/doc/zvrkotin/changelog.gz" | head -1 | grep -q "^zvrkotin ($version)" ||
  fail "the changelog does not start with version $version"
# The installed programs answer without a display.
env -u DISPLAY -u WAYLAND_DISPLAY "$bindir/zvrkotin" --version | grep -qx "zvrkotin $version"
env -u DISPLAY -u WAYLAND_DISPLAY "$bindir/zvrkotin-launcher" --version |
  grep -qx "zvrkotin-launcher $version"

# The menu entry, started as a desktop starts it, runs the installed game in the data folder,
# which it creates with an empty save file (the game draws off screen here).
(cd "$work" && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/menu" XDG_CONFIG_HOME="$work/config" \
  gio launch "$entry")
for _ in $(seq 100); do
  launched=$(pgrep -x -f "$bindir/zvrkotin") && break
  sleep 0.1
done
[ -n "$launched" ] || fail "the menu entry started no game"
test "$(readlink "/proc/$launched/cwd")" = "$work/menu/zvrkotin" || fail "the game runs elsewhere"
test -f "$work/menu/zvrkotin/Zvrkotin" && test ! -s "$work/menu/zvrkotin/Zvrkotin" ||
  fail "no empty save file"
kill "$launched"
launched=""

# With a stand-in game that records where it was started and with what.
cat > "$work/game" <<'GAME'
#!/bin/sh
pwd > "$STARTED_IN"
echo "$*" > "$ARGUMENTS"
GAME
chmod +x "$work/game"
# launch [ENV]...: the installed launcher, with these changes to the environment, on that game.
launch() {
  rm -f "$work/started" "$work/arguments"
  env "$@" STARTED_IN="$work/started" ARGUMENTS="$work/arguments" \
    "$bindir/zvrkotin-launcher" "$work/game"
}
launch XDG_DATA_HOME="$work/data"
test "$(cat "$work/started")" = "$work/data/zvrkotin" || fail "not started in the data folder"
test -f "$work/data/zvrkotin/Zvrkotin" && test ! -s "$work/data/zvrkotin/Zvrkotin" ||
  fail "no empty save file"
# A second launch keeps the pet.
echo kept > "$work/data/zvrkotin/Zvrkotin"
launch XDG_DATA_HOME="$work/data"
test "$(cat "$work/data/zvrkotin/Zvrkotin")" = kept || fail "the pet was not kept"
# A relative XDG_DATA_HOME is not a base folder: HOME gives it.
(cd "$work" && launch HOME="$work/home" XDG_DATA_HOME=relative)
test "$(cat "$work/started")" = "$work/home/.local/share/zvrkotin" || fail "relative base used"

# A data folder that cannot be had: the reason on standard error and, with a display, in the
# game's dialog (the launcher becomes the game, which ends with status 1); without one the
# launcher ends with status 1.
touch "$work/file"
while IFS='|' read -r environment reason; do
  for display in "" ":99"; do
    status=0
    launch -u HOME -u XDG_DATA_HOME -u WAYLAND_DISPLAY DISPLAY="$display" $environment \
      2>"$work/stderr" || status=$?
    grep -q "^zvrkotin-launcher: .*$reason" "$work/stderr" || fail "$environment: no reason given"
    if [ -n "$display" ]; then
      [ "$status" -eq 0 ] || fail "$environment: the stand-in game did not take over ($status)"
      grep -q "^--show-error Zvrkotin .*$reason" "$work/arguments" ||
        fail "$environment: the game was not asked to show the reason"
    else
      [ "$status" -eq 1 ] || fail "$environment: ended with status $status"
      test ! -e "$work/arguments" || fail "$environment: the game was started without a display"
    fi
  done
done <<CASES
|neither HOME nor XDG_DATA_HOME is set
XDG_DATA_HOME=$work/file|cannot create the folder for its pet, $work/file/zvrkotin: Not a directory
HOME=$work/file|cannot create the folder for its pet, $work/file/.local/share/zvrkotin: Not a directory
CASES
# A pet in a data folder that cannot be written: the game could not save it (root, whom
# permissions do not stop, runs the launcher as nobody).
mkdir -p "$work/locked/zvrkotin"
: > "$work/locked/zvrkotin/Zvrkotin"
chmod 555 "$work/locked/zvrkotin"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
status=0
"${as_player[@]}" env -u WAYLAND_DISPLAY -u DISPLAY XDG_DATA_HOME="$work/locked" \
  "$bindir/zvrkotin-launcher" "$work/game" 2>"$work/stderr" || status=$?
[ "$status" -eq 1 ] && grep -q "^zvrkotin-launcher: .* the folder is not writable" "$work/stderr" ||
  fail "an unwritable data folder was not reported: $(cat "$work/stderr")"
echo "installation checked"
