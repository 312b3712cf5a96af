"""Measures each figure of the game's budget and prints it beside its goal.

Where a goal is a multiple of a floor, the floor is measured in the same run, on the same machine and display. The
argument is the folder that holds the release programs. Nothing here fails on a figure: timings are only reported.
"""

import functools
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import datetime
from pathlib import Path

PROGRAMS = Path(sys.argv[1])
SIZE = "540x960"
LAUNCHES = 5
LEVELS_FOR_GROWTH = 100
ROUND_TRIPS = 100
# The map's level that each round trip plays again.
MAP_LEVEL = 5
# Longer than a page that no frame draws takes to grow idle (120 frames drawn), and than the few frames after in which
# idle pages are let go one a frame.
REST_FRAMES = 240
PATIENCE_SECONDS = 120
# Both hubs, the map, the village, the minimap event's map and the store's long view, hold a whole frame at rest within
# this many times the floor. A frame at rest redraws only what changed, so a hub's frame costs about what the floor's
# does; a level's frame, drawn whole as it plays, keeps twice the floor.
HUB_FRAME = 1.25
# The launch to the game's first frame within this many times an empty window's.
LAUNCH_FRAME = 2
# Each hub's whole frame while its view is dragged across it, this many times, each way in turn: every frame of a drag
# moves what it shows, so it draws about all of the screen, as the floor does.
DRAGS = 4
# What a player at level 78 may own of the characters that walk (eleven), all put in one place; the walking lets at
# most ten walk at once, each resting a few seconds between walks.
WALKERS = ["TovikBlimk", "Velvina", "BruskBlimk", "QuilloBlimk", "TumbelBlimk", "SprigBlimk", "ThessaBlimk",
           "WinterVelvina", "MinerBruskBlimk", "PirateTumbelBlimk"]
CROWD_SPANS = 5

# From the village at rest, through the friends' leaderboard, to the page of a friend, Pipkin, whose village the next
# tap visits; and from the friend's village home to the leaderboard again, closed. The player signs in to the social
# network first (SIGN_IN), which holds over restarts.
SIGN_IN = "social ok\nsocial-sign-in\n"
TO_FRIEND = ("tap SafeArea/Left/Leaderboard\nwait-until popup LeaderboardPopup\nwait-for \"Pipkin\"\ntap \"Pipkin\"\n"
             "wait-until popup LeaderboardUserInfoPopup\n")
VISIT, HOME = "LeaderboardUserInfoPopup/Panel/Visit", "SafeArea/Back"
IN_FRIENDS_VILLAGE = "wait-scene CollectionFriend\nwait-gone \"Loading...\"\nwait-for Banner/Name\n"
BACK_FROM_FRIEND = ("wait-scene Collection\nwait-until popup LeaderboardPopup\ntap LeaderboardPopup/Panel/Close\n"
                    "wait-until popup none\n")

# A new player through the village's title, an adult who declines ad tracking, stopped where Play shows; the new
# player's grant is made and the first-time screens of the challenges, the minimap event and the village count as
# seen, so that the village opens on its own.
VILLAGE_TITLE = ("scene BlimksTitle\nwait-for NewAgeGatePopup\ntap Key3\ntap Key0\ntap NewAgeGatePopup/Panel/Okay\n"
                 "tap NewConsentPopup/Panel/Decline\nwait-for Pulse/Play\nset record.startingMoney given\n"
                 "set challenge.notices seen\nset minimap.popups seen\nset tutorial.village seen\n")
# From the village's title into the village's scene, and on until the village stands idle.
TO_VILLAGE = "scene BlimksTitle\nwait-for Pulse/Play\ntap Pulse/Play\nwait-scene Collection\n"
INTO_VILLAGE = f"{TO_VILLAGE}wait-until collection.state Idle\n"


# What the village's title logs once its Play button takes a tap.
TITLE_READY = "The title offers Play"


def log_time(line):
    """The wall clock of a line of the game's log."""
    return datetime.strptime(line[1:24], "%Y-%m-%d %H:%M:%S.%f").timestamp()


