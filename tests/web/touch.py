#!/usr/bin/env python3
"""Plays the page with a finger, as a phone's player does: opens it in headless Chromium as
a phone-sized touch screen, driven over the DevTools protocol (on a pipe, no port), and
puts a real touch on the pedal when the page's script says the mission is laid out, lifts it
once the script has seen the car move. Also notes what the page shows a person: its title,
its icon, the canvas on the screen and anything else in the page.

    touch.py URL OUT_DIR TIMEOUT -- CHROMIUM [ARGS...]

Prints the page's console, one line each, then "page: ..." with what the page shows;
OUT_DIR gets web-touch.png (the page as the screen shows it, finger down), console.txt and
the browser's own log, browser.log.
Exits 0 once the page said "pedalrush exited with status", 1 when it complained first (a
crash, a script it could not read) or the time ran out.
"""
import base64
import json
import os
import select
import subprocess
import sys
import time

# The pedal sits at the bottom middle of the game's 9:16 picture (its centre 260 of 1920
# units up); a finger goes a little below its middle, as a thumb would.
PEDAL = (0.5, 0.87)
# A phone's screen in CSS pixels, narrower than 9:16 like most phones, so the canvas must
# fit its width and keep its proportions.
PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True}

# What a person would see of the page besides the game: read in the page itself.
PAGE_FACTS = """(() => {
  const canvas = document.getElementById("canvas").getBoundingClientRect();
  const icon = document.querySelector("link[rel~=icon]");
  const shown = [...document.body.children].filter((e) => e.tagName !== "SCRIPT" &&
      getComputedStyle(e).display !== "none" && e.getBoundingClientRect().width > 0).map((e) => e.id || e.tagName);
  return JSON.stringify({title: document.title, icon: icon ? icon.href.slice(0, 22) : "",
    canvas: [canvas.left, canvas.top, canvas.width, canvas.height].map(Math.round),
    viewport: [innerWidth, innerHeight], shown: shown,
    text: document.body.innerText.trim()});
})()"""


class Browser:
    """Chromium with its DevTools protocol on fds 3 (commands in) and 4 (messages out)."""

    def __init__(self, command, deadline, log):
        self.deadline = deadline
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        # The child's fds 3 and 4 are the pipe ends it expects (placed after the fork, so
        # close_fds, which would run after this and close them, stays off).
        def wire():
            # Copied out of the way first: a pipe end may already be fd 3 or 4 itself.
            command_end, message_end = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(command_end, 3)
            os.dup2(message_end, 4)
            os.set_inheritable(3, True)
            os.set_inheritable(4, True)
        # In this process's group, so whoever ends the group ends the browser too.
        self.process = subprocess.Popen(command + ["--remote-debugging-pipe"], preexec_fn=wire,
                                        close_fds=False,
                                        stdout=subprocess.DEVNULL, stderr=log)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        return self.next_id

    def call(self, method, params=None, session=None):
        wanted = self.send(method, params, session)
        while True:
            message = self.receive()
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def receive(self):
        while b"\0" not in self.buffer:
            left = self.deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise EOFError("the browser closed its end")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def event(self):
        return self.events.pop(0) if self.events else self.receive()

    def close(self):
        try:
            self.send("Browser.close")
            self.process.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


def console_text(event):
    return " ".join(str(arg.get("value", arg.get("description", ""))) for arg in event["params"].get("args", []))


def touch(browser, session, kind, point=None):
    points = [{"x": point[0], "y": point[1], "id": 1}] if point else []
    browser.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points}, session)


def main():
    url, out_dir, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    command = sys.argv[sys.argv.index("--") + 1:]
    browser = Browser(command, time.monotonic() + timeout, open(os.path.join(out_dir, "browser.log"), "w"))
    lines = []
    try:
        # The page's own target, its console and a phone's touch screen, before it loads.
        targets = browser.call("Target.getTargets")["targetInfos"]
        page = next(t["targetId"] for t in targets if t["type"] == "page")
        session = browser.call("Target.attachToTarget", {"targetId": page, "flatten": True})["sessionId"]
        browser.call("Runtime.enable", session=session)
        browser.call("Emulation.setDeviceMetricsOverride", PHONE, session)
        browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}, session)
        browser.call("Page.navigate", {"url": url}, session)
        finger = None
        while True:
            message = browser.event()
            if message.get("method") != "Runtime.consoleAPICalled":
                continue
            line = console_text(message)
            lines.append(line)
            print(line, flush=True)
            if line == "scene GamePlay laid-out" and finger is None:
                facts = json.loads(browser.call("Runtime.evaluate", {"expression": PAGE_FACTS}, session)["result"]["value"])
                left, top, width, height = facts["canvas"]
                finger = (left + width * PEDAL[0], top + height * PEDAL[1])
                print("page: " + json.dumps(facts), flush=True)
                touch(browser, session, "touchStart", finger)
            elif line.startswith("car speed") and finger is not None:
                shot = browser.call("Page.captureScreenshot", {"format": "png"}, session)
                with open(os.path.join(out_dir, "web-touch.png"), "wb") as out:
                    out.write(base64.b64decode(shot["data"]))
                touch(browser, session, "touchEnd")
            elif line.startswith("pedalrush exited with status"):
                return 0
            elif line.startswith("pedalrush: "):  # the page's own complaint: a crash, a missing script
                return 1
    except TimeoutError:
        print("touch: the page did not finish within %d s" % timeout, file=sys.stderr)
        return 1
    finally:
        with open(os.path.join(out_dir, "console.txt"), "w") as out:
            out.write("\n".join(lines) + "\n")
        browser.close()


if __name__ == "__main__":
    sys.exit(main())
