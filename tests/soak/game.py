"""The game as a separate process, driven line by line through its automation driver."""

import os
import signal
import subprocess
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from automation_pipe import exchange  # noqa: E402


class GameEnded(Exception):
    """The game ended (or was killed) before it answered."""


class Killable:
    """A run of the program that can be killed at any moment, whatever it is doing then."""

    def __init__(self, args, log=None, env=None):
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", **(env or {}))
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=log if log is not None else subprocess.DEVNULL,
                                        env=env, text=True, encoding="utf-8", errors="replace")
        self.lock = threading.Lock()

    def kill(self):
        with self.lock:
            if self.process.poll() is None:
                self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass

    def kill_after(self, seconds):
        """Kills the program `seconds` from now, whatever it is doing then."""
        timer = threading.Timer(seconds, self.kill)
        timer.daemon = True
        timer.start()
        return timer


class Game(Killable):
    def __init__(self, program, data_dir, extra=(), log=None, wrapper=(), env=None):
        super().__init__([*wrapper, program, "--headless", "--automation", "--data-dir", str(data_dir),
                          "--fake-clock", "2026-03-01T08:00:00", "--ads", "always", *extra], log=log, env=env)
        self.next_id = 0

    def request(self, cmd, **fields):
        """Sends one request and waits for its answer; raises GameEnded when none comes."""
        self.next_id += 1
        return exchange(self.process, self.next_id, cmd, fields, GameEnded)

    def quit(self, timeout=60):
        try:
            self.request("quit")
        except GameEnded:
            pass
        return self.process.wait(timeout=timeout)
