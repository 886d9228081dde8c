#!/usr/bin/env python3
"""Expected samples for the audio module tests, worked out apart from the game's
code: a single-precision model of the effect recipes and of the level music,
in which every operation is rounded to a 32-bit float (struct packing), the
power decays and note powers are taken in double precision, remainders with
math.fmod (exact) and sines in double precision rounded to single.

Run: python3 tests/tools/audio_values.py [--scan-clamp]
The numbers it prints are the ones written into tests/Sounds_test.cpp and
tests/Level1Soundtrack_test.cpp.
"""
import math
import struct
import sys


def f(x):
    """Round to single precision."""
    return struct.unpack('f', struct.pack('f', x))[0]


def sin32(x):
    return f(math.sin(x))


TWO_PI = f(6.2831855)


def s(hz, t):
    return sin32(f(f(TWO_PI * hz) * t))


def decay(u, e):
    return f(math.pow(f(1.0 - u), e))


def clip(x):
    return max(-1.0, min(1.0, x))


def stored(v):
    return int(f(v * 32767.0))  # int() truncates toward zero


def noise(value):
    return f(value / 1000.0)


def pattern(i):
    """The noise the effect tests queue for frame i of every noisy effect."""
    return (i * 337) % 2001 - 1000


def frame_time(i):
    return f(i / 44100.0)


# ---- effect recipes ---------------------------------------------------------

def envelope(t, attack, hold_end, end, release):
    if t < f(attack):
        return f(t / f(attack))
    if t <= f(hold_end):
        return 1.0
    return f(f(f(end) - t) / f(release))


def weapon(i):
    t = frame_time(i)
    return f(f(f(0.55) * noise(pattern(i))) * envelope(t, 0.015, 0.035, 0.075, 0.04))


def movement(i):
    t = frame_time(i)
    return f(f(f(0.3) * s(180.0, t)) * envelope(t, 0.015, 0.08, 0.12, 0.04))


def engine(i):
    t = frame_time(i)
    slow = f(f(0.65) + f(f(0.35) * s(3.0, t)))
    tone = f(f(f(0.65) * s(75.0, t)) + f(f(0.25) * s(150.0, t)))
    return f(f(f(0.13) * slow) * tone)


def glide(i, length, gain, exponent, start, slope, weights):
    t = frame_time(i)
    u = f(t / f(length))
    fr = f(start + f(slope * u))
    mix = 0.0
    for h, w in enumerate(weights):
        mix = f(mix + f(f(w) * s(f((h + 1) * fr), t)))
    return f(f(f(gain) * decay(u, exponent)) * mix)


def menu_move(i):
    return glide(i, 0.055, 0.42, 2.2, 1250.0, -300.0, [0.72, 0.18])


def menu_select(i):
    return glide(i, 0.14, 0.48, 2.4, 620.0, 760.0, [0.62, 0.24, 0.08])


EXPLOSIONS = [  # L, start pitch, high partial, p, q, r
    (0.16, 95, 500, 0.65, 0.28, 0.12),
    (0.185, 112, 570, 0.45, 0.45, 0.15),
    (0.21, 129, 640, 0.8, 0.2, 0.0),
    (0.235, 146, 710, 0.35, 0.55, 0.18),
    (0.26, 163, 780, 0.55, 0.32, 0.25),
]


def explosion(k, i, n=None):
    length, start, high, p, q, r = EXPLOSIONS[k]
    t = frame_time(i)
    u = f(t / f(length))
    fr = f(start + f(-45.0 * u))
    nz = noise(pattern(i) if n is None else n)
    mix = f(f(f(p) * s(fr, t)) + f(f(q) * nz))
    mix = f(mix + f(f(r) * s(high, t)))
    return f(f(f(0.72) * decay(u, 2.1)) * clip(mix))


def shield_damage(i):
    t = frame_time(i)
    u = f(t / f(0.1))
    fr = f(1100.0 + f(-700.0 * u))
    return f(f(f(0.42) * f(1.0 - u)) * s(fr, t))


def click(t, seconds):
    return f(1.0 - f(t / f(seconds))) if t < f(seconds) else 0.0


def ping(i, length, gain, exponent, partials, click_seconds, click_weight, click_hz):
    t = frame_time(i)
    u = f(t / f(length))
    mix = 0.0
    for w, hz in partials:
        mix = f(mix + f(f(w) * s(hz, t)))
    mix = f(mix + f(f(f(click_weight) * click(t, click_seconds)) * s(click_hz, t)))
    return f(f(f(gain) * decay(u, exponent)) * clip(mix))


