#!/usr/bin/env python3
"""Cold start to the first presented frame of the main menu, beside a bare SDL2 program.

    bench/menu_startup.py SQUEAKY_BINARY [--bare PROGRAM] [--runs N] [--window]

Each run starts the program afresh and ends it after its first presented frame (the game with
--frames 1 on a fresh preferences file, so every piece of the menu's art, text and sound is
loaded and drawn once). The two programs take turns so that disk caches and CPU clocks treat
them alike. Reports the median wall time and the peak resident memory of each, and the ratios.
Without --bare it builds bench/bare_frame.c. Headless unless --window is given.
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def build_bare(out_dir):
    out = os.path.join(out_dir, "bare_frame")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["cc", "-O2", os.path.join(HERE, "bare_frame.c"), "-o", out, *flags], check=True)
    return out


def one_run(argv):
    """Wall seconds and peak RSS in MiB of one child process."""
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed with status {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_maxrss / 1024.0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("squeaky")
    ap.add_argument("--bare")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--window", action="store_true")
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        bare = args.bare or build_bare(tmp)
        headless = [] if args.window else ["--headless"]
        results = {"bare": [], "menu": []}
        for i in range(args.runs):
            prefs = os.path.join(tmp, f"prefs{i}.txt")  # fresh: a first run, as on a new device
            results["bare"].append(one_run([bare, *headless]))
            results["menu"].append(one_run([os.path.abspath(args.squeaky), *headless, "--frames", "1",
                                            "--prefs", prefs]))
    med = {k: (statistics.median(w for w, _ in v), max(m for _, m in v)) for k, v in results.items()}
    for k, (wall, mem) in med.items():
        print(f"{k:5}  median {wall * 1000:7.1f} ms   peak {mem:7.1f} MiB")
    print(f"ratio  time {med['menu'][0] / med['bare'][0]:.2f}x (goal 1.3x)   "
          f"memory {med['menu'][1] / med['bare'][1]:.2f}x (goal 1.2x)")


if __name__ == "__main__":
    main()