def resident_megabytes(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    return int(re.search(r"VmRSS:\s+(\d+) kB", status)[1]) / 1024


class Bench:
    def __init__(self, folder):
        self.folder = folder
        self.rows = []
        self.environment = {key: value for key, value in os.environ.items()
                            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        self.environment["SDL_AUDIODRIVER"] = "dummy"
        self.display = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1200x1100x24"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + self.display.stdout.readline().strip()

    def close(self):
        self.display.terminate()
        self.display.wait()

    def report(self, figure, value, goal, unit, floor=None, note="", multiple=True):
        """A figure beside its goal and its floor; where the goal is a multiple of the floor (`multiple`), also the
        figure as a multiple of it beside the goal's."""
        self.rows.append((figure, value, goal, unit, floor))
        met = "meets" if value <= goal else "MISSES"
        extra = ""
        if floor is not None:
            times = f"; {value / floor:.2f} x the floor, goal {goal / floor:.3g} x" if multiple else ""
            extra = f" (floor {floor:.3g} {unit}{times})"
        extra += f" ({note})" if note else ""
        # The machine may be shared: the load over the last minute as the figure was taken.
        extra += f" [load {os.getloadavg()[0]:.1f}]"
        print(f"{figure:<60} {value:9.3g} {unit:<3} goal {goal:8.3g} {unit:<3} {met}{extra}", flush=True)

    def report_work(self, what, measured, goal):
        """The longest frame of a scene change or a popup's opening, with the part of it that was logic."""
        waited = f", {measured['pages_waited']:.0f} pages waited for" if "pages_waited" in measured else ""
        self.report(f"Work in {what} (longest frame)", measured["frame_max_ms"], goal, "ms",
                    note=f"its logic at most {measured['logic_max_ms']:.3g} ms{waited}")

    def drive(self, profile, script):
        """Runs a driver script on a profile and returns what it printed, as pairs of key and value."""
        result = subprocess.run([PROGRAMS / "blimks-drive", "--size", SIZE, "--profile", profile, "-"],
                                input=script, env=self.environment, capture_output=True, text=True, check=False,
                                timeout=60 * 30)
        if result.returncode != 0:
            raise RuntimeError(f"the driver failed:\n{result.stdout}{result.stderr}")
        return [tuple(line.split(" ", 1)) for line in result.stdout.splitlines() if " " in line]

    def frames(self, profile, script, expect=None):
        """The figures of each `frames` in the script, in order; `expect` is a key and value that it must print, or a
        list of them."""
        return self.frames_and_prints(profile, script, expect)[0]

    def frames_and_prints(self, profile, script, expect=None):
        """The figures of each `frames` in the script, and all that it printed, as pairs of key and value."""
        measured, current = [], {}
        printed = self.drive(profile, script)
        for each in expect if isinstance(expect, list) else [expect] if expect is not None else []:
            if each not in printed:
                raise RuntimeError(f"the driver never printed {each}, but {printed}")
        for key, value in printed:
            if key in ("logic_ms", "logic_p99_ms", "logic_max_ms", "frame_ms", "frame_max_ms", "cpu_ms", "fill",
                       "redrawn", "draw_calls", "pages_waited", "rss_mb"):
                current[key] = float(value)
                if key == "rss_mb":
                    measured.append(current)
                    current = {}
        return measured, printed

    def returning_player(self):
        """A profile that has played a few levels and stands on the map."""
        profile = self.folder / "returning"
        self.drive(profile, "scene NewTitle\nnew-player\nset level 10\ntap Ready/Pulse/Play\nwait-map\n")
        return profile

    def returning_villager(self):
        """A profile that has played a few of the village's levels and stands on the village's title."""
        profile = self.folder / "villager"
        self.drive(profile, f"{VILLAGE_TITLE}set tutorial-step 28\nset record.level 11\n")
        return profile

    def copy(self, profile, name):
        shutil.copytree(profile, self.folder / name)
        return self.folder / name

    def first_frame_seconds(self, command):
        hook = dict(self.environment, LD_PRELOAD=str(PROGRAMS / "blimks-first-frame.so"))
        times = []
        for _ in range(LAUNCHES):
            began = time.monotonic()
            result = subprocess.run(command, env=hook, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
            shown = re.search(r"first-frame (\S+)", result.stderr)
            if shown is None:
                raise RuntimeError(f"{command[0]} showed no frame:\n{result.stderr}")
            times.append(float(shown[1]) - began)
        return statistics.median(times)

    def bare_window_megabytes(self):
        with subprocess.Popen([PROGRAMS / "blimks-floor"], env=self.environment) as floor:
            time.sleep(2)
            megabytes = resident_megabytes(floor.pid)
            floor.terminate()
        return megabytes

    def window_session(self, profile):
        """Launches the game on a returning player, waits for the title's Play button, presses it, and measures the
        village."""
        log = profile / "logs/blimks.log"
        log.unlink(missing_ok=True)
        analytics = profile / "logs/analytics.jsonl"
        analytics.unlink(missing_ok=True)
        began = time.time()
        with subprocess.Popen([PROGRAMS / "blimks", "--profile", profile, "--size", SIZE], env=self.environment,
                              stderr=subprocess.DEVNULL) as game:
            ready = self.wait_for_log(log, TITLE_READY)
            play_seconds = log_time(ready) - began
            # The Play button at 540 x 960, in a window at the middle of the display.
            subprocess.run(["xdotool", "search", "--sync", "--name", "^Blimks$", "windowmove", "0", "0"],
                           env=self.environment, check=True, timeout=PATIENCE_SECONDS)
            self.wait_for_log(analytics, "iam.screen.collectionOpened", click=(270, 860))
            time.sleep(5)
            megabytes = resident_megabytes(game.pid)
            game.terminate()
        return play_seconds, megabytes

    def wait_for_log(self, log, text, click=None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            lines = log.read_text().splitlines() if log.exists() else []
            if found := next((line for line in lines if text in line), None):
                return found
            if click:
                subprocess.run(["xdotool", "mousemove", *map(str, click), "click", "1"], env=self.environment,
                               check=True)
            time.sleep(0.05)
        raise RuntimeError(f"the game never logged '{text}'")

    def busiest_level(self, profile):
        levels = range(1, 31)
        script = "".join(f"level {number}\nprint bubbles\n" for number in levels)
        counts = [int(value) for key, value in self.drive(profile, script) if key == "bubbles"]
        return max(zip(counts, levels))[1]

    def sprite_floor_milliseconds(self):
        result = subprocess.run([PROGRAMS / "blimks-bench", "--benchmark_filter=DrawTwoFullScreenLayersAnd300Sprites",
                                 "--benchmark_format=csv"], env=self.environment, capture_output=True, text=True,
                                check=True)
        row = next(line for line in result.stdout.splitlines() if line.startswith('"DrawTwoFullScreen')).split(",")
        # The benchmark reports in milliseconds.
        assert row[4] == "ms", row
        return float(row[2])

    def bench_counters(self, name):
        """The user counters of one of the micro-benchmarks, by name."""
        result = subprocess.run([PROGRAMS / "blimks-bench", f"--benchmark_filter={name}", "--benchmark_format=csv"],
                                env=self.environment, capture_output=True, text=True, check=True)
        lines = [line for line in result.stdout.splitlines() if line.startswith(("name,", f'"{name}'))]
        header, row = (line.split(",") for line in lines[:2])
        return {key.strip('"'): value for key, value in zip(header, row)}

    def report_placemat(self):
        """A village location full to its sixty items, with about ten characters walking at any time."""
        counters = self.bench_counters("FrameOfAFullPlacemat")
        self.report("Logic in a frame at the 99th percentile, full placemat", float(counters["p99_ms"]), 1, "ms",
                    note=f"{float(counters['walkers']):.3g} walking on average")

    def report_village(self):
        """The village sandbox with a location full to its sixty items, ten characters that walk among them, beside the
        same location bare; and a change of location, which fades through black to the full one. Ten is what a player
        at this level may own of the characters that walk (eleven), all put in one place; the walking lets at most ten
        walk at once, each resting a few seconds between walks."""
        script = ("set level 80\nset record.level 78\nrestart\nscene VillageSandbox\nvillage-ready\n"
                  "tap Next\nwait 2\nframes 120\n"
                  f"{self.crowd('winterLocation')}"
                  "tap Previous\nwait 2\nframes 150 Next\nprint village.items\n")
        (bare, *full, change), printed = self.frames_and_prints(self.folder / "village", script,
                                                                 expect=("village.items", "60"))
        calls = max(each["draw_calls"] for each in full)
        self.report("Draw calls over the background, full placemat", calls - bare["draw_calls"], 12, "",
                    note=f"{len(WALKERS)} characters, {calls:.0f} in all")
        self.report_crowd("a location of sixty items", full, printed)
        self.report_work("a location change through black to sixty items", change, 16)

    @staticmethod
    def crowd(location):
        """The script that fills a location to sixty items with the ten characters that walk, and measures it: before
        the frames measured, the village lives for a minute, so that every character has walked and rested, and what
        walks at once is counted. Then CROWD_SPANS spans of two seconds are measured, each with how many walk as it
        ends."""
        places = "".join(f"place {npc} {14 + 2 * index} {4 + index % 3 * 3} {location}\n"
                         for index, npc in enumerate(WALKERS))
        return (f"{places}fill-village 60\nwait 3\nwatch-village 60\nprint watched.walkers\n"
                f"print watched.most-walkers\n" + "frames 120\nprint village.walkers\n" * CROWD_SPANS)

    def report_crowd(self, what, spans, printed):
        """The slowest span of a crowded location's frames, and the worst logic of any."""
        seen = dict(printed)
        if seen["watched.walkers"] != str(len(WALKERS)):
            raise RuntimeError(f"of {len(WALKERS)} characters only {seen['watched.walkers']} walked")
        walking = [value for key, value in printed if key == "village.walkers"]
        slowest = dict(max(spans, key=lambda each: each["frame_ms"]),
                       logic_p99_ms=max(each["logic_p99_ms"] for each in spans))
        self.report_whole_frame(f"{what}, {len(WALKERS)} characters walking", slowest, self.sprites,
                                note=f"the slowest of {len(spans)} spans of 2 s, {', '.join(walking)} walking as each "
                                     f"ended; up to {seen['watched.most-walkers']} at once in the minute before")

    def report_full_village(self, profile):
        """The village itself, its HUD over it, with its first location full to its sixty items and the ten characters
        that walk, as in the sandbox's figure."""
        script = f"set record.level 78\n{INTO_VILLAGE}{self.crowd('villageLocation')}print village.items\n"
        spans, printed = self.frames_and_prints(profile, script, expect=("village.items", "60"))
        self.report_crowd("the village of sixty items", spans, printed)

    def report_drawer(self):
        """The village's drawer opened on a tab of 200 items, and flung through them twice: every frame drawn, from the
        slide in which the first cells are made to the glides, in which cells come into view and go and the pages of
        what comes must already be there."""
        fling = "frames 90 drag 540,1700 540,600\n"
        script = (f"{VILLAGE_TITLE}set record.level 12\nscene Collection\n"
                  f"wait-until collection.state Idle\nwait 1\ndrawer-list BLIMKS 200\nframes 60 Collection\n{fling * 2}")
        measured = self.frames(self.folder / "drawer", script)
        opening, flings = measured[0], measured[1:]
        self.report("Longest frame opening and flinging 200 items", max(each["frame_max_ms"] for each in measured), 16,
                    "ms", note=f"opening {opening['frame_max_ms']:.3g} ms, flings "
                               f"{max(each['frame_max_ms'] for each in flings):.3g} ms; logic at most "
                               f"{max(each['logic_max_ms'] for each in measured):.3g} ms")
        self.report("Logic in a frame at the 99th percentile, 200 items flung",
                    max(each["logic_p99_ms"] for each in flings), 1, "ms")

    def report_location_change(self):
        """Each of the village's locations in turn, through black: the frames while the screen is black, in which the
        old location goes and the new one's pages come to the GPU, and then those in which the new one fades in."""
        # From the tap, 17 frames take the screen to black; the new location is ready within 12 more.
        changes = "frames 17 Next\nframes 12\nframes 30\n" * 7
        measured = self.frames(self.folder / "locations", f"scene LocationSandbox\nwait 1\ntap Whole\nwait 0.5\n{changes}")
        black, fading = measured[1::3], measured[2::3]
        self.report("Longest frame of a location change once it is black", max(each["frame_max_ms"] for each in black),
                    16, "ms", note=f"its logic at most {max(each['logic_max_ms'] for each in black):.3g} ms")
        self.report("Whole frame on software GL, a location fading in", max(each["frame_ms"] for each in fading),
                    2 * self.sprites, "ms")

    @functools.cached_property
    def returning(self):
        """A profile that has played a few levels and stands on the map."""
        return self.returning_player()

    @functools.cached_property
    def villager(self):
        return self.returning_villager()

    @functools.cached_property
    def sprites(self):
        return self.sprite_floor_milliseconds()

    @functools.cached_property
    def map_frames(self):
        """The map's own frames on a returning player: Play on the title, the map at rest and flung, and its
        settings."""
        # A tap's own frames are measured, since what it sets off happens in the frame of its release.
        map_script = ("scene NewTitle\nframes 90 Ready/Pulse/Play\nwait-map\nframes 120\n"
                      "drag 540,700 540,1500\nframes 120\nframes 30 SafeArea/Settings\nprint popup\n")
        return self.frames(self.copy(self.returning, "map"), map_script, expect=("popup", "New_SettingsPopup"))

    def groups(self):
        """The figures by the name that `scripts/bench --figures` knows them by, in the order they are taken."""
        return {
            "village": self.report_village,
            "village-full": lambda: self.report_full_village(self.copy(self.villager, "village-full")),
            "drawer": self.report_drawer,
            "placemat": self.report_placemat,
            "locations": self.report_location_change,
            "launch": self.report_launch,
            "map": self.report_map,
            "map-popups": self.report_map_popups,
            "growth": lambda: self.report(f"Memory growth over {LEVELS_FOR_GROWTH} levels",
                                          self.growth(self.copy(self.returning, "growth")), 5, "MB"),
            "village-trip": lambda: self.report_village_trip(self.copy(self.villager, "village-trip")),
            "village-growth": lambda: self.report(
                f"Memory growth over {LEVELS_FOR_GROWTH} levels from the village",
                self.village_growth(self.copy(self.villager, "village-growth")), 5, "MB"),
            "hubs": lambda: self.report_village_hubs(self.copy(self.villager, "hubs")),
            "dragged": self.report_dragged,
            "friend": lambda: self.report_friend_visit(self.copy(self.villager, "friend")),
            "store": lambda: self.report_store(self.copy(self.villager, "store")),
            "tally": self.report_tally,
            "village-popups": self.report_village_popups,
            "round-trips": lambda: self.report(f"Memory growth over {ROUND_TRIPS} round trips through every scene",
                                               self.round_trip_growth(self.copy(self.villager, "round-trips")), 5,
                                               "MB"),
            "ci": self.report_ci,
        }

    def run(self, only):
        groups = self.groups()
        if unknown := [name for name in only if name not in groups]:
            raise SystemExit(f"no such figures: {' '.join(unknown)}; there are {' '.join(groups)}")
        for name, report in groups.items():
            if not only or name in only:
                report()

    def opening_by_itself(self, profile, before, name):
        """The frames of a popup (or of the first of a tuple of them to come) that the game opens by itself after the
        script `before`, as the map once it has come to rest or a level after its win, from the ten frames before the
        one that made it to a second after: every
        frame is drawn from the end of `before` on, as in a window. A popup waits for its pictures only while frames
        are drawn, so one that opened while the driver drew none would show them first in the frame measured next."""
        blocks, frames, after = 60, 10, 6
        script = before + f"frames {frames}\nprint popup\n" * blocks
        printed = self.drive(profile, script)
        figures = [float(value) for key, value in printed if key in ("logic_max_ms", "frame_max_ms")]
        popups = [value for key, value in printed if key == "popup"]
        names = name if isinstance(name, tuple) else (name,)
        if not any(each in popups for each in names):
            raise RuntimeError(f"{name} never opened, but {popups}")
        first = min(popups.index(each) for each in names if each in popups)
        if first + after >= blocks:
            raise RuntimeError(f"{name} opened too late to be measured")
        window = range(first, first + after + 1)
        return {"logic_max_ms": max(figures[2 * block] for block in window),
                "frame_max_ms": max(figures[2 * block + 1] for block in window)}

    def report_launch(self):
        """The launch in a real window, to its first frame and to a working Play button on the village's title, and
        its memory in the village that the button opens."""
        floor = self.first_frame_seconds([PROGRAMS / "blimks-floor"])
        game = self.first_frame_seconds([PROGRAMS / "blimks", "--profile", self.copy(self.villager, "launch"),
                                         "--size", SIZE])
        self.report("Launch to first frame", game, LAUNCH_FRAME * floor, "s", floor)
        play_seconds, game_megabytes = self.window_session(self.copy(self.villager, "window"))
        self.report("Launch to a working Play button, returning player", play_seconds, 1.5, "s")
        window = self.bare_window_megabytes()
        self.report("Memory over the bare window, in the village", game_megabytes - window, 150, "MB", window,
                    multiple=False)

    def report_map(self):
        """A level and the map hub on a returning player: their frames, the fling, and the scene changes between
        them."""
        level = self.busiest_level(self.copy(self.returning, "levels"))
        in_level = self.frames(self.copy(self.returning, "level"), f"level {level}\nframes 300\n")[0]
        scene_change, resting_map, flung_map, popup = self.map_frames
        self.report(f"Logic in a frame at the 99th percentile, level {level}", in_level["logic_p99_ms"], 1, "ms")
        self.report("Logic in a frame at the 99th percentile, flung map", flung_map["logic_p99_ms"], 1, "ms")
        sprites = self.sprites
        self.report(f"Whole frame at {SIZE} on software GL, level {level}", in_level["frame_ms"], 2 * sprites, "ms",
                    sprites)
        self.report("Whole frame on software GL, map", resting_map["frame_ms"], HUB_FRAME * sprites, "ms", sprites,
                    note=self.work_of(resting_map))
        self.report("Draw calls in a level", in_level["draw_calls"], 30, "")
        self.report("Draw calls on the map", max(resting_map["draw_calls"], flung_map["draw_calls"]), 40, "")
        self.report_work("a scene change, title to map", scene_change, 100)
        self.report_fling(self.copy(self.returning, "fling"))
        self.report_work("a popup's first opening, settings", popup, 16)
        self.report_level_trip(self.copy(self.returning, "trip"))

    def report_map_popups(self):
        """The first opening of each of the other popups that a player meets on the map hub, as each comes: the shop's
        tab, the out-of-hearts popup that Play opens without hearts, the star chest that opens once the map comes to
        rest with its bar full, and the welcome pack, which opens on the first visit from its level on. The level's
        popup and the settings are in the map's figures, the retry's in `report_level_trip`."""
        script = ("scene NewTitle\ntap Ready/Pulse/Play\nwait-map\nwait 1\nframes 60 SafeArea/TabBar/ShopTab\n"
                  "wait-for ShopPage/Safe/Content/Shop\ntap SafeArea/TabBar/MapTab\nwait 1\nset hearts 0\n"
                  "tap Level10\nwait-for LevelInfoPopup\nwait 1\n"
                  "frames 60 LevelInfoPopup/Panel/Actions/Play\nprint popup\n")
        shop, no_hearts = self.frames(self.copy(self.returning, "map-popups"), script,
                                      expect=("popup", "NewNoHeartsPopup"))
        to_map = "tap Ready/Pulse/Play\nwait-scene NewCollection\n"
        star_chest = self.opening_by_itself(self.copy(self.returning, "star-chest"), f"scene NewTitle\nset chest-stars 99\n{to_map}",
                                            "StarChest_RewardPopup")
        welcome = self.opening_by_itself(self.copy(self.returning, "welcome-pack"), f"scene NewTitle\nset level 40\n{to_map}",
                                         "SpecialOffer_Popup")
        self.report_work("a popup's first opening, the map's shop", shop, 16)
        self.report_work("a popup's first opening, out of hearts", no_hearts, 16)
        self.report_work("a popup's first opening, star chest", star_chest, 16)
        self.report_work("a popup's first opening, welcome pack", welcome, 16)

    def report_tally(self):
        """The first opening of the tally that a won level opens, in the minimap event's level and in the village's:
        every frame is drawn from the win on."""
        village = INTO_VILLAGE
        win = "wait-turn\nframes 30\nwin\n"
        minimap = self.opening_by_itself(self.copy(self.villager, "minimap-tally"),
                                         f"{village}tap Minimap/Button\nwait-until minimap.ready yes\n"
                                         f"tap SafeArea/Play\n{win}", "MissionTallyPopup")
        level = self.opening_by_itself(self.copy(self.villager, "village-tally"),
                                       f"{village}tap Bottom/Play\nwait-until popup LevelInfoPopup\ntap Panel/Play\n"
                                       f"{win}", "MissionTallyPopup")
        self.report_work("a popup's first opening, tally in the minimap's level", minimap, 16)
        self.report_work("a popup's first opening, tally in the village's level", level, 16)

    @functools.cached_property
    def popup_villager(self):
        """A villager far enough on for every button of the village's HUD (the quests, the area challenge, the
        seasonal event), signed in to the social network, who has been in the village once, and stands on its title.
        The next day brings the daily gift, and the win streak that began the day before."""
        profile = self.folder / "popup-villager"
        self.drive(profile, f"{VILLAGE_TITLE}wait-until constants loaded\nset tutorial-step 28\nset record.level 40\n"
                            f"set seasonal.event winter-festival\n{SIGN_IN}{INTO_VILLAGE}")
        return profile

    def village_popup_by_tap(self, name, button, popup):
        """The frames from the tap on `button` that opens `popup`, the first popup that the run opens, in a village
        drawn at rest for a second before."""
        script = f"{INTO_VILLAGE}wait 1\nframes 60\nframes 60 {button}\nprint popup\n"
        return self.frames(self.copy(self.popup_villager, name), script, expect=("popup", popup))[-1]

    def report_village_popups(self):
        """The first opening of each popup that a player meets in the village, as the map hub's are measured: every
        frame drawn from the tap that opens it, or, for those that open by themselves, from before the frame that made
        it. Each is the first popup of a run of its own."""
        tapped = {
            "settings": ("Left/Settings", "SettingsPopup"),
            "mailbox": ("Left/Mail", "MailboxPopup"),
            "events-calendar": ("Left/Events", "EventsCalendarPopup"),
            "area-challenge": ("Right/AreaChallenge", "AreaChallengeLeaderboardPopup"),
            "seasonal-event": ("Right/Seasonal/Button", "SeasonalEventPopup"),
            "friends-leaderboard": ("SafeArea/Left/Leaderboard", "LeaderboardPopup"),
        }
        for name, (button, popup) in tapped.items():
            self.report_work(f"a popup's first opening, {name.replace('-', ' ')}",
                             self.village_popup_by_tap(name, button, popup), 16)
        # The quests are the drawer's missions tab, which the drawer, open on its characters, switches to.
        # Its pane shows once its pictures have come, which may take two seconds of frames while they decode.
        quests = self.frames(self.copy(self.popup_villager, "quests"),
                             f"{INTO_VILLAGE}wait 1\nframes 60\ntap Right/Collection\nwait 1.5\nframes 60\n"
                             "frames 150 Tabs/Missions\nprint drawer.tab\n", expect=("drawer.tab", "MISSION"))[-1]
        self.report_work("a popup's first opening, quests", quests, 16)
        # A new day brings the daily gift's calendar by itself as the village opens, and the win streak's first popup
        # at the next entry, since an entry opens one popup by itself.
        gift = self.opening_by_itself(self.copy(self.popup_villager, "daily-gift"), f"clock 1440\n{TO_VILLAGE}",
                                      ("DailyGiftCalendarPopup", "DailyGiftCalendar7Popup"))
        self.report_work("a popup's first opening, daily gift", gift, 16)
        streak = self.opening_by_itself(self.copy(self.popup_villager, "streak"),
                                        f"clock 1440\n{TO_VILLAGE}wait-for \"Collect\"\nwait 1\ntap \"Collect\"\n"
                                        "wait-until popup RewardSequencePopup\nwait 1.5\nframes 30\ntap Tap\n"
                                        f"wait-until popup none\n{TO_VILLAGE}",
                                        "StreakEventPopup")
        self.report_work("a popup's first opening, win streak", streak, 16)
        # The village's fifth landmark completes it: four seconds on its popup comes by itself, and its Continue
        # brings the location's chest.
        landmarks = "".join(f"place {landmark} {column} 8\n" for landmark, column in (
            ("BlimkHouseBlueDecor", 8), ("BlimkHousePinkDecor", 14), ("VillageFootbridgeDecor", 20),
            ("VillageWellDecor", 26)))
        completed = self.opening_by_itself(self.copy(self.popup_villager, "location-completed"),
                                           f"{landmarks}{INTO_VILLAGE}wait 1\ndecorate VillageWindmillDecor 18 14\n"
                                           "wait 4\n", "LocationCompletePopup")
        chest = self.frames(self.copy(self.popup_villager, "location-chest"),
                            f"{landmarks}{INTO_VILLAGE}wait 1\nframes 60\ndecorate VillageWindmillDecor 18 14\n"
                            "frames 360\nwait-until popup LocationCompletePopup\nwait 1\nframes 60\n"
                            "frames 60 \"Continue\"\nprint popup\n", expect=("popup", "RewardSequencePopup"))[-1]
        self.report_work("a popup's first opening, location completed", completed, 16)
        self.report_work("a popup's first opening, location's chest", chest, 16)
        # The minimap event's first-time popup, on the first sight of the event.
        minimap = self.opening_by_itself(self.copy(self.popup_villager, "minimap-event"),
                                         f"set minimap.popups unseen\n{TO_VILLAGE}", "BlimksMinimapEventFTUEPopup")
        self.report_work("a popup's first opening, minimap event", minimap, 16)

    @staticmethod
    def work_of(measured):
        """What a frame costs besides its wall time: on a busy machine the wall clock says little, while what all the
        process's threads spent, the renderer's too, and how many screens it fills say more."""
        return (f"processors {measured['cpu_ms']:.3g} ms, redraws {measured['redrawn']:.2g} of the screen, fills "
                f"{measured['fill']:.3g} screens in {measured['draw_calls']:.0f} calls")

    def report_whole_frame(self, what, measured, sprites, note=""):
        """A whole frame at rest beside the floor of two full-screen layers and 300 sprites, and its logic, held to the
        hubs' budget."""
        self.report(f"Whole frame on software GL, {what}", measured["frame_ms"], HUB_FRAME * sprites, "ms", sprites,
                    note=f"{note}; {self.work_of(measured)}" if note else self.work_of(measured))
        self.report(f"Logic in a frame at the 99th percentile, {what}", measured["logic_p99_ms"], 1, "ms")

    def report_village_hubs(self, profile):
        """The village at rest and its scene changes to the other scenes: the map hub and back, the minimap event's map
        at rest, to its level, back from it, and back to the village."""
        sprites = self.sprites
        script = (f"{INTO_VILLAGE}wait 2\nframes 180\n"
                  "frames 240 Right/Map\nwait-map\nframes 240 VillageTab\nwait-scene Collection\nwait-until collection.state Idle\n"
                  "frames 240 Minimap/Button\nwait-until minimap.ready yes\nwait 2\nframes 180\n"
                  "frames 240 Back\nwait-scene Collection\nwait-until collection.state Idle\n"
                  "tap Minimap/Button\nwait-until minimap.ready yes\nframes 240 SafeArea/Play\nwait-turn\n"
                  "win\nwait-until popup MissionTallyPopup\nframes 240 Panel/Collect/Go\nwait-until minimap.ready yes\n"
                  "print scene\n")
        (village, to_map, to_village, to_minimap, minimap, minimap_to_village, minimap_to_level,
         level_to_minimap) = self.frames(profile, script, expect=("scene", "BlimksMiniMap"))
        self.report_whole_frame("village", village, sprites)
        self.report_whole_frame("minimap", minimap, sprites)
        self.report_work("a scene change, village to map", to_map, 100)
        self.report_work("a scene change, map to village", to_village, 100)
        self.report_work("a scene change, village to minimap", to_minimap, 100)
        self.report_work("a scene change, minimap to village", minimap_to_village, 100)
        self.report_work("a scene change, minimap to level", minimap_to_level, 100)
        self.report_work("a scene change, level to minimap", level_to_minimap, 100)

    def report_dragged(self):
        """The whole frame of the map, the village and the minimap event's map while a finger drags the view across
        it, beside the floor: every frame of each drag is drawn and measured, from the press to the frame after the
        release, and the slowest drag of each is held to the hubs' budget. The minimap's map is one screen high and
        stands still under the finger, so what its frames draw anew is only what moves on it anyway."""
        def drags(there, back):
            return f"frames 1 drag {there}\nframes 1 drag {back}\n" * (DRAGS // 2)

        settled = "wait 2\nframes 60\n"
        hubs = (
            ("map", self.copy(self.returning, "map-dragged"),
             f"scene NewTitle\ntap Ready/Pulse/Play\nwait-map\n{settled}{drags('540,700 540,1500', '540,1500 540,700')}"),
            ("village", self.copy(self.villager, "village-dragged"),
             f"{INTO_VILLAGE}{settled}{drags('180,1100 900,1100', '900,1100 180,1100')}"),
            ("minimap", self.copy(self.villager, "minimap-dragged"),
             f"{INTO_VILLAGE}tap Minimap/Button\nwait-until minimap.ready yes\n{settled}"
             f"{drags('540,1500 540,700', '540,700 540,1500')}"),
        )
        sprites = self.sprites
        for hub, profile, script in hubs:
            dragged = self.frames(profile, script)[1:]
            slowest = max(dragged, key=lambda each: each["frame_ms"])
            self.report(f"Whole frame on software GL, {hub} dragged", slowest["frame_ms"], HUB_FRAME * sprites, "ms",
                        sprites, note=f"the slowest of {len(dragged)} drags; {self.work_of(slowest)}")

    def report_friend_visit(self, profile):
        """The village to a friend's village, through the friends' leaderboard, and back."""
        script = ("scene BlimksTitle\nwait-for Pulse/Play\n" + SIGN_IN + "tap Pulse/Play\nwait-scene Collection\n"
                  "wait-until collection.state Idle\n" + TO_FRIEND + f"frames 240 {VISIT}\n" + IN_FRIENDS_VILLAGE +
                  f"frames 240 {HOME}\n" + BACK_FROM_FRIEND + "print scene\n")
        to_friend, back = self.frames(profile, script, expect=("scene", "Collection"))
        self.report_work("a scene change, village to a friend's village", to_friend, 100)
        self.report_work("a scene change, a friend's village to the village", back, 100)

    def report_store(self, profile):
        """The village's store: its first opening, the long view's opening, the long view at rest, and flung down
        through everything it offers and back; then, after a rest in which what is out of sight would grow idle, down
        again. Every frame of each fling is drawn and measured, from the press on, as a window would show it."""
        down, up = "frames 90 drag 540,1500 540,500\n", "frames 90 drag 540,500 540,1500\n"
        script = (f"{INTO_VILLAGE}frames 60 Coins/Plus\nwait-until popup CoinStoreV2Popup\nwait 1\n"
                  "frames 90 \"More offers\"\nwait 1\nframes 120\n"
                  f"{down * 4}{up * 4}frames {REST_FRAMES}\n{down * 4}print popup\n")
        store, long_view, resting, *flung = self.frames(profile, script, expect=("popup", "CoinStoreV2Popup"))
        rested = flung[9:]
        flung = flung[:8] + rested
        self.report_work("a popup's first opening, store", store, 16)
        self.report_work("the store's long view opening", long_view, 16)
        self.report_whole_frame("store's long view", resting, self.sprites)
        self.report("Longest frame of the store's long view flung", max(each["frame_max_ms"] for each in flung), 16,
                    "ms", note=f"its logic at most {max(each['logic_max_ms'] for each in flung):.3g} ms; after a rest "
                               f"{max(each['frame_max_ms'] for each in rested):.3g} ms")
        self.report("Logic in a frame at the 99th percentile, store's long view flung",
                    max(each["logic_p99_ms"] for each in flung), 1, "ms")

    def round_trip_growth(self, profile):
        """A round trip through every scene, as a player goes: the title, the village, the minimap and back, a village
        level and back, the map hub, one of its levels and back, and a friend's village and back. Many of the map's
        levels in a row have their figure in `growth`."""
        # The same village level each time: once its win is booked, and on the title, the record goes back a level.
        # The same map level too, one that the map has won before, without the star chest's popup.
        trip = ("scene BlimksTitle\nwait-for Pulse/Play\nset record.level 11\ntap Pulse/Play\nwait-scene Collection\n"
                "wait-until collection.state Idle\ntap Minimap/Button\nwait-until minimap.ready yes\ntap Back\n"
                "wait-scene Collection\nwait-until collection.state Idle\nset hearts 5\ntap Bottom/Play\n"
                "wait-until popup LevelInfoPopup\ntap Panel/Play\nwait-turn\nwin\nwait-until popup MissionTallyPopup\n"
                "wait 1\nset record.level 11\ntap Panel/Collect/Go\nwait-scene Collection\nwait-until collection.state Idle\n"
                "tap Right/Map\nwait-scene NewCollection\nwait-map\n"
                f"set hearts 5\nset chest-stars 0\nlevel {MAP_LEVEL}\nshoot 90\nwin\nwait-for New_MissionTallyPopup\n"
                "tap New_MissionTallyPopup/Panel/Actions/Continue\nwait-scene NewCollection\nwait-map\n"
                "tap VillageTab\nwait-scene Collection\nwait-until collection.state Idle\n"
                f"{TO_FRIEND}tap {VISIT}\n{IN_FRIENDS_VILLAGE}tap {HOME}\n{BACK_FROM_FRIEND}")
        warm_up = 5
        # Both measures stand in the village after four seconds of its frames, once the level's pictures are let go.
        script = (f"scene BlimksTitle\nwait-for Pulse/Play\n{SIGN_IN}set level {MAP_LEVEL + 1}\n"
                  f"{trip * warm_up}frames 240\n{trip * ROUND_TRIPS}frames 240\n")
        before, after = self.frames(profile, script)
        return after["rss_mb"] - before["rss_mb"]

    def report_village_trip(self, profile):
        """The village's scene changes, beside the map's: its title to the village, the village to a level, and the
        level's win back to the village."""
        script = ("wait-for Pulse/Play\nframes 120 Pulse/Play\nwait-scene Collection\n"
                  "wait-until collection.state Idle\nframes 60 Bottom/Play\nwait-until popup LevelInfoPopup\n"
                  "frames 240 Panel/Play\nwait-turn\n"
                  "win\nwait-until popup MissionTallyPopup\nframes 240 Panel/Collect/Go\nwait-scene Collection\n"
                  "print scene\n")
        to_village, level_info, into_level, to_village_again = self.frames(profile, script,
                                                                           expect=("scene", "Collection"))
        self.report_work("a scene change, title to village", to_village, 100)
        self.report_work("a popup's first opening, village level info", level_info, 16)
        self.report_work("a scene change, village to level", into_level, 100)
        self.report_work("a scene change, level to village", to_village_again, 100)

    def village_growth(self, profile):
        def rounds(count):
            # The same level each time: once the win is booked, the record goes back a level.
            return ("set hearts 5\ntap Bottom/Play\nwait-until popup LevelInfoPopup\ntap Panel/Play\nwait-turn\n"
                    "win\nwait-until popup MissionTallyPopup\nwait 1\nset record.level 11\ntap Panel/Collect/Go\n"
                    "wait-scene Collection\n"
                    "wait-until collection.state Idle\n") * count

        warm_up = 10
        script = (f"{INTO_VILLAGE}{rounds(warm_up)}frames 240\n"
                  f"{rounds(LEVELS_FOR_GROWTH)}frames 240\n")
        before, after = self.frames(profile, script)
        return after["rss_mb"] - before["rss_mb"]

    def report_fling(self, profile):
        """The longest frame while the map is flung again and again, up across several kinds of ground, back after a
        rest, and up again after another, every frame drawn and measured from each press on."""
        up, back = "frames 90 drag 540,700 540,1500\n", "frames 90 drag 540,1500 540,700\n"
        rest = f"frames {REST_FRAMES}\n"
        measured = self.frames(profile, f"scene NewTitle\ntap Ready/Pulse/Play\nwait-map\n{up * 4}{rest}{back * 4}{rest}{up * 4}")
        self.report("Longest frame of a map flung across its grounds", max(each["frame_max_ms"] for each in measured),
                    16, "ms", note=f"its logic at most {max(each['logic_max_ms'] for each in measured):.3g} ms")

    def report_level_trip(self, profile):
        """The other scene changes that a player makes, and the popups on the way: into a level, a loss and a
        retry, a win and back to the map."""
        script = ("scene NewTitle\ntap Ready/Pulse/Play\nwait-map\nframes 60 Level10\nprint popup\n"
                  "frames 240 LevelInfoPopup/Panel/Actions/Play\nwait-turn\n"
                  "set shots 1\nshoot 90\nwait-for MissionLoseContinue\nframes 60 MissionLoseContinue/Panel/Close\n"
                  "frames 240 MissionLoseRetry/Panel/Actions/Retry\nwait-turn\n"
                  "win\nwait-for New_MissionTallyPopup\nframes 240 New_MissionTallyPopup/Panel/Actions/Continue\n"
                  "print scene\n")
        level_info, into_level, retry_popup, retry, to_map = self.frames(profile, script,
                                                                         expect=("scene", "NewCollection"))
        self.report_work("a scene change, map to level", into_level, 100)
        self.report_work("a scene change, retrying a level", retry, 100)
        self.report_work("a scene change, level to map", to_map, 100)
        self.report_work("a popup's first opening, level info", level_info, 16)
        self.report_work("a popup's first opening, retry", retry_popup, 16)

    def growth(self, profile):
        def rounds(first, count):
            # The first twenty, again and again: past them come messages that would wait for a tap.
            return "".join(f"set hearts 5\nset chest-stars 0\nlevel {1 + (first + i) % 20}\nshoot 90\nwin\n"
                           "wait-for New_MissionTallyPopup\ntap New_MissionTallyPopup/Panel/Actions/Continue\n"
                           # What the map then shows first is left to the next level's start.
                           "wait-scene NewCollection\n" for i in range(count))

        warm_up = 10
        # Each measure comes after four seconds of frames on the map, as the game draws them: by then the map has
        # brought in what it shows and the grounds on either side, and let go of the level's pictures, which were idle
        # for two. Both stand on the map at the same level.
        script = (f"set level 30\n{rounds(0, warm_up)}frames 240\n"
                  f"{rounds(warm_up, LEVELS_FOR_GROWTH)}frames 240\n")
        before, after = self.frames(profile, script)
        return after["rss_mb"] - before["rss_mb"]

    def report_ci(self):
        """The last whole run of .ci/run, which is too long to repeat here, with each of its steps."""
        stamp = PROGRAMS.parents[2] / "build/ci-seconds"
        if stamp.exists():
            steps = PROGRAMS.parents[2] / "build/ci-steps"
            note = ", ".join(line.rsplit(" ", 1)[0] + f" {line.rsplit(' ', 1)[1]} s"
                             for line in steps.read_text().splitlines()) if steps.exists() else ""
            self.report("The last .ci/run", float(stamp.read_text()), 2700, "s", note=note)
        else:
            print(f"{'.ci/run':<60} not run here yet; it writes {stamp} at its end")


def main():
    with tempfile.TemporaryDirectory() as folder:
        bench = Bench(Path(folder))
        try:
            bench.run(sys.argv[2:])
        finally:
            bench.close()


if __name__ == "__main__":
    main()
