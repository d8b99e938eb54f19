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

# The sound is recorded until it holds 60 tones, 40 of them alone (a busy machine holds the game
# back, and the tones it then catches up on run together into one burst), or 40 s have passed.
parec --latency-msec=20 -d heard.monitor --format=s16le --channels=2 --rate=44100 --raw \
  > "$WORK/heard.raw" &
recorder=$!
_pids="$recorder $_pids"
click "$basket" 120 230 # the pet: the sweep starts
within 10 grep -q 'the aim is heard on' "$WORK/game.log" || fail "the aim found no audio output"
# The recording so far, in whole frames of four bytes, taken apart tone by tone.
enough_tones() {
  local size
  size=$(stat -c %s "$WORK/heard.raw")
  head -c $((size / 4 * 4)) "$WORK/heard.raw" > "$WORK/heard-so-far.raw"
  "$(dirname "$TEST")/aim_tones.py" "$WORK/heard-so-far.raw" > "$WORK/tones.txt"
  # A tone lasts at most 25 ms; a longer burst is two run together, which says nothing of either.
  awk '$5 <= 26' "$WORK/tones.txt" > "$WORK/single.txt"
  [ "$(wc -l < "$WORK/tones.txt")" -ge 60 ] && [ "$(wc -l < "$WORK/single.txt")" -ge 40 ]
}
# Each look takes the whole recording apart anew, which takes longer as it grows: the limit is
# kept by the clock, not by a count of looks.
deadline=$((SECONDS + 40))
until enough_tones; do
  [ "$SECONDS" -lt "$deadline" ] ||
    fail "$(wc -l < "$WORK/tones.txt") tones heard, $(wc -l < "$WORK/single.txt") of them alone"
  sleep 0.5
done
kill "$recorder"

# Left to right, and back: the tones' place spans the field.
awk '{ if ($3 < -0.8) l = 1; if ($3 > 0.8) r = 1 } END { exit !(l && r) }' "$WORK/tones.txt" ||
  fail "the tones do not sweep from ear to ear"
# Each plain tone's pitch is where its place says: 600 Hz at the centre, an octave to either end
# (counted from zero crossings of a short burst, so within a quarter). A tone the game shortened
# to catch up after a late step holds too few waves at 300 Hz to be counted: only tones of 11 ms
# or more are, over three waves at the lowest pitch.
awk 'function asin(x) { return atan2(x, sqrt(1 - x * x)) }
     $4 < 11000 && $5 >= 11 {
       counted++
       offset = asin($3) * 2 / 3.14159265; expected = 600 * 2 ^ offset
       if ($2 < expected * 0.75 || $2 > expected * 1.25) { print; bad++ }
     } END { if (counted < 20) print "only " counted " tones long enough to count"
             exit bad > 0 || counted < 20 }' "$WORK/single.txt" > "$WORK/off-pitch.txt" ||
  fail "tones off their pitch: $(head -n 3 "$WORK/off-pitch.txt" | tr '\n' '|')"
# The target's tones stand out, louder (a plain tone peaks below 0.3 of full scale), and only near the centre, where the hoop is.
awk '$4 >= 11000 { target++; if ($3 < -0.35 || $3 > 0.35) bad++ } END { exit !(target >= 4 && !bad) }' \
  "$WORK/single.txt" || fail "the target's tones are missing or off the centre"

kill "$game_pid"
wait_end "$game_pid"
echo "aim sound heard: ok"
