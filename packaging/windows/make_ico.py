#!/usr/bin/env python3
"""Packs PNG pictures into one Windows icon file: make_ico.py OUT.ico IN.png...

Each picture becomes one image of the icon, stored as the PNG it is (Windows
reads PNG images in icons since Vista); the icon lists them smallest first.
Only square pictures of 1 to 256 pixels are taken.
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data, path):
    """Width and height from the PNG's header chunk."""
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"{path}: not a PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"{path}: {width}x{height} is not a square icon of 1 to 256 pixels")
    return width


def ico(pictures):
    """The icon file: header, one directory entry per picture, the pictures."""
    pictures = sorted(pictures)
    offset = 6 + 16 * len(pictures)
    head = struct.pack("<HHH", 0, 1, len(pictures))  # reserved, type 1 (icon), count
    entries, images = b"", b""
    for size, data in pictures:
        # A size of 256 is written as 0; 32 bits a pixel, one plane.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        images += data
        offset += len(data)
    return head + entries + images


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: make_ico.py OUT.ico IN.png...")
    pictures = []
    for path in argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        pictures.append((png_size(data, path), data))
    with open(argv[1], "wb") as f:
        f.write(ico(pictures))


if __name__ == "__main__":
    main(sys.argv)
