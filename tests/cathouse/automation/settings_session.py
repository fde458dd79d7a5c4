"""The cat-house settings played headless through the automation driver: the number notation
switch turns every big number the house shows (coins, income, the store's prices, the rewards of a
panel opened afterwards) from unit suffixes into scientific notation, the house reloads in it and keeps it after a restart;
the music switch is stored at once. With --screenshots the settings panel is drawn in English and
both Chinese scripts before and after the switch."""

import re
import tempfile

from cathouse_session import MAIN, RETURNING, ROOT, enter, options, pref, seed, text

SETTINGS = ROOT + "SetPanel/BG/"
UNITS = re.compile(r"^\+?\d{1,3}\.\d\d[A-Za-z]{1,2}(/s)?$")
SCIENTIFIC = re.compile(r"^\+?\d\.\d\de\d+(/s)?$")
# Coins in the millions, earning cats on the board and the store open up to level 5 for coins.
PLAYER = {**RETURNING, "PUX_BallLv0": 12, "PUX_BallLv1": 10, "PUX_BallLv2": 8, "PUX_CubeMaxLv": 12,
          "PUX_SelectBall": 12, "PUX_Coin": "123456789"}


def shown_texts(node, out, key):
    """Every active text under `node`, by its path with the index of each step (the store's rows
    share one name)."""
    if not node.get("active"):
        return out
    if node.get("text"):
        out[key] = node["text"]
    for index, child in enumerate(node.get("children", [])):
        if isinstance(child, dict):
            shown_texts(child, out, "%s/%s#%d" % (key, child["name"], index))
    return out


def big_numbers(game, pattern, roots=("PUX_GameManager/MainPanel", "PUX_GameManager/StorePanel")):
    """The texts under `roots` (the main view and the store) that are big numbers in `pattern`'s form."""
    texts = {}
    for root in roots:
        shown_texts(game.request("tree", path=root, depth=30)["tree"], texts, root)
    return {path: text for path, text in texts.items() if pattern.match(text)}


def open_store(game):
    game.request("click", path=MAIN + "DownButtonList/StoreButton")
    game.request("step", frames=40)


def close_top(game):
    game.request("key", name="back")
    game.request("step", frames=40)


def open_settings(game):
    game.request("click", path=MAIN + "Menu/BG/LeftButton")
    game.request("step", frames=20)
    game.request("click", path=MAIN + "Menu/BG/Image/SetButton")
    game.request("step", frames=40)
    assert game.request("find", path=SETTINGS + "titleImg/head")["active"]


def main():
    args = options("also draw the settings panel in three languages here")
    for language in args.languages:
        with tempfile.TemporaryDirectory(prefix="dresscat-settings-") as data:
            seed(args.game, data, language, PLAYER)
            game = enter(args.game, data, language, args.screen_options, args.screenshots, frames=200)
            open_store(game)
            before = big_numbers(game, UNITS)
            for part in ("Coin#", "OwnCoin#", "SecCoin#"):
                assert any(part in path for path in before), (part, before)
            assert sum("/Viewport#" in path and "/price#" in path for path in before) >= 3, before
            close_top(game)

            open_settings(game)
            if args.screenshots:
                game.request("screenshot", file="%s/settings-%s.png" % (args.screenshots, language))
            # The music switch is stored at once.
            game.request("click", path=SETTINGS + "BGPanel/videoImg/Image")
            game.request("step", frames=2)
            assert pref(game, "Audio") == 1
            assert game.request("find", path=SETTINGS + "BGPanel/videoImg/Image/Off")["active"]

            game.request("click", path=SETTINGS + "Grid/notation/Scientific")
            game.request("step", frames=200)
            assert game.request("scene")["name"] == "PUX"
            assert pref(game, "PUX_Notation") == 1
            open_store(game)
            after = big_numbers(game, SCIENTIFIC)
            # The "+coins" over a cat fade in and out with each payment: only the lasting texts must match.
            missed = sorted(path for path in set(before) - set(after) if "/AddText#" not in path)
            assert not missed, "still in units: %s" % {path: big_numbers(game, UNITS).get(path) for path in missed}
            assert not big_numbers(game, UNITS), big_numbers(game, UNITS)
            close_top(game)

            # A panel opened only now writes its rewards in the new notation too.
            game.request("click", path=MAIN + "Menu/BG/LeftButton")
            game.request("step", frames=20)
            game.request("click", path=MAIN + "Menu/BG/Image/TimeItemButton")
            game.request("step", frames=40)
            props = ("PUX_GameManager/TimePropPanel",)
            assert big_numbers(game, SCIENTIFIC, props) and not big_numbers(game, UNITS, props), \
                big_numbers(game, UNITS, props)
            close_top(game)
            # The menu closes by a tap beside its card.
            game.request("tap", x=500, y=480)
            game.request("step", frames=20)
            if args.screenshots:
                open_settings(game)
                game.request("screenshot", file="%s/settings-scientific-%s.png" % (args.screenshots, language))
            game.quit()

            game = enter(args.game, data, language, args.screen_options, frames=200)
            assert SCIENTIFIC.match(text(game, MAIN + "Coin/OwnCoin"))
            game.quit()
    print("every big number on the main view, in the store and in a panel opened later changed from units "
          "to scientific notation "
          "and stayed so after a restart; the music switch was stored at once")


if __name__ == "__main__":
    main()
