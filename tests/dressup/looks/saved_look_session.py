#!/usr/bin/env python3
"""A saved look returns, played on the real program through its automation driver: the hair is
put on and tinted, slot 2 unlocked with a video and saved, the doll cleared, slot 2 chosen again.
The doll looks as before (the screen's doll area matches pixel for pixel), the slot's picture is a
real image of her and is what slot 2 shows, and after a restart she wears the same look.

    saved_look_session.py --game build/test/src/dresscat
"""

import argparse
import os
import struct
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "soak"))
from game import Game  # noqa: E402

WIDTH, HEIGHT = 540, 960
VIEW = "ViewCanvas/Views/DressView/"
WARDROBE = VIEW + "WardrobeCanvas/WardrobePanel/"
SLOTS = VIEW + "WardrobeCanvas/SaveItemRect/Content/"
# Where the doll stands on a 540 x 960 screen, clear of the buttons and the slot strip.
DOLL_AREA = (150, 150, 440, 540)


class Failed(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failed(what)


def png_pixels(path):
    """Width, height and rows of (r, g, b) bytes of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    expect(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    at, idat = 8, b""
    while at < len(data):
        size = struct.unpack(">I", data[at:at + 4])[0]
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + size]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        at += 12 + size
    expect(depth == 8 and colour in (2, 6), f"{path}: unexpected PNG format")
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, previous, at = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = previous[x]
            c = previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(b for i, b in enumerate(line) if i % bpp < 3))
        previous = line
    return width, height, rows


def area(rows, box):
    x0, y0, x1, y1 = box
    return [row[x0 * 3:x1 * 3] for row in rows[y0:y1]]


def click(game, path, frames=30):
    answer = game.request("click", path=path)
    expect(answer.get("ok"), f"{path} does not take a click: {answer}")
    game.request("step", frames=frames)


def screenshot(game, folder, name):
    expect(game.request("screenshot", file=name).get("ok"), "no screenshot")
    return png_pixels(os.path.join(folder, name))[2]


def open_dressing_view(game):
    game.request("step", frames=200)
    click(game, "ViewCanvas/Views/StartView/StartContent/dressUpBtn", 200)


def check(program, folder):
    game = Game(program, folder, extra=("--language", "en", "--screen", f"{WIDTH}x{HEIGHT}"))
    open_dressing_view(game)
    click(game, SLOTS + "SaveItem2/State")
    click(game, "OverlayCanvas/Overlays/AdsTipWindow/Panel/WatchVideoBtn")
    game.request("step", frames=80, dt=0.1)
    game.request("key", name="back")
    game.request("step", frames=30)
    expect(game.request("prefs", key="LockBody", type="string")["value"] == "2", "slot 2 was not unlocked")
    click(game, SLOTS + "SaveItem2/State", 20)
    click(game, WARDROBE + "Tabs/TabScroll/Content/Tab_2/Button")
    game.request("tap", x=268, y=HEIGHT - 735)  # the third front hair of the first row
    game.request("step", frames=20)
    click(game, VIEW + "ColorPanel/Colors/Content/Color_7", 10)
    click(game, WARDROBE + "SaveButton", 300)
    before = screenshot(game, folder, "before.png")

    picture = os.path.join(folder, "BodyPng", "BodyPng2.jpg")
    expect(os.path.exists(picture), "saving slot 2 wrote no picture")
    width, height, rows = png_pixels(picture)
    expect((width, height) == (WIDTH, HEIGHT), f"the picture is {width} x {height}")
    expect(rows[480][270 * 3:270 * 3 + 3] != rows[5][5 * 3:5 * 3 + 3], "the picture shows no doll")
    slot = game.request("find", path=SLOTS + "SaveItem2/Body")
    expect(slot.get("active"), "slot 2 shows no miniature")

    click(game, WARDROBE + "ClearDressup", 200)
    cleared = screenshot(game, folder, "cleared.png")
    expect(area(cleared, DOLL_AREA) != area(before, DOLL_AREA), "clearing left the doll as she was")
    click(game, SLOTS + "SaveItem2/State", 200)
    after = screenshot(game, folder, "after.png")
    expect(area(after, DOLL_AREA) == area(before, DOLL_AREA), "slot 2 did not bring the same look back")
    expect(game.quit() == 0, "the game did not end cleanly")

    game = Game(program, folder, extra=("--language", "en", "--screen", f"{WIDTH}x{HEIGHT}"))
    open_dressing_view(game)
    # The hair tab opens the colour panel, which moves the doll aside as before.
    click(game, WARDROBE + "Tabs/TabScroll/Content/Tab_2/Button", 60)
    again = screenshot(game, folder, "restarted.png")
    expect(area(again, DOLL_AREA) == area(before, DOLL_AREA), "the look worn before the restart is gone")
    expect(game.quit() == 0, "the game did not end cleanly")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="dresscat-looks-") as work:
        try:
            check(args.game, os.path.join(work, "data"))
        except Failed as failure:
            print("FAILED:", failure)
            return 1
    print("the saved look returned, with its picture, and outlived a restart")
    return 0


if __name__ == "__main__":
    sys.exit(main())
