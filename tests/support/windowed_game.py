"""The real game in a window on a virtual display (Xvfb), driven by its automation driver and by
real X input (xdotool): the mouse reaches the game through the desktop, as a player's would.

    with WindowedGame(program, data_dir) as game:
        game.request("step", frames=30)
        game.mouse_drag(game.centre_of("A/B"), game.centre_of("C/D"))
"""

import argparse
import os
import shutil
import subprocess
import tempfile
import time

from automation_pipe import exchange


class WindowedGameError(Exception):
    pass


class WindowedGame:
    def __init__(self, program, data_dir, screen=(540, 960), extra=(), log=None):
        self.program = program
        self.data_dir = str(data_dir)
        self.screen = screen
        self.extra = list(extra)
        self.log = log
        self.xvfb = None
        self.process = None
        self.window = None
        self.next_id = 0

    def __enter__(self):
        for tool in ("Xvfb", "xdotool"):
            if shutil.which(tool) is None:
                raise WindowedGameError(tool + " is missing: run scripts/setup")
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.close()
            raise WindowedGameError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number, SDL_AUDIODRIVER="dummy")
        self.env.pop("SDL_VIDEODRIVER", None)
        args = [self.program, "--automation", "--data-dir", self.data_dir,
                "--screen", "%dx%d" % self.screen, *self.extra]
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log if self.log is not None else subprocess.DEVNULL,
                                        env=self.env, text=True, encoding="utf-8", errors="replace")
        self.window = self._find_window()
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self.process is not None and self.process.poll() is None:
            try:
                self.request("quit")
                self.process.wait(timeout=20)
            except (WindowedGameError, subprocess.TimeoutExpired, OSError, ValueError):
                self.process.kill()
                self.process.wait()
        if self.xvfb is not None:
            self.xvfb.terminate()
            self.xvfb.wait()

    def _find_window(self):
        deadline = time.monotonic() + 90
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise WindowedGameError("the game ended before its window showed")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   env=self.env, capture_output=True, text=True)
            ids = found.stdout.split()
            if ids:
                return ids[0]
            time.sleep(0.2)
        raise WindowedGameError("no window within 90 s")

    def request(self, cmd, **fields):
        """Sends one automation request and returns its answer."""
        self.next_id += 1
        return exchange(self.process, self.next_id, cmd, fields, WindowedGameError)

    def step_until(self, condition, what, seconds):
        """Steps the game ten frames at a time until `condition()` holds, failing after `seconds`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            self.request("step", frames=10)
        raise AssertionError("timed out waiting for " + what)

    def centre_of(self, path):
        """A node's centre in window pixels (top-left origin; the driver counts y from the bottom)."""
        found = self.request("find", path=path)
        rect = found.get("rect") if found.get("found") else None
        if not rect:
            raise WindowedGameError("no rectangle for " + path)
        x = rect["x"] + rect["width"] / 2
        y = rect["y"] + rect["height"] / 2
        return round(x), round(self.screen[1] - y)

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True)

    def mouse_move(self, at):
        self._xdotool("mousemove", "--window", self.window, str(at[0]), str(at[1]))

    def mouse_click(self, at, settle=0.3):
        self.mouse_move(at)
        time.sleep(0.1)
        self._xdotool("click", "1")
        time.sleep(settle)

    def mouse_drag(self, start, end, steps=12, step_seconds=0.04, settle=0.8):
        """Presses the left button at `start`, moves to `end` in steps a hand would take, releases."""
        self.mouse_move(start)
        time.sleep(0.1)
        self._xdotool("mousedown", "1")
        time.sleep(0.1)
        for k in range(1, steps + 1):
            self.mouse_move((round(start[0] + (end[0] - start[0]) * k / steps),
                             round(start[1] + (end[1] - start[1]) * k / steps)))
            time.sleep(step_seconds)
        time.sleep(0.1)
        self._xdotool("mouseup", "1")
        time.sleep(settle)


def run_in_window(play):
    """Runs play(game) on the program named by --game, in English, with a fresh data folder."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="dresscat-window-") as data, \
            WindowedGame(args.game, data, extra=["--language", "en"]) as game:
        play(game)
