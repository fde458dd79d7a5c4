"""The store's privileges played headless through the automation driver: on the privilege tab the
first earnings level raises the income by a tenth and the first discount level lowers the price of
the first cat by its percentage, each once; both stay after a restart, with the bought rows shown
as bought and the next levels for sale."""

import tempfile

from cathouse_session import MAIN, RETURNING, ROOT, enter, options, pref, seed, shown, text

STORE = ROOT + "StorePanel/BG/"
ROWS = STORE + "privilegeView/Viewport/Content/"
FIRST_CAT = STORE + "commodityView/Viewport/Content/StoreCubeItem/"
# Four level-3 cats and plenty of coins.
PLAYER = {**RETURNING, "PUX_CubeMaxLv": 3, "PUX_SelectBall": 3, "PUX_Coin": "1000000",
          **{"PUX_BallLv%d" % i: 3 for i in range(4)}}


def income(game):
    """Coins per second as the main panel shows them, worked out afresh every three seconds."""
    game.request("step", frames=200)
    return int(text(game, MAIN + "Coin/SecCoin").removesuffix("/s"))


def open_store(game):
    game.request("click", path=MAIN + "DownButtonList/StoreButton")
    game.request("step", frames=40)


def tab(game, name):
    game.request("click", path=STORE + name)
    game.request("step", frames=10)


def main():
    args = options("also draw the privilege tab in three languages here")
    for language in args.languages:
        with tempfile.TemporaryDirectory(prefix="dresscat-privileges-") as data:
            seed(args.game, data, language, PLAYER)
            game = enter(args.game, data, language, args.screen_options, args.screenshots)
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
            game = enter(args.game, data, language, args.screen_options)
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
