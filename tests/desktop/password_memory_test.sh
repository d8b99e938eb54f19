#!/usr/bin/env bash
# The password's hash needs 64 MiB. When the system cannot give them at the naming's commit (the
# address space of the game limited just above what it uses), the game says so and ends, but
# first saves the pet as a close would: the naming entry still open, the play kept.
. "$(dirname "$0")/lib.sh"
desktop_start
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# Under AddressSanitizer an allocation that fails would end the process at once.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1"

: > Zvrkotin
game_start
window=$(window_named '^Zvrkotin by Vedun$')
geometry "$window"
click "$window" 116 187                # "Status": the need panel opens, the window grows tall
# The window reaches its full height (6600 twips, not 3500) only at the slide's last step.
wait_height "$window" $((HEIGHT + 207)) "the window opened by Status"
click "$window" 120 91                 # the name box
keys ctrl+a
type_text Rex
keys Tab
type_text tajna
size=$(awk '/^VmSize:/ { print $2 }' "/proc/$game_pid/status")
prlimit --pid "$game_pid" --as=$(((size + 24 * 1024) * 1024)) ||
  fail "the game's address space could not be limited"
keys Return                            # OK: the hash fails
box=$(window_named '^Zvrkotin$')
grep -q . Zvrkotin || fail "the failure was reported before the pet was saved"
[ "$(save_line 9)" = True ] || fail "the save does not hold the open naming entry"
[ "$(save_line 14)" = " 6700 " ] || fail "the tall window of the play was not saved"
[ -z "$(save_line 15)" ] || fail "a password was saved though none was committed"
xdotool windowactivate --sync "$box" 2> /dev/null || true
keys Return
wait_end "$game_pid"
[ "$ended_status" -eq 1 ] || fail "the game ended with status $ended_status after the failure"

# The next start has the pet waiting for its name, as the close left it.
game_start
window=$(window_named '^Zvrkotin by Vedun$')
geometry "$window"
[ "$HEIGHT" -gt 300 ] || fail "the next start is not tall ($HEIGHT pixels)"
kill -TERM "$game_pid"
wait_end "$game_pid"
echo "password memory: ok"
