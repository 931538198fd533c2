#!/usr/bin/env python3
"""The browser build in a headless browser: the menu and the bathroom draw real pictures, the
built-in player takes the bathroom through to the level choice with the desktop's own trace, and
the stored preferences outlive a reload. On emulated phones and tablets (touch, pixel ratios 1 to
3) the whole room is drawn and a touch lands on what is drawn; held upright or hidden the game
pauses; a finger resting on the glass blocks no other; after one visit the game opens and plays
without a network, and a new build replaces the kept one whole.

    web_test.py BUILD_WEB_DIR [DESKTOP_BINARY]

Serves BUILD_WEB_DIR on 127.0.0.1 for the length of the run. Prints one line per check and exits 1
if any failed."""

import functools
import http.server
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError  # noqa: E402

SEED = 7
TRACE = 'document.getElementById("trace").textContent'
LOG = 'document.getElementById("log").textContent'


def png_pixels(path):
    """(width, height, rows of RGB(A) bytes) of an 8-bit, non-interlaced PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("unexpected PNG kind")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, step, rows


def picture_problem(path, width, height):
    """Why the screenshot is not a real picture of the game, or None."""
    w, h, step, rows = png_pixels(path)
    if (w, h) != (width, height):
        return "the picture is %dx%d, not %dx%d" % (w, h, width, height)
    colours = set()
    for row in rows[::8]:
        for x in range(0, w * step, 8 * step):
            colours.add(row[x:x + 3])
    # A blank canvas, a single colour or the loading card has a handful; the game's art hundreds.
    if len(colours) < 200:
        return "only %d colours: a blank or unfinished picture" % len(colours)
    return None


class Server:
    """build-web on 127.0.0.1, on a free port, stopped when the block ends."""

    def __init__(self, folder, port=0):
        handler = functools.partial(Quiet, directory=folder)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    def __enter__(self):
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


results = []


def check(name, problem):
    results.append(problem is None)
    print("web: %s %s" % (name, "ok" if problem is None else "FAILED: " + problem), flush=True)


STATE = """(function () {
  var m = window.Module || {}, text = function (id) { var e = document.getElementById(id); return e ? e.textContent : ""; };
  return "the page " + document.readyState + (m.calledRun ? ", started" : ", not started, waiting for " + m.waitingFor) +
    (m.firstFrameAt > 0 ? ", first frame at " + Math.round(m.firstFrameAt) + " ms" : ", no frame") +
    (navigator.serviceWorker && navigator.serviceWorker.controller ? ", answered by its worker" : "") +
    "; marks: " + performance.getEntriesByType("mark").map(function (e) { return e.name + " " + Math.round(e.startTime); })
      .join(", ") + "; the trace ends " + JSON.stringify(text("trace").slice(-200)) + "; the log " + JSON.stringify(text("log").slice(-600));
})()"""


# Holds the page's compiled code back for %d ms, as on a slow device.
HOLD_CODE = """(function () {
  var compile = WebAssembly.compileStreaming;
  WebAssembly.compileStreaming = function () {
    return compile.apply(WebAssembly, arguments).then(function (m) { return new Promise(function (r) { setTimeout(function () { r(m); }, %d); }); });
  };
})();"""


def page_state(b):
    """What a page that did not get where it should was doing: its start, its marks, its trace and log."""
    try:
        return b.evaluate(STATE)
    except BrowserError as e:
        return "the page's state could not be read: %s" % e


def page_shows(b, url, shot, width, height, scene_line):
    """Opens `url`, waits for `scene_line` in the trace and the first frame, and photographs it."""
    b.open(url)
    try:
        b.wait_for("%s.indexOf(%r) >= 0 && Module.firstFrameAt > 0" % (TRACE, scene_line), 60)
        b.wait_for("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))", 10)
    except BrowserError as e:
        return "%s; %s" % (e, page_state(b))
    b.screenshot(shot)
    return picture_problem(shot, width, height)


# Where the menu's buttons are at 1280x720.
ACCEPT = (640, 570)  # the privacy card's Accept
CONSENT_ACCEPT = (480, 537)  # the ads question's Accept
EXIT_YES = (525, 495)  # the exit card's tick
# The grown-ups' keypad's places, top row first, left to right (72 px a unit from the middle).
KEYPAD = [(640 + x * 72, 360 + y * 72) for y in (1.0, 2.6) for x in (-3.4, -1.7, 0, 1.7, 3.4)]


def on_screen(x, y, width, height):
    """Where the world point (x, y) is drawn in a viewport of width x height CSS pixels: the
    17.78 x 10 room fitted into it, centred."""
    ppu = min(width / 17.78, height / 10.0)
    return width / 2 + x * ppu, height / 2 - y * ppu


# The menu's buttons in the room's units.
ACCEPT_AT = (0, -2.92)  # the privacy card's Accept
CONSENT_AT = (-2.22, -2.46)  # the ads question's Accept
PLAY_AT = (-0.41, -2.61)  # the play button, once it has risen


def press(b, at, finger=False):
    """One finger, or the mouse's left button, down and up at `at`."""
    x, y = at
    if finger:
        b.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]}, session=True)
        b.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []}, session=True)
    else:
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            b.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1},
                   session=True)


