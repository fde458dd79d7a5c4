"""The cat house's developer aid played headless through the automation driver. Started with
--test-panel, the main panel's "UI/GM" opens the test panel, whose Coin and Diamond buttons grant
resources, and the key A raises the level; started without it, neither the button nor the keys
exist."""

import tempfile

from cathouse_session import MAIN, RETURNING, ROOT, enter, options, seed
from cathouse_session import pref as prefs

GM = MAIN + "GM"
CARD = ROOT + "GMPanel/BG/"


def with_panel(program, data):
    game = enter(program, data, extra=["--test-panel"])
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
    game = enter(program, data)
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
    args = options()
    for run in (without_panel, with_panel):
        with tempfile.TemporaryDirectory(prefix="dresscat-gm-") as data:
            seed(args.game, data, "en", RETURNING)
            run(args.game, data)
    print("without --test-panel no test button and no test keys; with it the panel granted coins and "
          "diamonds and the key A raised the level")


if __name__ == "__main__":
    main()
