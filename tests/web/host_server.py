# SPDX-License-Identifier: GPL-3.0-or-later
"""The uploaded site (`make site`, build/site) served as a host configured by it serves it: the
headers its _headers file gives each path, and each file as its brotli or gzip copy beside it
to a browser that takes that encoding, with a 304 for a copy the browser has already."""

import email.utils
import fnmatch
import os
from pathlib import Path
from urllib.parse import unquote, urlsplit

from site_server import QuietHandler

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def read_rules(text):
    """_headers' rules in order: a path pattern, then its indented `Name: value` lines."""
    rules = []
    for line in text.splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if not line[0].isspace():
            rules.append((line.strip(), []))
        else:
            name, _, value = line.strip().partition(":")
            rules[-1][1].append((name.strip(), value.strip()))
    return rules


class HostHandler(QuietHandler):
    def rules(self):
        path = Path(self.directory) / "_headers"
        return read_rules(path.read_text(encoding="utf-8")) if path.is_file() else []

    def send_head(self):
        url_path = unquote(urlsplit(self.path).path)
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not url_path.endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = {word.split(";")[0].strip() for word in self.headers.get("Accept-Encoding", "").split(",")}
        copies = [(name, path + suffix) for name, suffix in ENCODINGS if os.path.isfile(path + suffix)]
        encoding, served = next(((name, copy) for name, copy in copies if name in accepted), (None, path))
        modified = int(os.stat(served).st_mtime)
        since = self.headers.get("If-Modified-Since")
        unchanged = since and email.utils.parsedate_to_datetime(since).timestamp() >= modified
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", TYPES.get(Path(path).suffix, "application/octet-stream"))
        self.send_header("Last-Modified", self.date_time_string(modified))
        if copies:
            self.send_header("Vary", "Accept-Encoding")
        for pattern, headers in self.rules():
            if fnmatch.fnmatchcase(url_path, pattern):
                for name, value in headers:
                    self.send_header(name, value)
        if unchanged:
            self.end_headers()
            return None
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.path.getsize(served)))
        self.end_headers()
        return open(served, "rb")
