#!/usr/bin/env python3
"""Graphics programs run to their end without a display, in C and Python: the
library draws in memory whatever the environment, its virtual clock runs the
program's waits, an input script drives it, its budget ends it, and the run
comes out as an animated GIF (read back with gifsicle).

    headless_runs_test.py ANIMATION KEYS PAGES PYTHON PYTHON_PACKAGE_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ANIMATION, KEYS, PAGES, PYTHON, PACKAGE_DIR = sys.argv[1:6]
HERE = os.path.dirname(os.path.abspath(__file__))
HOUSE = os.path.join(HERE, "house.py")


def no_display_environment(**settings):
    """The test's environment with no display, no ZORBEL_ setting, and these."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
           and not k.startswith("ZORBEL_GRAPHICS")}
    env.update(settings)
    return env


def unanswered_display():
    """A display name no X server answers on here."""
    number = 90
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def gif_frames(path, colours=False):
    """(width, height, delay in centiseconds) of each frame, as gifsicle reads
    them, and with colours=True whether the frame has colours of its own."""
    info = subprocess.run(["gifsicle", "--info", path], capture_output=True, text=True, check=True)
    frames = []
    for block in info.stdout.split("+ image #")[1:]:
        size = re.match(r"\d+ (\d+)x(\d+)", block)
        delay = re.search(r"delay (\d+(?:\.\d+)?)s", block)
        frame = (int(size.group(1)), int(size.group(2)),
                 round(float(delay.group(1)) * 100) if delay else 0)
        frames.append(frame + ("local color table" in block,) if colours else frame)
    return frames


