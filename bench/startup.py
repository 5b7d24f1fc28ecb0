#!/usr/bin/env python3
"""Start-up to the first frame, beside the bare SDL2 start, interleaved in one run.

Each round starts the bare anchor (SDL2 up, a window of the game's size, one cleared frame
presented, exit) and the game (up to its first presented frame, then exit), each as a fresh
process, on a virtual X display (Xvfb); with --headless both draw into a software renderer
instead. Prints the medians and their ratio. A window run also times a second anchor, the bare
window that opens and closes SDL's audio device as the game's window does: SDL lets a device drain
for two buffers when it closes, about 64 ms at 1024 frames and 44.1 kHz, paid at exit.

    bench/startup.py build/bin [--rounds 20] [--headless]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def timed(cmd, env):
    start = time.perf_counter()
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bin")
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--headless", action="store_true")
    ap.add_argument("--display", default=":96")
    args = ap.parse_args()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    xvfb = None
    if not args.headless:
        xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        env["DISPLAY"] = args.display
    else:
        env["SDL_VIDEODRIVER"] = "dummy"
    data = tempfile.mkdtemp(prefix="ft-startup-")
    mode = ["--headless"] if args.headless else []
    bare = [os.path.join(args.bin, "anchor_BareWindow"), "--first-frame"] + mode
    # One frame of game time: the launch splash's first frame is drawn (headless: ticked), then the run ends.
    game = [os.path.join(args.bin, "fingertip"), "--seconds", "0.001", "--data-dir", data] + mode
    bares, audios, games = [], [], []
    try:
        timed(bare, env)
        timed(game, env)  # the store is made on the first run
        for _ in range(args.rounds):
            bares.append(timed(bare, env))
            if not args.headless:
                audios.append(timed(bare + ["--audio"], env))
            games.append(timed(game, env))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    b, g = statistics.median(bares), statistics.median(games)
    where = "headless" if args.headless else "window (Xvfb)"
    print(f"start-up to the first frame, {where}: game {g:.1f} ms, bare SDL2 {b:.1f} ms, {g / b:.2f} x")
    if audios:
        a = statistics.median(audios)
        print(f"  against the bare window with an audio device: {a:.1f} ms, {g / a:.2f} x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
