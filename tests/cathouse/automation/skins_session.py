"""The skins gallery played headless through the automation driver: after two level-5 cats merge
into the first level-6 cat, the gallery shows levels 1 to 6 in colour with level 6 in the preview,
pages through all 50 levels three at a time and opens a reached cat's card; back home, the dress-up
start view shows the level-6 cat."""

import tempfile

from cathouse_session import BOARD, MAIN, RETURNING, ROOT, centre, enter, options, seed, shown

GALLERY = ROOT + "SkinPanel/BG/"
PAGER = GALLERY + "Scroll View/list/"
CARD = ROOT + "PropertiesPanel/BG/"
# Two level-5 cats on the board of a player who has reached level 5.
PLAYER = {**RETURNING, "PUX_BallLv0": 5, "PUX_BallLv1": 5, "PUX_CubeMaxLv": 5, "PUX_SelectBall": 5}


def tile(level):
    return GALLERY + "Scroll View/Viewport/Content/skinItem%d/" % level


def main():
    args = options("also draw the gallery and a card in three languages here")
    # Pictures of each screen size keep their own names.
    size = "-" + args.screen if args.screen else ""
    for language in args.languages:
        with tempfile.TemporaryDirectory(prefix="dresscat-skins-") as data:
            seed(args.game, data, language, PLAYER)
            game = enter(args.game, data, language, args.screen_options, args.screenshots)
            game.request("drag", **{"from": centre(game, BOARD + "Cell0/Item/Ball"),
                                    "to": centre(game, BOARD + "Cell1/Item/Ball"), "frames": 8})
            game.request("step", frames=60)
            assert game.request("prefs", key="PUX_CubeMaxLv", type="int")["value"] == 6
            game.request("key", name="back")
            game.request("step", frames=60)

            game.request("click", path=MAIN + "DownButtonList/SkinButton")
            game.request("step", frames=60)
            assert game.request("find", path=GALLERY + "Ball/name")["text"] == \
                game.request("find", path=tile(6) + "skinItem/titleNameTxt")["text"]
            assert game.request("find", path=PAGER + "pageTxt")["text"] == "2/17"
            if args.screenshots:
                game.request("screenshot", file="%s/skins-%s%s.png" % (args.screenshots, language, size))
            game.request("click", path=PAGER + "leftBtn")
            game.request("step", frames=60)
            for page in range(17):
                assert game.request("find", path=PAGER + "pageTxt")["text"] == "%d/17" % (page + 1)
                assert shown(game, PAGER + "leftBtn") == (page != 0)
                assert shown(game, PAGER + "rightBtn") == (page != 16)
                for level in range(3 * page + 1, min(3 * page + 3, 50) + 1):
                    reached = level <= 6
                    picture = game.request("find", path=tile(level) + "skinItem")
                    assert picture["color"][0] == (1 if reached else 0), (level, picture["color"])
                    assert shown(game, tile(level) + "skinItem/lockTitle") != reached, level
                    assert shown(game, tile(level) + "skinItem/titleNameTxt") == reached, level
                if page < 16:
                    game.request("click", path=PAGER + "rightBtn")
                    game.request("step", frames=45)

            # Back to the second page, where the level-6 cat opens its card.
            for _ in range(16):
                game.request("click", path=PAGER + "leftBtn")
            game.request("step", frames=60)
            game.request("click", path=PAGER + "rightBtn")
            game.request("step", frames=60)
            game.request("click", path=tile(6) + "skinItem")
            game.request("step", frames=40)
            assert shown(game, CARD + "CatPanel")
            assert game.request("find", path=CARD + "CatPanel/Image/CatLevelTxt")["text"] == "6"
            assert game.request("find", path=CARD + "CatPanel/CatBg/CatImg")["sprite"] == "6"
            if args.screenshots:
                game.request("screenshot", file="%s/card-%s%s.png" % (args.screenshots, language, size))

            # Home again, the dress-up start view shows the skin reached.
            for _ in range(2):
                game.request("key", name="back")
                game.request("step", frames=40)
            game.request("click", path=MAIN + "DownButtonList/GameButton")
            game.request("step", frames=300)
            assert game.request("scene")["name"] == "Start"
            assert game.request("find", name="CatImage")["sprite"] == "6"
            game.quit()
    print("merged up to level 6, paged through 50 levels with the right states, opened a cat's card, "
          "saw the cat on the start view")


if __name__ == "__main__":
    main()
