#!/usr/bin/env python3
"""Writes the game's short sounds (tones, chimes, pops, a whoosh and a music
loop) into assets/sounds/ as 16-bit mono WAV files at 22050 Hz.

Run from anywhere:  python3 tools/gen_sounds.py [--out DIR]
The output is the same on every run, so regenerated files only change when
this script does. Only the standard library is used.
"""

import argparse
from tool_output import writing  # noqa: E402
import math
import os
import random
import struct
import wave

RATE = 22050
PEAK = 0.5  # moderate volume: every sound peaks at half of full scale


def note(name):
    """Frequency of a note such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((steps[pitch] + 12 * (octave - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, attack=0.005, decay=None, harmonics=(1.0,), glide_to=None):
    """A tone with a short attack and an exponential (or linear) fade."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * (i / count)
        phase += 2 * math.pi * f / RATE
        value = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay) if decay else (1.0 - i / count)
        out.append(value * env)
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def then(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def offset(seconds, samples):
    return silence(seconds) + samples


def whoosh(seconds):
    """Noise through a low-pass filter whose cut-off sweeps up and back down."""
    rng = random.Random(7)
    count = int(seconds * RATE)
    out, low = [], 0.0
    for i in range(count):
        x = i / count
        cutoff = 0.02 + 0.25 * math.sin(math.pi * x)
        low += cutoff * (rng.uniform(-1, 1) - low)
        out.append(low * math.sin(math.pi * x))
    return out


def music_loop():
    """Four bars of a soft pad and a plucked melody, 120 beats a minute, that loop seamlessly."""
    beat = 60.0 / 120
    bars = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    melody = ["E5", "G5", "C6", "G5", "C5", "E5", "A5", "E5", "F5", "A5", "C6", "A5", "D5", "G5", "B5", "G5"]
    length = int(len(bars) * 4 * beat * RATE)
    out = [0.0] * length
    for b, chord in enumerate(bars):
        start = int(b * 4 * beat * RATE)
        for n in chord:
            pad = tone(note(n), 4 * beat, attack=0.3, decay=None, harmonics=(0.6, 0.15))
            for i, v in enumerate(pad):
                if start + i < length:
                    out[start + i] += 0.25 * v
    for k, n in enumerate(melody):
        start = int(k * beat * RATE)
        pluck = tone(note(n), beat, attack=0.004, decay=0.25, harmonics=(1.0, 0.3, 0.1))
        for i, v in enumerate(pluck):
            # The last pluck's tail wraps to the start, so the loop has no seam.
            out[(start + i) % length] += 0.35 * v
    return out


SOUNDS = {
    # A short tick for every tap on a button.
    "tap": lambda: tone(1400, 0.05, attack=0.001, decay=0.012, harmonics=(1.0, 0.4)),
    # A bubble pop: a quick downward glide.
    "pop": lambda: tone(700, 0.09, attack=0.002, decay=0.03, glide_to=220),
    # A bell of two partials for friendly moments.
    "chime": lambda: mix(tone(note("A5"), 0.7, decay=0.2, harmonics=(1.0, 0.0, 0.25)),
                         offset(0.08, tone(note("E6"), 0.6, decay=0.18))),
    # Two bright notes, up a fourth, for a coin.
    "coin": lambda: then(tone(note("B5"), 0.07, attack=0.002, decay=0.05, harmonics=(1.0, 0.0, 0.3)),
                         tone(note("E6"), 0.22, attack=0.002, decay=0.09, harmonics=(1.0, 0.0, 0.3))),
    # A rising major arpeggio for a cleared level.
    "win": lambda: mix(*[offset(0.11 * k, tone(note(n), 0.6, decay=0.18, harmonics=(1.0, 0.3)))
                         for k, n in enumerate(["C5", "E5", "G5", "C6"])]),
    # A falling minor line for a lost one.
    "lose": lambda: then(*[tone(note(n), d, decay=0.25, harmonics=(1.0, 0.5, 0.2))
                           for n, d in [("G4", 0.22), ("D#4", 0.22), ("C4", 0.45)]]),
    # Air moving past, for things that fly or slide.
    "whoosh": lambda: whoosh(0.45),
    "music_loop": music_loop,
}


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = PEAK / peak
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    writing(path)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(args.out, name + ".wav")
        samples = make()
        write(path, samples)
        print(f"{os.path.normpath(path)}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
