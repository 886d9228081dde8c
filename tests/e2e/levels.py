#!/usr/bin/env python3
"""RMS level, window by window, of a recording.

Usage: levels.py FILE WINDOW_SECONDS
FILE is raw 16-bit little-endian stereo at 44100 Hz (as parec records it, or as
sox writes it after a filter). Prints one line per whole window: its start time
in seconds and its RMS level over both channels (full scale 1).
"""
import math
import struct
import sys

RATE = 44100


def main():
    path, window = sys.argv[1], float(sys.argv[2])
    with open(path, 'rb') as fh:
        data = fh.read()
    values = struct.unpack('<%dh' % (len(data) // 2), data[:len(data) // 2 * 2])
    step = int(window * RATE) * 2  # both channels
    for start in range(0, len(values) - step + 1, step):
        chunk = values[start:start + step]
        rms = math.sqrt(sum(v * v for v in chunk) / len(chunk)) / 32768.0
        print('%.3f %.6f' % (start / 2 / RATE, rms))


if __name__ == '__main__':
    main()
