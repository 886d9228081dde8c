#!/usr/bin/python3
"""Checks of frames.py on small made-up frames, without a game."""
import os
import tempfile
import unittest

import frames


def ppm(path, width, height, white=(), colour=None, header=None):
    """A black PPM with white pixels at the (x, y) in `white`; `colour` fills
    the first pixel; `header` replaces the usual one."""
    rgb = bytearray(width * height * 3)
    for x, y in white:
        rgb[(y * width + x) * 3:(y * width + x) * 3 + 3] = b'\xff\xff\xff'
    if colour is not None:
        rgb[0:3] = bytes(colour)
    with open(path, 'wb') as f:
        f.write(header or b'P6 %d %d 255\n' % (width, height))
        f.write(rgb)
    return path


def squares(corners):
    """The pixels of 2x2 squares with the given top-left corners."""
    return [(x + dx, y + dy) for x, y in corners for dx in (0, 1) for dy in (0, 1)]


def mask(width, height, corners):
    m = bytearray(width * height)
    for x, y in squares(corners):
        m[y * width + x] = 1
    return m


class ReadTest(unittest.TestCase):
    def test_header_with_comment_and_newlines(self):
        with tempfile.TemporaryDirectory() as d:
            path = ppm(os.path.join(d, 'a.ppm'), 2, 1, white=[(1, 0)], header=b'P6\n# made here\n2 1\n255\n')
            self.assertEqual(frames.read_ppm(path), (2, 1, b'\x00\x00\x00\xff\xff\xff'))

    def test_a_frame_cut_short_is_an_error(self):
        with tempfile.TemporaryDirectory() as d:
            path = ppm(os.path.join(d, 'a.ppm'), 2, 2)
            with open(path, 'r+b') as f:
                f.truncate(os.path.getsize(path) - 1)
            with self.assertRaises(ValueError):
                frames.read_ppm(path)


class StarStepTest(unittest.TestCase):
    W, H = 12, 30

    def test_falling_stars_are_followed_and_still_white_is_not(self):
        # Two stars fall 3 px; a block of text (4x2) stays where it is.
        text = [(6, 2), (8, 2)]
        a = mask(self.W, self.H, [(0, 5), (3, 10)] + text)
        b = mask(self.W, self.H, [(0, 8), (3, 13)] + text)
        self.assertEqual(frames.star_step(a, b, self.W, self.H), (3, 4))

    def test_the_median_step_outweighs_a_stray_pairing(self):
        a = mask(self.W, self.H, [(0, 5), (3, 5), (6, 5)])
        b = mask(self.W, self.H, [(0, 9), (3, 9), (6, 25)])
        self.assertEqual(frames.star_step(a, b, self.W, self.H), (4, 6))

    def test_each_star_is_followed_to_the_next_arrival_in_its_column(self):
        a = mask(self.W, self.H, [(0, 5), (0, 15)])
        b = mask(self.W, self.H, [(0, 8), (0, 18)])
        self.assertEqual(frames.star_step(a, b, self.W, self.H), (3, 4))

    def test_a_star_that_left_the_screen_is_not_followed(self):
        a = mask(self.W, self.H, [(0, 27)])
        b = mask(self.W, self.H, [])
        self.assertEqual(frames.star_step(a, b, self.W, self.H), (0, 0))

    def test_speed_over_frames_on_disk(self):
        # Three frames a tenth of a second apart, stars falling 2 px each time:
        # 4 px in 0.2 s.
        with tempfile.TemporaryDirectory() as d:
            paths = [ppm(os.path.join(d, '%d.ppm' % k), 12, 30, white=squares([(1, 4 + 2 * k), (7, 12 + 2 * k)]))
                     for k in range(3)]
            self.assertEqual(frames.star_speed(0.1, paths), (20, 0.2, 8))


class FirstDarkTest(unittest.TestCase):
    def test_cases(self):
        cases = [  # lit states of successive frames, the first dark one after a lit one
            ([True, True, False], 2),
            ([False, False, True, True, False, True], 4),  # dark at first: not counted
            ([True, True, True], None),
            ([False, False], None),
        ]
        for states, expected in cases:
            with self.subTest(states=states):
                self.assertEqual(frames.first_dark(states), expected)

    def test_colours_found_in_frames_on_disk(self):
        orange = (255, 161, 0)
        with tempfile.TemporaryDirectory() as d:
            paths = [ppm(os.path.join(d, '%d.ppm' % k), 3, 1, colour=c)
                     for k, c in enumerate([None, orange, (254, 161, 0), orange])]
            found = [i for i, p in enumerate(paths) if frames.any_of(frames.read_ppm(p)[2], [orange])]
            self.assertEqual(found, [1, 3])
            self.assertEqual(frames.first_dark(frames.any_of(frames.read_ppm(p)[2], [orange]) for p in paths), 2)


class BestTextTest(unittest.TestCase):
    @staticmethod
    def picture(width, height, white):
        rgb = bytearray(width * height * 3)
        for x, y in white:
            rgb[(y * width + x) * 3:(y * width + x) * 3 + 3] = b'\xff\xff\xff'
        return width, height, bytes(rgb)

    def test_the_text_shown_whole_with_the_most_ink_wins(self):
        # The frame shows a 5x5 ring (a "0") with its corner at (2, 1).
        ring = [(x, y) for x in range(5) for y in range(5) if x in (0, 4) or y in (0, 4)]
        frame = self.picture(10, 8, [(x + 2, y + 1) for x, y in ring])
        bar = self.picture(5, 5, [(0, y) for y in range(5)])  # a "1" fits inside the ring
        block = self.picture(5, 5, [(x, y) for x in range(5) for y in range(5)])  # more ink than shown
        zero = self.picture(5, 5, ring)
        self.assertEqual(frames.best_text(frame, 2, 1, [bar, block, zero]), 2)
        self.assertEqual(frames.best_text(frame, 2, 1, [bar, block]), 0)
        self.assertEqual(frames.glyph_fit(frame, 2, 1, block), (16, 25))
        self.assertEqual(frames.glyph_fit(frame, 3, 1, zero), (8, 16))  # one pixel off

    def test_nothing_fits_where_no_text_is_drawn(self):
        frame = self.picture(10, 8, [])
        self.assertIsNone(frames.best_text(frame, 2, 1, [self.picture(5, 1, [(x, 0) for x in range(5)])]))

    def test_two_missing_glyph_pixels_are_allowed_three_are_not(self):
        glyph = [(x, 0) for x in range(5)]
        reference = self.picture(5, 1, glyph)
        for shown, fits in ((glyph, True), (glyph[2:], True), (glyph[3:], False)):
            with self.subTest(shown=len(shown)):
                frame = self.picture(5, 1, shown)
                self.assertEqual(frames.best_text(frame, 0, 0, [reference]) == 0, fits)


if __name__ == '__main__':
    unittest.main()
