"""The cat house's developer aid played headless through the automation driver. Started with
--test-panel, the main panel's "UI/GM" opens the test panel, whose Coin and Diamond buttons grant
resources, and the key A raises the level; started without it, neither the button nor the keys
exist."""

import argparse
import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "soak"))
from game import Game  # noqa: E402

GM = "PUX_GameManager/MainPanel/UI/GM"
CARD = "PUX_GameManager/GMPanel/BG/"


def seed(data):
    """A player who has been in the cat house before and finished the guide."""
    with sqlite3.connect(os.path.join(data, "PlayerPrefs.sqlite")) as db:
        for key, value in {"FirstInCat": 1, "isGuide": 1}.items():
            db.execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", (key, value))


def enter(program, data, extra):
    game = Game(program, data, extra=["--language", "en", *extra])
    game.request("step", frames=200)
    game.request("click", path=game.request("find", name="CatButton")["path"])
    game.request("step", frames=150)
    assert game.request("scene")["name"] == "PUX"
    return game


def prefs(game, key, kind="int"):
    return game.request("prefs", key=key, type=kind)["value"]


def with_panel(program, data):
    game = enter(program, data, ["--test-panel"])
    assert game.request("find", component="TempTest")["found"]
    coins = int(prefs(game, "PUX_Coin", "string") or "20000")
    game.request("click", path=GM)
    game.request("step", frames=10)
    assert game.request("find", path=CARD + "Coin")["active"]
    game.request("click", path=CARD + "Coin")
    game.request("click", path=CARD + "Diamond")
    game.request("step", frames=5)
    # The board's income may have come in meanwhile; the grant dwarfs it.
    granted = int(prefs(game, "PUX_Coin", "string")) - coins
    assert 900000000000 <= granted < 900000000000 + 1000000, granted
    assert prefs(game, "PUX_Diamond") == 10000
    game.request("click", path=CARD + "Close")
    game.request("step", frames=10)
    assert not game.request("find", path=CARD + "Coin")["active"]
    level = prefs(game, "PUX_LV") or 1
    game.request("key", name="a")
    game.request("step", frames=5)
    assert prefs(game, "PUX_LV") == level + 1
    game.quit()


def without_panel(program, data):
    game = enter(program, data, [])
    assert not game.request("find", path=GM)["found"]
    assert not game.request("find", component="TempTest")["found"]
    level = prefs(game, "PUX_LV")
    for key in "abe":
        game.request("key", name=key)
    game.request("step", frames=5)
    assert prefs(game, "PUX_LV") == level
    assert prefs(game, "PUX_SpeedTime", "float") in (None, 0)
    game.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    for run in (without_panel, with_panel):
        with tempfile.TemporaryDirectory(prefix="dresscat-gm-") as data:
            game = Game(args.game, data)
            game.request("step", frames=5)
            game.quit()
            seed(data)
            run(args.game, data)
    print("without --test-panel no test button and no test keys; with it the panel granted coins and "
          "diamonds and the key A raised the level")


if __name__ == "__main__":
    main()
