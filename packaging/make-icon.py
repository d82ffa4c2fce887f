#!/usr/bin/env python3
"""Draws the game's desktop icon (skyfang-clash.png, 256x256): a gold ring on a night
sky with a red dragon's head and two white fangs. Rerun after changing it; the PNG is
kept in the repository so a build needs no Python."""
import math
import struct
import zlib

N = 256


def pixel(x, y):
    cx, cy = x - 127.5, y - 127.5
    d = math.hypot(cx, cy)
    # rounded square background
    r = 40
    qx, qy = max(abs(cx) - (128 - r), 0), max(abs(cy) - (128 - r), 0)
    if math.hypot(qx, qy) > r:
        return (0, 0, 0, 0)
    col = (28, 38, 64, 255)
    if 96 < d < 112:
        col = (255, 214, 64, 255)
    # the head: an ellipse, with a snout to the right
    hx, hy = (cx + 10) / 62, (cy + 6) / 48
    sx, sy = (cx - 42) / 40, (cy - 8) / 24
    if hx * hx + hy * hy < 1 or sx * sx + sy * sy < 1:
        col = (214, 60, 50, 255)
    # horns
    for hornx in (-36, -6):
        t = (cy + 60) / 26
        if 0 < t < 1 and abs(cx - hornx - 10 * (1 - t)) < 9 * t:
            col = (255, 214, 64, 255)
    # eye
    if math.hypot(cx - 8, cy + 14) < 9:
        col = (255, 240, 160, 255)
    if math.hypot(cx - 10, cy + 14) < 4:
        col = (20, 20, 30, 255)
    # fangs under the snout
    for fx in (30, 58):
        t = (cy - 28) / 26
        if 0 < t < 1 and abs(cx - fx) < 8 * (1 - t):
            col = (250, 250, 250, 255)
    return col


rows = b"".join(b"\x00" + bytes(c for x in range(N) for c in pixel(x, y)) for y in range(N))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
with open(__file__.rsplit("/", 1)[0] + "/skyfang-clash.png" if "/" in __file__ else "skyfang-clash.png", "wb") as f:
    f.write(png)
