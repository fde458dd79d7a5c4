#!/usr/bin/env python3
"""Kills while a start restores a damaged preference database from the newest backup. The
database of a played folder is damaged; a start of the game is killed by strace at each sync and
rename it makes in the data folder until the restored database is in place. After each kill the
next start must bring the preferences of the newest backup back, every file whole.

    restore_kills.py --game build/test/src/dresscat
"""

import argparse
import os
import shutil
import sqlite3
import sys
import tarfile
import tempfile

import datafolder
from game import Game, GameEnded
from import_kills import SWAP_CALLS
from progress_roundtrip import play
from syscall_kills import kill_points

# The values the player would miss.
KEYS = ("Coin", "Diamond", "PUX_Coin")


def start(program, folder, wrapper=(), quit=True):
    """A start and a few frames; ended by a kill when not `quit`, leaving the database's log."""
    options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    game = Game(program, folder, wrapper=wrapper, env={"ASAN_OPTIONS": options})
    try:
        game.request("step", frames=20)
        if quit:
            game.request("quit")
    except GameEnded:
        pass
    if quit:
        game.process.wait(timeout=120)
    game.kill()
    return game.process.returncode


def newest_backup_values(folder):
    backups = os.path.join(folder, "backups")
    newest = sorted(name for name in os.listdir(backups) if name.endswith(".tar.gz"))[-1]
    with tarfile.open(os.path.join(backups, newest)) as archive, tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, datafolder.PREFS)
        with open(copy, "wb") as out:
            out.write(archive.extractfile(datafolder.PREFS).read())
        db = sqlite3.connect(copy)
        try:
            return {key: next(iter(db.execute("SELECT value FROM prefs WHERE key = ?", (key,))), (None,))[0]
                    for key in KEYS}
        finally:
            db.close()


def restore_points(trace, folder):
    """The calls of a start up to the restored database's rename and the sync after it."""
    points, placed = [], False
    for call, count, path in kill_points(trace, folder):
        points.append((call, count, path))
        if placed:
            return points
        placed = call.startswith("rename") and path.startswith(datafolder.PREFS + ".tmp-")
    raise RuntimeError("the start under strace never put a restored database in place")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the dresscat program")
    parser.add_argument("--keep", help="keep the folders under this folder")
    args = parser.parse_args()
    program = os.path.abspath(args.game)
    work = args.keep or tempfile.mkdtemp(prefix="dresscat-restore-kills-")
    failures = []
    try:
        prepared = os.path.join(work, "prepared")
        game = Game(program, prepared)
        play(game, prepared)
        game.quit()
        start(program, prepared, quit=False)
        expected = newest_backup_values(prepared)
        with open(os.path.join(prepared, datafolder.PREFS), "r+b") as stream:
            stream.seek(100)
            stream.write(b"\x5a" * 4000)
        folder = os.path.join(work, "data")
        shutil.copytree(prepared, folder)
        trace = os.path.join(work, "start.trace")
        start(program, folder, ["strace", "-f", "--seccomp-bpf", "-y", "-e", "trace=execve," + ",".join(SWAP_CALLS),
                                "-o", trace])
        points = restore_points(trace, folder)
        for call, count, path in points:
            where = f"{call} #{count} on {path}"
            shutil.rmtree(folder)
            shutil.copytree(prepared, folder)
            code = start(program, folder, ["strace", "-f", "-o", os.path.join(work, "replay.trace"),
                                           "-e", "trace=execve," + call, "-e", f"inject={call}:signal=KILL:when={count}"])
            if code != -9:
                failures.append(f"{where}: the kill did not land (exit code {code})")
                continue
            start(program, folder)
            problems = [p for p in datafolder.problems(folder) if ".damaged-" not in p]
            values = datafolder.prefs_values(folder, list(KEYS))
            if values != expected:
                problems.append(f"the preferences hold {values}, not the backup's {expected}")
            failures += [f"{where}: {problem}" for problem in problems]
        print(f"killed a restoring start at {[f'{c} #{n} on {p}' for c, n, p in points]}; the backup held {expected}")
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
