"""A headless browser driven over its debugging pipe: open a page, wait for what it shows, read it,
photograph it. Every wait has a deadline; the browser goes when the `with` block ends."""

import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class BrowserError(Exception):
    pass


class ScriptError(BrowserError):
    """The page's script threw."""


class Browser:
    def __init__(self, width=1280, height=720, profile=None, scale=1):
        self.width, self.height, self.scale = width, height, scale
        self.profile = profile
        self._own_profile = profile is None
        self._next_id = 0
        self._buffer = b""
        self._events = []
        self.session = None

    def __enter__(self):
        if self._own_profile:
            self.profile = tempfile.mkdtemp(prefix="squeaky-browser-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        args = ["chromium", "--headless=new", "--disable-gpu", "--use-gl=swiftshader",
                "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-extensions", "--mute-audio", "--autoplay-policy=no-user-gesture-required",
                "--user-data-dir=" + self.profile, "--remote-debugging-pipe",
                "--window-size=%d,%d" % (self.width, self.height), "about:blank"]
        if os.geteuid() == 0:  # the sandbox cannot start as root
            args.insert(1, "--no-sandbox")

        def pipes():  # the browser reads commands on 3 and answers on 4
            read_end, write_end = os.dup(to_browser_r), os.dup(from_browser_w)  # clear of 3 and 4
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, preexec_fn=pipes, close_fds=False)
        os.close(to_browser_r)
        os.close(from_browser_w)
        try:
            targets = self.call("Target.getTargets", timeout=30)["targetInfos"]
            page = next(t for t in targets if t["type"] == "page")
            self.session = self.call("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True})["sessionId"]
            self.call("Page.enable", session=True)
            self.call("Runtime.enable", session=True)
            self.call("Emulation.setDeviceMetricsOverride", {"width": self.width, "height": self.height,
                      "deviceScaleFactor": self.scale, "mobile": False}, session=True)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        try:
            if self.proc.poll() is None:
                try:
                    self._send("Browser.close", {}, None)
                    self.proc.wait(timeout=5)
                except Exception:
                    pass
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait(timeout=10)
        finally:
            for fd in (self._to_browser, self._from_browser):
                try:
                    os.close(fd)
                except OSError:
                    pass
            if self._own_profile:
                shutil.rmtree(self.profile, ignore_errors=True)

    def _send(self, method, params, session):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        return self._next_id

    def _read(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise BrowserError("the browser went away (exit status %s)" % self.proc.poll())
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=False, timeout=20):
        wanted = self._send(method, params, session)
        deadline = time.monotonic() + timeout
        while True:
            message = self._read(deadline)
            if message.get("id") == wanted:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"].get("message")))
                return message.get("result", {})
            if "method" in message:
                self._events.append(message)

    def open(self, url):
        self.call("Page.navigate", {"url": url}, session=True)

    def evaluate(self, expression, timeout=20):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True},
                           session=True, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ScriptError("%s: %s" % (details.get("text"), details.get("exception", {}).get("description", "")))
        return result["result"].get("value")

    def wait_for(self, expression, timeout):
        """Polls `expression` until it is true; returns the seconds it took, or raises."""
        start = time.monotonic()
        why = ""
        while True:
            try:  # while a page is on its way, what the expression reads may not be there yet
                if self.evaluate(expression):
                    return time.monotonic() - start
            except ScriptError as e:
                why = " (last: %s)" % e
            if time.monotonic() - start > timeout:
                raise BrowserError("not within %g s: %s%s" % (timeout, expression, why))
            time.sleep(0.05)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"}, session=True, timeout=30)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