def enemy3_hit(i):
    return ping(i, 0.095, 0.62, 3.2, [(0.48, 1450), (0.3, 2870), (0.17, 4320)], 0.006, 0.22, 5200)


def enemy4_hit(i):
    return ping(i, 0.13, 0.68, 2.7, [(0.34, 430), (0.38, 1760), (0.25, 2980), (0.16, 4170)], 0.008, 0.2, 6100)


def drone(i):
    t = frame_time(i)
    slow = f(f(0.72) + f(f(0.28) * s(f(1.35), t)))
    tone = f(f(f(0.72) * s(54.0, t)) + f(f(0.3) * s(108.0, t)))
    pulse = f(f(0.55) + f(f(0.45) * s(f(4.2), t)))
    return f(f(f(f(0.34) * slow) * tone) * pulse)


def gunship_blast(i, n=None):
    t = frame_time(i)
    u = f(t / f(0.85))
    f1 = f(115.0 + f(-78.0 * u))
    f3 = f(430.0 + f(-120.0 * u))
    nz = noise(pattern(i) if n is None else n)
    mix = f(f(f(0.62) * s(f1, t)) + f(f(0.28) * s(f(f(0.52) * f1), t)))
    mix = f(mix + f(f(0.34) * s(f3, t)))
    mix = f(mix + f(f(0.24) * nz))
    mix = f(mix + f(f(f(0.2) * click(t, 0.055)) * s(760.0, t)))
    return f(f(f(0.86) * decay(u, 1.45)) * clip(mix))


def ship_blast(i, n=None):
    t = frame_time(i)
    u = f(t / f(0.75))
    fr = f(70.0 + f(-35.0 * u))
    nz = noise(pattern(i) if n is None else n)
    mix = f(f(f(0.65) * s(fr, t)) + f(f(0.25) * s(180.0, t)))
    mix = f(mix + f(f(0.28) * nz))
    mix = f(mix + f(f(0.1) * s(850.0, t)))
    return f(f(f(0.9) * decay(u, 1.35)) * clip(mix))


# ---- level music ------------------------------------------------------------

BASS = [33, 33, 36, 36, 31, 31, 38, 38, 29, 29, 36, 36, 31, 31, 38, 38]
MELODY = [57, 60, 64, 67, 64, 60, 57, 55, 57, 60, 65, 69, 65, 60, 57, 53,
          55, 59, 62, 67, 62, 59, 55, 50, 57, 60, 64, 69, 64, 60, 57, 52]


def note_hz(m):
    return f(440.0 * math.pow(2.0, f(f(m - 69) / 12.0)))


def fmod32(a, b):
    return f(math.fmod(a, f(b)))


def voice(t, step, table, mask, transpose, gain, square):
    step = f(step)
    i = int(f(t / step)) & mask
    local = fmod32(t, step)
    x = f(note_hz(table[i] + transpose) * t)
    ph = fmod32(x, 1.0)
    if square:
        w = 1.0 if ph < 0.5 else -1.0
    else:
        w = f(f(4.0 * abs(f(ph - 0.5))) - 1.0)
    return f(f(f(gain) * f(1.0 - f(local / step))) * w), local


def kick(local, gain):
    w = f(local / f(0.22))
    return f(f(f(gain) * f(1.0 - w)) * s(f(120.0 - f(75.0 * w)), local))


def terms(t):
    """The seven terms of the music at song time t."""
    b, _ = voice(t, 0.46875, BASS, 15, 0, 0.2, True)
    m, _ = voice(t, 0.234375, MELODY, 31, 12, 0.1, False)
    ld, l = voice(t, 0.9375, MELODY, 31, 24, 0.055, True)
    k = kick(l, 0.25) if 0.0 <= l <= f(0.22) else 0.0
    a = fmod32(f(t + 1.875), 3.75)
    acc = kick(a, 0.18) if 0.0 <= a < f(0.22) else 0.0
    sn = fmod32(t, 3.75)
    d = None
    if f(0.9375) <= sn < f(f(0.9375) + f(0.16)):
        d = f(sn - f(0.9375))
    elif f(2.8125) <= sn < f(f(2.8125) + f(0.16)):
        d = f(sn - f(2.8125))
    snare = 0.0
    if d is not None:
        snare = f(f(f(f(0.16) * f(1.0 - f(d / f(0.16)))) * sin32(f(7813.0 * d))) * sin32(f(3917.0 * d)))
    ring = f(f(f(0.008) * sin32(f(9137.0 * t))) * sin32(f(1773.0 * t)))
    return [b, m, ld, k, acc, snare, ring]


