#!/usr/bin/python3
"""Checks of xscreen.py's pixel work and timing, without an X server."""
import os
import subprocess
import tempfile
import unittest

import xscreen


def mask(width, height, squares):
    """A white mask with 2x2 squares at the given (x, y) corners."""
    m = bytearray(width * height)
    for x, y in squares:
        for dy in (0, 1):
            for dx in (0, 1):
                m[(y + dy) * width + x + dx] = 1
    return m


class PixelTest(unittest.TestCase):
    def test_png_holds_the_servers_pixels_in_rgb(self):
        # Blue, green, red, pad, as the server sends them.
        raw = bytes([0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0,
                     255, 255, 255, 0, 10, 20, 30, 0, 0, 0, 0, 0])
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, 'shot.png')
            xscreen.save_png(path, 3, 2, raw)
            out = subprocess.run(['convert', path, '-depth', '8', 'rgb:-'], check=True,
                                 capture_output=True).stdout
        self.assertEqual(out, bytes([255, 0, 0, 0, 255, 0, 0, 0, 255,
                                     255, 255, 255, 30, 20, 10, 0, 0, 0]))

    def test_white_mask_takes_pure_white_only(self):
        raw = bytes([255, 255, 255, 0, 254, 255, 255, 0, 255, 255, 255, 7])
        self.assertEqual(list(xscreen.white_mask(raw, 3, 1)), [1, 0, 1])

    def test_any_of_compares_in_the_servers_order(self):
        orange = (255, 161, 0)
        self.assertTrue(xscreen.any_of(bytes([0, 161, 255, 0]), [orange]))
        self.assertFalse(xscreen.any_of(bytes([255, 161, 0, 0]), [orange]))


class StarStepTest(unittest.TestCase):
    W, H = 12, 30

    def test_falling_stars_are_followed_and_still_white_is_not(self):
        # Two stars fall 3 px; a block of text (4x2) stays where it is.
        text = [(6, 2), (8, 2)]
        a = mask(self.W, self.H, [(0, 5), (3, 10)] + text)
        b = mask(self.W, self.H, [(0, 8), (3, 13)] + text)
        self.assertEqual(xscreen.star_step(a, b, self.W, self.H), (3, 4))

    def test_the_median_step_outweighs_a_stray_pairing(self):
        a = mask(self.W, self.H, [(0, 5), (3, 5), (6, 5)])
        b = mask(self.W, self.H, [(0, 9), (3, 9), (6, 25)])
        self.assertEqual(xscreen.star_step(a, b, self.W, self.H), (4, 6))

    def test_each_star_is_followed_to_the_next_arrival_in_its_column(self):
        a = mask(self.W, self.H, [(0, 5), (0, 15)])
        b = mask(self.W, self.H, [(0, 8), (0, 18)])
        self.assertEqual(xscreen.star_step(a, b, self.W, self.H), (3, 4))

    def test_a_star_that_left_the_screen_is_not_followed(self):
        a = mask(self.W, self.H, [(0, 27)])
        b = mask(self.W, self.H, [])
        self.assertEqual(xscreen.star_step(a, b, self.W, self.H), (0, 0))


class BurstTest(unittest.TestCase):
    def run_burst(self, start, stop, step, grab_seconds):
        clock = [100.0]
        taken = []

        def now():
            return clock[0]

        def sleep(s):
            clock[0] += s

        def take(k):
            taken.append((k, round(clock[0] - 100.0, 3)))
            clock[0] += grab_seconds
        count = xscreen.run_burst(100.0, start, stop, step, take, now, sleep)
        self.assertEqual(count, len(taken))
        return taken

    def test_shots_keep_to_their_times_up_to_the_first_after_the_end(self):
        self.assertEqual(self.run_burst(1.0, 1.6, 0.2, 0.01),
                         [(1, 1.0), (2, 1.2), (3, 1.4), (4, 1.6)])

    def test_slow_shots_follow_at_once_and_do_not_run_past_the_end(self):
        self.assertEqual(self.run_burst(0.0, 1.0, 0.2, 0.45),
                         [(1, 0.0), (2, 0.45), (3, 0.9)])

    def test_a_late_start_still_takes_one_shot(self):
        self.assertEqual(self.run_burst(-5.0, -4.0, 0.2, 0.01), [(1, 0.0)])


class FirstDarkTest(unittest.TestCase):
    def test_cases(self):
        cases = [  # lit states of successive looks, the first dark one after a lit one
            ([True, True, False], 2),
            ([False, False, True, True, False, True], 4),  # dark at first: not counted
            ([True, True, True], None),
            ([False, False], None),
        ]
        for states, expected in cases:
            with self.subTest(states=states):
                self.assertEqual(xscreen.first_dark(states), expected)


if __name__ == '__main__':
    unittest.main()
