#!/usr/bin/env python3
"""CPU of windows sitting on a screen, beside the bare SDL2 window, all in one run.

Starts a virtual X display (Xvfb) for each program, then the bare anchor (a window clearing and
presenting at 35 Hz) and each game screen (the knife menu, the investigation home, an investigation
level) at the same time, lets them settle, and reads each process's CPU time over the same 30 s
window. The knife menu's road scrolls for its first seconds and then rests: the default settle
waits for that.

    bench/window_cpu.py build/bin [--seconds 30] [--settle 14] [--display :97]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bin")
    ap.add_argument("--seconds", type=float, default=30)
    ap.add_argument("--settle", type=float, default=14)
    ap.add_argument("--display", default=":97", help="the first of three displays")
    args = ap.parse_args()
    # A display each: with no window manager the window mapped last takes the focus, and a game
    # whose window loses it pauses, which would be measured in place of its screen.
    first = int(args.display.lstrip(":"))
    total = args.settle + args.seconds + 5
    data = tempfile.mkdtemp(prefix="ft-window-cpu-")
    game = os.path.join(args.bin, "fingertip")
    # The analytics question answered and the splash without its ad, so each window shows its screen
    # through the measured seconds.
    answered = ["--analytics", "off", "--splash", "native"]
    runs = {
        "bare SDL2 window, 35 Hz": [os.path.join(args.bin, "anchor_BareWindow"), "--hz", "35", "--seconds", str(total)],
        "knife menu": [game, *answered, "--game", "knife", "--ads", "never", "--seconds", str(total),
                       "--data-dir", os.path.join(data, "knife")],
        "investigation home": [game, *answered, "--game", "investigation", "--ads", "never",
                               "--seconds", str(total), "--data-dir", os.path.join(data, "investigation")],
        # A level held still: its clock ticks each second, the hint button pulses.
        "investigation level": [game, *answered, "--level", "1.1.2", "--ads", "never", "--seconds", str(total),
                                "--data-dir", os.path.join(data, "level")],
    }
    displays = [f":{first + i}" for i in range(len(runs))]
    xvfbs = [subprocess.Popen(["Xvfb", d, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for d in displays]
    time.sleep(1.5)
    procs = {name: subprocess.Popen(cmd, env=dict(os.environ, DISPLAY=d, SDL_AUDIODRIVER="dummy"),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
             for (name, cmd), d in zip(runs.items(), displays)}
    try:
        time.sleep(args.settle)
        start = {name: cpu_seconds(p.pid) for name, p in procs.items()}
        t0 = time.monotonic()
        time.sleep(args.seconds)
        used = {name: cpu_seconds(p.pid) - start[name] for name, p in procs.items()}
        wall = time.monotonic() - t0
    finally:
        for p in procs.values():
            p.terminate()
        for p in procs.values():
            p.wait()
        for x in xvfbs:
            x.terminate()
            x.wait()
        shutil.rmtree(data, ignore_errors=True)
    bare = used["bare SDL2 window, 35 Hz"] / wall * 100
    for name, seconds in used.items():
        share = seconds / wall * 100
        print(f"{name:28s} {share:6.2f} % of a core   {share / bare if bare > 0 else float('nan'):5.2f} x bare")
    return 0


if __name__ == "__main__":
    sys.exit(main())
