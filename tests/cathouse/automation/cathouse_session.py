"""What the cat-house automation sessions share: the command line, a player's stored state, entering
the cat house from the dress-up start view the way a player does, and reading what is shown."""

import argparse
import os
import sqlite3
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "soak"))
from game import Game  # noqa: E402

ROOT = "PUX_GameManager/"
MAIN = ROOT + "MainPanel/UI/"
BOARD = MAIN + "PUXSpace/"
# A player who has been in the cat house before and finished the first-run guide.
RETURNING = {"FirstInCat": 1, "isGuide": 1}


def options(screenshots_help=None):
    """--game, and for a session that draws pictures --screenshots DIR (`screenshots_help` says
    what it draws) and --screen WxH. `languages` is the three languages when pictures are asked
    for, else English alone; `screen_options` is the extra command line for the chosen size and
    `size` its name for picture files."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    if screenshots_help:
        parser.add_argument("--screenshots", help=screenshots_help)
        parser.add_argument("--screen", help="the screen size, WxH")
    args = parser.parse_args()
    args.screenshots = getattr(args, "screenshots", None)
    args.screen = getattr(args, "screen", None)
    args.languages = ["en", "zh-Hans", "zh-Hant"] if args.screenshots else ["en"]
    args.screen_options = ["--screen", args.screen] if args.screen else []
    args.size = args.screen or "540x960"
    return args


def seed(program, data, language, values):
    """Starts the game once so its preferences database exists, then stores `values` in it."""
    first = Game(program, data, extra=["--language", language])
    first.request("step", frames=5)
    first.quit()
    with sqlite3.connect(os.path.join(data, "PlayerPrefs.sqlite")) as db:
        for key, value in values.items():
            db.execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", (key, value))


def enter(program, data, language="en", extra=(), screenshots=None, frames=150):
    """Starts the game and taps the start view's cat button; `frames` are stepped in the house."""
    options = ["--language", language, *extra]
    if screenshots:
        options += ["--screenshot-dir", screenshots]
    game = Game(program, data, extra=options)
    game.request("step", frames=200)
    game.request("click", path=game.request("find", name="CatButton")["path"])
    game.request("step", frames=frames)
    assert game.request("scene")["name"] == "PUX"
    return game


def shown(game, path):
    found = game.request("find", path=path)
    return found["ok"] and found.get("active", False)


def centre(game, path):
    rect = game.request("find", path=path)["rect"]
    return [rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2]


def text(game, path):
    return game.request("find", path=path)["text"]


def pref(game, key, kind="int"):
    return game.request("prefs", key=key, type=kind)["value"]


def levels(game, cells):
    """The cat level stored for each of the first `cells` board cells (-1 for an empty cell)."""
    return [pref(game, "PUX_BallLv%d" % i) for i in range(cells)]
