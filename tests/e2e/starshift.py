#!/usr/bin/python3
"""Typical downward shift, in pixels, of the starfield between two screenshots.

The top edge of every white square of the first image is looked for straight
below in the second one: the distance to the nearest top edge below it in its
column is how far that star fell (stars only fall). The median is printed.
Usage: starshift.py A.png B.png [x y w h]
"""
import subprocess
import sys


def white_mask(path, box):
    x, y, w, h = box
    pgm = subprocess.run(
        ["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colorspace", "Gray", "-depth", "8", "pgm:-"],
        check=True, capture_output=True).stdout
    # P5 header: magic, width, height, maxval, then the bytes.
    parts = pgm.split(maxsplit=4)
    width, height, data = int(parts[1]), int(parts[2]), parts[4]
    return width, height, [data[r * width:(r + 1) * width] for r in range(height)]


def main():
    box = tuple(int(v) for v in sys.argv[3:7]) if len(sys.argv) >= 7 else (0, 0, 800, 600)
    w, h, a = white_mask(sys.argv[1], box)
    _, _, b = white_mask(sys.argv[2], box)
    def top(img, r, c):
        return img[r][c] >= 250 and (r == 0 or img[r - 1][c] < 250)

    columns = [[r for r in range(h) if top(b, r, c)] for c in range(w)]
    shifts = []
    for r in range(h):
        for c in range(w):
            if not top(a, r, c):
                continue
            below = [rb - r for rb in columns[c] if rb > r]
            if below:
                shifts.append(below[0])
    shifts.sort()
    print(shifts[len(shifts) // 2] if shifts else -1)


if __name__ == "__main__":
    main()
