#!/usr/bin/env python3
"""The browser of the web-login test: headless Chromium, driven through its DevTools protocol (over
--remote-debugging-pipe, so nothing but the standard library is needed).

  browser_login.py --check                 exits 0 when Chromium starts and answers, else 77 with the reason
  browser_login.py URL                     the desktop browser the game's xdg-open starts: loads the web
                                           login page, takes its picture, fills and sends its form, and
                                           hands the callback link the page redirects to to xdg-open, as
                                           a desktop browser hands a link of another program's scheme

The form's values, the picture's path and a log file come from KQ_WEB_LOGIN_FIELDS (JSON: field name
to value), KQ_WEB_LOGIN_SHOT and KQ_WEB_LOGIN_LOG. Every wait is bounded (KQ_WEB_LOGIN_TIMEOUT seconds,
30 by default) and fails with what it was waiting for.
"""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
CHROMIUM = ("chromium-headless-shell", "chromium")


def log(text):
    path = os.environ.get("KQ_WEB_LOGIN_LOG")
    line = time.strftime("%H:%M:%S ") + text + "\n"
    if path:
        with open(path, "a", encoding="utf-8") as f:
            f.write(line)
    sys.stderr.write(line)


class Browser:
    def __init__(self, timeout):
        self.timeout = timeout
        exe = next((shutil.which(n) for n in CHROMIUM if shutil.which(n)), None)
        if not exe:
            raise RuntimeError("no Chromium (apt-get install chromium-headless-shell)")
        self.profile = tempfile.mkdtemp(prefix="kq-chromium-")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def pipes_as_3_and_4():
            # By way of free numbers: either pipe may itself be 3 or 4.
            os.dup2(to_browser_r, 100)
            os.dup2(from_browser_w, 101)
            os.dup2(100, 3)
            os.dup2(101, 4)

        args = [exe, "--headless", "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
                "--no-first-run", "--disable-gpu", "--window-size=720,900", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.proc = subprocess.Popen(args, preexec_fn=pipes_as_3_and_4, pass_fds=(3, 4),
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def close(self):
        try:
            self.proc.terminate()
            self.proc.wait(10)
        except Exception:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        import select
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self.from_browser], [], [], left)
            if not ready:
                return None
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe (exit %s)" % self.proc.poll())
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=True):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            msg["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(msg).encode() + b"\0")
        deadline = time.monotonic() + self.timeout
        while True:
            reply = self._read_message(deadline)
            if reply is None:
                raise RuntimeError("no answer to %s within %d s" % (method, self.timeout))
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def wait_event(self, what, test):
        deadline = time.monotonic() + self.timeout
        while True:
            for i, e in enumerate(self.events):
                if test(e):
                    return self.events.pop(i)
            e = self._read_message(deadline)
            if e is None:
                raise RuntimeError("waited %d s for %s" % (self.timeout, what))
            if "method" in e:
                self.events.append(e)

    def open_page(self):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        self.call("Page.enable")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError("page script failed: %s" % result["exceptionDetails"].get("text"))
        return result["result"].get("value")


def check():
    try:
        b = Browser(float(os.environ.get("KQ_WEB_LOGIN_TIMEOUT", "30")))
        try:
            version = b.call("Browser.getVersion", session=False)["product"]
        finally:
            b.close()
    except Exception as e:
        print("Chromium cannot run here: %s" % e)
        return SKIP
    print(version)
    return 0


def login(url):
    fields = json.loads(os.environ.get("KQ_WEB_LOGIN_FIELDS", "{}"))
    shot = os.environ.get("KQ_WEB_LOGIN_SHOT")
    b = Browser(float(os.environ.get("KQ_WEB_LOGIN_TIMEOUT", "30")))
    try:
        b.open_page()
        log("loading " + url.split("?")[0])
        b.call("Page.navigate", {"url": url})
        b.wait_event("the page to load", lambda e: e["method"] == "Page.loadEventFired")
        for name, value in fields.items():
            found = b.evaluate("(() => { const f = document.querySelector('[name=%s]'); if (!f) return false;"
                               " f.value = %s; return true; })()" % (json.dumps(name), json.dumps(value)))
            if not found:
                raise RuntimeError("the page has no field %s" % name)
        if shot:
            data = b.call("Page.captureScreenshot", {"format": "png"})["data"]
            with open(shot, "wb") as f:
                f.write(base64.b64decode(data))
        # The answer to the form is a redirect to the game's scheme: paused there, its link is read.
        b.call("Fetch.enable", {"patterns": [{"urlPattern": "*", "requestStage": "Response"}]})
        b.evaluate("document.querySelector('form').submit(), true")
        callback = None
        while callback is None:
            paused = b.wait_event("the form's answer", lambda e: e["method"] == "Fetch.requestPaused")["params"]
            headers = {h["name"].lower(): h["value"] for h in paused.get("responseHeaders", [])}
            location = headers.get("location", "")
            status = paused.get("responseStatusCode")
            b.call("Fetch.continueRequest", {"requestId": paused["requestId"]})
            if status in (301, 302, 303, 307, 308) and location and not location.startswith("http"):
                callback = location
            elif status and status >= 400:
                raise RuntimeError("the page answered the form with status %s" % status)
        log("the page sent the browser to " + callback.split("?")[0])
    finally:
        b.close()
    # What a desktop browser does with a link of a scheme it does not handle itself.
    opened = subprocess.run(["xdg-open", callback], stdin=subprocess.DEVNULL, timeout=60)
    log("xdg-open ended with %d" % opened.returncode)
    return opened.returncode


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--check":
        return check()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        return login(sys.argv[1])
    except Exception as e:
        log("FAILED: %s" % e)
        return 1


if __name__ == "__main__":
    sys.exit(main())
