#!/usr/bin/env python3
"""Kills at exact system calls. A fixed session (a start, two unlocks through videos, a saved look
with its picture) runs once under strace to list every write, fsync and rename the game makes in
its data folder; then it runs again for each of them with strace killing the process (SIGKILL)
right at that call, on a fresh and on a used data folder. After each kill every file must read, the preference database
must pass its integrity check, every save must hold a content the game meant to write (the old
one or a new one), and what the game had confirmed must still be there.

    syscall_kills.py --game build/test/src/dresscat [--all]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

import datafolder
from game import Game, GameEnded

CALLS = ("write", "pwrite64", "fsync", "fdatasync", "rename", "renameat", "renameat2")
FD_CALL = re.compile(r"^(\d+)\s+(\w+)\(\d+<([^>]*)>")
PATH_CALL = re.compile(r'^(\d+)\s+(rename\w*)\((?:AT_FDCWD, |\d+<[^>]*>, )?"([^"]*)"')
EXECVE = re.compile(r"^(\d+)\s+execve\(")


class Session:
    """The fixed session. Every answer to a confirmation is recorded as confirmed."""

    def __init__(self, game):
        self.game = game
        self.files = {}
        self.seen = {}

    def confirm(self, folder):
        saves = os.path.join(folder, "BodyJsonSave")
        for name in sorted(os.listdir(saves)) if os.path.isdir(saves) else []:
            if not name.endswith(".json"):
                continue
            answer = self.game.request("file", path="BodyJsonSave/" + name)
            if answer.get("ok") and answer.get("text") is not None:
                self.files["BodyJsonSave/" + name] = answer["text"]
                self.seen.setdefault("BodyJsonSave/" + name, set()).add(answer["text"])

    def click(self, name, frames):
        found = self.game.request("find", name=name)
        if found.get("found") and found.get("active"):
            self.game.request("click", path=found["path"])
        self.game.request("step", frames=frames)

    def unlock(self, cell, folder):
        """Taps a wardrobe cell of the first page, watches the video its offer window asks for and
        closes the reward window."""
        page = self.game.request("tree", depth=1,
                                 path="ViewCanvas/Views/DressView/WardrobeCanvas/WardrobePanel/Pages/Page_0/Content")
        cells = page.get("tree", {}).get("children", []) if page.get("ok") else []
        if len(cells) <= cell or not isinstance(cells[cell], dict) or not cells[cell].get("rect"):
            return
        rect = cells[cell]["rect"]
        self.game.request("tap", x=rect["x"] + rect["width"] / 2, y=rect["y"] + rect["height"] / 2)
        self.game.request("step", frames=5)
        self.click("WatchVideoBtn", 1)
        self.game.request("step", frames=10, dt=1)
        self.click("closeButton", 5)
        self.confirm(folder)

    def play(self, folder, cells):
        self.game.request("step", frames=80)
        self.confirm(folder)
        if not cells:
            self.game.request("quit")
            return
        self.click("dressUpBtn", 40)
        # The look and its picture, written in one save.
        self.click("SaveButton", 30)
        self.confirm(folder)
        for cell in cells:
            self.unlock(cell, folder)
        self.game.request("quit")


def run(program, folder, log, wrapper=(), cells=(3, 4)):
    """Plays the session on `folder`, unlocking the given cells; answers what it confirmed and the
    exit code."""
    # The leak checker cannot run under a tracer.
    options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    game = Game(program, folder, log=log, wrapper=wrapper, env={"ASAN_OPTIONS": options})
    session = Session(game)
    try:
        session.play(folder, cells)
    except GameEnded:
        pass
    try:
        game.process.wait(timeout=120)
    except subprocess.TimeoutExpired:
        pass
    game.kill()
    return session, game.process.returncode


def kill_points(trace, folder):
    """The (call, count) pairs of the main thread's calls on files in the data folder, in order;
    count is the call's number among the main thread's calls of its name, as strace counts them."""
    main, counts, points = None, {}, []
    root = os.path.realpath(folder) + os.sep
    with open(trace, errors="replace") as lines:
        for line in lines:
            started = EXECVE.match(line)
            if started and main is None:
                main = started.group(1)
                continue
            matched = FD_CALL.match(line) or PATH_CALL.match(line)
            if not matched or matched.group(1) != main:
                continue
            tid, call, path = matched.groups()
            counts[call] = counts.get(call, 0) + 1
            if path.startswith(root):
                points.append((call, counts[call], os.path.relpath(path, root)))
    return points


def unstamped(path):
    """A path without the temporary file's process and counter stamp."""
    return datafolder.TEMPORARY.sub(".tmp", path)


