# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X desktop for driving the program as a person does.

Starts Xvfb and a window manager on a free display, launches the program, and gives the
scenarios real input (xdotool), screenshots (ImageMagick) and the real clipboard (xclip).
Everything started here is stopped when the desktop is left, whatever happened.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

from PIL import Image


class CheckFailed(AssertionError):
    pass


class Desktop:
    def __init__(self, binary, shots_dir, scenario):
        self.binary = str(Path(binary).resolve())
        self.shots_dir = Path(shots_dir)
        self.scenario = scenario
        self.step = "start"
        self.processes = []
        self.program = None
        self.shot_count = 0
        self.home = tempfile.mkdtemp(prefix="morvane-e2e-")

    # -- lifetime ---------------------------------------------------------------------------

    def __enter__(self):
        self.shots_dir.mkdir(parents=True, exist_ok=True)
        for old_shot in self.shots_dir.glob(f"{self.scenario}-*.png"):
            old_shot.unlink()
        try:
            self.display = self._start_x_server()
            self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home)
            self.env.pop("QT_QPA_PLATFORM", None)
            self._start_window_manager()
        except BaseException:
            # __exit__ does not run for a failed __enter__: stop what did start.
            self._stop_all()
            raise
        return self

    def _start_x_server(self):
        # Xvfb picks a free display number itself and tells it through the pipe, so that
        # desktops started at once never share a display.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            pass_fds=(write_end,),
        )
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        return f":{number}"

    def _start_window_manager(self):
        # Openbox now and then quits at once on a fresh server; a window manager that is
        # still there a moment after announcing itself stays.
        for attempt in range(5):
            openbox = subprocess.Popen(
                ["openbox", "--sm-disable"],
                env=self.env,
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            )
            self.processes.append(openbox)
            self._wait(
                lambda: openbox.poll() is not None
                or "window id" in self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                10,
            )
            time.sleep(0.5)
            if openbox.poll() is None:
                return
        raise RuntimeError("openbox did not stay up")

    def __exit__(self, kind, value, trace):
        if kind is not None:
            try:
                self.screenshot("failure")
            except Exception:
                pass
        self._stop_all()
        return False

    def _stop_all(self):
        for process in [self.program] + list(reversed(self.processes)):
            if process is not None and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    # -- helpers ----------------------------------------------------------------------------

    def _run(self, command, check=False, **kwargs):
        result = subprocess.run(
            command,
            env=getattr(self, "env", dict(os.environ, DISPLAY=self.display)),
            capture_output=True,
            text=kwargs.pop("text", True),
            timeout=kwargs.pop("timeout", 20),
            **kwargs,
        )
        if check and result.returncode != 0:
            raise CheckFailed(f"{command[0]} failed: {result.stderr}")
        return result.stdout

    @staticmethod
    def _wait(predicate, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                if predicate():
                    return True
            except (subprocess.SubprocessError, OSError):
                pass
            time.sleep(0.1)
        return False

    def at(self, step):
        """Names the step that the following checks belong to."""
        self.step = step

    def check(self, condition, saw):
        if not condition:
            shot = self.screenshot("failed-check")
            raise CheckFailed(
                f"scenario '{self.scenario}', step '{self.step}': saw {saw} (screenshot {shot})"
            )

    # -- the program ------------------------------------------------------------------------

    def launch(self, *extra_env):
        env = dict(self.env)
        for item in extra_env:
            key, _, value = item.partition("=")
            env[key] = value
        self.program = subprocess.Popen(
            [self.binary], env=env, cwd=self.home, stdout=subprocess.PIPE, stderr=subprocess.PIPE
        )

    def find_window(self, title, seconds=15):
        found = []

        def look():
            ids = self._run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"]).split()
            if ids:
                found.append(ids[0])
                return True
            return False

        self.check(self._wait(look, seconds), f"no visible window titled {title!r}{self._program_end()}")
        return found[0]

    def wait_for_window(self, title, seconds=10):
        return self._wait(
            lambda: bool(self._run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"]).split()),
            seconds,
        )

    def window_gone(self, title, seconds=10):
        return self._wait(
            lambda: not self._run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"]).split(),
            seconds,
        )

    def geometry(self, window):
        """(x, y, width, height) of the client window on the screen."""
        # xwininfo, not xdotool: under a reparenting window manager xdotool adds the frame
        # offset twice.
        values = {}
        for line in self._run(["xwininfo", "-id", window]).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return tuple(
            int(values[key])
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        )

    def frame_extents(self, window):
        """(left, right, top, bottom) of the window manager's frame."""
        text = self._run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
        if "=" not in text:
            return 0, 0, 0, 0
        return tuple(int(v) for v in text.split("=")[1].split(","))

    def _program_end(self):
        if self.program is None or self.program.poll() is None:
            return ""
        return f"; the program ended with {self.program.returncode}: {self.program.stderr.read()!r}"

    def exit_code(self, seconds=10):
        try:
            return self.program.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    # -- input ------------------------------------------------------------------------------

    # The X server queues the events in order and the program takes them in that order, so
    # input needs no pause; whoever checks an effect polls for it (see `_wait`).

    def click(self, x, y, button=1):
        # No --sync: it waits for a motion event, and there is none when the pointer is
        # already on the spot.
        self._run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], check=True)

    def key(self, *keys):
        for key in keys:
            self._run(["xdotool", "key", "--clearmodifiers", key], check=True)

    def type(self, text):
        self._run(["xdotool", "type", "--delay", "30", "--", text], check=True)

    def activate(self, window):
        self._run(["xdotool", "windowactivate", "--sync", window])

    # -- output -----------------------------------------------------------------------------

    def screenshot(self, name):
        self.shot_count += 1
        path = self.shots_dir / f"{self.scenario}-{self.shot_count:02d}-{name}.png"
        self._run(["import", "-window", "root", str(path)], check=True, timeout=30)
        return path

    def grab(self):
        """The whole screen as a PIL image."""
        path = self.screenshot(self.step.replace(" ", "-"))
        return Image.open(path).convert("RGB")

    def clipboard_text(self):
        return self._run(["xclip", "-selection", "clipboard", "-o"])

    def set_clipboard_text(self, text):
        """Owns the clipboard with `text` until another client takes it."""
        # xclip stays behind as the owner: it must not hold on to our pipes.
        subprocess.run(
            ["xclip", "-selection", "clipboard", "-i"],
            env=self.env,
            input=text.encode(),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            timeout=20,
            check=True,
        )

    def clipboard_png(self, path):
        data = subprocess.run(
            ["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
            env=self.env,
            capture_output=True,
            timeout=20,
        ).stdout
        Path(path).write_bytes(data)
        return data

    def clipboard_targets(self):
        return self._run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"]).split()
