# SPDX-License-Identifier: GPL-3.0-or-later
"""What a tab takes from the network, its workers' fetches included (the service worker's
install above all), from DevTools' Network events. Each worker the tab starts is held at its
start until its Network events are on."""

import threading

from devtools import ProtocolError


class NetworkLog:
    def __init__(self, tab):
        self.connection = tab.browser.connection
        self.tab = tab
        self.sessions = {tab.session}
        self.stopped = threading.Event()
        tab.call("Network.enable")
        tab.call("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=True, flatten=True)
        self.thread = threading.Thread(target=self._follow_workers, daemon=True)
        self.thread.start()

    def _follow_workers(self):
        while not self.stopped.is_set():
            try:
                attached = self.connection.take_event(
                    "Target.attachedToTarget", session=self.tab.session, timeout=0.2
                )
            except ProtocolError:
                continue
            worker = attached["sessionId"]
            self.sessions.add(worker)
            # A held worker answers Network.enable only once it runs: ask, then let it run.
            enabling = threading.Thread(target=self.connection.call, args=("Network.enable", None, worker))
            enabling.start()
            self.connection.call("Runtime.runIfWaitingForDebugger", session=worker)
            enabling.join()

    def downloads(self):
        """(URL, response headers) of each response that came from the server with a body, as
        it came over the wire (Network.responseReceivedExtraInfo, which a response from the
        browser's cache or a service worker has none of): a 304 is no download."""
        with self.connection.lock:
            events = [e for e in self.connection.events if e.get("sessionId") in self.sessions]
        urls = {
            (e["sessionId"], e["params"]["requestId"]): e["params"]["request"]["url"]
            for e in events
            if e["method"] == "Network.requestWillBeSent"
        }
        found = []
        for event in events:
            if event["method"] == "Network.responseReceivedExtraInfo" and event["params"]["statusCode"] == 200:
                headers = {name.lower(): value for name, value in event["params"]["headers"].items()}
                found.append((urls[(event["sessionId"], event["params"]["requestId"])], headers))
        return found

    def stop(self):
        self.stopped.set()
        self.thread.join()