class HeadlessRuns(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zorbel-headless-")
        self.addCleanup(shutil.rmtree, self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, text):
        with open(self.path(name), "w") as f:
            f.write(text)
        return self.path(name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def run_program(self, args, env):
        done = subprocess.run(args, cwd=self.dir, env=env, capture_output=True, text=True,
                              timeout=20, stdin=subprocess.DEVNULL)
        return done.returncode, done.stdout, done.stderr

    def python(self, env):
        env = dict(env, PYTHONPATH=PACKAGE_DIR)
        return self.run_program([PYTHON, HOUSE], env)

    def test_without_a_display_the_library_draws_in_memory_and_says_nothing(self):
        for display in (None, unanswered_display()):
            with self.subTest(display=display):
                env = no_display_environment(ZORBEL_GRAPHICS_PNG="c.png",
                                             ZORBEL_GRAPHICS_SECONDS="0.5")
                if display:
                    env["DISPLAY"] = display
                status, out, err = self.run_program([ANIMATION], env)
                self.assertEqual((status, err), (0, ""), out)
                self.assertIn("initgraph 0\n", out)
                self.assertTrue(os.path.getsize(self.path("c.png")) > 0)

                status, out, err = self.python(dict(env, ZORBEL_GRAPHICS_PNG="py.png"))
                self.assertEqual((status, err), (0, ""), out)
                self.assertEqual(out, "initgraph 0\nkey 27\n")
                self.assertTrue(os.path.getsize(self.path("py.png")) > 0)
                os.remove(self.path("c.png"))
                os.remove(self.path("py.png"))

    def test_a_window_asked_for_without_a_display_is_not_detected_and_noted(self):
        env = no_display_environment(ZORBEL_GRAPHICS="window")
        status, out, err = self.run_program([ANIMATION], env)
        self.assertEqual(status, 1)
        self.assertEqual(out, "initgraph -2\n")
        self.assertRegex(err, r"^zorbel-graphics: ZORBEL_GRAPHICS=window: Graphics hardware not "
                              r"detected \(no display: [^\n]+\)\n$")

    def test_an_animation_until_a_key_is_a_gif_with_a_frame_per_delay(self):
        env = no_display_environment(ZORBEL_GRAPHICS_SECONDS="2", ZORBEL_GRAPHICS_GIF="run.gif",
                                     ZORBEL_GRAPHICS_PNG="last.png")
        status, out, err = self.run_program([ANIMATION], env)
        self.assertEqual((status, err), (0, ""), out)
        # A loop of 41 ms (a key test's millisecond and the delay) until kbhit()
        # answers at the budget of 2 s.
        self.assertEqual(out, "initgraph 0\nframes 49\nkey 27\n")
        frames = gif_frames(self.path("run.gif"))
        self.assertEqual(len(frames), 49)
        self.assertEqual(frames[0][:2], (640, 480))
        self.assertTrue(all(w < 640 for w, _, _ in frames[1:]), "later frames hold what changed")
        delays = [d for _, _, d in frames]
        self.assertTrue(set(delays[:-1]) <= {4, 5}, delays)
        # From the first delay (1 ms) to closegraph (2011 ms).
        self.assertEqual(sum(delays), 201)
        self.assertTrue(os.path.getsize(self.path("last.png")) > 0)

        first = self.read("run.gif")
        status, _, _ = self.run_program([ANIMATION], env)
        self.assertEqual(status, 0)
        self.assertEqual(self.read("run.gif"), first, "the same run gives the same bytes")

    def test_a_getch_loop_ends_by_a_scripted_key(self):
        script = self.write("input.txt", "# keys for keys.c\nat 1 key a\nat 1.5 key Escape\n"
                                         "at 2 key Up\nat 3 key q\n")
        env = no_display_environment(ZORBEL_GRAPHICS_INPUT=script)
        status, out, err = self.run_program([KEYS], env)
        self.assertEqual((status, err), (0, ""), out)
        self.assertEqual(out, "initgraph 0\nkey 97\nkey 27\nkey 0\nq after 4 keys\n")

    def test_a_getch_loop_no_key_ends_is_ended_by_the_budget_with_its_pictures(self):
        env = no_display_environment(ZORBEL_GRAPHICS_SECONDS="1", ZORBEL_GRAPHICS_GIF="keys.gif",
                                     ZORBEL_GRAPHICS_PNG="keys.png")
        status, out, err = self.run_program([KEYS], env)
        self.assertEqual(status, 3, err)
        self.assertEqual(out, "initgraph 0\nkey 27\nkey 27\nkey 27\n")
        self.assertRegex(err, r"^zorbel-graphics: the program still waited at 2\.\d{3} s of its "
                              r"virtual time, ZORBEL_GRAPHICS_SECONDS after its input and budget "
                              r"were spent; ended with status 3\n$")
        self.assertTrue(gif_frames(self.path("keys.gif")))
        self.assertTrue(os.path.getsize(self.path("keys.png")) > 0)

    def test_a_wrong_input_script_or_budget_is_named_before_anything_is_drawn(self):
        cases = [
            ("ZORBEL_GRAPHICS_INPUT", "at 1 key a\nat 2 tap 3 4\n",
             "{path}:2: unknown event \"tap\" (key, move, press or release)"),
            ("ZORBEL_GRAPHICS_INPUT", "\nat 1 move 700 2\n",
             "{path}:2: \"700 2\" is not a screen pixel (x 0 to 639, y 0 to 479)"),
            ("ZORBEL_GRAPHICS_INPUT", "at 2 key a\nat 1 key b\n",
             "{path}:2: at 1 is earlier than the line before it"),
            ("ZORBEL_GRAPHICS_INPUT", None,
             "{path}: cannot be read (No such file or directory)"),
            ("ZORBEL_GRAPHICS_SECONDS", "soon",
             "ZORBEL_GRAPHICS_SECONDS: \"soon\" is not a number of seconds above 0 "
             "(such as 10 or 2.5)"),
        ]
        for setting, text, message in cases:
            with self.subTest(setting=setting, text=text):
                if setting == "ZORBEL_GRAPHICS_INPUT":
                    value = self.path("missing.txt") if text is None else self.write("in.txt", text)
                else:
                    value = text
                env = no_display_environment(**{setting: value}, ZORBEL_GRAPHICS_PNG="no.png")
                for program in ([KEYS], [PYTHON, HOUSE]):
                    run_env = dict(env, PYTHONPATH=PACKAGE_DIR)
                    status, out, err = self.run_program(program, run_env)
                    self.assertEqual(status, 2, err)
                    self.assertEqual(out, "", "nothing after initgraph ran")
                    self.assertEqual(err, message.format(path=value) + "\n")
                    self.assertFalse(os.path.exists(self.path("no.png")))

    def test_page_flips_and_palette_changes_are_frames_and_the_time_calls_read_the_clock(self):
        env = no_display_environment(ZORBEL_GRAPHICS_GIF="pages.gif")
        status, out, err = self.run_program([PAGES], env)
        self.assertEqual((status, err), (0, ""), out)
        self.assertEqual(out, "seconds 5\n", "gettime reads the virtual clock")
        self.assertEqual(gif_frames(self.path("pages.gif"), colours=True), [
            (640, 480, 10, False),  # page 0 shown
            (181, 81, 10, False),   # page 1 shown: its bar and page 0's gone
            (181, 81, 10, False),
            (181, 81, 10, False),
            (640, 480, 460, True),  # red shown as blue: the whole screen, colours of its own
        ])

    def test_python_takes_the_same_settings(self):
        script = self.write("input.txt", "at 0.35 key x\n")
        env = no_display_environment(ZORBEL_GRAPHICS_INPUT=script, ZORBEL_GRAPHICS_GIF="py.gif")
        status, out, err = self.python(env)
        self.assertEqual((status, err), (0, ""), out)
        self.assertEqual(out, "initgraph 0\nkey 120\n")
        # One picture (the circle drawn again at each delay changes nothing)
        # until the closegraph at 405 ms: the key tests at 0, 101, 202, 303 and
        # 404 ms, the last of which sees the key.
        self.assertEqual(gif_frames(self.path("py.gif")), [(640, 480, 41)])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
