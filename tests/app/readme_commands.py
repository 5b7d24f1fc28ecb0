#!/usr/bin/env python3
"""Every command README.md shows runs: each one is taken from the text (indented blocks and inline
code), shortened where it would run long, and run against the built program in a scratch folder.
A command that cannot run here is skipped with the reason below; a command no rule covers fails the
test, so a new example in the README is run or explained.

    readme_commands.py BUILT_FINGERTIP SOURCE_DIR
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

# Commands that are not run here, each with its reason.
SKIPPED = [
    (r"^make run$", "opens the game's window: needs a display"),
    (r"^make (build|test|bench|soak|killtest|fuzz|install|uninstall|package|package-check|format|deps|werror)\b",
     "a make target builds and runs the tree itself (.ci/run runs test, soak, werror, killtest and fuzz)"),
    (r"^make web(-run|-test|-bench)?\b", "the browser build, its test and its figures need emscripten and chromium (.ci/run runs the build and the test)"),
    (r"/shared/|\bDIR\.\.\.", "runs on a cluster's shared folder (ShardedSimulation runs the same steps locally)"),
    (r"^(PARALLEL=\S+ )?scripts/simulate-parallel\.sh\b", "needs GNU parallel (ShardedSimulation runs the script with xargs)"),
    (r"^sbatch\b", "needs a Slurm cluster (ShardedSimulation runs the script's per-task command locally)"),
]

# Long runs are cut down: the README's figures come from the full runs, this test only shows that
# each command line is one the program takes.
SHORTER = {"--seconds": 3, "--players": 2, "--hours": 0.05}


def commands(readme):
    """(line number, command) for each command the README shows."""
    found = []
    lines = readme.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("    ") and line.strip():
            number, text = i + 1, line.strip()
            # A backslash continues the command on the next line.
            while text.endswith("\\") and i + 1 < len(lines):
                i += 1
                text = text[:-1].rstrip() + " " + lines[i].strip()
            # Output shown under a command (a JSON line) is not a command.
            if not text.startswith("{"):
                found.append((number, text))
        else:
            for code in re.findall(r"`([^`]+)`", line):
                if re.match(r"^(make |build/bin/fingertip|fingertip |scripts/)", code):
                    found.append((i + 1, code))
        i += 1
    return found


def shortened(args):
    out = []
    i = 0
    while i < len(args):
        out.append(args[i])
        if args[i] in SHORTER and i + 1 < len(args):
            value = float(args[i + 1])
            limit = SHORTER[args[i]]
            out.append(str(min(value, limit)) if isinstance(limit, float) else str(int(min(value, limit))))
            i += 1
        i += 1
    return out


def runnable(text, program, source, scratch):
    """The runs (argument list, environment) that stand for the command, or None with the reason it is
    skipped."""
    for pattern, reason in SKIPPED:
        if re.search(pattern, text):
            return None, reason
    text = re.sub(r"\s*\[[^\]]*\]", "", text)  # optional arguments shown in brackets
    text = text.replace("/tmp/", scratch + "/")
    args = shlex.split(text)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    while args and re.match(r"^[A-Z_]+=", args[0]):
        name, value = args.pop(0).split("=", 1)
        env[name] = value
    # SDL's disk driver plays at a sound card's pace, so a recorded tour would last its whole length
    # in wall time: the command runs with the silent driver, and its recording is made by a short
    # headless run on the disk driver, for the commands that read it.
    prepare = None
    if env.get("SDL_AUDIODRIVER") == "disk":
        prepare = dict(env)
        env["SDL_AUDIODRIVER"] = "dummy"
    make_run = re.match(r"^make run ARGS=(.*)$", text)
    if make_run:
        args = [os.path.join(source, "scripts", "run.sh"), program] + shlex.split(shlex.split(make_run.group(1))[0])
    elif args and args[0] in ("build/bin/fingertip", "fingertip"):
        args = [program] + args[1:]
    elif args and args[0].startswith("scripts/"):
        args = [os.path.join(source, args[0])] + args[1:]
    else:
        return None, None
    # A tour walks every screen: it ends when the walk does, not by the clock.
    if (args[0] == program or make_run) and "--tour" not in args:
        args = shortened(args)
    if args[0] == program or make_run:
        if "--data-dir" not in args and "--simulate" not in args and "--check-story" not in args:
            args += ["--data-dir", os.path.join(scratch, "data-%d" % len(os.listdir(scratch)))]
    runs = [(args, env)]
    if prepare is not None:
        recording = [program, "--headless", "--seconds", "3", "--data-dir", os.path.join(scratch, "data-sound")]
        runs.insert(0, (recording, prepare))
    return runs, None


def main():
    program, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    failed = ran = skipped = 0
    with tempfile.TemporaryDirectory(prefix="ft-readme-") as scratch:
        for number, text in commands(readme):
            plan, reason = runnable(text, program, source, scratch)
            if plan is None:
                if reason is None:
                    print("README.md:%d: no rule runs or skips this command: %s" % (number, text))
                    failed += 1
                else:
                    print("skipped README.md:%d: %s (%s)" % (number, text, reason))
                    skipped += 1
                continue
            ran += 1
            for args, env in plan:
                # The disk driver writes at a sound card's pace on a thread of its own: on a loaded
                # machine a short run can end before it wrote a sample, so the recording gets a second go.
                raw = env.get("SDL_DISKAUDIOFILE") if env.get("SDL_AUDIODRIVER") == "disk" else None
                for _ in range(2 if raw else 1):
                    if raw and os.path.exists(raw) and os.path.getsize(raw) > 0:
                        break
                    if raw:
                        subprocess.run(args, env=env, cwd=scratch, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, timeout=240)
                if raw:
                    continue
                try:
                    done = subprocess.run(args, env=env, cwd=scratch, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                          timeout=240)
                    code, err = done.returncode, done.stderr.decode(errors="replace")
                except subprocess.TimeoutExpired:
                    code, err = "timeout", ""
                if code != 0:
                    failed += 1
                    print("README.md:%d: %s\n  ran %s\n  exit %s\n%s" % (number, text, " ".join(args), code,
                                                                        "\n".join(err.splitlines()[-8:])))
                    break
                print("ran README.md:%d: %s" % (number, " ".join(args)))
    print("%d commands ran, %d skipped, %d failed" % (ran, skipped, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
