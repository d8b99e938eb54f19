# The real game on a desktop, for tests that act as a player: a virtual X server of its own
# with a window manager (openbox), the game started in a scratch directory, and the mouse and
# keyboard through xdotool. Sourced by the tests in this folder, which are run by ctest as
#   NAME_test.sh GAME WORKDIR
# Needs Xvfb, openbox and xdotool (scripts/install-deps.sh test); a test of what screen readers
# get also needs dbus and at-spi2-core, and reads the game through atspi.py (python3-pyatspi).

set -eu
TEST=$(realpath "$0")
# The game as a screen reader finds it (atspi.py: tree, listen, press, focus, wait).
ATSPI="/usr/bin/python3 $(dirname "$(realpath "${BASH_SOURCE[0]}")")/atspi.py"
GAME=$(realpath "$1")
WORK=$(realpath -m "$2")
SCREEN=${SCREEN:-1024x768}
# A test that mounts a small disk in its folder and then fails may have left it mounted.
awk -v work="$WORK/" 'index($2, work) == 1 { print $2 }' /proc/mounts | xargs -r umount
rm -rf "$WORK"
mkdir -p "$WORK/home"
cd "$WORK/home"
# The game's settings (the language chosen last) start afresh, whatever the player chose.
export XDG_CONFIG_HOME="$WORK/config"

_pids=""
_cleanup() {
  for pid in $_pids; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap _cleanup EXIT

fail() {
  echo "$(basename "$0"): $*" >&2
  if [ -f "$WORK/game.log" ] && [ -s "$WORK/game.log" ]; then
    echo "--- the game's output:" >&2
    tail -n 20 "$WORK/game.log" >&2
  fi
  command -v import > /dev/null && import -window root "$WORK/failure.png" 2>/dev/null || true
  exit 1
}

# Starts the X server (Xvfb picks a free display and writes its number to the descriptor; its
# process is xvfb_pid) and the window manager, and waits until the manager has taken the screen.
# With many virtual desktops starting side by side, openbox now and then cannot open the display
# it is given; the pair is then started afresh.
desktop_start() {
  local attempt
  for attempt in 1 2 3; do
    _desktop_try && return 0
    echo "desktop_start: openbox could not take $DISPLAY (attempt $attempt)" >> "$WORK/openbox.log"
  done
  fail "openbox did not start"
}

_desktop_try() {
  local xvfb wm display _
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp >> "$WORK/xvfb.log" 2>&1 &
  xvfb=$!
  xvfb_pid=$xvfb
  _pids="$xvfb $_pids"
  read -r -t 10 display <&3 || fail "Xvfb did not start"
  exec 3<&-
  export DISPLAY=":$display"
  # ZVRKOTIN_TEST_WM runs the tests under another window manager, for trying one by hand.
  ${ZVRKOTIN_TEST_WM:-openbox --sm-disable} >> "$WORK/openbox.log" 2>&1 &
  wm=$!
  _pids="$wm $_pids"
  # On a busy machine openbox can take many seconds.
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2> /dev/null || break
    sleep 0.1
  done
  kill "$wm" "$xvfb" 2> /dev/null || true
  wait "$wm" "$xvfb" 2> /dev/null || true
  return 1
}

# Runs the test again inside a D-Bus session of its own (dbus-run-session), for the accessibility
# bus; call it first.
own_session_bus() {
  [ -n "${ZVRKOTIN_OWN_BUS:-}" ] && return 0
  trap - EXIT
  exec env ZVRKOTIN_OWN_BUS=1 dbus-run-session -- "$TEST" "$GAME" "$WORK"
}

# Starts the accessibility bus of screen readers (at-spi2-core) on the session bus, and has Qt's
# bridge to it on from the start, as a desktop with a screen reader has. Once the desktop runs.
# The bus's socket goes into a runtime folder of the test's own, so that tests run side by side.
accessibility_start() {
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR 2>> "$WORK/dbus.log" ||
    fail "the session bus took no environment"
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null 2>> "$WORK/dbus.log" || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

atspi() {
  $ATSPI "$@"
}

# Starts the game in the current directory (which holds the save file) and sets game_pid.
# Extra arguments go to the game; its output goes to $WORK/game.log.
game_start() {
  "$GAME" "$@" >> "$WORK/game.log" 2>&1 &
  game_pid=$!
  _pids="$game_pid $_pids"
}

# The id of the first visible window whose title matches the regular expression, waiting up to
# 20 seconds for it.
window_named() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2> /dev/null | head -n 1)
  [ -n "$id" ] || fail "no window titled /$1/ showed"
  echo "$id"
}

