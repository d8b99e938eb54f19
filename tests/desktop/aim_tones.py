#!/usr/bin/python3
"""The tones of the aim in a recording (raw 16-bit stereo at 44100 Hz), for the desktop tests.

    aim_tones.py FILE      one line per tone: START_MS FREQUENCY_HZ PAN PEAK LENGTH_MS

A tone is a burst of sound between silences; its frequency is counted from the rising zero
crossings of both channels summed, its pan is (right - left) / (right + left) of their energies,
and its peak is the largest sample. Two tones that follow each other without a gap (the game
held back by a busy machine, then catching up) are one burst, longer than any one tone.
"""

import array
import sys

RATE = 44100
QUIET = 200  # below this a sample is silence


def tones(samples):
    frames = len(samples) // 2
    start = None
    quiet = 0
    for i in range(frames + 1):
        loud = i < frames and max(abs(samples[2 * i]), abs(samples[2 * i + 1])) > QUIET
        if loud:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            # A gap of 2 ms ends a tone; the fade inside one is never that long below QUIET.
            if quiet > RATE // 500 or i == frames:
                yield start, i - quiet + 1
                start = None


def describe(samples, begin, end):
    left = samples[2 * begin:2 * end:2]
    right = samples[2 * begin + 1:2 * end:2]
    mono = [a + b for a, b in zip(left, right)]
    rising = sum(1 for a, b in zip(mono, mono[1:]) if a < 0 <= b)
    seconds = (end - begin) / RATE
    energy_left = sum(x * x for x in left)
    energy_right = sum(x * x for x in right)
    pan = (energy_right - energy_left) / max(1, energy_right + energy_left)
    peak = max(max(abs(x) for x in left), max(abs(x) for x in right))
    return rising / seconds, pan, peak


def main(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    for begin, end in tones(samples):
        if end - begin < RATE // 250:  # under 4 ms: a cut-off piece at the recording's edge
            continue
        frequency, pan, peak = describe(samples, begin, end)
        print("%d\t%.0f\t%+.2f\t%d\t%d" % (begin * 1000 // RATE, frequency, pan, peak,
                                         (end - begin) * 1000 // RATE))


if __name__ == "__main__":
    main(sys.argv[1])
