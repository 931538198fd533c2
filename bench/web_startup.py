#!/usr/bin/env python3
"""The menu's first frame in the browser against a bare SDL2 page and the desktop build, side by side.

    bench/web_startup.py [BUILD_WEB_DIR] [DESKTOP_BINARY] [RUNS]

The yardstick is the bare SDL2 page (bench/bare_page.cpp, built by scripts/web beside the game:
the same compiler and static SDL2 and SDL2_image, one 1280x720 renderer, one preloaded SVG drawn
in the first animation frame), visited first and again like the game's page. Every visit of the
game's page is interleaved with one of the bare page's, and the ratios are of their medians.
Also two starts of the desktop build, interleaved the same way:
  first   the browser's first visit (a new profile: nothing stored, nothing cached) against the
          desktop's first-ever start (no preferences, an empty art store);
  return  the browser's next visit (the same profile, a new browser on it) against the desktop's
          warm start (the preferences and the art store the first start left).
Browser: from the navigation's start to the game's first presented frame, as the page's own clock
has it (Module.firstFrameAt). Desktop: from launching the binary (windowed on SDL's offscreen
driver, dummy sound, as bench/startup.sh runs it) to its first presented frame. Also prints the
download the page needs before its first frame and after it, gzip-compressed, as a web server
would send it, and where the page's time went in each kind of visit (the page's own marks)."""

import gzip
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "web"))
from browser import Browser  # noqa: E402
from web_test import Server  # noqa: E402

SETTLED = "Module.firstFrameAt > 0 && Module.storeSettled && Module.storeSettled()"
BARE_SHOWN = "Module.firstFrameAt > 0"
MARKS = """JSON.stringify([].concat(
  performance.getEntriesByType('resource').filter(e => /squeaky\\.(js|wasm|data)$/.test(e.name))
    .map(e => [e.name.split('/').pop() + ' fetched', e.responseEnd]),
  performance.getEntriesByType('mark').map(e => [e.name, e.startTime]),
  [['first frame', Module.firstFrameAt]]))"""


def desktop_ms(binary, home):
    """One windowed start of the menu on the offscreen driver, keeping what it stores in `home`."""
    env = {**os.environ, "SQUEAKY_REPORT_FIRST_FRAME": "1", "SDL_VIDEODRIVER": "offscreen",
           "SDL_AUDIODRIVER": "dummy", "SQUEAKY_CACHE": os.path.join(home, "cache"),
           "XDG_CACHE_HOME": os.path.join(home, "xdg-cache"), "XDG_DATA_HOME": os.path.join(home, "xdg-data")}
    start = time.time()
    err = subprocess.run([binary, "--scene", "MainMenu", "--frames", "1", "--offline",
                          "--prefs", os.path.join(home, "prefs.txt")],
                         env=env, capture_output=True, text=True, timeout=60, check=True).stderr
    shown = next(float(line.split()[1]) for line in err.splitlines() if line.startswith("first-frame "))
    return (shown - start) * 1000


def browser_ms(url, profile, steps):
    """One visit on `profile`; waits until what the page stores has reached the browser's storage.
    Adds the time of each of the page's marks to `steps`."""
    with Browser(profile=profile) as b:
        b.open(url)
        b.wait_for(SETTLED, 60)
        for name, at in json.loads(b.evaluate(MARKS)):
            steps.setdefault(name, []).append(at)
        return b.evaluate("Module.firstFrameAt")


def bare_ms(url, profile):
    """One visit of the bare page on `profile`."""
    with Browser(profile=profile) as b:
        b.open(url)
        b.wait_for(BARE_SHOWN, 60)
        return b.evaluate("Module.firstFrameAt")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-web")
    binary = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build", "squeaky")
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    total = 0
    if not os.path.exists(os.path.join(folder, "bare_page.js")):
        sys.exit("web_startup.py: %s/bare_page.js is missing (scripts/web builds it)" % folder)
    # What a visit at 1280x720 loads before the game starts: the page, the code, the data and the
    # menu's art baked at that size.
    baked = [n for n in ("baked-1280x720.js", "baked-1280x720.data") if os.path.exists(os.path.join(folder, n))]
    for name in ["index.html", "squeaky.js", "squeaky.wasm", "squeaky.data"] + baked:
        size = len(gzip.compress(open(os.path.join(folder, name), "rb").read(), 9))
        total += size
        print("download %-19s %8.0f kB gzip" % (name, size / 1000))
    print("download total               %8.2f MB gzip" % (total / 1e6))
    # Then, once the menu's first frame is up, the rooms' pictures.
    for name in ("rooms.js", "rooms.data"):
        if os.path.exists(os.path.join(folder, name)):
            size = len(gzip.compress(open(os.path.join(folder, name), "rb").read(), 9))
            print("after the first frame %-10s %6.0f kB gzip" % (name, size / 1000))
    times = {key: [] for key in ("desktop first", "desktop warm", "browser first", "browser return",
                                 "bare first", "bare return")}
    steps = {"first": {}, "return": {}}
    with Server(folder) as server:
        url, bare = server.url + "index.html", server.url + "bare_page.html"
        for _ in range(runs):
            home = tempfile.mkdtemp(prefix="squeaky-bench-")
            profile, bare_profile = tempfile.mkdtemp(prefix="squeaky-bench-"), tempfile.mkdtemp(prefix="squeaky-bench-")
            try:
                times["bare first"].append(bare_ms(bare, bare_profile))
                times["browser first"].append(browser_ms(url, profile, steps["first"]))
                times["desktop first"].append(desktop_ms(binary, home))
                times["bare return"].append(bare_ms(bare, bare_profile))
                times["browser return"].append(browser_ms(url, profile, steps["return"]))
                times["desktop warm"].append(desktop_ms(binary, home))
            finally:
                for folder_made in (home, profile, bare_profile):
                    shutil.rmtree(folder_made, ignore_errors=True)
    for visit, marks in steps.items():
        print("the page's %s visit, from the navigation's start (medians, and the step from the one before):" % visit)
        before = 0
        for name, at in sorted(((n, statistics.median(t)) for n, t in marks.items()), key=lambda m: m[1]):
            print("  %5.0f ms %+5.0f ms  %s" % (at, at - before, name))
            before = at
    med = {key: statistics.median(values) for key, values in times.items()}
    for visit, start in (("first", "first"), ("return", "warm")):
        b, d, w = med["bare " + visit], med["desktop " + start], med["browser " + visit]
        print("menu first frame, %-6s visit: %4.0f ms, bare SDL2 page %4.0f ms: %.2fx"
              "   (desktop %s %4.0f ms: %.2fx; medians of %d)"
              % (visit, w, b, w / b, start, d, w / d, runs))
    print("goals: at most 2x the bare page on a first visit, 1.5x on a return visit")
    print("load average: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
