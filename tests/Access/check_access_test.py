#!/usr/bin/python3
"""The access check's reading of what the driver prints, on small screens written out by hand."""

import importlib.machinery
import importlib.util
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
_loader = importlib.machinery.SourceFileLoader("check_access", str(ROOT / "scripts/check-access"))
_spec = importlib.util.spec_from_loader("check_access", _loader)
check = importlib.util.module_from_spec(_spec)
_loader.exec_module(check)

# A house held over a taken tile, tinted red, and its badge: where each is in the drawing order is what is varied.
HOUSE = "picture Village/House/Sprite 700,800 340x380 Decorations/villageLocation/BlimkHousePinkDecor tint=#ff6f6fff "
BADGE = "picture Village/House/Blocked/Badge 830,950 90x90 Placemat/Blocked tint=#ffffffff normal "


def faults_of(*lines):
    screens = check.parse("\n".join(["screen held", *lines]))
    name, nodes, texts, pictures, covers = screens[0]
    return check.check_screen(name, nodes, texts, pictures, covers)


def assert_cases(test, cases):
    """Each case's screen has no fault where it names none, else that one alone."""
    for case, lines, fault in cases:
        with test.subTest(case):
            faults = faults_of(*lines)
            if fault is None:
                test.assertEqual(faults, [])
            else:
                test.assertEqual(len(faults), 1, faults)
                test.assertIn(fault, faults[0])


class MarksOverWhatTheyMark(unittest.TestCase):
    def test_a_mark_counts_only_where_it_is_seen_over_its_picture(self):
        cases = [
            ("badge drawn over the house", [HOUSE + "normal order=4 alpha=1.00", BADGE + "order=5 alpha=1.00"], None),
            ("badge drawn under the house", [BADGE + "order=4 alpha=1.00", HOUSE + "normal order=5 alpha=1.00"],
             "Badge is drawn under it"),
            ("no badge", [HOUSE + "normal order=4 alpha=1.00"], "no mark is over it"),
            ("a panel drawn later over the whole of the badge",
             [HOUSE + "normal order=4 alpha=1.00", BADGE + "order=5 alpha=1.00",
              "cover Popup/Panel 800,900 200x200 order=6 alpha=1.00"], "Badge is hidden under Popup/Panel"),
            ("a tree drawn later over the badge",
             [HOUSE + "normal order=4 alpha=1.00", BADGE + "order=5 alpha=1.00",
              "picture Village/Tree/Sprite 780,900 200x200 Decorations/villageLocation/Tree tint=#ffffffff normal "
              "order=6 alpha=1.00"], "Badge is hidden under Village/Tree/Sprite"),
            ("a faint glow drawn later over the badge",
             [HOUSE + "normal order=4 alpha=1.00", BADGE + "order=5 alpha=1.00",
              "picture Village/Glow 780,900 200x200 Effects/Glow tint=#ffffffff normal order=6 alpha=0.20"], None),
            ("a panel drawn later over a corner of the badge",
             [HOUSE + "normal order=4 alpha=1.00", BADGE + "order=5 alpha=1.00",
              "cover Popup/Panel 900,1000 200x200 order=6 alpha=1.00"], None),
            ("a popup's panel over the house and its badge alike",
             [BADGE + "order=4 alpha=1.00", HOUSE + "normal order=5 alpha=1.00",
              "cover Popup/Panel 0,0 1080x1920 order=6 alpha=1.00"], None),
            ("a popup's shade, through which the house shows without its badge",
             [BADGE + "order=4 alpha=1.00", HOUSE + "normal order=5 alpha=1.00",
              "cover Popup/Shade 0,0 1080x1920 order=6 alpha=0.40"], "Badge is drawn under it"),
        ]
        assert_cases(self, cases)

    def test_a_grey_padlock_marks_itself(self):
        self.assertEqual(faults_of("picture Drawer/Cell/Lock 10,10 60x60 Icons/Lock tint=#ffffffff grey order=3 "
                                   "alpha=1.00"), [])

    def test_a_countdowns_clock_must_not_lie_under_what_is_drawn_after_it(self):
        timer = ("Hud/Minimap/Button/Timer/Text 100,100 120x40 color=#ffffffff outline=#000000ff:3.0 dark=#000000ff "
                 "light=#202020ff \"2h\"")
        clock = "picture Hud/Minimap/Button/Timer/Clock 60,100 40x40 Icons/Clock tint=#ffffffff normal order=7 alpha=1.00"
        nodes = ["Hud/Minimap/Button/Timer/Text 100,100 120x40", "Hud/Minimap/Button/Timer/Clock 60,100 40x40"]
        self.assertEqual(faults_of(*nodes, clock, timer), [])
        faults = faults_of(*nodes, clock, "cover Hud/Minimap/Button/Frame 50,90 60x60 order=8 alpha=1.00", timer)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("Clock is hidden under Hud/Minimap/Button/Frame", faults[0])

    def test_a_sound_that_is_off_shows_its_cross_where_its_button_means_that(self):
        sound = "picture Settings/Panel/Sound 275,371 190x198 UI/RoundGo tint=#808080ff normal order=2 alpha=1.00"
        cross = "picture Settings/Panel/Sound/Off/Cross 417,505 46x46 Icons/Close tint=#ffffffff normal order=4 alpha=1.00"
        self.assertEqual(faults_of(sound, cross), [])
        faults = faults_of(sound)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("\"a sound that is off\" by its look alone", faults[0])
        self.assertEqual(faults_of(sound.replace("Panel/Sound", "Hud/Plus")), [])

    def test_unlimited_hearts_show_their_heart_beside_the_countdown(self):
        timer = ("Hud/Hearts/Timer 132,68 147x40 color=#ffffffff outline=#8a1d4aff:7.0 dark=#fdefcfff light=#fff9eaff "
                 "\"1:59:56\"")
        heart = "picture Hud/Hearts/Heart/Unlimited 6,30 124x124 Icons/HeartUnlimited tint=#ffffffff normal order=14 alpha=1.00"
        node = "Hud/Hearts/Heart/Unlimited 6,30 124x124"
        self.assertEqual(faults_of(node, heart, timer), [])
        faults = faults_of(timer)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("Hud/Hearts/Heart/Unlimited is missing", faults[0])
        self.assertEqual(faults_of(timer.replace("8a1d4a", "3b2140")), [])



