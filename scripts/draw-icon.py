#!/usr/bin/env python3
"""Draws the program's icon (a page of text with a caret) as PNG files in several sizes.

Run once after changing the drawing; the PNG files it writes are kept in the repository:
    scripts/draw-icon.py editor/resources
"""
import math
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64)
SAMPLES = 8  # per pixel and axis

OUTLINE = (64, 64, 64)
PAGE = (255, 255, 255)
FOLD = (200, 206, 214)
TEXT = (31, 79, 143)
CARET = (208, 48, 48)

LEFT, TOP, RIGHT, BOTTOM, FOLD_AT = 0.18, 0.05, 0.84, 0.95, 0.22
STROKE = 0.06
LINES = ((0.40, 0.60), (0.52, 0.72), (0.64, 0.68), (0.76, 0.50))  # y centre, right end
LINE_LEFT, LINE_HEIGHT = 0.30, 0.06


def page_distance(x, y):
    """How far inside the page (a sheet with its top right corner folded) x, y lies."""
    diagonal = ((RIGHT - FOLD_AT + TOP) - (x - y)) / math.sqrt(2)
    return min(x - LEFT, y - TOP, RIGHT - x, BOTTOM - y, diagonal)


def fold_distance(x, y):
    diagonal = ((x - y) - (RIGHT - FOLD_AT - TOP)) / math.sqrt(2)
    return min(x - (RIGHT - FOLD_AT), (TOP + FOLD_AT) - y, -diagonal)


def colour_at(x, y):
    inside = page_distance(x, y)
    if inside < 0:
        return None
    if inside < STROKE or 0 <= fold_distance(x, y) < STROKE * 0.7:
        return OUTLINE
    if fold_distance(x, y) >= 0:
        return FOLD
    for centre, end in LINES:
        if abs(y - centre) <= LINE_HEIGHT / 2 and LINE_LEFT <= x <= end:
            return TEXT
    if 0.53 <= x <= 0.58 and 0.69 <= y <= 0.85:
        return CARET
    return PAGE


def render(size):
    rows = []
    for py in range(size):
        row = bytearray([0])  # no filter
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size,
                                  (py + (sy + 0.5) / SAMPLES) / size)
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a == 0:
                row += bytes(4)
            else:
                row += bytes((r // a, g // a, b // a, 255 * a // (SAMPLES * SAMPLES)))
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    for size in SIZES:
        with open(f"{folder}/icon-{size}.png", "wb") as out:
            out.write(png(size, render(size)))


if __name__ == "__main__":
    main()