# The visible window of a process, waiting up to 20 seconds for it.
window_of() {
  local _ id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$1" 2> /dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  fail "process $1 showed no window"
}

# A click at a position in logical pixels of a window's client area (the menu bar included).
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
}

# Key presses (xdotool names: Tab, Return, F10, ctrl+v) sent to whatever has the focus.
keys() {
  xdotool key --delay 60 "$@"
  sleep 0.2
}

# Typing text into whatever has the focus.
type_text() {
  xdotool type --delay 20 "$1"
  sleep 0.2
}

# Runs a command every 0.2 seconds until it succeeds, for up to SECONDS; fails as it does.
within() {
  local seconds=$1 _
  shift
  for _ in $(seq $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  "$@"
}

# Waits up to SECONDS for a process to end; fails if it does not. Sets ended_status.
wait_end() {
  local pid=$1 seconds=${2:-10}
  timeout "$seconds" sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" ||
    fail "process $pid did not end within $seconds s"
  ended_status=0
  wait "$pid" || ended_status=$?
}

# Writes a save file (default ./Zvrkotin) holding a named pet, full of health, awake, short.
named_save() {
  local name=$1 file=${2:-Zvrkotin} line
  : > "$file"
  for line in " 2295 " " 2295 " " 2295 " " 2295 " " 2295 " "1" "3" False False False False \
    "$name" False " 3600 " "" " 0 "; do
    printf '%s\r\n' "$line" >> "$file"
  done
}

# The window at the top of the window manager's stack, and the active one.
top_window() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //' | xargs printf '%d\n'
}
active_window() {
  xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//' | xargs printf '%d\n'
}

# Line N of a save file, without its CR LF.
save_line() {
  sed -n "${1}p" "${2:-Zvrkotin}" | tr -d '\r'
}

# The geometry of a window on the screen: sets X, Y, WIDTH and HEIGHT (of the client area).
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

# A screenshot of the whole screen into $WORK/NAME.png, for looking at after a run.
screenshot() {
  command -v import > /dev/null && import -window root "$WORK/$1.png" 2> /dev/null || true
}

# Writes the save file of a named pet aged 3, weighing 8 kg: the five bars (fed, happy, hygiene,
# health, discipline), the window height (3500 short, 6700 tall) and the password, kept in the
# clear as an older version did (empty for none).
pet_save() {
  printf ' %s \n' "$1" "$2" "$3" "$4" "$5" > Zvrkotin
  printf '%s\n' 3 8 False False False False Zeka False >> Zvrkotin
  printf ' %s \n%s\n 0 \n' "$6" "$7" >> Zvrkotin
}

# A menu command by the keyboard, in the window that has the focus: Alt, then RIGHTS entries to
# the right, then DOWNS items down, and Enter.
menu_command() {
  keys alt
  local _
  for _ in $(seq "$1"); do keys Right; done
  keys Down
  for _ in $(seq "$2"); do keys Down; done
  keys Return
}

# Whether window ABOVE lies above window BELOW in the window manager's stacking order.
stacked_above() {
  local list above below
  list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  above=$(printf '0x%x' "$1")
  below=$(printf '0x%x' "$2")
  # The list runs bottom to top: BELOW must come first.
  printf '%s\n' $list | awk -v a="$above" -v b="$below" \
    '$1 == b { seen = 1 } $1 == a { found = 1; ok = seen } END { exit !(found && ok) }'
}

# The window a window stays above (WM_TRANSIENT_FOR), as a decimal id, or nothing.
owner_of() {
  xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p' |
    xargs -r printf '%d\n'
}