def waits(b, expression, timeout, failing):
    """None once `expression` holds in the page, else `failing` with why it did not."""
    try:
        b.wait_for(expression, timeout)
    except BrowserError as e:
        return "%s: %s" % (failing, e) if failing else str(e)
    return None


def trace_shows(b, pattern, timeout=10):
    """None once a trace line matches the regular expression `pattern`, else why not."""
    return waits(b, "/%s/m.test(%s)" % (pattern, TRACE), timeout, None)


def questions(b):
    return b.evaluate("(%s.match(/ gate keys /g) || []).length" % TRACE)


def answer_check(b, asked_before, finger=False, tap=None):
    """A grown-up answers the grown-ups' check that follows the `asked_before` questions: the trace
    says the digits and where their keys are. `tap`, when given, presses a key's place at
    1280x720 on another screen."""
    try:
        b.wait_for("(%s.match(/ gate keys /g) || []).length > %d" % (TRACE, asked_before), 10)
    except BrowserError as e:
        return "no grown-ups' question: %s" % e
    lines = (b.evaluate(TRACE) or "").splitlines()
    asked = [l.split()[-1] for l in lines if " gate ask " in l][-1]
    keys = [l.split()[-1] for l in lines if " gate keys " in l][-1]
    passed = b.evaluate("(%s.match(/ gate pass/g) || []).length" % TRACE)
    for digit in asked:
        if tap:
            tap(KEYPAD[keys.index(digit)])
        else:
            press(b, KEYPAD[keys.index(digit)], finger)
    try:
        b.wait_for("(%s.match(/ gate pass/g) || []).length > %d" % (TRACE, passed), 10)
    except BrowserError as e:
        return "the right keys did not pass: %s" % e
    return None


def press_accept(b, finger):
    asked = questions(b)
    press(b, ACCEPT, finger)
    return answer_check(b, asked, finger) or trace_shows(b, " prefs PolicyOff 100$")


def back_and_exit(b):
    """Past the ads question, Escape opens the exit card and its tick ends the game."""
    asked = questions(b)
    press(b, CONSENT_ACCEPT)
    problem = answer_check(b, asked) or trace_shows(b, " ads consent true$")
    if problem:
        return problem
    clicks = b.evaluate("(%s.match(/sound effect button_click/g) || []).length" % TRACE)
    for kind in ("keyDown", "keyUp"):
        b.call("Input.dispatchKeyEvent", {"type": kind, "key": "Escape", "code": "Escape",
                                          "windowsVirtualKeyCode": 27}, session=True)
    try:
        b.wait_for("(%s.match(/sound effect button_click/g) || []).length > %d" % (TRACE, clicks), 10)
        b.wait_for("new Promise(r => setTimeout(() => r(true), 500))", 5)  # the card opens
    except BrowserError as e:
        return "Escape did not open the exit card: %s" % e
    press(b, EXIT_YES)
    try:
        b.wait_for("document.body.getAttribute('data-ended') === '0'", 10)
    except BrowserError as e:
        return "the exit card's tick did not end the game: %s" % e
    return None if b.evaluate(TRACE).rstrip().endswith(" quit") else "the trace does not end with quit"


