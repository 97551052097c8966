#!/usr/bin/env python3
"""Prints the box of the pixels in which two PNGs of one size differ, as
"X0 Y0 X1 Y1" (X1, Y1 exclusive), or "none" when they are the same.

Usage: png_diff_box.py A.png B.png
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_pixels import read  # noqa: E402


def main():
    wa, ha, bpa, ra = read(sys.argv[1])
    wb, hb, bpb, rb = read(sys.argv[2])
    if (wa, ha) != (wb, hb):
        sys.exit('the pictures differ in size')
    box = None
    for y in range(ha):
        for x in range(wa):
            if ra[y][x * bpa:x * bpa + 3] != rb[y][x * bpb:x * bpb + 3]:
                if box is None:
                    box = [x, y, x + 1, y + 1]
                else:
                    box = [min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1)]
    print('none' if box is None else ' '.join(map(str, box)))


if __name__ == '__main__':
    main()
