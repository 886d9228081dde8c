#!/usr/bin/python3
"""What the scenarios read from many kept frames at once: one process reads
them all, where a screenshot tool started for each would be slow.

Frames are binary PPM files (P6) as scripts/frame_probe.c writes them, whole
frames or rectangles of them.

Usage:
  frames.py star-speed SECONDS_APART FRAME...
      Star speed in px/s over frames taken SECONDS_APART apart (see
      star_step); prints "speed seconds followed".
  frames.py first-dark "R G B"... -- FRAME...
      The first frame that shows none of the colours after one that showed
      one of them: prints its path, or nothing (status 1).
  frames.py best-text FRAME X Y REFERENCE...
      Of the texts in the reference pictures (white on black, as textref
      renders them), placed with their top-left corner at (X, Y): the one
      whose glyphs the frame shows all (pure white) and that has the most
      ink; prints its place in the list from 0, or nothing (status 1).
"""
import sys


def read_ppm(path):
    """(width, height, packed RGB bytes) of a binary PPM."""
    with open(path, 'rb') as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b'P6' or int(fields[3]) != 255:
        raise ValueError('%s: not an 8-bit binary PPM' % path)
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + width * height * 3]
    if len(pixels) != width * height * 3:
        raise ValueError('%s: cut short' % path)
    return width, height, pixels


def white_mask(rgb, width, height):
    """1 where a packed RGB pixel is pure white, else 0."""
    return bytearray(1 if rgb[i:i + 3] == b'\xff\xff\xff' else 0 for i in range(0, width * height * 3, 3))


def star_step(a, b, width, height):
    """Stars are opaque white squares falling straight down: the top pixel of
    each star that left its place in mask a is followed down its own column to
    the next star top newly arrived in mask b; white that stays (texts, the
    HUD) is left out. Returns the median distance and how many were followed."""
    def top(m, x, y):
        return m[y * width + x] and (y == 0 or not m[(y - 1) * width + x])
    moves = []
    for x in range(width):
        arrivals = [y for y in range(height) if top(b, x, y) and not a[y * width + x]]
        for y in range(height):
            if top(a, x, y) and not b[y * width + x]:
                later = [y2 for y2 in arrivals if y2 > y]
                if later:
                    moves.append(later[0] - y)
    moves.sort()
    return (moves[len(moves) // 2] if moves else 0), len(moves)


def star_speed(seconds_apart, paths):
    """Speed in px/s, the time covered and the stars followed: the median
    steps between successive frames, summed, over the whole time."""
    masks = []
    for path in paths:
        w, h, rgb = read_ppm(path)
        masks.append(white_mask(rgb, w, h))
    distance, followed = 0, 0
    for a, b in zip(masks, masks[1:]):
        d, n = star_step(a, b, w, h)
        distance += d
        followed += n
    seconds = seconds_apart * (len(paths) - 1)
    return int(distance / seconds), seconds, followed


def first_dark(lit_states):
    """Index of the first frame that is not lit after one that was, or None:
    a frame already dark at the start does not count."""
    seen_lit = False
    for i, lit in enumerate(lit_states):
        if seen_lit and not lit:
            return i
        seen_lit = seen_lit or lit
    return None


def any_of(rgb, colours):
    """Whether packed RGB pixels hold one of the (r, g, b) colours."""
    wanted = {bytes(c) for c in colours}
    return any(rgb[i:i + 3] in wanted for i in range(0, len(rgb), 3))


def glyph_fit(frame, x, y, reference):
    """(lit, total): of the reference's glyph pixels (over 60 % bright), how
    many the frame shows pure white with the reference's corner at (x, y)."""
    fw, fh, rgb = frame
    rw, rh, ref = reference
    lit = total = 0
    for ry in range(rh):
        for rx in range(rw):
            i = (ry * rw + rx) * 3
            if sum(ref[i:i + 3]) <= 0.6 * 3 * 255:
                continue
            total += 1
            fx, fy = x + rx, y + ry
            if 0 <= fx < fw and 0 <= fy < fh:
                j = (fy * fw + fx) * 3
                lit += rgb[j:j + 3] == b'\xff\xff\xff'
    return lit, total


def best_text(frame, x, y, references):
    """Index of the reference whose glyphs are all shown (two may miss) with
    the most ink, or None."""
    best, most = None, 0
    for k, reference in enumerate(references):
        lit, total = glyph_fit(frame, x, y, reference)
        if total - lit <= 2 and total > most:
            best, most = k, total
    return best


def main(argv):
    command, args = argv[1], argv[2:]
    if command == 'star-speed':
        speed, seconds, followed = star_speed(float(args[0]), args[1:])
        print(speed, '%.3f' % seconds, followed)
    elif command == 'first-dark':
        split = args.index('--')
        colours = [tuple(int(v) for v in c.split()) for c in args[:split]]
        paths = args[split + 1:]
        index = first_dark(any_of(read_ppm(p)[2], colours) for p in paths)
        if index is None:
            return 1
        print(paths[index])
    elif command == 'best-text':
        index = best_text(read_ppm(args[0]), int(args[1]), int(args[2]), [read_ppm(p) for p in args[3:]])
        if index is None:
            return 1
        print(index)
    else:
        sys.exit('unknown command: ' + command)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
