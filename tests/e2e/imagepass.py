#!/usr/bin/python3
"""Finds a background picture in a screenshot of the game.

The picture is drawn unscaled with its left edge at x 0 and its top at some
height y, over the black of space. Sampled pixels of the picture that are at
least half opaque are compared, as they look over black, with the screenshot
for every y in [ymin, ymax]; for the best y it prints
  y  matched  stars_on_top
where `matched` is the fraction of those visible pixels that the screenshot
shows as the picture, and `stars_on_top` counts pure white pixels over
non-white picture pixels (stars drawn in front of the picture).
The HUD (the shield bar's strip and the score box) is left out. Usage: imagepass.py SHOT.png PICTURE.png YMIN YMAX
"""
import random
import subprocess
import sys


def rgba(path):
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    w, h = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", path], check=True,
                                           capture_output=True, text=True).stdout.split()[:2])
    return w, h, data


def main():
    shot, picture, ymin, ymax = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    sw, sh, s = rgba(shot)
    pw, ph, p = rgba(picture)

    def spx(x, y):
        i = 4 * (y * sw + x)
        return s[i], s[i + 1], s[i + 2]

    def ppx(x, y):
        i = 4 * (y * pw + x)
        return p[i], p[i + 1], p[i + 2], p[i + 3]

    opaque = [(x, y) for y in range(ph) for x in range(0, min(pw, sw), 2) if ppx(x, y)[3] >= 128]
    rng = random.Random(7)
    sample = rng.sample(opaque, min(3000, len(opaque)))

    def score(top, points):
        seen = matched = stars = 0
        for x, y in points:
            sy = top + y
            if sy < 30 or sy >= sh or (x < 160 and sy < 115):
                continue
            seen += 1
            r, g, b, a = ppx(x, y)
            r, g, b = r * a // 255, g * a // 255, b * a // 255  # over black
            got = spx(x, sy)
            if abs(got[0] - r) + abs(got[1] - g) + abs(got[2] - b) <= 12:
                matched += 1
            elif got == (255, 255, 255) and (r, g, b) != (255, 255, 255):
                stars += 1
        return seen, matched, stars

    best = None
    for top in range(ymin, ymax + 1):
        seen, matched, _ = score(top, sample)
        if seen >= 50:
            frac = matched / seen
            if best is None or frac > best[1]:
                best = (top, frac)
    if best is None:
        print("none 0 0")
        return
    seen, matched, stars = score(best[0], opaque)
    print(best[0], f"{matched / max(seen, 1):.3f}", stars)


if __name__ == "__main__":
    main()
