#!/usr/bin/python3
"""Checks of levels.py on a short raw recording of known levels."""
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 44100


def levels(samples, window):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, 'rec.raw')
        with open(path, 'wb') as f:
            f.write(struct.pack('<%dh' % len(samples), *samples))
        out = subprocess.run([sys.executable, os.path.join(HERE, 'levels.py'), path, str(window)],
                             check=True, capture_output=True, text=True).stdout
    return [tuple(float(v) for v in line.split()) for line in out.splitlines()]


class LevelsTest(unittest.TestCase):
    def test_windows_of_silence_and_of_a_half_scale_square(self):
        frames = RATE // 10  # 0.1 s of stereo frames
        silence = [0, 0] * frames
        square = [16384, -16384, -16384, 16384] * (frames // 2)
        # A part window at the end is left out.
        rows = levels(silence + square + [16384, 16384] * 100, 0.1)
        self.assertEqual(len(rows), 2)
        self.assertEqual(rows[0], (0.0, 0.0))
        self.assertEqual(rows[1][0], 0.1)
        self.assertAlmostEqual(rows[1][1], 0.5, places=5)

    def test_a_level_in_one_channel_counts_over_both(self):
        rows = levels([32767, 0] * (RATE // 10), 0.1)
        self.assertAlmostEqual(rows[0][1], (32767 / 32768) / 2 ** 0.5, places=5)


def tones(samples, start, length, *hz):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, 'rec.raw')
        with open(path, 'wb') as f:
            f.write(struct.pack('<%dh' % len(samples), *samples))
        out = subprocess.run([sys.executable, os.path.join(HERE, 'levels.py'), 'tone', path, str(start), str(length)]
                             + [str(h) for h in hz], check=True, capture_output=True, text=True).stdout
    return [float(v) for v in out.split()]


class ToneTest(unittest.TestCase):
    def test_a_tone_is_measured_at_its_amplitude_and_its_neighbours_are_not(self):
        # One second of silence, then a 108 Hz sine at a quarter of full scale
        # beside a louder 55 Hz one (a bass note), in both channels.
        sine = [int(32767 * (0.25 * math.sin(2 * math.pi * 108 * n / RATE) + 0.5 * math.sin(2 * math.pi * 55 * n / RATE)))
                for n in range(2 * RATE)]
        rec = [0, 0] * RATE + [v for v in sine for _ in (0, 1)]
        at_108, at_54, at_75 = tones(rec, 1.0, 2.0, 108, 54, 75)
        self.assertAlmostEqual(at_108, 0.25, places=2)
        self.assertLess(at_54, 0.01)
        self.assertLess(at_75, 0.01)
        self.assertEqual(tones(rec, 0.0, 1.0, 108), [0.0])


if __name__ == '__main__':
    unittest.main()
