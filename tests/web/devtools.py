# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless, driven over the DevTools protocol.

One browser process, one WebSocket to it; every tab is a flattened session on that socket.
Input goes through Input.dispatch*Event, so the page sees trusted keys and clicks, as from a
person. Everything started here is stopped by `close`, whatever happened.
"""

import base64
import json
import shutil
import subprocess
import tempfile
import threading
import time
from pathlib import Path

import websocket

CHROMIUM = "/usr/bin/chromium"
# Quiet and self-contained: no first-run pages, no network of its own, no GPU.
FLAGS = [
    "--headless=new",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--remote-debugging-port=0",
]


class ProtocolError(RuntimeError):
    pass


class JavaScriptError(RuntimeError):
    pass


class Connection:
    """Commands and their answers by id; events kept in order until someone takes them."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, suppress_origin=True, timeout=None)
        self.lock = threading.Condition()
        self.next_id = 0
        self.answers = {}
        self.events = []
        self.closed = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        try:
            while True:
                message = json.loads(self.socket.recv())
                with self.lock:
                    if "id" in message:
                        self.answers[message["id"]] = message
                    else:
                        self.events.append(message)
                    self.lock.notify_all()
        except (websocket.WebSocketException, OSError, ValueError):
            with self.lock:
                self.closed = True
                self.lock.notify_all()

    def call(self, method, params=None, session=None, timeout=30):
        with self.lock:
            self.next_id += 1
            number = self.next_id
        message = {"id": number, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        with self.lock:
            if not self.lock.wait_for(lambda: number in self.answers or self.closed, timeout):
                raise ProtocolError(f"{method}: no answer within {timeout} s")
            if number not in self.answers:
                raise ProtocolError(f"{method}: the browser closed the connection")
            answer = self.answers.pop(number)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error'].get('message')} {answer['error'].get('data', '')}")
        return answer.get("result", {})

    def take_event(self, method, session=None, predicate=None, timeout=30):
        """The oldest unclaimed event of `method` (and `session`) that satisfies `predicate`."""

        def find():
            for index, event in enumerate(self.events):
                if (
                    event["method"] == method
                    and event.get("sessionId") == session
                    and (predicate is None or predicate(event["params"]))
                ):
                    return index
            return None

        deadline = time.monotonic() + timeout
        with self.lock:
            while True:
                index = find()
                if index is not None:
                    return self.events.pop(index)["params"]
                if self.closed:
                    raise ProtocolError(f"the browser closed the connection while waiting for {method}")
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    raise ProtocolError(f"no {method} event within {timeout} s")
                self.lock.wait(remaining)

    def drop_events(self, session):
        with self.lock:
            self.events = [e for e in self.events if e.get("sessionId") != session]

    def close(self):
        try:
            self.socket.close()
        except (websocket.WebSocketException, OSError):
            pass


class Browser:
    def __init__(self, window_size=(1280, 800)):
        self.profile = Path(tempfile.mkdtemp(prefix="morvane-chromium-"))
        self.log = open(self.profile.parent / f"{self.profile.name}.log", "w+b")
        command = [
            CHROMIUM,
            *FLAGS,
            f"--user-data-dir={self.profile}",
            f"--window-size={window_size[0]},{window_size[1]}",
            "about:blank",
        ]
        self.process = subprocess.Popen(command, stdout=self.log, stderr=subprocess.STDOUT)
        try:
            self.connection = Connection(self._endpoint())
        except BaseException:
            self._stop_process()
            raise
        self.tabs = []

    def _endpoint(self):
        announced = self.profile / "DevToolsActivePort"
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"chromium ended with {self.process.returncode}: {self._log_tail()}")
            lines = announced.read_text().split("\n") if announced.exists() else []
            if len(lines) >= 2 and lines[1]:
                return f"ws://127.0.0.1:{lines[0]}{lines[1]}"
            time.sleep(0.05)
        raise RuntimeError(f"chromium announced no DevTools port within 30 s: {self._log_tail()}")

    def _log_tail(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-2000:]

    def call(self, method, **params):
        return self.connection.call(method, params)

    def new_tab(self, url="about:blank", before_load=(), size=None, language=None):
        """A fresh tab; `before_load` scripts run in every document it opens, before the
        page's own; `language` ("fr-FR") is the one its pages see in navigator.language and
        Intl, which the browser's own flag does not set when headless."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        tab = Tab(self, target, session)
        tab.call("Page.enable")
        tab.call("Runtime.enable")
        if size:
            tab.call(
                "Emulation.setDeviceMetricsOverride",
                width=size[0], height=size[1], deviceScaleFactor=1, mobile=False,
            )
        if language:
            tab.call("Emulation.setLocaleOverride", locale=language)
            user_agent = self.call("Browser.getVersion")["userAgent"]
            tab.call("Emulation.setUserAgentOverride", userAgent=user_agent, acceptLanguage=language)
        for script in before_load:
            tab.call("Page.addScriptToEvaluateOnNewDocument", source=script)
        self.tabs.append(tab)
        if url != "about:blank":
            tab.navigate(url)
        return tab

    def grant(self, origin, *permissions):
        self.call("Browser.grantPermissions", origin=origin, permissions=list(permissions))

    def allow_downloads(self, folder):
        self.call(
            "Browser.setDownloadBehavior", behavior="allow", downloadPath=str(folder), eventsEnabled=True
        )

    def downloaded(self, timeout=30):
        """The name the page gave the next download, once the file is complete."""
        begun = self.connection.take_event("Browser.downloadWillBegin", timeout=timeout)
        self.connection.take_event(
            "Browser.downloadProgress",
            predicate=lambda p: p["guid"] == begun["guid"] and p["state"] != "inProgress",
            timeout=timeout,
        )
        return begun["suggestedFilename"]

    def close(self):
        for tab in list(self.tabs):
            tab.close()
        try:
            self.call("Browser.close")
        except ProtocolError:
            pass
        self.connection.close()
        self._stop_process()

    def _stop_process(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
        Path(self.log.name).unlink(missing_ok=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


class Tab:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def call(self, method, timeout=30, **params):
        return self.browser.connection.call(method, params, self.session, timeout)

    def navigate(self, url):
        answer = self.call("Page.navigate", url=url)
        if answer.get("errorText"):
            raise ProtocolError(f"navigating to {url}: {answer['errorText']}")

    def set_offline(self, offline):
        self.call("Network.enable")
        self.call(
            "Network.emulateNetworkConditions",
            offline=offline, latency=0, downloadThroughput=-1, uploadThroughput=-1,
        )

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression, promises awaited, as JSON."""
        answer = self.call(
            "Runtime.evaluate",
            timeout=timeout + 5,
            expression=expression,
            awaitPromise=True,
            returnByValue=True,
            userGesture=False,
        )
        if "exceptionDetails" in answer:
            details = answer["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise JavaScriptError(f"{expression.strip().splitlines()[0][:60]!r}... threw: {text}")
        return answer["result"].get("value")

    def console(self):
        """Messages and uncaught errors the page has logged so far, oldest first."""
        lines = []
        connection = self.browser.connection
        with connection.lock:
            for event in connection.events:
                if event.get("sessionId") != self.session:
                    continue
                params = event["params"]
                if event["method"] == "Runtime.consoleAPICalled":
                    lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
                elif event["method"] == "Runtime.exceptionThrown":
                    details = params["exceptionDetails"]
                    lines.append(details.get("exception", {}).get("description") or details.get("text"))
        return lines

    # -- input ------------------------------------------------------------------------------

    def click_at(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def key(self, key):
        """A named key pressed and released: Enter, Escape, Tab."""
        codes = {"Enter": (13, "\r"), "Escape": (27, ""), "Tab": (9, "")}
        number, text = codes[key]
        down = {"type": "keyDown", "key": key, "code": key, "windowsVirtualKeyCode": number}
        if text:
            down.update(text=text, unmodifiedText=text)
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=key, windowsVirtualKeyCode=number)

    def insert_text(self, text):
        """Text typed at the caret, as an input method commits it."""
        self.call("Input.insertText", text=text)

    # -- output -----------------------------------------------------------------------------

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        Path(path).write_bytes(base64.b64decode(data))

    def close(self):
        if self in self.browser.tabs:
            self.browser.tabs.remove(self)
            try:
                self.browser.call("Target.closeTarget", targetId=self.target)
            except ProtocolError:
                pass
            self.browser.connection.drop_events(self.session)
