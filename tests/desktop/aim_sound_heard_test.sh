#!/bin/bash
# The sound of the aim as a player hears it: the game plays into a sound server's null output,
# whose recording is taken apart tone by tone (aim_tones.py). Switched on by M, the sweep sounds
# as tones whose pitch and stereo place follow the marker, the target louder and near the centre.
. "$(dirname "$0")/lib.sh"
if ! command -v pulseaudio > /dev/null || ! command -v parec > /dev/null; then
  echo "aim sound heard: skipped, no pulseaudio and parec (scripts/install-deps.sh test)"
  exit 77
fi
desktop_start

# A sound server of the test's own, with a null output whose monitor is recorded.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse.sock"
HOME="$WORK" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L "module-null-sink sink_name=heard" \
  -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse.sock auth-anonymous=1" \
  > "$WORK/pulse.log" 2>&1 &
_pids="$! $_pids"
within 10 pactl info > /dev/null 2>&1 || fail "the sound server did not start"

export QT_LOGGING_RULES="zvrkotin.aim.info=true"
named_save Rex
game_start
main=$(window_of "$game_pid")
click "$main" 88 43 # Igraj se
basket=$(window_named '^Basket$')
xdotool windowactivate --sync "$basket"
keys m

# Four seconds of sound, a whole back-and-forth of the sweep (80 steps of 30 ms) and more; the
# recording ends by itself once it holds them.
bytes=$((44100 * 4 * 4))
parec --latency-msec=20 -d heard.monitor --format=s16le --channels=2 --rate=44100 --raw |
  head -c $bytes > "$WORK/heard.raw" &
_pids="$! $_pids"
click "$basket" 120 230 # the pet: the sweep starts
within 10 grep -q 'the aim is heard on' "$WORK/game.log" || fail "the aim found no audio output"
recorded() { [ "$(stat -c %s "$WORK/heard.raw")" -ge $bytes ]; }
within 30 recorded || fail "the recording did not fill"
"$(dirname "$TEST")/aim_tones.py" "$WORK/heard.raw" > "$WORK/tones.txt"
[ "$(wc -l < "$WORK/tones.txt")" -ge 60 ] || fail "only $(wc -l < "$WORK/tones.txt") tones heard"

# Left to right, and back: the tones' place spans the field.
awk '{ if ($3 < -0.8) l = 1; if ($3 > 0.8) r = 1 } END { exit !(l && r) }' "$WORK/tones.txt" ||
  fail "the tones do not sweep from ear to ear"
# A tone lasts at most 25 ms; a longer burst is two run together, which says nothing of either.
awk '$5 <= 26' "$WORK/tones.txt" > "$WORK/single.txt"
[ "$(wc -l < "$WORK/single.txt")" -ge 40 ] || fail "most tones ran together"
# Each plain tone's pitch is where its place says: 600 Hz at the centre, an octave to either end
# (counted from zero crossings of a short burst, so within a quarter).
awk 'function asin(x) { return atan2(x, sqrt(1 - x * x)) }
     $4 < 11000 {
       offset = asin($3) * 2 / 3.14159265; expected = 600 * 2 ^ offset
       if ($2 < expected * 0.75 || $2 > expected * 1.25) { print; bad++ }
     } END { exit bad > 0 }' "$WORK/single.txt" > "$WORK/off-pitch.txt" ||
  fail "tones off their pitch: $(head -n 3 "$WORK/off-pitch.txt" | tr '\n' '|')"
# The target's tones stand out, louder (a plain tone peaks below 0.3 of full scale), and only near the centre, where the hoop is.
awk '$4 >= 11000 { target++; if ($3 < -0.35 || $3 > 0.35) bad++ } END { exit !(target >= 4 && !bad) }' \
  "$WORK/single.txt" || fail "the target's tones are missing or off the centre"

kill "$game_pid"
wait_end "$game_pid"
echo "aim sound heard: ok"