def chosen(points, every):
    """All points, or those a bounded run keeps: the first write, fsync and rename of a save file
    and of a look picture (every file goes through the same writer) and the first sync of the
    database."""
    if every:
        return points
    kept, seen = [], set()
    for call, count, path in points:
        if path.startswith("BodyJsonSave/"):
            kind = ("save", call)
        elif path.startswith("BodyPng/"):
            kind = ("picture", call)
        elif path.startswith(datafolder.PREFS) and call in ("fsync", "fdatasync"):
            kind = ("prefs",)
        else:
            continue
        if kind not in seen:
            seen.add(kind)
            kept.append((call, count, path))
    return kept


def check(folder, before, reference, session):
    """Problems of a folder after a kill at a call."""
    problems = datafolder.problems(folder) + datafolder.lost(session.files, {}, folder, settled=False)
    saves = os.path.join(folder, "BodyJsonSave")
    for name in sorted(os.listdir(saves)) if os.path.isdir(saves) else []:
        relative = "BodyJsonSave/" + name
        if datafolder.TEMPORARY.search(name):
            continue
        with open(os.path.join(saves, name), encoding="utf-8", errors="replace") as stream:
            text = stream.read()
        meant = reference.seen.get(relative, set()) | ({before[relative]} if relative in before else set())
        if text not in meant and text != "":
            problems.append(f"{relative}: holds a content the game never meant to write")
    return problems


def snapshot(folder):
    saves = os.path.join(folder, "BodyJsonSave")
    texts = {}
    for name in sorted(os.listdir(saves)) if os.path.isdir(saves) else []:
        with open(os.path.join(saves, name), encoding="utf-8", errors="replace") as stream:
            texts["BodyJsonSave/" + name] = stream.read()
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--all", action="store_true", help="kill at every call, not a bounded choice")
    parser.add_argument("--folder", choices=("fresh", "used"), action="append",
                        help="only this kind of data folder (default: both)")
    parser.add_argument("--keep", help="keep the folders and traces under this folder")
    args = parser.parse_args()
    program = os.path.abspath(args.game)
    work = args.keep or tempfile.mkdtemp(prefix="dresscat-syscalls-")
    os.makedirs(work, exist_ok=True)
    log = open(os.path.join(work, "game.log"), "w")
    failures, kills = [], 0

    kinds = args.folder or ["fresh", "used"]
    used = os.path.join(work, "used-start")
    shutil.rmtree(used, ignore_errors=True)
    if "used" in kinds:
        run(program, used, log, cells=(2,))
    for kind in kinds:
        prepared = os.path.join(work, f"{kind}-prepared")
        shutil.rmtree(prepared, ignore_errors=True)
        if kind == "used":
            shutil.copytree(used, prepared)
        else:
            os.makedirs(prepared)
        before = snapshot(prepared)
        folder = os.path.join(work, kind)
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(prepared, folder)
        trace = os.path.join(work, f"{kind}.trace")
        reference, code = run(program, folder, log, ["strace", "-f", "--seccomp-bpf", "-y", "-e", "trace=execve," + ",".join(CALLS),
                                                     "-o", trace])
        if code != 0:
            failures.append(f"{kind}: the session under strace ended with code {code}")
            continue
        points = kill_points(trace, folder)
        for call, count, path in chosen(points, args.all):
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(prepared, folder)
            replay = os.path.join(work, "replay.trace")
            wrapper = ["strace", "-f", "-y", "-o", replay, "-e", "trace=execve," + call,
                       "-e", f"inject={call}:signal=KILL:when={count}"]
            session, code = run(program, folder, log, wrapper)
            kills += 1
            where = f"{kind} folder, {call} #{count} on {path}"
            landed = kill_points(replay, folder)
            if code != -9 or not landed or unstamped(landed[-1][2]) != unstamped(path):
                failures.append(f"{where}: the kill did not land there (exit code {code}, last call {landed[-1:]})")
                continue
            problems = check(folder, before, reference, session)
            if not problems:
                # The next start must read everything the kill left, without setting anything aside.
                run(program, folder, log, cells=())
                problems = datafolder.problems(folder)
            failures += [f"{where}: {problem}" for problem in problems]
        print(f"{kind} folder: {len(points)} calls in the data folder, killed at {kills} so far")

    for failure in failures:
        print("FAILED", failure)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
