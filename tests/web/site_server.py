# SPDX-License-Identifier: GPL-3.0-or-later
"""The built site served on 127.0.0.1 as `python3 -m http.server` serves it, on a free port,
from a thread of the test itself, so a test can take it down to see the page offline."""

import functools
import http.server
import sys
import threading


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # The browser drops connections when a test reloads or the server stops mid-transfer.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class SiteServer:
    def __init__(self, folder, handler_class=QuietHandler):
        handler = functools.partial(handler_class, directory=str(folder))
        self.server = QuietServer(("127.0.0.1", 0), handler)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, query=""):
        return f"{self.origin}/" + (f"?{query}" if query else "")

    def stop(self):
        if self.thread.is_alive():
            self.server.shutdown()
            self.server.server_close()
            self.thread.join()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False
