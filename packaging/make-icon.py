#!/usr/bin/env python3
"""Draws the game's icon (a gold ring on a night sky with a red dragon's head and two
white fangs) at every hicolor size, 16 to 512 px, into packaging/icons/, and the
window's icon into assets/Icons/. Rerun after changing it; the PNGs are kept in the
repository so a build needs no Python. Small sizes are drawn with 4 x 4 samples a
pixel so the ring and the fangs stay smooth."""
import math
import os
import struct
import zlib

ID = "io.github.skyfangclash.SkyFangClash"
SIZES = (16, 22, 24, 32, 48, 64, 96, 128, 256, 512)
HERE = os.path.dirname(os.path.abspath(__file__))


def pixel(cx, cy):
    """The colour at a point of the 256-unit design, centred on the origin."""
    d = math.hypot(cx, cy)
    r = 40
    qx, qy = max(abs(cx) - (128 - r), 0), max(abs(cy) - (128 - r), 0)
    if math.hypot(qx, qy) > r:
        return (0, 0, 0, 0)
    col = (28, 38, 64, 255)
    if 96 < d < 112:
        col = (255, 214, 64, 255)
    hx, hy = (cx + 10) / 62, (cy + 6) / 48
    sx, sy = (cx - 42) / 40, (cy - 8) / 24
    if hx * hx + hy * hy < 1 or sx * sx + sy * sy < 1:
        col = (214, 60, 50, 255)
    for hornx in (-36, -6):
        t = (cy + 60) / 26
        if 0 < t < 1 and abs(cx - hornx - 10 * (1 - t)) < 9 * t:
            col = (255, 214, 64, 255)
    if math.hypot(cx - 8, cy + 14) < 9:
        col = (255, 240, 160, 255)
    if math.hypot(cx - 10, cy + 14) < 4:
        col = (20, 20, 30, 255)
    for fx in (30, 58):
        t = (cy - 28) / 26
        if 0 < t < 1 and abs(cx - fx) < 8 * (1 - t):
            col = (250, 250, 250, 255)
    return col


def sample(x, y, n, ss):
    acc = [0.0, 0.0, 0.0, 0.0]
    for i in range(ss):
        for j in range(ss):
            u = (x + (i + 0.5) / ss) * 256 / n - 128
            v = (y + (j + 0.5) / ss) * 256 / n - 128
            c = pixel(u, v)
            a = c[3] / 255
            acc[0] += c[0] * a
            acc[1] += c[1] * a
            acc[2] += c[2] * a
            acc[3] += c[3]
    alpha = acc[3] / (ss * ss)
    if alpha == 0:
        return (0, 0, 0, 0)
    w = alpha / 255 * ss * ss  # the samples' summed coverage
    return (round(acc[0] / w), round(acc[1] / w), round(acc[2] / w), round(alpha))


def png(n):
    ss = 4 if n <= 128 else 1
    rows = b"".join(b"\x00" + bytes(c for x in range(n) for c in sample(x, y, n, ss)) for y in range(n))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
    return out + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


for n in SIZES:
    data = png(n)
    write(os.path.join(HERE, "icons", "hicolor", f"{n}x{n}", "apps", ID + ".png"), data)
    if n == 64:
        write(os.path.join(HERE, "..", "assets", "Icons", "Window.png"), data)
