"""A scripted player: taps and drags where a finger would, opens the views and the cat house by
their buttons, watches videos to the end and lets minutes pass on the fake clock."""

SCREEN = (540, 960)
# The named buttons a player finds on the way: the start view's, the video offer and reward
# windows', the look and room save buttons, the cat house's.
BUTTONS = ("dressUpBtn", "roomButton", "shopButton", "CatButton", "WatchVideoBtn", "closeButton", "CloseBtn",
           "RewardBtn", "SaveButton", "SaveRoomButton", "StoreButton", "GameButton", "Signin", "Turn", "SpeedDouble",
           "GetFreeCoin")


class Player:
    def __init__(self, game, rng, on_phase=lambda phase: None):
        self.game = game
        self.rng = rng
        self.on_phase = on_phase

    def step(self, frames, dt=1 / 60):
        self.on_phase("step")
        self.game.request("step", frames=frames, dt=dt)

    def boot(self):
        """Steps into the splash and the loading in uneven slices, as a slow device would; an
        impatient player starts tapping before the loading is over."""
        self.on_phase("boot")
        frames = self.rng.randint(30, 150)
        while frames > 0:
            chunk = min(frames, self.rng.randint(1, 40))
            self.game.request("step", frames=chunk)
            frames -= chunk

    def tap(self):
        x, y = (self.rng.uniform(0, SCREEN[0]), self.rng.uniform(0, SCREEN[1]))
        self.on_phase("input")
        self.game.request("tap", x=x, y=y)
        self.step(self.rng.randint(1, 10))

    def drag(self):
        points = [[self.rng.uniform(0, SCREEN[0]), self.rng.uniform(0, SCREEN[1])] for _ in range(2)]
        self.on_phase("input")
        self.game.request("drag", **{"from": points[0], "to": points[1]}, frames=self.rng.randint(2, 8))

    def press(self):
        """Clicks one of the named buttons when it is on screen (a refusal changes nothing)."""
        found = self.game.request("find", name=self.rng.choice(BUTTONS))
        if found.get("found") and found.get("active"):
            self.on_phase("input")
            self.game.request("click", path=found["path"])
            self.step(self.rng.randint(5, 60))

    def back(self):
        self.on_phase("input")
        self.game.request("key", name="back")

    def watch(self):
        """Six seconds of game time in 60 frames: long enough for a test video to pay out."""
        self.step(60, dt=0.1)

    def wait(self):
        self.on_phase("clock")
        self.game.request("clock", advance=self.rng.uniform(1, 3 * 3600))
        self.step(self.rng.randint(1, 5))

    def move(self):
        self.rng.choices([self.tap, self.drag, self.press, self.back, self.watch, self.wait],
                         weights=[8, 2, 4, 1, 3, 1])[0]()
