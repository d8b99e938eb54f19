#!/usr/bin/env bash
# Both programs answer --help and --version at once and without a display (Qt would abort
# without one), and refuse what they do not know with a usage error. The launcher answers before
# it touches the data folder.
# Usage: check-options.sh GAME LAUNCHER VERSION
set -euo pipefail
game="$1"
launcher="$2"
version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# status | program | arguments | what the first line of its output says (a regular expression)
while IFS='|' read -r status program arguments expected; do
  case "$program" in game) path="$game" ;; launcher) path="$launcher" ;; esac
  got=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" \
    "$path" $arguments >"$work/out" 2>"$work/err" || got=$?
  # Answers go to standard output, usage errors to standard error, never both.
  if [ "$status" -eq 0 ]; then output="$work/out" silent="$work/err"; else
    output="$work/err" silent="$work/out"; fi
  if [ "$got" -ne "$status" ] || ! head -n 1 "$output" | grep -Eq "$expected" ||
    [ -s "$silent" ] || [ -e "$work/data" ]; then
    echo "FAILED: $program $arguments: status $got, expected $status and /$expected/" >&2
    cat "$work/out" "$work/err" >&2
    failures=$((failures + 1))
  fi
done <<CASES
0|game|--help|^Usage: zvrkotin \[OPTION\]\.\.\.$
0|game|-h|^Usage: zvrkotin
0|game|--version|^zvrkotin $version$
0|game|-v|^zvrkotin $version$
0|game|-platform offscreen --version|^zvrkotin $version$
0|game|--style=fusion -reverse -v|^zvrkotin $version$
0|game|--show-error message --help|^Usage: zvrkotin
2|game|--bogus|^zvrkotin: unknown option '--bogus'$
2|game|-x --help|^zvrkotin: unknown option '-x'$
2|game|--show-errors x|^zvrkotin: unknown option '--show-errors'$
2|game|save|^zvrkotin: unexpected argument 'save'$
2|game|--show-error|^zvrkotin: option '--show-error' needs a message$
2|game|-platform|^zvrkotin: option '-platform' needs a value$
0|launcher|--help|^Usage: zvrkotin-launcher \[OPTION\]\.\.\. \[GAME\]$
0|launcher|-h|^Usage: zvrkotin-launcher
0|launcher|--version|^zvrkotin-launcher $version$
0|launcher|-v|^zvrkotin-launcher $version$
2|launcher|--bogus|^zvrkotin-launcher: unknown option '--bogus'$
2|launcher|one two|^zvrkotin-launcher: unexpected argument 'two'$
CASES
[ "$failures" -eq 0 ] || exit 1
echo "options checked"
