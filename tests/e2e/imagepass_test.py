#!/usr/bin/python3
"""Checks of imagepass.py on a small picture placed in a made-up screenshot."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


class ImagePassTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        # A picture with a different colour in every row, half of it opaque.
        self.picture = self.path('picture.png')
        subprocess.run(['convert', '-size', '40x30', 'gradient:rgb(200,40,10)-rgb(20,90,220)',
                        '(', '-size', '40x30', 'xc:white', '-fill', 'black', '-draw', 'rectangle 0,15 39,29', ')',
                        '-alpha', 'off', '-compose', 'copy_opacity', '-composite', self.picture], check=True)

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def screenshot(self, name, top, *draw):
        shot = self.path(name)
        subprocess.run(['convert', '-size', '800x600', 'xc:black', self.picture, '-geometry', '+0+%d' % top,
                        '-compose', 'over', '-composite', *draw, '-alpha', 'off', shot], check=True)
        return shot

    def run_pass(self, shot, ymin, ymax):
        out = subprocess.run([sys.executable, os.path.join(HERE, 'imagepass.py'), shot, self.picture,
                              str(ymin), str(ymax)], check=True, capture_output=True, text=True).stdout
        y, matched, stars = out.split()
        return y, float(matched), int(stars)

    def test_the_picture_is_found_where_it_is_with_a_star_on_top(self):
        shot = self.screenshot('shot.png', 150, '-fill', 'white', '-draw', 'point 4,153')
        y, matched, stars = self.run_pass(shot, -30, 200)
        self.assertEqual(y, '150')
        self.assertEqual(stars, 1)
        self.assertGreater(matched, 0.99)
        self.assertLess(matched, 1.0)

    def test_a_screenshot_without_the_picture_matches_little(self):
        shot = self.screenshot('empty.png', 700)
        _, matched, stars = self.run_pass(shot, -30, 200)
        self.assertLess(matched, 0.1)
        self.assertEqual(stars, 0)

    def test_nothing_to_compare_when_the_picture_lies_under_the_hud(self):
        # Every top in the range puts the picture's opaque half above y 30.
        shot = self.screenshot('hud.png', 0)
        self.assertEqual(self.run_pass(shot, -30, -16), ('none', 0.0, 0))


if __name__ == '__main__':
    unittest.main()
