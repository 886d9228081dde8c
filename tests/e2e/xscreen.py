#!/usr/bin/python3
"""What the scenarios read from and send to the X server, straight through
python-xlib: one process does what a screenshot tool started again and again
could not do in time.

Usage:
  xscreen.py burst T0 FROM TO STEP PREFIX
      Screenshots PREFIX-1.png, PREFIX-2.png, ... one every STEP seconds from
      FROM until TO seconds after the epoch time T0; the last is the first one
      taken after TO. Prints their paths, one a line.
  xscreen.py star-speed PREFIX GAP
      Star speed on screen in px/s (see star_step); prints "speed seconds
      followed" and keeps the first and last frames as PREFIX-a.png, -b.png.
  xscreen.py wait-dark TIMEOUT OUT X Y W H "R G B"...
      Waits until the rectangle, after having shown one of the colours, shows
      none of them; saves the whole screen as OUT then. Status 1 on timeout.
  xscreen.py close WINDOW
      Sends the window manager's close request (WM_DELETE_WINDOW).
"""
import struct
import sys
import time
import zlib


def bgrx_to_rgb(raw):
    """The server's 32-bit pixels (blue, green, red, pad) as packed RGB."""
    rgb = bytearray(len(raw) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    return bytes(rgb)


def png_bytes(width, height, rgb):
    """An 8-bit RGB PNG of packed RGB rows (fast compression: screenshots)."""
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    stride = width * 3
    rows = b''.join(b'\x00' + rgb[y * stride:(y + 1) * stride] for y in range(height))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(rows, 1)) + chunk(b'IEND', b''))


def save_png(path, width, height, raw):
    with open(path, 'wb') as f:
        f.write(png_bytes(width, height, bgrx_to_rgb(raw)))


def run_burst(t0, start, stop, step, take, now=time.time, sleep=time.sleep):
    """Calls take(k) for k = 1, 2, ... at t0 + start, t0 + start + step, ...
    (at once when late) until a call ends after t0 + stop; returns the count."""
    k, due = 0, start
    while True:
        wait = t0 + due - now()
        if wait > 0:
            sleep(wait)
        k += 1
        take(k)
        if now() > t0 + stop:
            return k
        due += step


def white_mask(raw, width, height):
    """1 where a 32-bit pixel is pure white, else 0."""
    return bytearray(1 if raw[i:i + 3] == b'\xff\xff\xff' else 0 for i in range(0, width * height * 4, 4))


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


def first_dark(lit_states):
    """Index of the first frame that is not lit after one that was, or None:
    a bar already dark when the wait begins does not count."""
    seen_lit = False
    for i, lit in enumerate(lit_states):
        if seen_lit and not lit:
            return i
        seen_lit = seen_lit or lit
    return None


def any_of(raw, colours):
    """Whether a 32-bit pixel buffer holds one of the (r, g, b) colours."""
    wanted = {(b, g, r) for r, g, b in colours}
    return any(tuple(raw[i:i + 3]) in wanted for i in range(0, len(raw), 4))


class Screen:
    def __init__(self):
        from Xlib import X, display
        self.X = X
        self.display = display.Display()
        self.root = self.display.screen().root
        geometry = self.root.get_geometry()
        self.width, self.height = geometry.width, geometry.height

    def grab(self, x=0, y=0, width=None, height=None):
        return self.root.get_image(x, y, width or self.width, height or self.height,
                                   self.X.ZPixmap, 0xFFFFFFFF).data


def burst(t0, start, stop, step, prefix):
    screen = Screen()

    def take(k):
        path = '%s-%d.png' % (prefix, k)
        save_png(path, screen.width, screen.height, screen.grab())
        print(path, flush=True)
    run_burst(t0, start, stop, step, take)


def star_speed(prefix, gap):
    screen = Screen()
    w, h = screen.width, screen.height
    frames = []
    for _ in range(7):
        t = time.monotonic()
        raw = screen.grab()
        frames.append(((t + time.monotonic()) / 2, raw))
        time.sleep(gap)
    save_png(prefix + '-a.png', w, h, frames[0][1])
    save_png(prefix + '-b.png', w, h, frames[-1][1])
    masks = [white_mask(raw, w, h) for _, raw in frames]
    distance, followed = 0, 0
    # The median steps are summed and divided by the whole time, so that
    # frames arriving in bursts on a busy machine average out.
    for a, b in zip(masks, masks[1:]):
        d, n = star_step(a, b, w, h)
        distance += d
        followed += n
    seconds = frames[-1][0] - frames[0][0]
    print(int(distance / seconds), '%.3f' % seconds, followed)


def wait_dark(timeout, out, x, y, width, height, colours):
    screen = Screen()
    end = time.monotonic() + timeout
    seen_lit = False
    while time.monotonic() < end:
        lit = any_of(screen.grab(x, y, width, height), colours)
        if first_dark([seen_lit, lit]) is not None:
            save_png(out, screen.width, screen.height, screen.grab())
            return 0
        seen_lit = seen_lit or lit
        time.sleep(0.1)
    return 1


def close(window):
    from Xlib import X, display, protocol
    d = display.Display()
    w = d.create_resource_object('window', window)
    proto, delete = d.intern_atom('WM_PROTOCOLS'), d.intern_atom('WM_DELETE_WINDOW')
    ev = protocol.event.ClientMessage(window=w, client_type=proto, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    w.send_event(ev, event_mask=X.NoEventMask)
    d.flush()


def main(argv):
    command, args = argv[1], argv[2:]
    if command == 'burst':
        burst(float(args[0]), float(args[1]), float(args[2]), float(args[3]), args[4])
    elif command == 'star-speed':
        star_speed(args[0], float(args[1]))
    elif command == 'wait-dark':
        colours = [tuple(int(v) for v in c.split()) for c in args[6:]]
        return wait_dark(float(args[0]), args[1], *(int(v) for v in args[2:6]), colours)
    elif command == 'close':
        close(int(args[0]))
    else:
        sys.exit('unknown command: ' + command)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
