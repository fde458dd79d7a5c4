"""The store's privileges played headless through the automation driver: on the privilege tab the
first earnings level raises the income by a tenth and the first discount level lowers the price of
the first cat by its percentage, each once; both stay after a restart, with the bought rows shown
as bought and the next levels for sale."""

import argparse
import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "soak"))
from game import Game  # noqa: E402

MAIN = "PUX_GameManager/MainPanel/UI/"
STORE = "PUX_GameManager/StorePanel/BG/"
ROWS = STORE + "privilegeView/Viewport/Content/"
FIRST_CAT = STORE + "commodityView/Viewport/Content/StoreCubeItem/"
SCREEN = []


def enter(program, data, language, screenshots=None):
    extra = ["--language", language] + SCREEN
    if screenshots:
        extra += ["--screenshot-dir", screenshots]
    game = Game(program, data, extra=extra)
    game.request("step", frames=200)
    game.request("click", path=game.request("find", name="CatButton")["path"])
    game.request("step", frames=150)
    assert game.request("scene")["name"] == "PUX"
    return game


def seed(data):
    """Four level-3 cats, plenty of coins, a player who has seen the guide."""
    prefs = {"PUX_CubeMaxLv": 3, "PUX_SelectBall": 3, "FirstInCat": 1, "isGuide": 1, "PUX_Coin": "1000000"}
    prefs.update({"PUX_BallLv%d" % i: 3 for i in range(4)})
    with sqlite3.connect(os.path.join(data, "PlayerPrefs.sqlite")) as db:
        for key, value in prefs.items():
            db.execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", (key, value))


def text(game, path):
    return game.request("find", path=path)["text"]


def shown(game, path):
    found = game.request("find", path=path)
    return found["ok"] and found.get("active", False)


def income(game):
    """Coins per second as the main panel shows them, worked out afresh every three seconds."""
    game.request("step", frames=200)
    return int(text(game, MAIN + "Coin/SecCoin").removesuffix("/s"))


def pref(game, key, kind):
    return game.request("prefs", key=key, type=kind)["value"]


def open_store(game):
    game.request("click", path=MAIN + "DownButtonList/StoreButton")
    game.request("step", frames=40)


def tab(game, name):
    game.request("click", path=STORE + name)
    game.request("step", frames=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--screenshots", help="also draw the privilege tab in three languages here")
    parser.add_argument("--screen", help="the screen size, WxH")
    args = parser.parse_args()
    if args.screen:
        SCREEN.extend(["--screen", args.screen])
    for language in (["en", "zh-Hans", "zh-Hant"] if args.screenshots else ["en"]):
        with tempfile.TemporaryDirectory(prefix="dresscat-privileges-") as data:
            first = Game(args.game, data, extra=["--language", language])
            first.request("step", frames=5)
            first.quit()
            seed(data)
            game = enter(args.game, data, language, args.screenshots)
            before = income(game)
            assert before > 0
            open_store(game)
            assert text(game, FIRST_CAT + "BuyButton/price") == "100"
            tab(game, "privilegeButton")
            assert shown(game, STORE + "privilegeView") and not shown(game, STORE + "commodityView")
            assert shown(game, STORE + "privilegeButton/red")
            if args.screenshots:
                assert game.request("screenshot", file="privileges-%s.png" % language)["ok"]

            game.request("click", path=ROWS + "buffItem1/BuyButton")
            game.request("click", path=ROWS + "discountItem1/BuyButton")
            game.request("step", frames=5)
            assert abs(pref(game, "PUX_Earnings", "float") - 1.1) < 1e-6
            assert abs(pref(game, "PUX_Discount", "float") - 0.98) < 1e-6
            assert (pref(game, "PUX_BuffLv", "int"), pref(game, "PUX_DiscountLv", "int")) == (2, 2)
            # Both levels cost 10000 + 31623 coins; a few seconds of income may have come in meanwhile.
            spent = 1000000 - int(pref(game, "PUX_Coin", "string"))
            assert 41623 - 9 * before <= spent <= 41623, spent
            # The second levels cost far more than is left: no red dot, and a tap changes nothing.
            assert not shown(game, STORE + "privilegeButton/red")
            assert not shown(game, MAIN + "DownButtonList/StoreButton/red")
            game.request("click", path=ROWS + "buffItem2/BuyButton")
            assert pref(game, "PUX_BuffLv", "int") == 2
            if args.screenshots:
                assert game.request("screenshot", file="privileges-bought-%s.png" % language)["ok"]
            tab(game, "commodityButton")
            assert text(game, FIRST_CAT + "BuyButton/price") == "98"
            game.request("key", name="back")
            game.request("step", frames=60)
            assert income(game) == before * 110 // 100
            game.quit()

            # After a restart the store opens on the cat tab, with the discount taken off once.
            game = enter(args.game, data, language)
            assert income(game) == before * 110 // 100
            open_store(game)
            assert shown(game, STORE + "commodityView")
            assert text(game, FIRST_CAT + "BuyButton/price") == "98"
            tab(game, "privilegeButton")
            for track in ("buffItem", "discountItem"):
                assert not shown(game, ROWS + track + "1/BuyButton/price")
                assert shown(game, ROWS + track + "1/BuyButton/cantOrAlreayTxt")
                assert not shown(game, ROWS + track + "1/BuyButton/unLock")
                assert shown(game, ROWS + track + "2/BuyButton/price")
                assert shown(game, ROWS + track + "3/BuyButton/unLock")
            game.quit()
    print("bought the first earnings and discount levels: income up a tenth, the first cat 2% cheaper, "
          "both kept after a restart")


if __name__ == "__main__":
    main()