def text(path, rect, words):
    return (f"{path} {rect} color=#ffffffff outline=#3b2140ff:7.0 dark=#3b2140ff light=#3b2140ff \"{words}\"")


# The level's top bar: its number, the goal's pill with its count, and the coin pill that slides in under the bar.
LEVEL = text("Hud/Top/Level", "20,40 300x60", "Niveau 4")
GOAL = "picture Hud/Top/Goal 330,30 420x88 UI/Pill tint=#ffffffff normal order=3 alpha=1.00"
GOAL_COUNT = text("Hud/Top/Goal/Value", "480,50 120x50", "0 / 4")
COINS = "picture Hud/Coins 40,200 300x88 UI/Pill tint=#ffffffff normal order=6 alpha=1.00"
PAUSE = ["Hud/Top/Pause 900,30 136x142 tap touch=136x142 hit",
         "picture Hud/Top/Pause 900,30 136x142 UI/RoundWarm tint=#ffffffff normal order=4 alpha=1.00"]


class NothingReadOverlaps(unittest.TestCase):
    def test_texts_pills_and_buttons_that_overlap(self):
        cases = [
            ("the bar as it should be", [LEVEL, GOAL, GOAL_COUNT, COINS, *PAUSE], None),
            ("the coin pill over the level's number",
             [LEVEL, GOAL, GOAL_COUNT, COINS.replace("40,200", "40,30"), *PAUSE],
             "\"Niveau 4\" at Hud/Top/Level overlaps the pill Hud/Coins"),
            ("two texts over each other", [text("Hud/Top/Level", "20,40 500x60", "Niveau 4"), GOAL_COUNT],
             "\"Niveau 4\" at Hud/Top/Level overlaps \"0 / 4\" at Hud/Top/Goal/Value"),
            ("a name that runs into the next button",
             [text("Hud/Top/Level", "20,40 920x60", "Niveau 4"), *PAUSE],
             "\"Niveau 4\" at Hud/Top/Level overlaps the button Hud/Top/Pause"),
            ("texts that only touch", [LEVEL, text("Hud/Top/Other", "318,40 100x60", "x")], None),
            ("a popup's text over a button that its panel covers",
             [*PAUSE, "cover Popup/Panel 0,0 1080x1000 order=9 alpha=1.00", text("Popup/Panel/Body", "850,60 200x60", "Hi")],
             None),
            ("a screen that takes a tap anywhere and draws nothing",
             ["Popup/Tap 0,0 1080x1920 tap touch=1080x1920 hit", text("Popup/Hint", "300,1700 480x80", "Tap")], None),
            ("a list that scrolls under the fixed bar",
             [LEVEL, "Map/Content/Node 30,40 120x120 tap touch=130x130 hit",
              "picture Map/Content/Node 30,40 120x120 Map/Nodes/DefaultOn tint=#ffffffff normal order=1 alpha=1.00",
              text("Map/Content/Node/Number", "60,60 60x50", "26")], None),
        ]
        assert_cases(self, cases)


if __name__ == "__main__":
    unittest.main()
