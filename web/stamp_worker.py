#!/usr/bin/env python3
"""stamp_worker: writes the build's service worker, named by a digest of the files it keeps, so
that every build is kept and replaced whole.

    stamp_worker.py BUILD_WEB_DIR TEMPLATE
"""
import hashlib
import json
import os
import sys

# What a visit loads; the page is index.html. The worker itself is not among them: the browser
# checks it against the server at every visit with a network.
FILES = ["index.html", "squeaky.js", "squeaky.wasm", "squeaky.data", "rooms.js", "rooms.data",
         "manifest.webmanifest", "icon.svg", "icons/icon-192.png", "icons/icon-512.png"]


def main():
    folder, template = sys.argv[1], sys.argv[2]
    # The menu's art baked at each canvas size, where the build baked it: a visit loads one.
    files = FILES + sorted(n for n in os.listdir(folder)
                           if n.startswith("baked-") and n.endswith((".data", ".js")))
    digest = hashlib.sha256()
    for name in files:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            sys.exit("stamp_worker: %s is missing" % path)
        digest.update(name.encode() + b"\0")
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
    text = open(template, encoding="utf-8").read()
    text = text.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    out = os.path.join(folder, "service-worker.js")
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