def desktop_trace(binary, until):
    """The desktop's headless run of the same game, from no stored preferences, as a new page's."""
    with tempfile.TemporaryDirectory() as home:
        out = subprocess.run([binary, "--headless", "--scene", "Bathroom", "--seed", str(SEED), "--autoplay",
                              "--prefs", os.path.join(home, "prefs.txt"), "--trace", "-",
                              "--seconds", str(until + 0.5)],
                             capture_output=True, text=True, timeout=120).stdout
    return out.splitlines()


def upto_scene_2(lines):
    for i, line in enumerate(lines):
        if line.split()[1:3] == ["scene", "2"]:
            return lines[:i + 1]
    return None


def menu_opens(b, url):
    b.open(url)
    try:
        b.wait_for("%s.indexOf('scene 0 MainMenu') >= 0 && Module.firstFrameAt > 0" % TRACE, 60)
    except BrowserError as e:
        return "%s; %s" % (e, page_state(b))
    return None


def touch(b, kind, points):
    b.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
        {"x": x, "y": y, "id": i} for i, (x, y) in points]}, session=True)


def fingers_on(b, at):
    touch(b, "touchStart", [(0, at)])
    touch(b, "touchEnd", [])


def through_the_questions(b, width, height, resting=None):
    """Answers the privacy card and the ads question by touch; with `resting`, a finger lies on
    the glass there all along (on the card: it takes nothing) and the other hand answers."""
    def tap(spot):
        if resting:
            touch(b, "touchStart", [(9, resting), (1, spot)])
            touch(b, "touchEnd", [(1, spot)])  # the points that lift
        else:
            fingers_on(b, spot)

    def tap_at_720p(point):  # a place at 1280x720, on this screen
        tap(on_screen((point[0] - 640) / 72.0, (360 - point[1]) / 72.0, width, height))

    if resting:
        touch(b, "touchStart", [(9, resting)])
    for at, line in ((ACCEPT_AT, " prefs PolicyOff 100$"), (CONSENT_AT, " ads consent true$")):
        asked = questions(b)
        tap(on_screen(*at, width, height))
        problem = answer_check(b, asked, tap=tap_at_720p) or trace_shows(b, line)
        if problem:
            return problem
    if resting:
        touch(b, "touchEnd", [])
    return None


def quarter_problem(path, width, height):
    """Why the picture's bottom-right quarter (where a picture drawn at CSS pixels on a canvas of
    device pixels leaves nothing) is not drawn, or None."""
    w, h, step, rows = png_pixels(path)
    if (w, h) != (width, height):
        return "the picture is %dx%d, not %dx%d" % (w, h, width, height)
    colours = set()
    for row in rows[h // 2 + h // 8::4]:
        for x in range((w // 2 + w // 8) * step, w * step, 4 * step):
            colours.add(row[x:x + 3])
    return None if len(colours) >= 40 else "its bottom-right quarter has %d colours: not drawn" % len(colours)


def emulate(b, width, height, scale):
    b.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": scale,
                                                  "mobile": True}, session=True)
    b.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}, session=True)


def device_plays(server, shots, width, height, scale, renderer="software"):
    """A phone or tablet in landscape: the whole menu drawn at the device's pixels, and touches on
    what is drawn answer the questions and press Play."""
    with Browser(width, height, scale=scale) as b:
        emulate(b, width, height, scale)
        shot = os.path.join(shots, "phone-%dx%d@%d-%s.png" % (width, height, scale, renderer))
        problem = page_shows(b, server.url + "index.html?trace=1&renderer=" + renderer, shot, width * scale,
                             height * scale, "scene 0 MainMenu")
        if problem:
            return problem
        sharp = b.evaluate("[canvas.width, canvas.height]".replace("canvas", "document.getElementById('canvas')"))
        if sharp != [width * scale, height * scale]:
            return "the canvas is %s, not the device's %dx%d pixels" % (sharp, width * scale, height * scale)
        problem = quarter_problem(shot, width * scale, height * scale)
        problem = problem or through_the_questions(b, width, height)
        if problem:
            return problem
        b.wait_for("new Promise(r => setTimeout(() => r(true), 1500))", 5)  # the play button rises
        fingers_on(b, on_screen(*PLAY_AT, width, height))
        return trace_shows(b, " scene 1 ", 20)


