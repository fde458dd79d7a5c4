#!/usr/bin/env python3
"""A player's progress travels and survives. A scripted session on the real program unlocks an
item with a video, saves a look, places a sofa and saves the room, earns coins in the cat house; the
progress is exported (through the automation driver while the game runs, and with --export
afterwards), the data folder is deleted and the archive imported: everything returns, and the game
starts on it. Then the preference database is damaged and the next start brings it back from the
newest backup and says so.

    progress_roundtrip.py --game build/test/src/dresscat
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import datafolder
from game import Game

SCREEN_HEIGHT = 960


class Failed(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failed(what)


def click(game, name, frames=30):
    found = game.request("find", name=name)
    expect(found.get("found") and found.get("active"), f"{name} is not on screen")
    answer = game.request("click", path=found["path"])
    expect(answer.get("ok"), f"{name} does not take a click: {answer}")
    game.request("step", frames=frames)


def tap(game, x, y_from_top, frames=30):
    game.request("tap", x=x, y=SCREEN_HEIGHT - y_from_top)
    game.request("step", frames=frames)


def back_to_start(game):
    """Taps the view's back arrow (top left) until the start view's buttons are on screen again."""
    for _ in range(3):
        tap(game, 45, 118, 90)
        found = game.request("find", name="roomButton")
        if found.get("active") and found["rect"]["x"] >= 0:
            return
    raise Failed("the back arrow does not lead to the start view")


def play(game, folder):
    """Plays the session; answers what the game confirmed it holds."""
    game.request("step", frames=200)
    click(game, "dressUpBtn", 120)
    tap(game, 270, 730)  # a locked body in the wardrobe's first row
    click(game, "WatchVideoBtn")
    game.request("step", frames=80, dt=0.1)
    click(game, "closeButton")
    click(game, "SaveButton", 60)  # the look, into the first slot
    look = os.path.join(folder, "BodyPng", "BodyPng1.jpg")
    expect(os.path.exists(look), "saving the look wrote no look picture")
    owned = game.request("file", path="BodyJsonSave/BodyItemSave.json")["text"]
    expect(owned and '"dressupID":1003' in owned, f"the video did not unlock item 1003: {owned!r}")
    back_to_start(game)
    click(game, "roomButton", 120)
    room_before = game.request("file", path="BodyJsonSave/RoomSave1.json")["text"]
    tap(game, 160, 800)  # a sofa from the room grid
    click(game, "SaveRoomButton", 60)
    expect(game.request("file", path="BodyJsonSave/RoomSave1.json")["text"] != room_before,
           "saving the room changed no room slot")
    back_to_start(game)
    click(game, "CatButton", 300)
    tap(game, 270, 760)  # buys a cat, which earns coins every few seconds
    coins_before = game.request("prefs", key="PUX_Coin", type="string")["value"]
    game.request("step", frames=300, dt=0.05)
    held = confirmed(game)
    expect(int(held["PUX_Coin"] or 0) > int(coins_before or 0), f"the cat house earned no coins ({coins_before} then {held['PUX_Coin']})")
    return held


def confirmed(game):
    """What the game says it holds: both games' coins, the unlocked items, the saved look and room."""
    values = {key: game.request("prefs", key=key, type="string")["value"] for key in ("Coin", "PUX_Coin")}
    for key, path in (("owned", "BodyItemSave.json"), ("look", "BodySave1.json"), ("room", "RoomSave1.json")):
        values[key] = game.request("file", path="BodyJsonSave/" + path)["text"]
    return values


def run(program, args, **kwargs):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    return subprocess.run([program, *args], capture_output=True, text=True, env=env, timeout=300, **kwargs)


