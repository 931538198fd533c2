#!/usr/bin/env python3
"""The menu's first frame in the browser against the desktop build's, side by side.

    bench/web_startup.py [BUILD_WEB_DIR] [DESKTOP_BINARY] [RUNS]

Browser: from asking for the page (a new browser with an empty profile and cache each run) to the
game's first presented frame, as the page's own clock has it (Module.firstFrameAt, measured from
the navigation's start). Desktop: from launching the headless binary to its first presented frame.
Also prints the download the page needs, gzip-compressed, as a web server would send it."""

import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "web"))
from browser import Browser  # noqa: E402
from web_test import Server  # noqa: E402


def desktop_ms(binary):
    with tempfile.TemporaryDirectory() as home:
        start = time.time()
        err = subprocess.run([binary, "--headless", "--scene", "MainMenu", "--frames", "1", "--offline",
                              "--prefs", os.path.join(home, "prefs.txt")],
                             env={**os.environ, "SQUEAKY_REPORT_FIRST_FRAME": "1"},
                             capture_output=True, text=True, timeout=60, check=True).stderr
    shown = next(float(line.split()[1]) for line in err.splitlines() if line.startswith("first-frame "))
    return (shown - start) * 1000


def browser_ms(url):
    with Browser() as b:
        b.open(url)
        b.wait_for("window.Module && Module.firstFrameAt > 0", 60)
        return b.evaluate("Module.firstFrameAt")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-web")
    binary = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build", "squeaky")
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    total = 0
    for name in ("index.html", "squeaky.js", "squeaky.wasm", "squeaky.data"):
        size = len(gzip.compress(open(os.path.join(folder, name), "rb").read(), 9))
        total += size
        print("download %-12s %8.0f kB gzip" % (name, size / 1000))
    print("download total        %8.2f MB gzip" % (total / 1e6))
    desktop, web = [], []
    with Server(folder) as server:
        for _ in range(runs):  # alternating, so both see the same machine
            desktop.append(desktop_ms(binary))
            web.append(browser_ms(server.url + "index.html"))
    d, w = statistics.median(desktop), statistics.median(web)
    print("menu first frame: desktop %.0f ms, browser %.0f ms (median of %d), ratio %.2f" % (d, w, runs, w / d))


if __name__ == "__main__":
    main()
