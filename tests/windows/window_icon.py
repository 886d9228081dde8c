#!/usr/bin/env python3
"""Writes one of a window's icons, as its window manager would read it from
the window's _NET_WM_ICON property, to a PAM picture (RGBA).

window_icon.py WINDOW SIZE OUT.pam -- fails if the window has no icon of SIZE.
"""
import sys

from Xlib import display


def icons(values):
    """The property's icons: (width, height, ARGB pixels) one after the other."""
    i = 0
    while i + 2 <= len(values):
        width, height = values[i], values[i + 1]
        yield width, height, values[i + 2:i + 2 + width * height]
        i += 2 + width * height


def main(argv):
    window_id, size, out = int(argv[1], 0), int(argv[2]), argv[3]
    d = display.Display()
    window = d.create_resource_object("window", window_id)
    prop = window.get_full_property(d.intern_atom("_NET_WM_ICON"), 0)
    if prop is None:
        sys.exit("the window has no icon")
    for width, height, pixels in icons(list(prop.value)):
        if width == size and height == size:
            with open(out, "wb") as f:
                f.write(f"P7\nWIDTH {width}\nHEIGHT {height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n".encode())
                for argb in pixels:
                    argb &= 0xFFFFFFFF
                    f.write(bytes([(argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24]))
            return
    sys.exit(f"the window has no icon of {size} pixels")


if __name__ == "__main__":
    main(sys.argv)