# The outer frame of a window on the screen, title bar and borders included: sets FRAME_X,
# FRAME_Y, FRAME_WIDTH and FRAME_HEIGHT.
frame_geometry() {
  local info extents left right top bottom
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<< "${extents:-0,0,0,0}"
  FRAME_X=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info") - left))
  FRAME_Y=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info") - top))
  FRAME_WIDTH=$(($(sed -n 's/.*Width: *//p' <<< "$info") + left + right))
  FRAME_HEIGHT=$(($(sed -n 's/.*Height: *//p' <<< "$info") + top + bottom))
}

# Fails unless the whole window, frame included, lies on the screen.
lies_on_screen() {
  local width=${SCREEN%x*} height=${SCREEN#*x}
  frame_geometry "$1"
  [ "$FRAME_X" -ge 0 ] && [ "$FRAME_Y" -ge 0 ] && [ $((FRAME_X + FRAME_WIDTH)) -le "$width" ] &&
    [ $((FRAME_Y + FRAME_HEIGHT)) -le "$height" ]
}
on_screen() {
  within 5 lies_on_screen "$1" ||
    fail "$2 lies off the ${SCREEN} screen: ${FRAME_WIDTH}x${FRAME_HEIGHT} at $FRAME_X,$FRAME_Y"
}

# Waits up to 10 seconds until a window's client area is HEIGHT pixels tall; fails if it is not.
wait_height() {
  local _
  for _ in $(seq 50); do
    geometry "$1"
    [ "$HEIGHT" -eq "$2" ] && return 0
    sleep 0.2
  done
  fail "${3:-the window} is $HEIGHT pixels tall, not $2"
}

# Waits up to 10 seconds until a window is no longer shown; fails if it still is.
wait_gone() {
  local _
  for _ in $(seq 50); do
    xwininfo -id "$1" 2> /dev/null | grep -q 'IsViewable' || return 0
    sleep 0.2
  done
  fail "${2:-the window} did not close"
}

# --- The Orca screen reader beside the game, for tests of what a blind player hears. After
# accessibility_start, with HOME in the test's folder.

# What Orca has said so far, one utterance a line.
spoken() {
  sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'{.*/\1/p" "$WORK/orca.log" 2> /dev/null
}
# How many of Orca's utterances so far match the extended regular expression.
count_said() {
  spoken | grep -cE "$1" || true
}
# Whether Orca has said something that matches, at least COUNT times.
said() {
  [ "$(count_said "$1")" -ge "${2:-1}" ]
}
expect_said() {
  # Orca answers late on a loaded machine or beside a sanitized game: a key it has not yet
  # acknowledged holds up the game's accessibility bridge for seconds.
  within 45 said "$1" || fail "Orca did not say /$1/; it said: $(spoken | tr '\n' '|')"
}

# A desktop of the test's own with a session bus, the accessibility bus and Orca beside it, Orca's
# settings and the game's files under the test's folder.
orca_desktop_start() {
  own_session_bus
  desktop_start
  accessibility_start
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local"
  orca_start
}

orca_start() {
  command -v orca > /dev/null || fail "orca is not installed (scripts/install-deps.sh test)"
  # What Orca says is read from its debug log, which it writes whether or not it can speak: it is
  # started without a speech server (speech-dispatcher needs a sound card and a synthesizer, and
  # without them it keeps Orca waiting), through the customizations file Orca runs at start. The
  # log is written line by line, so that an utterance can be read as soon as it is said.
  mkdir -p "$WORK/orca-prefs"
  cat > "$WORK/orca-prefs/orca-customizations.py" << 'EOF'
import orca.debug
import orca.speech
orca.speech._initSpeechServer = lambda module, info: None
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
  /usr/bin/python3 "$(command -v orca)" --replace --user-prefs "$WORK/orca-prefs" \
    --debug-file "$WORK/orca.log" > "$WORK/orca.out" 2>&1 &
  _pids="$! $_pids"
  expect_said '^Screen reader on\.$'
}
