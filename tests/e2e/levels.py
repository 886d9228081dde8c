#!/usr/bin/env python3
"""Levels of a recording.

Usage:
  levels.py FILE WINDOW_SECONDS
      RMS level, window by window: one line per whole window, its start time
      in seconds and its RMS level over both channels (full scale 1).
  levels.py tone FILE START_SECONDS LENGTH_SECONDS HZ...
      The amplitude (full scale 1) of each pure tone in that stretch of the
      recording, both channels mixed, one a line: a tone stands out of the
      music around it far better than a band of frequencies does.
FILE is raw 16-bit little-endian stereo at 44100 Hz (as parec records it, or as
sox writes it after a filter).
"""
import math
import struct
import sys

RATE = 44100


def samples(path):
    with open(path, 'rb') as fh:
        data = fh.read()
    return struct.unpack('<%dh' % (len(data) // 2), data[:len(data) // 2 * 2])


def tone_amplitude(mono, hz):
    """Amplitude of the sine of frequency `hz` in `mono` (Goertzel)."""
    w = 2.0 * math.pi * hz / RATE
    c = 2.0 * math.cos(w)
    s1 = s2 = 0.0
    for x in mono:
        s1, s2 = x + c * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - c * s1 * s2
    return 2.0 * math.sqrt(max(power, 0.0)) / len(mono) if mono else 0.0


def main():
    if sys.argv[1] == 'tone':
        values = samples(sys.argv[2])
        start, length = float(sys.argv[3]), float(sys.argv[4])
        first = int(start * RATE) * 2
        stereo = values[first:first + int(length * RATE) * 2]
        mono = [(stereo[i] + stereo[i + 1]) / 65536.0 for i in range(0, len(stereo) - 1, 2)]
        for hz in sys.argv[5:]:
            print('%.6f' % tone_amplitude(mono, float(hz)))
        return
    path, window = sys.argv[1], float(sys.argv[2])
    values = samples(path)
    step = int(window * RATE) * 2  # both channels
    for start in range(0, len(values) - step + 1, step):
        chunk = values[start:start + step]
        rms = math.sqrt(sum(v * v for v in chunk) / len(chunk)) / 32768.0
        print('%.3f %.6f' % (start / 2 / RATE, rms))


if __name__ == '__main__':
    main()