def generate(t):
    total = 0.0
    for term in terms(t):
        total = f(total + term)
    return max(-f(0.85), min(f(0.85), total))


BLOCK_SECONDS = f(4096.0 / 22050.0)


def block_times(count):
    times, t = [], 0.0
    for _ in range(count):
        times.append(t)
        t = f(t + BLOCK_SECONDS)
    return times


def sample_time(block_start, j):
    return f(f(j / 22050.0) + block_start)


def main():
    print('effects at chosen frames (noise pattern (i*337)%2001-1000):')
    effects = [
        ('weapon', weapon, [1, 700, 2000, 3306]),
        ('movement', movement, [1, 300, 2000, 4000, 5291]),
        ('engine', engine, [1, 1234, 30000, 44099]),
        ('menuMove', menu_move, [1, 500, 2424]),
        ('menuSelect', menu_select, [1, 1000, 6173]),
        ('explosion0', lambda i: explosion(0, i), [0, 50, 3000, 7055]),
        ('explosion1', lambda i: explosion(1, i), [89, 3000]),
        ('explosion2', lambda i: explosion(2, i), [60, 4000]),
        ('explosion3', lambda i: explosion(3, i), [0, 75, 77, 10362]),
        ('explosion4', lambda i: explosion(4, i), [65, 5000]),
        ('shieldDamage', shield_damage, [1, 1500, 4409]),
        ('enemy3Hit', enemy3_hit, [1, 100, 4188]),
        ('drone', drone, [1, 30000, 44099]),
        ('enemy4Hit', enemy4_hit, [1, 32, 200, 5732]),
        ('gunshipBlast', gunship_blast, [0, 112, 1000, 37484]),
        ('shipBlast', ship_blast, [0, 16000, 33074]),
    ]
    for name, fn, frames in effects:
        print('  %-13s' % name, [(i, stored(fn(i))) for i in frames])

    print('first frames with noise +1000:')
    for k in range(5):
        print('  explosion%d' % k, stored(explosion(k, 0, 1000)))
    print('  gunshipBlast', stored(gunship_blast(0, 1000)))
    print('  shipBlast', stored(ship_blast(0, 1000)))

    print('music:')
    print('  GenerateSample(0) =', generate(0.0), 'stored', stored(generate(0.0)))
    times = block_times(1100)
    first_silent = next(k for k, t in enumerate(times) if t >= 180.0)
    print('  first silent block', first_silent, 'at song time %.7f' % times[first_silent])
    silent = [k for k, t in enumerate(times) if 180.0 <= t < 184.0]
    print('  silent blocks', len(silent), 'next block at %.7f' % times[silent[-1] + 1])

    # Windows: samples where the drums open and close, by (block, index).
    def locate(target):
        for k, start in enumerate(times):
            for j in range(4096):
                if sample_time(start, j) >= target:
                    return k, j
        raise ValueError(target)

    def show(label, k, j):
        t = sample_time(times[k], j)
        tm = terms(t)
        print('  %-28s block %3d index %4d t=%.7f stored %6d  kick %+.5f accent %+.5f snare %+.5f' % (
            label, k, j, t, stored(generate(t)), tm[3], tm[4], tm[5]))

    marks = [
        ('kick open (lead step 1)', 0.9375, 0), ('kick inside', 0.9375 + 0.1, 0),
        ('kick closed', 0.9375 + 0.2205, 0), ('snare open', 0.9375, 1),
        ('snare inside', 0.9375 + 0.08, 0), ('snare before close', 1.0975, -1),
        ('snare closed', 1.0975, 1), ('second snare open', 2.8125, 1),
        ('second snare closed', 2.9725, 1), ('accent kick open', 1.875, 2),
        ('accent inside', 1.875 + 0.1, 0), ('accent closed', 1.875 + 0.2205, 0),
        ('no drums', 0.5, 0),
    ]
    for label, target, offset in marks:
        k, j = locate(target)
        j += offset
        if j < 0:
            k, j = k - 1, j + 4096
        show(label, k, j)

    if '--scan-clamp' not in sys.argv:
        return
    # Where does the sum pass the clamp? (a scan of the whole song: minutes)
    over = 0
    for k, start in enumerate(times[:first_silent]):
        for j in range(0, 4096):
            t = sample_time(start, j)
            total = 0.0
            for term in terms(t):
                total = f(total + term)
            if abs(total) > f(0.85):
                over += 1
                if over <= 3:
                    print('  clamped: block', k, 'index', j, 'sum %.6f' % total)
        if over >= 3:
            break
    print('  clamped samples found:', over)


if __name__ == '__main__':
    main()
