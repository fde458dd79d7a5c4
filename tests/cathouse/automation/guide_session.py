"""The first-run guide played headless through the automation driver on a fresh data folder: a
new player is led through buying a cat, merging two and opening the skins gallery; taps outside
the highlight do nothing, the skip shows 3 s into a step, and once done the guide never returns."""

import tempfile

from cathouse_session import BOARD, MAIN, ROOT, centre, enter, options, shown
from cathouse_session import levels as cell_levels

GUIDE = ROOT + "Guide/"


def levels(game):
    return cell_levels(game, 3)


def look(game, args, name, language):
    if args.screenshots:
        game.request("screenshot", file="%s/guide-%s-%s-%s.png" % (args.screenshots, name, language, args.size))


def tap(game, path):
    game.request("tap", **dict(zip(("x", "y"), centre(game, path))))
    game.request("step", frames=20)


def play(args, data, language):
    game = enter(args.game, data, language, args.screen_options, args.screenshots, frames=120)
    for _ in range(60):
        if shown(game, GUIDE + "finger"):
            break
        game.request("step", frames=1)
    assert shown(game, GUIDE + "finger"), "the guide never showed"
    assert not shown(game, GUIDE + "jump"), "the skip shows at once"

    # Step 1: only the buy button takes a tap.
    for elsewhere in ("DownButtonList/StoreButton", "DownButtonList/SkinButton", "RightButtonList/Signin"):
        tap(game, MAIN + elsewhere)
    for panel in ("StorePanel", "SkinPanel", "SigninPanel"):
        assert not shown(game, ROOT + panel + "/BG"), panel + " opened through the guide"
    game.request("step", frames=150)
    assert shown(game, GUIDE + "jump"), "no skip 3 s into the step"
    look(game, args, "1-buy", language)
    tap(game, MAIN + "DownButtonList/MakeButton/MakeImage")
    assert levels(game) == [1, 1, -1], levels(game)

    # Step 2: the second cell's cat onto the first.
    assert not shown(game, GUIDE + "jump"), "the skip stayed for the next step"
    game.request("step", frames=30)
    look(game, args, "2-merge", language)
    game.request("drag", **{"from": centre(game, BOARD + "Cell0/Item/Ball"),
                            "to": centre(game, BOARD + "Cell1/Item/Ball"), "frames": 8})
    game.request("step", frames=40)
    assert levels(game) == [1, 1, -1], "a cat outside the highlight moved"
    game.request("drag", **{"from": centre(game, BOARD + "Cell1/Item/Ball"),
                            "to": centre(game, BOARD + "Cell0/Item/Ball"), "frames": 8})
    game.request("step", frames=60)
    assert levels(game) == [2, -1, -1], levels(game)
    assert shown(game, ROOT + "NewCubeRawardPanel/BG"), "no new-cat panel"
    look(game, args, "2-newcat", language)
    game.request("click", path=ROOT + "NewCubeRawardPanel/BG/GetButton")
    game.request("step", frames=60)

    # Step 3: the skins; closing the gallery ends the guide.
    look(game, args, "3-skins", language)
    tap(game, MAIN + "DownButtonList/StoreButton")
    assert not shown(game, ROOT + "StorePanel/BG")
    tap(game, MAIN + "DownButtonList/SkinButton")
    game.request("step", frames=20)
    assert shown(game, ROOT + "SkinPanel/BG"), "the skins button did not open the gallery"
    game.request("click", path=ROOT + "SkinPanel/BG/Close")
    game.request("step", frames=40)
    assert not game.request("find", path=ROOT + "Guide").get("found"), "the guide stayed"
    assert game.request("prefs", key="isGuide", type="int")["value"] == 1
    game.quit()

    game = enter(args.game, data, language, args.screen_options, frames=120)
    game.request("step", frames=60)
    assert not game.request("find", path=ROOT + "Guide").get("found"), "the guide came back"
    game.quit()


def main():
    args = options("also draw each step in three languages here")
    for language in args.languages:
        with tempfile.TemporaryDirectory(prefix="dresscat-guide-") as data:
            play(args, data, language)
    print("bought, merged and opened the skins under the guide; taps outside it did nothing; "
          "the skip came after 3 s; the guide did not return")


if __name__ == "__main__":
    main()
