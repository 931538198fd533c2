#!/usr/bin/env python3
"""Records the behaviour fixtures: the trace of every level played by the built-in player with
seeds 1 to 5, and of every by-hand input script in tests/e2e/, into tests/fixtures/traces/.

    python3 tools/record_traces.py [BUILD_DIR]      # default: build

Each fixture is NAME.args (the command line, one argument a line; @SRC@ stands for the source
tree) and NAME.trace (what that command line traced). `TraceFixtures` in tests/trace_fixtures_test.cpp
plays every .args again and compares the trace byte for byte, so a change of the game's
behaviour shows there. When a change is meant (a new sound, a different drop zone, a longer
ending), record again with this script and commit the new traces with the change: the diff of
the .trace files is the change of behaviour, for the reviewer to read.

An autoplayed level is played until one second after it has left for the level choice (the
player would go on to the next level), or, for a level that never leaves, one second after its
last event; that time is found by a long first run, so a level that gets longer is recorded
whole.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "fixtures", "traces")
LEVELS = ["Bathroom", "Kitchen", "Train", "DressUp", "PuppyBath", "TestLevel"]
SEEDS = [1, 2, 3, 4, 5]
LONG_RUN = "400"  # seconds: longer than any level takes the player


def run(binary, args, folder):
    """Runs the game with args (@SRC@ replaced) in folder and returns its trace."""
    real = [a.replace("@SRC@", ROOT) for a in args]
    subprocess.run([binary] + real + ["--trace", "run.trace"], cwd=folder, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(os.path.join(folder, "run.trace"), encoding="utf-8") as f:
        return f.read()


def level_end(trace):
    """Seconds to play: one second past the arrival on the level choice, else past the last event."""
    times = [float(line.split(" ", 1)[0]) for line in trace.splitlines() if line]
    leave = re.search(r"^([0-9.]+) scene 2 ", trace, re.M)
    return (float(leave.group(1)) if leave else times[-1]) + 1.0


def cases(binary, scratch):
    base = ["--headless", "--prefs", "prefs.txt", "--offline"]
    for level in LEVELS:
        for seed in SEEDS:
            args = base + ["--scene", level, "--autoplay", "--seed", str(seed)]
            end = level_end(run(binary, args + ["--seconds", LONG_RUN], scratch()))
            yield f"autoplay_{level}_seed{seed}", args + ["--seconds", f"{end:.3f}"]
    e2e = os.path.join(ROOT, "tests", "e2e")
    for name in sorted(os.listdir(e2e)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(e2e, name), encoding="utf-8") as f:
            scene = re.search(r"--scene (\S+)", f.read()).group(1)  # from the script's "# Run:" line
        yield f"by_hand_{name[:-4]}", base + ["--scene", scene, "--input", f"@SRC@/tests/e2e/{name}"]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    binary = os.path.abspath(os.path.join(build, "squeaky"))
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        os.remove(os.path.join(OUT, old))
    folders = []

    def scratch():
        folders.append(tempfile.mkdtemp(prefix="squeaky-record-"))
        return folders[-1]

    try:
        for name, args in cases(binary, scratch):
            trace = run(binary, args, scratch())
            with open(os.path.join(OUT, name + ".args"), "w", encoding="utf-8") as f:
                f.write("\n".join(args) + "\n")
            with open(os.path.join(OUT, name + ".trace"), "w", encoding="utf-8") as f:
                f.write(trace)
            print(f"{name}: {len(trace.splitlines())} lines")
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
