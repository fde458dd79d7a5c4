"""A real mouse drag in a window moves a room item: the game runs in a window on a virtual display,
the mouse is moved and pressed through the X server, and the item ends where the mouse let go."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "support"))
from windowed_game import run_in_window  # noqa: E402

WINDOW_ITEM = "ViewCanvas/Views/RoomView/Room/门窗/RoomItem"
SHIFT = (-70, 60)


def play(game):
    room_button = "ViewCanvas/Views/StartView/StartContent/roomButton"
    game.step_until(lambda: game.request("find", path=room_button).get("active"), "the start view", 30)
    game.step_until(lambda: game.request("find", path=WINDOW_ITEM).get("found"), "the room's items", 30)
    game.mouse_click(game.centre_of(room_button))
    game.request("step", frames=60)
    start = game.centre_of(WINDOW_ITEM)
    game.mouse_click(start)
    game.step_until(lambda: game.request("find", path=WINDOW_ITEM + "/Show/drawTransform").get("active"),
                    "the window's selection frame", 10)

    game.mouse_drag(start, (start[0] + SHIFT[0], start[1] + SHIFT[1]))
    game.request("step", frames=5)
    end = game.centre_of(WINDOW_ITEM)
    moved = (end[0] - start[0], end[1] - start[1])
    assert abs(moved[0] - SHIFT[0]) <= 3 and abs(moved[1] - SHIFT[1]) <= 3, \
        "the item moved by %s, the mouse by %s" % (moved, SHIFT)
    print("a real mouse drag moved a room item with the mouse")


if __name__ == "__main__":
    run_in_window(play)