def ratio_followed(server):
    """The window moves to a screen of another pixel ratio: the canvas takes its pixels, and the
    whole room is drawn on it again."""
    with Browser(844, 390) as b:
        problem = menu_opens(b, server.url + "index.html?trace=1")
        if problem:
            return problem
        emulate(b, 844, 390, 2)
        try:
            b.wait_for("document.getElementById('canvas').width === 1688", 10)
        except BrowserError as e:
            return "the canvas kept its pixels: %s" % e
        b.wait_for("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))", 10)
        shot = os.path.join(tempfile.gettempdir(), "squeaky-ratio-%d.png" % os.getpid())
        try:
            b.screenshot(shot)
            return quarter_problem(shot, 1688, 780)
        finally:
            os.remove(shot)


def upright_pauses(server, shots):
    """A phone held upright: the game pauses and shows the turn picture; turned, it goes on."""
    with Browser(390, 844, scale=3) as b:
        emulate(b, 390, 844, 3)
        b.open(server.url + "index.html?trace=1")
        problem = trace_shows(b, " pause portrait$", 60)
        if problem:
            return problem
        b.wait_for("Module.firstFrameAt > 0", 30)
        b.wait_for("new Promise(r => setTimeout(() => r(true), 500))", 5)
        shot = os.path.join(shots, "turn-390x844@3.png")
        b.screenshot(shot)
        w, h, step, rows = png_pixels(shot)
        middle = rows[h // 2][(w // 2) * step:(w // 2) * step + 3]
        if len(set(rows[h // 2][x:x + 3] for x in range(0, w * step, step))) < 6:
            return "the turn picture is not drawn (the middle row is blank)"
        lines = b.evaluate(TRACE).count("\n")
        b.wait_for("new Promise(r => setTimeout(() => r(true), 1000))", 5)
        if "scene 0 MainMenu" in b.evaluate(TRACE) and b.evaluate(TRACE).count("\n") > lines + 1:
            return "the game went on while upright: %r" % b.evaluate(TRACE)[-300:]
        emulate(b, 844, 390, 3)
        problem = trace_shows(b, " resume$", 10)
        if problem:
            return problem
        del middle
        return through_the_questions(b, 844, 390)


HIDE = """(function (hidden) {
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
  return true;
})(%s)"""
SOUND_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"


def hidden_pauses(server):
    """Another tab in front: the game pauses and its sound stops; back, both go on."""
    with Browser() as b:
        problem = menu_opens(b, server.url + "index.html?trace=1")
        if problem:
            return problem
        fingers_on(b, on_screen(*ACCEPT_AT, 1280, 720))  # a first touch wakes the sound
        problem = waits(b, "%s === 'running'" % SOUND_STATE, 10, "the sound never started")
        if problem:
            return problem
        b.evaluate(HIDE % "true")
        problem = trace_shows(b, " pause hidden$") or \
            waits(b, "%s === 'suspended'" % SOUND_STATE, 5, "the sound went on while hidden")
        if problem:
            return problem
        b.evaluate(HIDE % "false")
        return trace_shows(b, " resume$") or \
            waits(b, "%s === 'running'" % SOUND_STATE, 5, "the sound did not come back")


def resting_finger(server):
    """A finger resting on the glass: the other hand still answers the questions."""
    with Browser(1024, 768) as b:
        emulate(b, 1024, 768, 1)
        problem = menu_opens(b, server.url + "index.html?trace=1")
        if problem:
            return problem
        return through_the_questions(b, 1024, 768, resting=(30, 700))


def kept_for_offline(folder, shots=None):
    """After one visit the game opens and plays with the server gone; a new build after it is
    fetched whole on the next visit with a network and runs from the start after."""
    work = tempfile.mkdtemp(prefix="squeaky-offline-")
    site = os.path.join(work, "site")
    profile = os.path.join(work, "profile")
    shutil.copytree(folder, site, ignore=shutil.ignore_patterns("test-shots", "*.log", "CMakeFiles"))
    controlled = "navigator.serviceWorker.controller !== null"
    try:
        with Served(site) as server:
            port = server.port
            with Browser(profile=profile) as b:
                b.open(server.url + "index.html?trace=1")
                b.wait_for("%s.indexOf('scene 0 MainMenu') >= 0 && Module.firstFrameAt > 0" % TRACE, 60)
                b.wait_for(controlled, 30)
                errors = b.call("Page.getInstallabilityErrors", session=True).get("installabilityErrors", [])
                if errors:
                    return "the browser would not install it: %s" % [e.get("errorId") for e in errors]
        with Browser(profile=profile) as b:  # the server has stopped: nothing answers on its port
            url = "http://127.0.0.1:%d/index.html?trace=1" % port
            b.open(url)
            try:
                b.wait_for("%s.indexOf('scene 0 MainMenu') >= 0 && Module.firstFrameAt > 0" % TRACE, 60)
            except BrowserError as e:
                return "without the server the menu did not open: %s" % e
            if shots:  # as installed on a tablet: full screen, on its side
                b.call("Emulation.setEmulatedMedia", {"features": [{"name": "display-mode", "value": "fullscreen"}]},
                       session=True)
                emulate(b, 1280, 800, 2)
                b.wait_for("new Promise(r => setTimeout(() => r(true), 1000))", 5)
                b.screenshot(os.path.join(shots, "installed-1280x800@2.png"))
            b.open(url + "&seed=%d&autoplay=1&scene=Bathroom&fast=1" % SEED)
            try:
                b.wait_for("/ scene 2 /.test(%s)" % TRACE, 120)
            except BrowserError as e:
                return "without the server the bathroom did not play through: %s; the trace ends %r, the log %r" % (
                    e, (b.evaluate(TRACE) or "")[-400:], (b.evaluate(LOG) or "")[-300:])
        # A new build: its page says so, and its worker is stamped anew.
        page = os.path.join(site, "index.html")
        text = open(page, encoding="utf-8").read().replace("<head>", '<head>\n<meta name="build" content="new">', 1)
        open(page, "w", encoding="utf-8").write(text)
        here = os.path.dirname(os.path.abspath(__file__))
        subprocess.run([sys.executable, os.path.join(here, "..", "..", "web", "stamp_worker.py"), site,
                        os.path.join(here, "..", "..", "web", "service-worker.js")], check=True)
        newest = "document.querySelector('meta[name=build]') !== null"
        # A server caught half-way between two builds: the page changed again after the worker was
        # stamped. What its worker would keep is not its build, so it keeps nothing.
        open(page, "w", encoding="utf-8").write(text.replace('content="new"', 'content="half"'))
        with Served(site, port) as server:
            with Browser(profile=profile) as b:
                b.open(server.url + "index.html?trace=1")
                b.wait_for("Module.firstFrameAt > 0", 60)
                b.wait_for("new Promise(r => setTimeout(() => r(true), 4000))", 10)
                b.open(server.url + "index.html?trace=1")
                b.wait_for("Module.firstFrameAt > 0", 60)
                if b.evaluate(newest):
                    return "a worker kept files that are not its build's"
        open(page, "w", encoding="utf-8").write(text)
        with Served(site, port) as server:
            with Browser(profile=profile) as b:
                b.open(server.url + "index.html?trace=1")
                b.wait_for("Module.firstFrameAt > 0", 60)
                if b.evaluate(newest):
                    return "the visit that found the new build did not start from the kept one"
                # Meanwhile the new build is fetched whole, and takes the place of the old one.
                build = re.search(r'const BUILD = "(\w+)"', open(os.path.join(site, "service-worker.js")).read())
                b.wait_for("caches.keys().then(k => k.length === 1 && k[0] === 'squeaky-game-%s')" % build.group(1),
                           60)
                b.wait_for("navigator.serviceWorker.getRegistration().then(r => !!r && !!r.active && "
                           "r.active.state === 'activated' && !r.installing && !r.waiting)", 30)
                b.open(server.url + "index.html?trace=1")
                b.wait_for("Module.firstFrameAt > 0", 60)
                if not b.evaluate(newest):
                    return "the start after the new build was fetched still runs the old one"
        return None
    except BrowserError as e:
        return str(e)
    finally:
        shutil.rmtree(work, ignore_errors=True)


SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve")


class Served:
    """scripts/serve on 127.0.0.1 for the length of a block; `url` and `port` say where."""

    def __init__(self, folder, port=0):
        self.args = [sys.executable, SERVE, "--port", str(port), "--quiet", folder]

    def __enter__(self):
        self.proc = subprocess.Popen(self.args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        found = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
        if not found:
            self.__exit__()
            raise BrowserError("scripts/serve did not say where it serves on 127.0.0.1: %r" % line)
        self.url, self.port = found.group(0), int(found.group(1))
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def rooms_come_later(server):
    """Started at the menu, the page asks for the rooms' pictures only once its first frame is up,
    and they arrive in the game's folders."""
    with Browser() as b:
        b.open(server.url + "index.html?trace=1")
        b.wait_for("Module.firstFrameAt > 0", 60)
        try:
            b.wait_for("FS.analyzePath('/assets/rooms-in').exists && FS.analyzePath('/assets/art/kitchen').exists", 30)
        except BrowserError as e:
            return "the rooms' pictures did not arrive: %s" % e
        asked = b.evaluate("(performance.getEntriesByType('resource').find(e => /rooms\\.data$/.test(e.name)) || {})"
                           ".startTime")
        shown = b.evaluate("Module.firstFrameAt")
        if asked is None:
            return "rooms.data was never asked for"
        if asked < shown:
            return "rooms.data was asked for at %.0f ms, before the first frame at %.0f ms" % (asked, shown)
        return None


def serve_sends(folder):
    """scripts/serve on 127.0.0.1: the page's files compressed where that helps, with their types,
    and nothing outside the folder."""
    import urllib.error
    import urllib.request
    with Served(folder) as served:
        url = served.url
        sent = 0
        for name, kind, zipped in (("index.html", "text/html", True), ("squeaky.wasm", "application/wasm", True),
                                   ("squeaky.data", "application/octet-stream", True),
                                   ("squeaky.js", "text/javascript", True),
                                   ("manifest.webmanifest", "application/manifest+json", True),
                                   ("icons/icon-192.png", "image/png", False)):
            with urllib.request.urlopen(urllib.request.Request(url + name, headers={"Accept-Encoding": "gzip"}),
                                        timeout=60) as r:
                body = r.read()
                got = (r.headers.get("Content-Type", ""), r.headers.get("Content-Encoding") == "gzip")
            if not got[0].startswith(kind) or got[1] != zipped:
                return "%s came as %r, gzip %s" % (name, got[0], got[1])
            if zipped and zlib.decompress(body, 16 + zlib.MAX_WBITS) != open(os.path.join(folder, name), "rb").read():
                return "%s does not unpack to the file" % name
            sent += len(body)
        print("web: a first visit through scripts/serve downloads %.2f MB" % (sent / 1e6), flush=True)
        try:
            urllib.request.urlopen(url + "..%2fREADME.md", timeout=10)
            return "a file outside the folder was served"
        except urllib.error.HTTPError as e:
            return None if e.code == 404 else "outside the folder: %d" % e.code


def main():
    folder = sys.argv[1]
    desktop = sys.argv[2] if len(sys.argv) > 2 else None
    if desktop and not os.access(desktop, os.X_OK):
        check("the desktop build to compare traces with", "%s is missing" % desktop)
        desktop = None
    shots = os.path.join(folder, "test-shots")
    os.makedirs(shots, exist_ok=True)
    only = os.environ.get("SQUEAKY_WEB_ONLY")  # one part of the test, while working on it
    with Server(folder) as server:
        if only in (None, "devices"):
            for width, height, scale, renderer in ((844, 390, 1, "software"), (844, 390, 2, "software"),
                                                   (1024, 768, 3, "software"), (844, 390, 2, "accelerated")):
                name = "a %dx%d screen at pixel ratio %d (%s renderer)" % (width, height, scale, renderer)
                try:
                    check(name + " draws the whole room and plays by touch",
                          device_plays(server, shots, width, height, scale, renderer))
                except BrowserError as e:
                    check(name, str(e))
            try:
                check("the canvas follows a new pixel ratio", ratio_followed(server))
            except BrowserError as e:
                check("a new pixel ratio", str(e))
            try:
                check("held upright the game pauses on the turn picture, turned it goes on",
                      upright_pauses(server, shots))
            except BrowserError as e:
                check("held upright", str(e))
            try:
                check("hidden the game pauses and its sound stops, shown both go on", hidden_pauses(server))
            except BrowserError as e:
                check("hidden", str(e))
            try:
                check("a finger resting on the glass blocks no other", resting_finger(server))
            except BrowserError as e:
                check("a finger resting on the glass", str(e))
        if only in (None, "serve"):
            check("scripts/serve sends the page compressed with its types", serve_sends(folder))
        if only in (None, "offline"):
            check("after one visit the game plays without the server; a new build replaces it whole",
                  kept_for_offline(folder, shots))
        if only is not None:
            print("web: %d passed, %d failed" % (results.count(True), results.count(False)))
            return 0 if results and all(results) else 1
        for width, height in ((1280, 720), (640, 360)):
            try:
                with Browser(width, height) as b:
                    for scene, query, line in (("menu", "", "scene 0 MainMenu"),
                                               ("bathroom", "&scene=Bathroom", "Bathroom")):
                        shot = os.path.join(shots, "%s-%dx%d.png" % (scene, width, height))
                        check("%s at %dx%d draws the game" % (scene, width, height),
                              page_shows(b, server.url + "index.html?trace=1" + query, shot, width, height, line))
                        if scene == "menu" and width == 1280:
                            check("a mouse click on Accept", press_accept(b, finger=False))
                            check("Escape is the back key; the exit card ends the game", back_and_exit(b))
            except BrowserError as e:
                check("pictures at %dx%d" % (width, height), str(e))
        try:
            check("the rooms' pictures come after the menu's first frame", rooms_come_later(server))
        except BrowserError as e:
            check("the rooms' pictures", str(e))

        try:
            with Browser() as b:
                b.open(server.url + "index.html?trace=1&seed=%d&autoplay=1&scene=Bathroom&fast=1" % SEED)
                problem = None
                try:
                    took = b.wait_for("/\\bscene 2 /.test(%s) || document.body.hasAttribute('data-ended')" % TRACE, 120)
                    print("web: the autoplayed bathroom took %.1f s in the browser" % took, flush=True)
                except BrowserError as e:
                    problem = str(e)
                web = upto_scene_2((b.evaluate(TRACE) or "").splitlines())
                if problem is None and web is None:
                    problem = "the run ended before the request for scene 2; the page's log: " + b.evaluate(LOG)[-600:]
                check("the autoplayed bathroom reaches the request for scene 2", problem)
                if web and desktop:
                    there = upto_scene_2(desktop_trace(desktop, float(web[-1].split()[0])))
                    diff = next((i for i, (x, y) in enumerate(zip(web, there or [])) if x != y), None)
                    check("the browser's trace is the desktop's, seed %d" % SEED,
                          None if web == there else "first difference at line %s: %r against %r" % (
                              diff, web[diff] if diff is not None else web[-1:],
                              there[diff] if diff is not None and there else (there or [])[-1:]))
                b.open(server.url + "index.html?trace=1&scene=Nowhere")
                try:
                    b.wait_for("document.body.getAttribute('data-ended') === '2'", 30)
                    log = b.evaluate(LOG)
                    problem = None if "no scene 'Nowhere'" in log else "the page's log: %r" % log[-300:]
                except BrowserError as e:
                    problem = str(e)
                check("a scene that does not exist ends the page's run with its reason", problem)
        except BrowserError as e:
            check("the autoplayed bathroom", str(e))

        try:  # the texts in the language the browser asks for, or the address names
            for asked, query, expect in (("uk,en", "", "uk"), ("pt-PT,pt", "", "pt-BR"), ("de-DE,de", "&lang=pl", "pl"),
                                         ("ja", "", "en")):
                with Browser() as b:
                    b.call("Emulation.setUserAgentOverride",
                           {"userAgent": b.evaluate("navigator.userAgent"), "acceptLanguage": asked}, session=True)
                    b.open(server.url + "index.html?trace=1" + query)
                    b.wait_for("%s.indexOf('scene 0 MainMenu') >= 0" % TRACE, 60)
                    got = b.evaluate("document.documentElement.lang")
                    check("a browser asking for %s%s reads %s" % (asked, " with " + query[1:] if query else "", expect),
                          None if got == expect else "the page's texts are in %r" % got)
        except BrowserError as e:
            check("the texts' language", str(e))

        try:  # the game's own preferences, through a finger, kept across a reload
            with Browser() as b:
                problem = page_shows(b, server.url + "index.html?trace=1", os.path.join(shots, "first.png"),
                                     1280, 720, "scene 0 MainMenu")
                problem = problem or press_accept(b, finger=True)
                check("a finger on Accept", problem)
                b.wait_for("Module.storeSettled()", 10)
                drawn = b.evaluate("Module.picturesStored || 0")
                b.open(server.url + "index.html?trace=1")
                b.wait_for("%s.indexOf('scene 0 MainMenu') >= 0 && Module.firstFrameAt > 0" % TRACE, 60)
                again = b.evaluate(TRACE)
                check("the game's preferences outlive a reload",
                      None if "prefs Music 1" not in again and "prefs PolicyOff" not in again
                      else "the reloaded page started as a first launch: %r" % again[:300])
                redrawn = b.evaluate("Module.picturesStored || 0")
                check("the menu's art comes back from the browser's storage",
                      "the first visit stored no art" if drawn == 0 else
                      None if redrawn == 0 else "%d of %d pictures made again" % (redrawn, drawn))
                # A slow device: the stored folders are read long before the code is ready to run.
                b.call("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_CODE % 1500}, session=True)
                b.open(server.url + "index.html?trace=1")
                problem = waits(b, "%s.indexOf('scene 0 MainMenu') >= 0 && Module.firstFrameAt > 0" % TRACE, 60, None)
                again, log = b.evaluate(TRACE) or "", b.evaluate(LOG) or ""
                if problem:
                    problem = "%s; %s" % (problem, page_state(b))
                elif "prefs PolicyOff" in again or "could not be read" in log:
                    problem = "the stored folders were lost: the trace %r, the log %r" % (again[:300], log[-300:])
                check("stored folders read before the code is ready keep the preferences and the trace", problem)
        except BrowserError as e:
            check("the game's preferences across a reload", str(e))

        try:  # a browser whose storage refuses everything still plays, drawing its art each time
            with Browser() as b:
                b.call("Page.addScriptToEvaluateOnNewDocument", {"source":
                       "IDBFactory.prototype.open = function () { throw new DOMException('refused', 'QuotaExceededError'); };"},
                       session=True)
                problem = page_shows(b, server.url + "index.html?trace=1", os.path.join(shots, "no-storage.png"),
                                     1280, 720, "scene 0 MainMenu")
                problem = problem or press_accept(b, finger=True)
                if problem is None:
                    b.wait_for("Module.storeSettled()", 10)
                    log = b.evaluate(LOG)
                    problem = None if "could not be read" in log and "did not reach" in log else \
                        "the page did not say why nothing was stored: %r" % log[-300:]
                check("without the browser's storage the game still plays", problem)
        except BrowserError as e:
            check("without the browser's storage", str(e))

        profile = tempfile.mkdtemp(prefix="squeaky-reload-")
        try:
            page = server.url + "prefs_reload_test.html"
            out = 'document.getElementById("out").textContent'
            with Browser(profile=profile) as b:
                b.open(page)
                b.wait_for("/^(stored|not stored)$/m.test(%s)" % out, 30)
                first = b.evaluate(out)
            with Browser(profile=profile) as b:  # a new browser on the same storage: a reload
                b.open(page)
                b.wait_for("/^read /m.test(%s)" % out, 30)
                second = b.evaluate(out)
            want = "read Reloads=2 odd=key%=-7 backup=yes leftovers=no"
            check("the stored preferences read back after a reload",
                  None if "written\nstored" in first and want in second.splitlines()
                  else "first page %r, second %r" % (first, second))
        except BrowserError as e:
            check("the stored preferences across a reload", str(e))
        finally:
            shutil.rmtree(profile, ignore_errors=True)

    print("web: %d passed, %d failed" % (results.count(True), results.count(False)))
    return 0 if results and all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
