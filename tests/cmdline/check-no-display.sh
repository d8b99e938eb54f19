#!/usr/bin/env bash
# Started without a display, both programs say so in one line on standard error, naming the
# variable's value, and end with status 1 (not Qt's abort and its core dump); --help and
# --version still answer.
# Usage: check-no-display.sh GAME LAUNCHER
set -euo pipefail
game="$1"
launcher="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
# A display no X server answers, and a Wayland socket that is not there.
dead=":$((4000 + RANDOM % 1000))"
while [ -e "/tmp/.X11-unix/X${dead#:}" ]; do dead=":$((4000 + RANDOM % 1000))"; done

# status | program | environment | arguments | standard error, all of it (a regular expression)
while IFS='|' read -r status program environment arguments expected; do
  case "$program" in game) path="$game" ;; launcher) path="$launcher" ;; esac
  got=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" $environment \
    "$path" $arguments > "$work/out" 2> "$work/err") || got=$?
  if [ "$got" -ne "$status" ] || [ "$(wc -l < "$work/err")" -gt 1 ] ||
    { [ -n "$expected" ] && ! grep -Eqx "$expected" "$work/err"; }; then
    echo "FAILED: $environment $program $arguments: status $got, expected $status and /$expected/" >&2
    cat "$work/out" "$work/err" >&2
    failures=$((failures + 1))
  fi
done << CASES
1|game|||zvrkotin: cannot open display: DISPLAY is not set
1|game|DISPLAY=$dead||zvrkotin: cannot open display "$dead" \(DISPLAY\)
1|game|DISPLAY=$dead|--style=fusion|zvrkotin: cannot open display "$dead" \(DISPLAY\)
1|game||-display $dead|zvrkotin: cannot open display "$dead" \(DISPLAY\)
1|game|QT_QPA_PLATFORM=xcb||zvrkotin: cannot open display: DISPLAY is not set
1|game|WAYLAND_DISPLAY=wayland-none||zvrkotin: cannot open display: DISPLAY is not set, nor "wayland-none" \(WAYLAND_DISPLAY\)
1|game|XDG_SESSION_TYPE=wayland DISPLAY=$dead||zvrkotin: cannot open display "$dead" \(DISPLAY\), nor "wayland-0" \(WAYLAND_DISPLAY\)
1|game|QT_QPA_PLATFORM=wayland||zvrkotin: cannot open display "wayland-0" \(WAYLAND_DISPLAY\)
1|game|DISPLAY=$dead|--show-error message|zvrkotin: cannot open display "$dead" \(DISPLAY\)
0|game|DISPLAY=$dead|--help|
0|game|DISPLAY=$dead|--version|
1|launcher|||zvrkotin: cannot open display: DISPLAY is not set
1|launcher|DISPLAY=$dead||zvrkotin: cannot open display "$dead" \(DISPLAY\)
0|launcher|DISPLAY=$dead|--help|
0|launcher|DISPLAY=$dead|--version|
CASES
[ "$failures" -eq 0 ] || exit 1
echo "no display checked"
