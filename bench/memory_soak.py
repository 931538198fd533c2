#!/usr/bin/env python3
"""Memory over a long run: the built-in player plays every level in turn, headless, for HOURS
of game time (a headless hour takes a few seconds), and the game's memory is read after every
level it finishes. The store starts as a grown-up leaves it after the first launch, so the
player has the menu to itself.

    bench/memory_soak.py [--build DIR] [--hours H] [--noise N] [--ads house|none] [--every N]

Prints one line per level finished (every N-th with --every): how many were played, which,
the game time, and the resident memory (VmRSS) and the heap in use (from the kernel's
anonymous memory, RssAnon). Ends with the figures after the first tour of the levels: the
first and last values, the least and most, and the slope by least squares, per level and per
hour of play, and the same over the second half of the run. Memory that holds flat has a slope near zero; what grows per level shows here
long before it shows to a family.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVEL_CHOICE_AFTER_LEVEL = 2
FIRST_TEST_SCENE = 80  # test and demo scenes from here on, no levels


def memory_kb(pid):
    """(VmRSS, RssAnon) of the process in kB, or None once it has gone."""
    try:
        status = Path(f"/proc/{pid}/status").read_text()
    except OSError:
        return None
    values = dict(re.findall(r"^(VmRSS|RssAnon):\s+(\d+) kB", status, re.MULTILINE))
    if "VmRSS" not in values:
        return None
    return int(values["VmRSS"]), int(values.get("RssAnon", 0))


def slope(points):
    """Least-squares slope of (x, y) points, 0 with fewer than two."""
    n = len(points)
    if n < 2:
        return 0.0
    mx = sum(x for x, _ in points) / n
    my = sum(y for _, y in points) / n
    den = sum((x - mx) ** 2 for x, _ in points)
    return sum((x - mx) * (y - my) for x, y in points) / den if den else 0.0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=str(ROOT / "build"))
    ap.add_argument("--hours", type=float, default=1.0, help="game time to play (default 1)")
    ap.add_argument("--noise", type=float, default=0.0, help="a clumsy child's hands (0: none)")
    ap.add_argument("--ads", default="house", choices=["house", "none"])
    ap.add_argument("--every", type=int, default=1, help="print every N-th level")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()

    exe = Path(args.build) / "squeaky"
    if not exe.is_file():
        sys.exit(f"memory_soak: {exe} is missing (scripts/build first)")
    with tempfile.TemporaryDirectory() as work:
        prefs = Path(work) / "prefs.txt"
        prefs.write_text("# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n")
        cmd = [str(exe), "--headless", "--scene", "MainMenu", "--autoplay", "--seed", str(args.seed),
               "--prefs", str(prefs), "--offline", "--ads", args.ads, "--trace", "-",
               "--seconds", str(args.hours * 3600)]
        if args.noise > 0:
            cmd += ["--noise", str(args.noise)]
        game = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        levels_seen, played, samples = set(), 0, []  # samples: (level number, hours, rss, anon)
        last_level, first_tour = None, None
        print(f"{'level':>6} {'scene':<10} {'hours':>7} {'RSS MB':>8} {'heap MB':>8}")
        for line in game.stdout:
            words = line.split()
            if len(words) < 4 or words[1] != "scene":
                continue
            index, name = int(words[2]), words[3]
            if index != LEVEL_CHOICE_AFTER_LEVEL:
                if index not in (0, 1, 10) and index < FIRST_TEST_SCENE:
                    last_level = name
                continue
            mem = memory_kb(game.pid)
            if mem is None:
                break
            played += 1
            hours = float(words[0]) / 3600
            samples.append((played, hours, mem[0], mem[1]))
            levels_seen.add(last_level)
            if first_tour is None and len(levels_seen) >= 4:
                first_tour = played
            if played % args.every == 0:
                print(f"{played:>6} {last_level or '?':<10} {hours:>7.2f} {mem[0] / 1024:>8.2f} "
                      f"{mem[1] / 1024:>8.2f}", flush=True)
        game.wait()
        if game.returncode != 0:
            sys.exit(f"memory_soak: the game ended with status {game.returncode}")

    after = [s for s in samples if first_tour is not None and s[0] > first_tour]
    print(f"\n{played} levels in {samples[-1][1] if samples else 0:.2f} h of play "
          f"({', '.join(sorted(l for l in levels_seen if l))})")
    if len(after) < 2:
        print("too short for a trend: play longer (--hours)")
        return
    # The second half shows what is left once the players' lists of recent moves are full.
    for part, rows in (("after the first tour", after), ("over the second half", samples[len(samples) // 2:])):
        for label, col in (("RSS", 2), ("heap", 3)):
            values = [s[col] for s in rows]
            per_level = slope([(s[0], s[col]) for s in rows])
            per_hour = slope([(s[1], s[col]) for s in rows])
            print(f"{label:>4} {part}: first {values[0] / 1024:.2f} MB, last {values[-1] / 1024:.2f} MB, "
                  f"least {min(values) / 1024:.2f}, most {max(values) / 1024:.2f}; "
                  f"slope {per_level:+.3f} kB per level, {per_hour:+.1f} kB per hour")


if __name__ == "__main__":
    main()
