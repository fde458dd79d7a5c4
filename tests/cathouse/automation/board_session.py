"""The cat house played headless through the automation driver: two cats bought with the make
button merge when one is dragged onto the other, the coins grow by three seconds of income every
three seconds, and a restart rebuilds the same board."""

import tempfile

from cathouse_session import BOARD, MAIN, centre, enter, options, pref, text
from cathouse_session import levels as cell_levels


def levels(game):
    return cell_levels(game, 4)


def coins(game):
    return int(pref(game, "PUX_Coin", "string"))


def main():
    args = options()
    with tempfile.TemporaryDirectory(prefix="dresscat-board-") as data:
        game = enter(args.game, data)
        # The first visit buys one cat; the make button, lit by the first-run guide, buys the
        # second, and the guide has the second cat dragged onto the first.
        game.request("step", frames=30)
        game.request("click", path=MAIN + "DownButtonList/MakeButton/MakeImage")
        game.request("step", frames=10)
        assert levels(game) == [1, 1, -1, -1], levels(game)
        game.request("drag", **{"from": centre(game, BOARD + "Cell1/Item/Ball"),
                                "to": centre(game, BOARD + "Cell0/Item/Ball"), "frames": 8})
        game.request("step", frames=40)
        assert levels(game) == [2, -1, -1, -1], levels(game)

        # The shown income is worked out again at each addition.
        game.request("step", frames=180)
        per_second = int(text(game, MAIN + "Coin/SecCoin").removesuffix("/s"))
        assert per_second > 0
        # Nine seconds in one-second steps: three additions, each of three seconds' income.
        before = coins(game)
        gains = []
        for _ in range(9):
            game.request("step", frames=60, dt=1 / 60)
            after = coins(game)
            if after != before:
                gains.append(after - before)
            before = after
        assert gains == [3 * per_second] * 3, (gains, per_second)
        game.request("quit")
        game.process.wait()

        game = enter(args.game, data)
        assert levels(game) == [2, -1, -1, -1], levels(game)
        game.request("quit")
        game.process.wait()
    print("bought, merged, earned three seconds of income every three seconds, rebuilt after a restart")


if __name__ == "__main__":
    main()
