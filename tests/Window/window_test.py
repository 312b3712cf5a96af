"""Runs the real game on a virtual X display. The argument is the folder that holds the programs."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

PROGRAMS = Path(sys.argv.pop(1))
SIZE = (540, 960)
# The skeleton never rests, so pictures are compared above it.
STILL_PART = (0, 0, 540, 560)
PATIENCE_SECONDS = 90
MESSAGE_TITLE = "Blimks cannot start"


def difference(a, b):
    return max(ImageStat.Stat(ImageChops.difference(a.crop(STILL_PART), b.crop(STILL_PART))).mean)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.options = ["--scene", "EngineSheet", "--size", "{}x{}".format(*SIZE)]
        self.game = [PROGRAMS / "blimks", "--profile", self.folder / "profile", *self.options]
        self.environment = {key: value for key, value in os.environ.items()
                            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")}
        self.environment["SDL_AUDIODRIVER"] = "dummy"
        # The dialogs speak the system's language.
        self.environment["LANG"] = "C.UTF-8"
        # The display and graphics libraries keep memory until the process ends.
        self.environment["ASAN_OPTIONS"] = "detect_leaks=0"

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, **options))
        # A game whose dialog is open waits for it, whatever it is told.
        self.addCleanup(process.kill)
        return process

    def start_display(self):
        server = self.start(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1000x960x24"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=PATIENCE_SECONDS)

    def driver_pictures(self):
        files = [self.folder / "before.png", self.folder / "after.png"]
        script = f'wait 1\nscreenshot {files[0]}\ntap "Cheer"\nwait 5\nscreenshot {files[1]}\n'
        subprocess.run([PROGRAMS / "blimks-drive", *self.options, "-"], input=script, env=self.environment, text=True,
                       check=True)
        return [Image.open(file).convert("RGB") for file in files]

    def wait_for_picture(self, picture, left):
        deadline = time.monotonic() + PATIENCE_SECONDS
        area = (left, 0, left + SIZE[0], SIZE[1])
        while difference(ImageGrab.grab(area, xdisplay=self.environment["DISPLAY"]), picture) > 0.5:
            self.assertLess(time.monotonic(), deadline, "the window never showed the driver's picture")
            time.sleep(0.1)

    def test_a_letterboxed_window_without_sound_answers_a_click_as_the_driver_does_and_quits_cleanly(self):
        before, after = self.driver_pictures()
        self.assertGreater(difference(before, after), 5)
        self.start_display()
        # No sound device at all: the game plays on in silence.
        self.environment["SDL_AUDIODRIVER"] = "no-such-device"
        game = self.start(self.game)
        self.wait_for_picture(before, left=230)

        self.xdotool("search", "--name", "^Blimks$", "windowmove", 0, 0, "windowsize", 800, 960)
        self.wait_for_picture(before, left=130)
        # The button's right end, which a click that ignored the bars would miss.
        self.xdotool("mousemove", 480, 480, "click", 1)
        self.wait_for_picture(after, left=130)

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertIn("No sound device, so the game is silent", (self.folder / "profile/logs/blimks.log").read_text())

    def test_the_first_frame_fills_the_window(self):
        before, _ = self.driver_pictures()
        self.start_display()
        picture = self.folder / "first.ppm"
        shown = subprocess.run(self.game, env=self.environment | {"LD_PRELOAD": str(PROGRAMS / "blimks-first-frame.so"),
                                                                   "BLIMKS_FIRST_FRAME_PICTURE": str(picture)},
                               capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        self.assertIn("first-frame", shown.stderr)
        with Image.open(picture) as first:
            self.assertEqual(first.size, SIZE)
            self.assertLess(difference(first.convert("RGB"), before), 0.5)

    def close_message(self, game):
        """Waits for the game's message that it cannot run, looks at it, closes it, and gives what it said."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while (found := subprocess.run(["xwininfo", "-name", MESSAGE_TITLE], env=self.environment,
                                       capture_output=True, text=True)).returncode != 0:
            self.assertIsNone(game.poll(), "the game ended without a message")
            self.assertLess(time.monotonic(), deadline, "the game showed no message")
            time.sleep(0.1)
        window = found.stdout.split("Window id: ")[1].split()[0]
        left, top = (int(found.stdout.split(f"Absolute upper-left {axis}:")[1].split()[0]) for axis in "XY")
        width, height = (int(found.stdout.split(f"{side}:")[1].split()[0]) for side in ("Width", "Height"))
        picture = ImageGrab.grab((left, top, left + width, top + height), xdisplay=self.environment["DISPLAY"])
        # Text on a plain ground: many pixels differ from the ground's colour.
        ground = picture.getpixel((1, 1))
        self.assertGreater(sum(pixel != ground for pixel in picture.getdata()), width * height // 50)
        self.xdotool("windowfocus", "--sync", window, "key", "Return")
        _, errors = game.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 1)
        return errors

    def test_a_second_copy_on_the_same_profile_says_so_and_leaves_the_first_running(self):
        self.start_display()
        first = self.start(self.game)
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Blimks$")
        second = self.start(self.game, stderr=subprocess.PIPE, text=True)
        self.assertIn("Blimks cannot run. Another copy is already running on", self.close_message(second))
        self.assertIsNone(first.poll())

    def test_a_profile_that_cannot_be_written_to_says_so_in_a_window(self):
        data = self.folder / "profile/data"
        data.mkdir(parents=True)
        if os.geteuid() == 0:
            # The owner may write to any folder, but not to an immutable one.
            subprocess.run(["chattr", "+i", data], check=True)
            self.addCleanup(subprocess.run, ["chattr", "-i", data], check=True)
        else:
            data.chmod(0o555)
            self.addCleanup(data.chmod, 0o755)
        self.start_display()
        game = self.start(self.game, stderr=subprocess.PIPE, text=True)
        self.assertEqual(self.close_message(game), f"Blimks cannot run. The folder {data} cannot be written to.\n")

    def test_without_a_display_it_says_so(self):
        result = subprocess.run(self.game, env=self.environment, capture_output=True, text=True,
                                timeout=PATIENCE_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "Blimks cannot run. There is no display to open a window on.\n")

    def test_without_a_graphics_driver_it_says_so(self):
        self.start_display()
        self.environment.update(__EGL_VENDOR_LIBRARY_DIRS=str(self.folder), LIBGL_DRIVERS_PATH=str(self.folder))
        result = subprocess.run(self.game, env=self.environment, capture_output=True, text=True,
                                timeout=PATIENCE_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertIn("does not offer OpenGL ES 3.0", result.stderr)


if __name__ == "__main__":
    unittest.main()
