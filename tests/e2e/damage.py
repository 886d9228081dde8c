#!/usr/bin/python3
"""Damages one asset file in place, the way a broken download or disk might.

Usage: damage.py FILE KIND, KIND one of:
  missing  removed
  empty    0 bytes
  half     its first half
  header   cut inside the format's header
  random   as many bytes as before, from a generator seeded with the file's
           name, so that every run sees the same bytes
"""
import os
import random
import sys
import zlib

# PNG: 8-byte signature, then the 25-byte IHDR chunk; GIF: 13 bytes of header
# and screen descriptor; WAV: 12 bytes of RIFF header, then the fmt chunk.
INSIDE_HEADER = {'.png': 20, '.gif': 10, '.wav': 30}
KINDS = ('missing', 'empty', 'half', 'header', 'random')


def damaged(path, data, kind):
    """The damaged contents, or None for a file to be removed."""
    if kind == 'missing':
        return None
    if kind == 'empty':
        return b''
    if kind == 'half':
        return data[:len(data) // 2]
    if kind == 'header':
        return data[:INSIDE_HEADER[os.path.splitext(path)[1]]]
    if kind == 'random':
        return random.Random(zlib.crc32(os.path.basename(path).encode())).randbytes(len(data))
    raise ValueError('unknown damage: ' + kind)


def damage(path, kind):
    with open(path, 'rb') as f:
        out = damaged(path, f.read(), kind)
    if out is None:
        os.remove(path)
        return
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    try:
        damage(sys.argv[1], sys.argv[2])
    except ValueError as e:
        sys.exit(str(e))