def check(program, work):
    folder = os.path.join(work, "data")
    out = os.path.join(work, "out")
    os.makedirs(out)
    game = Game(program, folder, extra=("--screenshot-dir", out))
    held = play(game, folder)
    live = game.request("export", file="live.tar.gz")
    expect(live.get("ok"), f"the automation export failed: {live}")
    expect(game.quit() == 0, "the game did not quit cleanly")

    archive = os.path.join(work, "progress.tar.gz")
    exported = run(program, ["--data-dir", folder, "--export", archive])
    expect(exported.returncode == 0, f"--export failed: {exported.stderr}")
    before = datafolder.progress(folder)
    expect(before.get(os.path.join("BodyPng", "BodyPng1.jpg")), "the exported folder holds no look picture")
    print(f"progress of {len(before)} entries: {sorted(before)}")

    shutil.rmtree(folder)
    imported = run(program, ["--data-dir", folder, "--import", archive])
    expect(imported.returncode == 0, f"--import failed: {imported.stderr}")
    after = datafolder.progress(folder)
    expect(after == before, f"the imported progress differs in {sorted(k for k in before.keys() | after.keys() if before.get(k) != after.get(k))}")
    expect(not datafolder.problems(folder), f"the imported folder has problems: {datafolder.problems(folder)}")

    elsewhere = os.path.join(work, "elsewhere")
    live_import = run(program, ["--data-dir", elsewhere, "--import", os.path.join(out, "live.tar.gz")])
    expect(live_import.returncode == 0, f"the archive exported while playing does not import: {live_import.stderr}")
    expect(datafolder.progress(elsewhere)["BodyJsonSave/BodyItemSave.json"].decode() == held["owned"],
           "the archive exported while playing lacks the unlocked item")

    game = Game(program, folder)
    game.request("step", frames=200)
    expect(game.request("scene")["name"] == "Start", "the game does not start on the imported progress")
    expect(confirmed(game) == held, f"the game holds {confirmed(game)} after the import, not {held}")
    expect(game.quit() == 0, "the game did not quit cleanly on the imported progress")

    listed = run(program, ["--data-dir", folder, "--list-backups"])
    expect(listed.returncode == 0 and " 1  " in listed.stdout, f"no backup is listed: {listed.stdout}")
    prefs = os.path.join(folder, datafolder.PREFS)
    with open(prefs, "r+b") as stream:
        stream.seek(100)
        stream.write(b"\x5a" * 4000)
    log_path = os.path.join(work, "damaged.log")
    with open(log_path, "w") as log:
        game = Game(program, folder, log=log)
        game.request("step", frames=200)
        restored = confirmed(game)
        game.quit()
    with open(log_path) as log:
        told = log.read()
    expect("restored from the backup" in told, "the start did not say the preferences were restored")
    expect(restored["Coin"] == held["Coin"] and restored["PUX_Coin"] == held["PUX_Coin"],
           f"the coins did not come back from the backup: {restored}")
    expect(any(".damaged-" in name for name in os.listdir(folder)), "the damaged file was not kept aside")

    # A backup comes back by its number; a game holding the folder refuses any import.
    missing = run(program, ["--data-dir", folder, "--restore-backup", "99"])
    expect(missing.returncode == 1 and "there is no backup 99" in missing.stderr, f"backup 99: {missing.stderr}")
    restored_backup = run(program, ["--data-dir", folder, "--restore-backup", "1"])
    expect(restored_backup.returncode == 0 and "Restored" in restored_backup.stdout,
           f"--restore-backup 1 failed: {restored_backup.stderr}")
    game = Game(program, folder)
    game.request("step", frames=30)
    busy = run(program, ["--data-dir", folder, "--import", archive])
    game.quit()
    expect(busy.returncode == 1 and "already running" in busy.stderr and "nothing was changed" in busy.stderr,
           f"an import while the game runs: {busy.stderr}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the dresscat program")
    parser.add_argument("--keep", help="keep the folders under this folder")
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="dresscat-progress-")
    try:
        check(os.path.abspath(args.game), work)
    except Failed as failure:
        print("FAILED", failure)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    print("the progress travelled and came back whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
