#!/usr/bin/env python3
"""Levels of a sound recording: RMS and peak of the whole and of each window, and how much of it is
silent. Reads a WAV file or the raw 16-bit little-endian samples SDL's disk audio driver writes.

  scripts/audio_levels.py recording.raw [--rate 44100] [--channels 1] [--window 1.0] [--start S] [--end S]
"""
import argparse
import array
import math
import sys
import wave

SILENCE_DBFS = -60.0


def db(x):
    return 20 * math.log10(x) if x > 0 else float("-inf")


def read(path, rate, channels):
    if path.endswith(".wav"):
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2:
                sys.exit(f"{path}: only 16-bit WAV files are read")
            rate, channels = w.getframerate(), w.getnchannels()
            data = w.readframes(w.getnframes())
    else:
        with open(path, "rb") as f:
            data = f.read()
    samples = array.array("h")
    samples.frombytes(data[: len(data) - len(data) % 2])
    if sys.byteorder == "big":
        samples.byteswap()
    return samples, rate, channels


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("file")
    p.add_argument("--rate", type=int, default=44100)
    p.add_argument("--channels", type=int, default=1)
    p.add_argument("--window", type=float, default=1.0, help="seconds per window")
    p.add_argument("--start", type=float, default=0.0, help="seconds into the recording to begin at")
    p.add_argument("--end", type=float, default=None, help="seconds into the recording to stop at")
    a = p.parse_args()
    samples, rate, channels = read(a.file, a.rate, a.channels)
    first = int(a.start * rate) * channels
    last = len(samples) if a.end is None else int(a.end * rate) * channels
    samples = samples[first:last]
    if not samples:
        sys.exit(f"{a.file}: no samples")
    step = max(1, int(a.window * rate) * channels)
    total_sq, peak, windows = 0.0, 0, []
    for start in range(0, len(samples), step):
        chunk = samples[start : start + step]
        sq = sum(v * v for v in chunk)
        top = max(abs(v) for v in chunk)
        total_sq += sq
        peak = max(peak, top)
        windows.append((a.start + start / channels / rate, math.sqrt(sq / len(chunk)) / 32768, top / 32768))
    seconds = len(samples) / channels / rate
    rms = math.sqrt(total_sq / len(samples)) / 32768
    silent = sum(1 for _, r, _ in windows if db(r) < SILENCE_DBFS)
    print(f"{a.file}: {seconds:.1f} s from {a.start:g} s, {rate} Hz, {channels} channel(s)")
    print(f"RMS {rms:.4f} ({db(rms):.1f} dBFS), peak {peak / 32768:.4f} ({db(peak / 32768):.1f} dBFS)")
    print(f"{len(windows) - silent} of {len(windows)} windows of {a.window:g} s above {SILENCE_DBFS:g} dBFS")
    loud = sorted(windows, key=lambda w: -w[1])[:5]
    print("loudest windows: " + ", ".join(f"{t:.0f}s {db(r):.1f}/{db(pk):.1f} dBFS" for t, r, pk in sorted(loud)))
    return 0 if peak > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
