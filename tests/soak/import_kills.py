#!/usr/bin/env python3
"""Kills during an import. A data folder holds one player's progress and an archive another's;
`dresscat --import` is killed with SIGKILL at a random moment, again and again on a fresh copy of
the folder. After each kill the next start of the program must find one whole progress: exactly
the old one or exactly the imported one, every file whole, nothing of the swap left behind. Most
runs are checked after a progress command (which finishes or drops a stopped import as a start
does); every fourth after a real start of the game. With --at-calls the kills are placed by strace
at every sync and rename the import makes in the data folder instead.

    import_kills.py --game build/test/src/dresscat --runs 200
    import_kills.py --game build/test/src/dresscat --at-calls
"""

import argparse
import collections
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

import datafolder
from game import Game, Killable
from progress_roundtrip import play
from syscall_kills import kill_points

# The steps of the swap: every file and folder sync and every rename.
SWAP_CALLS = ("fsync", "fdatasync", "rename", "renameat", "renameat2")

ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def run(program, *args):
    return subprocess.run([program, *args], capture_output=True, text=True, env=ENV, timeout=300)


def make_folders(program, work):
    """The old progress (a short first session) and an archive of a longer one."""
    old = os.path.join(work, "old")
    game = Game(program, old)
    game.request("step", frames=200)
    game.quit()
    shutil.rmtree(os.path.join(old, "backups"))
    played = os.path.join(work, "played")
    game = Game(program, played)
    play(game, played)
    game.quit()
    archive = os.path.join(work, "played.tar.gz")
    exported = run(program, "--data-dir", played, "--export", archive)
    if exported.returncode != 0:
        raise RuntimeError(exported.stderr)
    return old, datafolder.progress(old), archive, datafolder.progress(played)


def differing_prefs(old, new):
    rows = lambda progress: dict(progress[datafolder.PREFS] or [])
    a, b = rows(old), rows(new)
    return {key for key in a.keys() | b.keys() if a.get(key) != b.get(key)}


def judge(folder, sides, started, keys):
    """Which whole progress the folder holds ("old" or "new"), or the reason it holds neither."""
    if os.path.exists(os.path.join(folder, ".swap")):
        return None, "the swap folder is still there"
    problems = datafolder.problems(folder)
    if problems:
        return None, "; ".join(problems)
    now = datafolder.progress(folder)
    for side, expected in sides.items():
        if not started and now == expected:
            return side, None
        if started:
            # A started game adds to its event log and writes a few values of its own; what tells
            # the two progresses apart must all be on one side.
            files_match = all(now.get(name) == data for name, data in expected.items()
                              if name not in (datafolder.PREFS, "events.jsonl"))
            rows, want = dict(now[datafolder.PREFS] or []), dict(expected[datafolder.PREFS] or [])
            if files_match and all(rows.get(key) == want.get(key) for key in keys):
                return side, None
    differs = {side: sorted(name for name in expected.keys() | now.keys() if expected.get(name) != now.get(name))
               for side, expected in sides.items()}
    return None, f"neither the old nor the new progress: differs from them in {differs}"


def importer(program, folder, archive, wrapper=()):
    # The leak checker cannot run under a tracer.
    options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return Killable([*wrapper, program, "--data-dir", folder, "--import", archive], env={"ASAN_OPTIONS": options})


def kills_at_random(program, old, folder, archive, rng, runs):
    """(run number, kill) pairs: a running import and whether its check starts the game."""
    shutil.copytree(old, folder)
    began = time.monotonic()
    whole = run(program, "--data-dir", folder, "--import", archive)
    # How long a whole import takes here; kills land anywhere from its start to a little after.
    longest = (time.monotonic() - began) * 1.1
    if whole.returncode != 0:
        raise RuntimeError(whole.stderr)
    for number in range(runs):
        shutil.rmtree(folder)
        shutil.copytree(old, folder)
        process = importer(program, folder, archive)
        process.kill_after(rng.uniform(0, longest))
        yield f"run {number}", process, number % 4 == 3


def kills_at_calls(program, old, folder, archive, work):
    shutil.copytree(old, folder)
    trace = os.path.join(work, "import.trace")
    reference = importer(program, folder, archive,
                         ["strace", "-f", "--seccomp-bpf", "-y", "-e", "trace=execve," + ",".join(SWAP_CALLS), "-o", trace])
    if reference.process.wait() != 0:
        raise RuntimeError("the import under strace failed")
    for call, count, path in kill_points(trace, folder):
        shutil.rmtree(folder)
        shutil.copytree(old, folder)
        wrapper = ["strace", "-f", "-o", os.path.join(work, "replay.trace"), "-e", "trace=execve," + call,
                   "-e", f"inject={call}:signal=KILL:when={count}"]
        yield f"{call} #{count} on {path}", importer(program, folder, archive, wrapper), False


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the dresscat program")
    parser.add_argument("--runs", type=int, default=24)
    parser.add_argument("--at-calls", action="store_true", help="kill at each sync and rename instead")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", help="keep the folders under this folder")
    args = parser.parse_args()
    program = os.path.abspath(args.game)
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    rng = random.Random(seed)
    work = args.keep or tempfile.mkdtemp(prefix="dresscat-import-kills-")
    failures = []
    outcomes = collections.Counter()
    try:
        old, old_progress, archive, new_progress = make_folders(program, work)
        sides = {"old": old_progress, "new": new_progress}
        keys = differing_prefs(old_progress, new_progress)
        folder = os.path.join(work, "data")
        kills = (kills_at_calls(program, old, folder, archive, work) if args.at_calls
                 else kills_at_random(program, old, folder, archive, rng, args.runs))
        for where, process, started in kills:
            process.process.wait()
            process.kill()
            if args.at_calls and process.process.returncode != -9:
                failures.append(f"{where}: the kill did not land (exit code {process.process.returncode})")
                break
            if started:
                game = Game(program, folder, extra=("--keep-backups", "0"))
                game.request("step", frames=30)
                game.quit()
            else:
                run(program, "--data-dir", folder, "--list-backups")
            side, problem = judge(folder, sides, started, keys)
            ended = "killed" if process.process.returncode == -9 else "finished"
            outcomes[f"{ended}, then {'a game start' if started else 'a command'} found the {side or 'mixed'} progress"] += 1
            if problem:
                failures.append(f"{where}: {problem}")
                break
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    print(f"seed {seed}: {sum(outcomes.values())} imports")
    for what, count in sorted(outcomes.items()):
        print(f"  {what}: {count}")
    for failure in failures:
        print("FAILED", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
