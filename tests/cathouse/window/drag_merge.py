"""A real mouse drag in a window merges two cats: the game runs in a window on a virtual display,
the mouse is moved and pressed through the X server, and the board's saved cells show the merge."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from windowed_game import run_in_window  # noqa: E402

BOARD = "PUX_GameManager/MainPanel/UI/PUXSpace/"


def level(game, cell):
    return game.request("prefs", key="PUX_BallLv%d" % cell, type="int").get("value")


def play(game):
    game.step_until(lambda: game.request("find", name="CatButton").get("active"), "the start view", 90)
    game.mouse_click(game.centre_of(game.request("find", name="CatButton")["path"]))
    game.step_until(lambda: game.request("scene").get("name") == "PUX" and
                    game.request("find", path=BOARD + "Cell0").get("active"), "the cat house", 90)
    game.request("step", frames=30)
    # The first-run guide lights the make button's picture, then the second cell's cat.
    make = game.centre_of("PUX_GameManager/MainPanel/UI/DownButtonList/MakeButton/MakeImage")
    for _ in range(3):
        if level(game, 0) == 1 and level(game, 1) == 1:
            break
        game.mouse_click(make)
        game.request("step", frames=5)
    assert (level(game, 0), level(game, 1)) == (1, 1), "two level-1 cats were not bought"

    game.mouse_drag(game.centre_of(BOARD + "Cell1/Item/Ball"), game.centre_of(BOARD + "Cell0/Item/Ball"))
    game.step_until(lambda: level(game, 0) == 2, "the merged cat", 10)
    assert level(game, 1) == -1, "the dragged cat's cell is not empty"
    print("a real mouse drag merged two level-1 cats into a level-2 cat")


if __name__ == "__main__":
    run_in_window(play)
