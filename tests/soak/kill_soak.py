#!/usr/bin/env python3
"""Kill-anywhere soak. A scripted player plays the real game through its automation driver and the
process is killed with SIGKILL at a random moment: during boot, in the middle of a step, between
requests, while quitting. Before each restart every file in the data folder must read, the
preference database must pass its integrity check, and everything the game had confirmed (an
answered request) must still be there.

    kill_soak.py --game build/test/src/dresscat --kills 1000 --jobs 4
"""

import argparse
import collections
import os
import random
import shutil
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

import datafolder
from game import Game, GameEnded
from player import Player

# Preferences whose confirmed values must survive: the balances.
CONFIRMED_PREFS = ("Coin", "Diamond")


class Chain:
    """One data folder played, killed and checked again and again."""

    def __init__(self, program, folder, rng, longest):
        self.program = program
        self.folder = folder
        self.rng = rng
        self.longest = longest
        self.files = {}
        self.prefs = {}
        self.settled = True
        self.where = collections.Counter()
        self.phase = "start"
        self.checked = 0
        self.stale = []

    def confirm(self, game):
        """Asks the game for the saves and balances it holds; its answers are what it confirmed."""
        self.phase = "confirmation"
        files, prefs = {}, {}
        saves = os.path.join(self.folder, "BodyJsonSave")
        names = sorted(os.listdir(saves)) if os.path.isdir(saves) else []
        for name in names:
            if name.endswith(".json"):
                answer = game.request("file", path="BodyJsonSave/" + name)
                if answer.get("ok") and answer.get("text") is not None:
                    files["BodyJsonSave/" + name] = answer["text"]
        for key in CONFIRMED_PREFS:
            answer = game.request("prefs", key=key, type="string")
            if answer.get("ok"):
                prefs[key] = answer.get("value")
        self.files, self.prefs, self.settled = files, prefs, True
        # A kill between a save's temporary file and its rename leaves the temporary file; the
        # game tidies those of earlier runs away when it starts.
        for name in datafolder.files(self.folder):
            stamp = datafolder.TEMPORARY.search(name)
            if stamp and stamp.group(1) != str(game.process.pid):
                self.stale.append(name)

    def on_phase(self, phase):
        self.phase = phase
        self.settled = False

    def check(self):
        self.checked += 1
        stale = [f"{name}: a temporary file of an earlier run is still there after a start" for name in self.stale]
        self.stale = []
        return stale + datafolder.problems(self.folder) + datafolder.lost(self.files, self.prefs, self.folder, self.settled)

    def session(self, log):
        """Plays until the kill; answers the game's exit code."""
        game = Game(self.program, self.folder, log=log)
        quitting = self.rng.random() < 0.15
        timer = None if quitting else game.kill_after(self.rng.uniform(0.05, self.longest))
        player = Player(game, self.rng, self.on_phase)
        self.phase = "start"
        try:
            player.boot()
            self.confirm(game)
            for _ in range(self.rng.randint(0, 4) if quitting else 10**6):
                player.move()
                self.confirm(game)
            if quitting:
                self.on_phase("quit")
                game.kill_after(self.rng.uniform(0, 0.3))
                game.quit()
        except GameEnded:
            pass
        if timer:
            timer.cancel()
        game.kill()
        code = game.process.returncode
        self.where["killed during " + self.phase if code == -9 else "quit cleanly"] += 1
        return code

    def run(self, kills, logs):
        for number in range(kills):
            problems = self.check()
            if problems:
                return [f"after kill {number}: {p}" for p in problems]
            log_path = os.path.join(logs, f"session-{number}.log")
            with open(log_path, "w") as log:
                code = self.session(log)
            if code not in (0, -9):
                with open(log_path, errors="replace") as log:
                    tail = log.read()[-3000:]
                return [f"session {number} ended by itself with code {code}:\n{tail}"]
            os.remove(log_path)
        return [f"after the last kill: {p}" for p in self.check()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the dresscat program")
    parser.add_argument("--kills", type=int, default=30)
    parser.add_argument("--jobs", type=int, default=1, help="independent data folders played at once")
    parser.add_argument("--longest", type=float, default=10.0, help="longest session before its kill, in seconds")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", help="keep the data folders and logs under this folder")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    work = args.keep or tempfile.mkdtemp(prefix="dresscat-soak-")
    chains = []
    for job in range(args.jobs):
        folder = os.path.join(work, f"data-{job}")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(os.path.join(work, f"logs-{job}"), exist_ok=True)
        chains.append(Chain(os.path.abspath(args.game), folder, random.Random(seed + job), args.longest))
    shares = [args.kills // args.jobs + (1 if job < args.kills % args.jobs else 0) for job in range(args.jobs)]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda job: chains[job].run(shares[job], os.path.join(work, f"logs-{job}")),
                                range(args.jobs)))

    where = sum((chain.where for chain in chains), collections.Counter())
    print(f"seed {seed}: {sum(where.values())} sessions, {sum(c.checked for c in chains)} folder checks")
    for what, count in sorted(where.items()):
        print(f"  {what}: {count}")
    failures = [problem for result in results for problem in result]
    for problem in failures:
        print("FAILED", problem)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
