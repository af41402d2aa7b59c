#!/usr/bin/env python3
"""Writes the game's sprites: flat procedural pictures (rims, portraits, book and reward icons,
process icons, transition clouds, weather backgrounds) under content/sprites/, and the catalog
list content/catalog.d/sprites.json.

Every sprite's address is its name, the name the code asks for; its GUID is the MD5 of that name,
so a table row can point at any of them by reference. The output is deterministic, so running it
again changes nothing unless this file changes. Run from anywhere:  python3 tools/make_sprites.py
"""
import colorsys
import hashlib
import json
import math
import os
import struct
import sys
import zlib
from multiprocessing import Pool

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")

# What the code draws from: item qualities White..Red, the portrait count of a new account (heads
# 0..32), the book icon families of the last-affix table (0 for an art without one) and their four
# bands, the stand points Justice..Rand, the reward box levels the icon name keeps (capped at 3).
QUALITIES = 5
SEXES = 2
HEADS = 33
XINFA_FAMILIES = 16
XINFA_BANDS = 4
STAND_POINTS = 4
BOX_LEVELS = 4
WEATHERS = ["BloodMoon", "Sunny", "Overcast", "Rainstorm", "SpWeatherNineSun"]
PROCESSES = ["FindSect", "LearnBook", "Sacrifice", "Eat"]


# ------------------------------------------------------------------ colours


def hexc(text, a=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, a)


def hsv(h, s, v, a=1.0):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0.0, min(1.0, s)), max(0.0, min(1.0, v)))
    return (r, g, b, a)


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def shade(c, f):
    """Darker for f < 1, lighter towards white for f > 1."""
    if f <= 1:
        return (c[0] * f, c[1] * f, c[2] * f, c[3])
    t = f - 1
    return (c[0] + (1 - c[0]) * t, c[1] + (1 - c[1]) * t, c[2] + (1 - c[2]) * t, c[3])


def alpha(c, a):
    return (c[0], c[1], c[2], c[3] * a)


# ------------------------------------------------------------------ shapes (signed distances, px)


class Shape:
    def __init__(self, d, box):
        self.d = d
        self.box = box  # x0, y0, x1, y1

    def __or__(self, other):
        a, b = self.d, other.d
        return Shape(lambda x, y: min(a(x, y), b(x, y)), union_box(self.box, other.box))

    def __and__(self, other):
        a, b = self.d, other.d
        return Shape(lambda x, y: max(a(x, y), b(x, y)), intersect_box(self.box, other.box))

    def __sub__(self, other):
        a, b = self.d, other.d
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def ring(self, half):
        a = self.d
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(a(x, y)) - half, (x0 - half, y0 - half, x1 + half, y1 + half))


def union_box(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def intersect_box(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def rrect(cx, cy, hw, hh, rad=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + rad
        qy = abs(y - cy) - hh + rad
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    return Shape(d, (cx - hw, cy - hh, cx + hw, cy + hh))


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
        return math.hypot(px - vx * h, py - vy * h) - r
    return Shape(d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polygon(points):
    pts = list(points)
    n = len(pts)

    def d(x, y):
        best = float("inf")
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            h = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1)))
            best = min(best, math.hypot(wx - ex * h, wy - ey * h))
            if (yi > y) != (yj > y) and x < xi + (y - yi) * ex / (ey or 1e-9):
                inside = not inside
            j = i
        return -best if inside else best
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(d, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, r_out, r_in, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


# ------------------------------------------------------------------ paints


def vertical(c1, c2, y0, y1):
    return lambda x, y: mix(c1, c2, (y - y0) / ((y1 - y0) or 1))


def radial(c1, c2, cx, cy, r):
    return lambda x, y: mix(c1, c2, math.hypot(x - cx, y - cy) / r)


# ------------------------------------------------------------------ canvas


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [0.0] * (w * h * 4)

    def fill(self, shape, paint, soft=1.0):
        """Paints the shape; `soft` widens the anti-aliased edge (in pixels) for glows."""
        w, h, px = self.w, self.h, self.px
        x0, y0, x1, y1 = shape.box
        pad = soft + 1
        xa, xb = max(0, int(x0 - pad)), min(w, int(math.ceil(x1 + pad)))
        ya, yb = max(0, int(y0 - pad)), min(h, int(math.ceil(y1 + pad)))
        d = shape.d
        flat = not callable(paint)
        half = soft / 2
        for y in range(ya, yb):
            fy = y + 0.5
            row = y * w
            for x in range(xa, xb):
                dist = d(x + 0.5, fy)
                if dist >= half:
                    continue
                cov = min(1.0, (half - dist) / soft)
                r, g, b, a = paint if flat else paint(x + 0.5, fy)
                a *= cov
                if a <= 0:
                    continue
                i = (row + x) * 4
                da = px[i + 3]
                keep = da * (1 - a)
                oa = a + keep
                px[i] = (r * a + px[i] * keep) / oa
                px[i + 1] = (g * a + px[i + 1] * keep) / oa
                px[i + 2] = (b * a + px[i + 2] * keep) / oa
                px[i + 3] = oa

    def mask(self, shape):
        """Keeps only what lies inside the shape (anti-aliased at its edge)."""
        w, px, d = self.w, self.px, shape.d
        for y in range(self.h):
            for x in range(w):
                i = (y * w + x) * 4 + 3
                if px[i] > 0:
                    px[i] *= max(0.0, min(1.0, 0.5 - d(x + 0.5, y + 0.5)))

    def everywhere(self):
        return rrect(self.w / 2, self.h / 2, self.w / 2 + 2, self.h / 2 + 2)

    def mirrored(self):
        out = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                s = (y * self.w + (self.w - 1 - x)) * 4
                t = (y * self.w + x) * 4
                out.px[t:t + 4] = self.px[s:s + 4]
        return out

    def png(self):
        w, h = self.w, self.h
        raw = bytearray()
        prev = bytes(w * 4)
        for y in range(h):
            row = bytes(max(0, min(255, int(v * 255 + 0.5))) for v in self.px[y * w * 4:(y + 1) * w * 4])
            # The "up" filter: flat fills and vertical gradients turn into runs of zeros.
            raw.append(2)
            raw.extend((a - b) & 0xFF for a, b in zip(row, prev))
            prev = row

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


# ------------------------------------------------------------------ item rims


RIM_COLOURS = ["#c9c4b8", "#4f8fd6", "#9a5ad1", "#e39a34", "#d8473f"]


def item_rim(quality):
    c = Canvas(160, 160)
    if quality is None:
        c.fill(rrect(80, 80, 74, 74, 18), hexc("#3a3631", 0.55))
        c.fill(rrect(80, 80, 74, 74, 18).ring(2.5), hexc("#8d857a", 0.9))
        return c
    edge = hexc(RIM_COLOURS[quality])
    c.fill(rrect(80, 80, 76, 76, 20), vertical(shade(edge, 0.55), shade(edge, 0.3), 4, 156))
    c.fill(rrect(80, 80, 64, 64, 14), radial(alpha(shade(edge, 1.35), 0.55), alpha(shade(edge, 0.4), 0.2),
                                             80, 60, 90))
    c.fill(rrect(80, 80, 73, 73, 18).ring(3.5), vertical(shade(edge, 1.4), edge, 4, 156))
    c.fill(rrect(80, 80, 64, 64, 14).ring(1.2), alpha(shade(edge, 1.5), 0.7))
    # Corner studs grow with the quality.
    for sx, sy in ((22, 22), (138, 22), (22, 138), (138, 138)):
        c.fill(circle(sx, sy, 3 + quality), shade(edge, 1.5))
    return c


# ------------------------------------------------------------------ portraits


SKINS = ["#f3d5b5", "#eac39e", "#dfb08a", "#f6dcc6"]
HAIRS = ["#1e1a1a", "#2d2320", "#3b2a22", "#4a3a33", "#1c2230", "#5b4a44", "#d8d4cf"]


def person_palette(sex, head):
    robe = hsv(head * 0.137 + 0.05, 0.45 + (head % 3) * 0.1, 0.72 - (head % 2) * 0.12)
    skin = hexc(SKINS[head % len(SKINS)])
    hair = hexc(HAIRS[(head * 3 + sex) % len(HAIRS)])
    back = hsv(head * 0.137 + 0.55, 0.18, 0.9)
    return robe, skin, hair, back


def draw_person(c, sex, head, cx, top, scale):
    """A bust: robe, neck, face, hair, eyes; `top` is the crown of the head, `scale` its size."""
    robe, skin, hair, _ = person_palette(sex, head)
    s = scale
    face_cy = top + 40 * s
    # Long hair falls behind the shoulders for the female portraits.
    if sex == 0:
        c.fill(rrect(cx, face_cy + 28 * s, 36 * s, 46 * s, 26 * s), hair)
    c.fill(ellipse(cx, face_cy + 92 * s, 62 * s, 40 * s), vertical(shade(robe, 1.1), shade(robe, 0.7),
                                                                   face_cy + 52 * s, face_cy + 132 * s))
    collar = polygon([(cx - 18 * s, face_cy + 52 * s), (cx + 18 * s, face_cy + 52 * s), (cx, face_cy + 78 * s)])
    c.fill(rrect(cx, face_cy + 40 * s, 9 * s, 14 * s, 4 * s), shade(skin, 0.92))
    c.fill(collar, shade(skin, 1.05))
    c.fill(capsule(cx - 18 * s, face_cy + 52 * s, cx, face_cy + 78 * s, 2.2 * s), shade(robe, 1.4))
    c.fill(capsule(cx + 18 * s, face_cy + 52 * s, cx, face_cy + 78 * s, 2.2 * s), shade(robe, 1.4))
    c.fill(ellipse(cx, face_cy, 27 * s, 32 * s), skin)
    # Hair: a cap over the brow, and a topknot (male) or a bun with a pin (female).
    cap = ellipse(cx, face_cy - 10 * s, 30 * s, 26 * s) - ellipse(cx, face_cy + 10 * s, 26 * s, 22 * s)
    c.fill(cap & rrect(cx, face_cy - 20 * s, 32 * s, 24 * s), hair)
    if sex == 0:
        c.fill(circle(cx, top + 4 * s, 14 * s), hair)
        c.fill(capsule(cx - 20 * s, top, cx + 20 * s, top + 8 * s, 1.8 * s), hexc("#d9b24a"))
        c.fill(circle(cx + 20 * s, top + 8 * s, 3 * s), shade(robe, 1.3))
    else:
        c.fill(ellipse(cx, top + 4 * s, 9 * s, 10 * s), hair)
        c.fill(rrect(cx, top + 10 * s, 12 * s, 3 * s, 1.5 * s), hexc("#b08a3c"))
    for ex in (-10, 10):
        c.fill(ellipse(cx + ex * s, face_cy + 2 * s, 3.2 * s, 2.2 * s), hexc("#2a2220"))
        c.fill(capsule(cx + (ex - 5) * s, face_cy - 7 * s, cx + (ex + 5) * s, face_cy - 8 * s, 1.1 * s),
               shade(hair, 0.9))
    c.fill(ellipse(cx, face_cy + 16 * s, 4.5 * s, 1.6 * s), hexc("#c46a5e"))
    if head % 4 == 1:
        for ex in (-15, 15):
            c.fill(circle(cx + ex * s, face_cy + 10 * s, 4 * s), hexc("#f2a7a0", 0.35), soft=3)


def head_picture(sex, head):
    c = Canvas(160, 160)
    _, _, _, back = person_palette(sex, head)
    frame = rrect(80, 80, 78, 78, 22)
    c.fill(frame, vertical(shade(back, 1.08), shade(back, 0.8), 0, 160))
    draw_person(c, sex, head, 80, 26, 1.0)
    c.mask(frame)
    c.fill(rrect(80, 80, 78, 78, 22).ring(2), shade(back, 0.55))
    return c


def role_image(sex, head):
    c = Canvas(200, 280)
    robe, _, _, back = person_palette(sex, head)
    c.fill(rrect(100, 140, 98, 138, 16), vertical(shade(back, 1.1), shade(back, 0.75), 0, 280))
    c.fill(circle(100, 96, 70), alpha(shade(back, 1.25), 0.6), soft=6)
    # A long robe below the bust.
    c.fill(polygon([(46, 170), (154, 170), (176, 276), (24, 276)]),
           vertical(shade(robe, 0.95), shade(robe, 0.6), 170, 276))
    c.fill(rrect(100, 200, 50, 6, 3), shade(robe, 1.35))
    draw_person(c, sex, head, 100, 30, 1.25)
    c.mask(rrect(100, 140, 98, 138, 16))
    c.fill(rrect(100, 140, 98, 138, 16).ring(2), shade(back, 0.5))
    return c


# ------------------------------------------------------------------ books


def xinfa_book(family, band):
    c = Canvas(128, 128)
    cover = hsv(family * 0.0625 + 0.02, 0.55, 0.62)
    if band == 3:
        c.fill(circle(64, 64, 60), radial(hexc("#ffe9a6", 0.9), hexc("#ffd36b", 0.0), 64, 64, 60), soft=4)
    c.fill(rrect(66, 66, 40, 52, 6), shade(cover, 0.35))
    c.fill(rrect(62, 62, 40, 52, 6), vertical(shade(cover, 1.15), shade(cover, 0.8), 10, 114))
    c.fill(rrect(28, 62, 6, 52, 3), shade(cover, 0.6))
    for y in (26, 46, 78, 98):
        c.fill(capsule(24, y, 32, y, 1.5), shade(cover, 1.3))
    c.fill(rrect(68, 48, 18, 26, 3), hexc("#f1e6cf"))
    c.fill(rrect(68, 48, 18, 26, 3).ring(1.2), shade(cover, 0.6))
    # A plain pictogram per family: a few marks on the label instead of a title.
    marks = 1 + family % 4
    for i in range(marks):
        y = 48 + (i - (marks - 1) / 2) * 10
        c.fill(capsule(60, y, 76, y, 2), shade(cover, 0.55))
    if band >= 1:
        metal = hexc("#d8dde3") if band == 1 else hexc("#e6bf4f")
        for sx, sy in ((84, 18), (84, 106), (40, 18), (40, 106)):
            c.fill(polygon([(sx - 8, sy), (sx, sy - 8), (sx + 8, sy), (sx, sy + 8)]), metal)
    if band >= 2:
        c.fill(rrect(62, 62, 40, 52, 6).ring(1.6), hexc("#f2cf62"))
    return c


def xinfa_unknown():
    c = Canvas(128, 128)
    c.fill(rrect(66, 66, 40, 52, 6), hexc("#2e2a26"))
    c.fill(rrect(62, 62, 40, 52, 6), vertical(hexc("#8b8177"), hexc("#5c544c"), 10, 114))
    c.fill(rrect(28, 62, 6, 52, 3), hexc("#4a433d"))
    # A veil of dots where the label would be: the art is not known yet.
    for i in range(3):
        c.fill(circle(56 + i * 12, 62, 4), hexc("#e8e0d0"))
    return c


def samsara_book():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 58), radial(hexc("#cfe6ff", 0.8), hexc("#7fa8e0", 0.0), 64, 64, 58), soft=4)
    c.fill(rrect(64, 66, 42, 50, 6), vertical(hexc("#3f4f8c"), hexc("#24305e"), 16, 116))
    c.fill(rrect(64, 66, 42, 50, 6).ring(2), hexc("#c8d6ff"))
    wheel = circle(64, 66, 22).ring(3)
    c.fill(wheel, hexc("#e8eeff"))
    for k in range(8):
        a = k * math.pi / 4
        c.fill(capsule(64, 66, 64 + 20 * math.cos(a), 66 + 20 * math.sin(a), 1.8), hexc("#e8eeff"))
    c.fill(circle(64, 66, 5), hexc("#ffe08a"))
    return c


# ------------------------------------------------------------------ reward icons


def icon_lingqi():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 54), radial(hexc("#d9fff4", 0.9), hexc("#6fd6c0", 0.0), 64, 64, 54), soft=6)
    for k in range(3):
        a0 = k * 2 * math.pi / 3
        pts = [(64 + (10 + t * 1.6) * math.cos(a0 + t * 0.12), 64 + (10 + t * 1.6) * math.sin(a0 + t * 0.12))
               for t in range(0, 24, 3)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.fill(capsule(ax, ay, bx, by, 4), hexc("#3fb8a0"))
    c.fill(circle(64, 64, 8), hexc("#eafff9"))
    return c


def icon_coin():
    c = Canvas(128, 128)
    c.fill(circle(66, 68, 48), hexc("#7a5414"))
    c.fill(circle(64, 64, 48), radial(hexc("#ffe9a0"), hexc("#d9a431"), 50, 48, 70))
    c.fill(circle(64, 64, 40).ring(2.5), hexc("#b7851f"))
    c.fill(rrect(64, 64, 12, 12, 2), hexc("#9b6c16"))
    c.fill(rrect(64, 64, 8, 8, 1), hexc("#f7d777"))
    return c


def icon_contribution():
    c = Canvas(128, 128)
    c.fill(polygon([(64, 10), (110, 36), (110, 92), (64, 118), (18, 92), (18, 36)]),
           vertical(hexc("#6e9f58"), hexc("#3d6b33"), 10, 118))
    c.fill(polygon([(64, 22), (99, 42), (99, 86), (64, 106), (29, 86), (29, 42)]).ring(2), hexc("#d9ecc6"))
    c.fill(polygon([(64, 36), (88, 78), (40, 78)]), hexc("#f0f7e6"))
    return c


def icon_renown():
    c = Canvas(128, 128)
    c.fill(polygon([(30, 24), (98, 24), (98, 100), (64, 84), (30, 100)]),
           vertical(hexc("#d24b3e"), hexc("#8c2a22"), 24, 100))
    c.fill(rrect(64, 22, 42, 6, 3), hexc("#d9b24a"))
    c.fill(star(64, 56, 22, 9), hexc("#ffe58a"))
    return c


def icon_fabao(stand_point):
    c = Canvas(128, 128)
    tone = [hexc("#e8c35a"), hexc("#8fb8d8"), hexc("#9a3a3a"), hexc("#a58bd0")][stand_point]
    c.fill(circle(64, 64, 52), radial(alpha(shade(tone, 1.5), 0.8), alpha(tone, 0.0), 64, 64, 52), soft=5)
    # A floating treasure seal: a square with a round hole, tilted like a diamond.
    c.fill(polygon([(64, 16), (112, 64), (64, 112), (16, 64)]), vertical(shade(tone, 1.2), shade(tone, 0.65),
                                                                     16, 112))
    c.fill(polygon([(64, 28), (100, 64), (64, 100), (28, 64)]).ring(1.5), shade(tone, 1.5))
    c.fill(circle(64, 64, 12), shade(tone, 0.4))
    c.fill(circle(64, 64, 12).ring(1.5), shade(tone, 1.6))
    return c


def icon_sword():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 54), radial(hexc("#e6f3ff", 0.7), hexc("#9ec9ff", 0.0), 64, 64, 54), soft=5)
    c.fill(polygon([(96, 18), (108, 20), (106, 32), (48, 90), (38, 80)]), vertical(hexc("#f4f8fb"),
                                                                                hexc("#aab8c4"), 18, 90))
    c.fill(capsule(30, 74, 54, 98, 4), hexc("#c79a3a"))
    c.fill(capsule(22, 106, 40, 88, 5), hexc("#5a3a24"))
    c.fill(circle(20, 108, 6), hexc("#c79a3a"))
    return c


def icon_longevity():
    c = Canvas(128, 128)
    # A peach of long life with two leaves.
    c.fill(polygon([(64, 22), (100, 58), (96, 92), (64, 110), (32, 92), (28, 58)]) | circle(46, 76, 32) |
           circle(82, 76, 32), radial(hexc("#ffd9c9"), hexc("#ef7d73"), 58, 60, 60))
    c.fill(capsule(64, 30, 64, 100, 1.5), hexc("#d8645c", 0.6))
    c.fill(ellipse(46, 26, 18, 8), hexc("#5fa24a"))
    c.fill(ellipse(82, 26, 18, 8), hexc("#4b8a3b"))
    return c


BOX_COLOURS = ["#9a7b55", "#4f8fd6", "#9a5ad1", "#e39a34"]


def icon_reward_box(level):
    c = Canvas(128, 128)
    tone = hexc(BOX_COLOURS[level])
    c.fill(rrect(64, 80, 46, 32, 5), vertical(shade(tone, 1.0), shade(tone, 0.6), 48, 112))
    c.fill(rrect(64, 44, 50, 14, 6), vertical(shade(tone, 1.3), shade(tone, 0.85), 30, 58))
    metal = hexc("#e6bf4f") if level >= 2 else hexc("#cfd4da")
    c.fill(rrect(64, 72, 8, 40, 2), metal)
    c.fill(rrect(64, 62, 10, 8, 2), shade(metal, 0.7))
    for cx in (22, 106):
        c.fill(rrect(cx, 80, 4, 32, 1), metal)
    if level == 3:
        c.fill(circle(64, 30, 22), radial(hexc("#fff3c0", 0.8), hexc("#ffd36b", 0.0), 64, 30, 22), soft=4)
    return c


def icon_herb():
    c = Canvas(128, 128)
    c.fill(capsule(64, 112, 64, 40, 3), hexc("#4b7d33"))
    for (ax, ay, rx, ry, tone) in ((44, 66, 22, 10, "#6cb64a"), (84, 56, 22, 10, "#5aa33d"),
                                   (50, 40, 18, 8, "#7cc45a"), (80, 86, 18, 8, "#5aa33d")):
        c.fill(ellipse(ax, ay, rx, ry), hexc(tone))
    c.fill(circle(64, 28, 9), hexc("#f0e27a"))
    return c


def icon_pill():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 54), radial(hexc("#fff0d0", 0.8), hexc("#ffb347", 0.0), 64, 64, 54), soft=5)
    c.fill(circle(64, 66, 34), radial(hexc("#ffd2a6"), hexc("#c8562f"), 52, 52, 50))
    c.fill(ellipse(54, 52, 10, 6), hexc("#fff4e8", 0.8))
    return c


def icon_token():
    c = Canvas(128, 128)
    c.fill(rrect(64, 68, 32, 46, 10), vertical(hexc("#c89a5a"), hexc("#7f5a2c"), 22, 114))
    c.fill(rrect(64, 68, 24, 38, 7).ring(2), hexc("#f1d9a8"))
    c.fill(circle(64, 22, 10).ring(3), hexc("#d9b24a"))
    c.fill(polygon([(64, 48), (80, 68), (64, 88), (48, 68)]), hexc("#5e3f1c"))
    c.fill(circle(64, 68, 5), hexc("#f1d9a8"))
    return c


def icon_gift():
    c = Canvas(128, 128)
    c.fill(rrect(64, 78, 44, 34, 5), vertical(hexc("#e0564a"), hexc("#9c2d25"), 44, 112))
    c.fill(rrect(64, 46, 50, 10, 4), hexc("#ef6a5c"))
    c.fill(rrect(64, 78, 8, 34, 1) | rrect(64, 46, 8, 10, 1), hexc("#f5cf5a"))
    c.fill(ellipse(48, 30, 16, 10) | ellipse(80, 30, 16, 10), hexc("#f5cf5a"))
    c.fill(circle(64, 34, 6), hexc("#d9a431"))
    return c


# ------------------------------------------------------------------ process icons


def process_icon(kind, frame):
    c = Canvas(200, 200)
    c.fill(circle(100, 100, 92), radial(hexc("#fbf6ea"), hexc("#e4d8bf"), 100, 80, 110))
    c.fill(circle(100, 100, 92).ring(2.5), hexc("#8b6b43"))
    if kind == "FindSect":
        c.fill(polygon([(20, 160), (80, 60), (120, 120), (150, 80), (184, 160)]), hexc("#7e9c86"))
        c.fill(polygon([(80, 60), (94, 84), (66, 84)]), hexc("#eef3ee"))
        c.fill(rrect(100, 142, 34, 4, 2) | rrect(100, 132, 40, 5, 2), hexc("#8c3a2e"))
        c.fill(rrect(74, 156, 4, 20) | rrect(126, 156, 4, 20), hexc("#8c3a2e"))
        flag = 0 if frame == 0 else 8
        c.fill(capsule(150, 80, 150, 52, 1.5), hexc("#5a4030"))
        c.fill(polygon([(150, 52), (172 + flag, 58 + flag / 2), (150, 66)]), hexc("#d8473f"))
    elif kind == "LearnBook":
        tilt = 0 if frame == 0 else 10
        c.fill(polygon([(100, 70), (40, 60 - tilt), (40, 140 - tilt), (100, 150)]), hexc("#f3ead6"))
        c.fill(polygon([(100, 70), (160, 60 + tilt), (160, 140 + tilt), (100, 150)]), hexc("#ebdfc4"))
        c.fill(capsule(100, 70, 100, 150, 2), hexc("#8b6b43"))
        for i in range(4):
            y = 82 + i * 14
            c.fill(capsule(52, y - tilt * 0.9, 90, y + 4 - tilt * 0.2, 1.6), hexc("#9b8a70"))
            c.fill(capsule(110, y + 4 + tilt * 0.2, 148, y + tilt * 0.9, 1.6), hexc("#9b8a70"))
        c.fill(circle(100, 46, 10 + frame * 4), hexc("#ffe08a", 0.8), soft=4)
    elif kind == "Sacrifice":
        c.fill(rrect(100, 150, 50, 10, 3), hexc("#7a5a3a"))
        c.fill(rrect(100, 132, 36, 10, 3), hexc("#9a7450"))
        high = 0 if frame == 0 else 14
        c.fill(ellipse(100, 100 - high / 2, 18, 30 + high / 2) | circle(100, 112, 18), hexc("#f0883a"))
        c.fill(ellipse(100, 106 - high / 3, 9, 16 + high / 3), hexc("#ffe08a"))
    else:  # Eat
        c.fill(ellipse(100, 128, 56, 14), hexc("#f4eee2"))
        c.fill(ellipse(100, 128, 56, 42) & rrect(100, 150, 60, 22), vertical(hexc("#4f8fd6"), hexc("#2f5f9e"),
                                                                            128, 170))
        c.fill(rrect(100, 172, 22, 5, 2), hexc("#2f5f9e"))
        c.fill(ellipse(100, 126, 46, 9), hexc("#fffaf0"))
        shift = 0 if frame == 0 else 8
        for sx in (80, 100, 120):
            pts = [(sx + 6 * math.sin((t + shift) / 6.0), 110 - t) for t in range(0, 48, 4)]
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                c.fill(capsule(ax, ay, bx, by, 2.2), hexc("#b9b2a6", 0.8))
    return c


# ------------------------------------------------------------------ transition clouds


def cloud(right):
    c = Canvas(512, 420)
    body = hexc("#ece7dc")
    puffs = [(120, 225, 105), (250, 175, 135), (390, 215, 110), (190, 295, 95), (330, 295, 100),
             (70, 305, 62), (440, 305, 58)]
    for cx, cy, r in puffs:
        c.fill(circle(cx, cy + 10, r), shade(body, 0.82))
    for cx, cy, r in puffs:
        c.fill(circle(cx, cy, r), vertical(shade(body, 1.08), body, cy - r, cy + r))
    # A few curled lines, the brush marks of painted clouds.
    for cx, cy, r in puffs[:3]:
        c.fill((circle(cx, cy, r * 0.55).ring(2.5)) & rrect(cx, cy - r * 0.3, r, r * 0.3), hexc("#d3cabb"))
    return c.mirrored() if right else c


# ------------------------------------------------------------------ weather backgrounds


def mountains(c, base, tone, seed, height):
    pts = [(-4, c.h + 4)]
    n = 7
    for i in range(n + 1):
        x = -4 + i * (c.w + 8) / n
        y = base - height * (0.45 + 0.55 * ((seed * (i + 3) * 7919) % 97) / 97)
        pts.append((x, y))
    pts.append((c.w + 4, c.h + 4))
    c.fill(polygon(pts), tone)


def weather(kind):
    c = Canvas(270, 480)
    everywhere = c.everywhere()
    if kind == "BloodMoon":
        c.fill(everywhere, vertical(hexc("#2a0b10"), hexc("#7a1f22"), 0, 480))
        c.fill(circle(180, 110, 70), radial(hexc("#ff6a5a", 0.5), hexc("#ff6a5a", 0.0), 180, 110, 70), soft=8)
        c.fill(circle(180, 110, 42), radial(hexc("#ff8a70"), hexc("#c4302a"), 168, 96, 50))
        mountains(c, 380, hexc("#3a1216"), 3, 90)
        mountains(c, 440, hexc("#1e080b"), 5, 70)
    elif kind == "Sunny":
        c.fill(everywhere, vertical(hexc("#7fb8e8"), hexc("#e8f3fb"), 0, 480))
        c.fill(circle(70, 90, 60), radial(hexc("#fff6c8", 0.8), hexc("#fff6c8", 0.0), 70, 90, 60), soft=8)
        c.fill(circle(70, 90, 30), hexc("#fff1b0"))
        mountains(c, 380, hexc("#8fb89a"), 2, 100)
        mountains(c, 440, hexc("#5f9270"), 7, 70)
    elif kind == "Overcast":
        c.fill(everywhere, vertical(hexc("#8d939a"), hexc("#d6d8da"), 0, 480))
        for y, x, w in ((70, 90, 120), (120, 190, 110), (170, 60, 130)):
            c.fill(rrect(x, y, w, 16, 16), hexc("#b6babf", 0.85))
        mountains(c, 390, hexc("#7d858c"), 4, 90)
        mountains(c, 445, hexc("#5d656c"), 6, 60)
    elif kind == "Rainstorm":
        c.fill(everywhere, vertical(hexc("#28313d"), hexc("#5a6674"), 0, 480))
        c.fill(rrect(135, 50, 150, 40, 40), hexc("#1c232c", 0.9))
        mountains(c, 390, hexc("#3a4450"), 1, 90)
        mountains(c, 445, hexc("#252d36"), 8, 60)
        for i in range(40):
            x = (i * 53) % 290 - 10
            y = (i * 97) % 460
            c.fill(capsule(x, y, x - 8, y + 26, 0.9), hexc("#c9d6e6", 0.55))
        c.fill(polygon([(190, 70), (172, 130), (186, 130), (166, 190), (206, 112), (190, 112), (204, 70)]),
               hexc("#f3f0c8", 0.9))
    else:  # SpWeatherNineSun
        c.fill(everywhere, vertical(hexc("#f08a2e"), hexc("#ffe2a0"), 0, 480))
        for i in range(9):
            a = math.pi * (0.1 + 0.8 * i / 8)
            x = 135 - 110 * math.cos(a)
            y = 190 - 130 * math.sin(a)
            c.fill(circle(x, y, 22), radial(hexc("#fff6c0", 0.7), hexc("#fff6c0", 0.0), x, y, 22), soft=5)
            c.fill(circle(x, y, 11), hexc("#fff2b0"))
        mountains(c, 390, hexc("#c9783a"), 9, 90)
        mountains(c, 445, hexc("#8e4c22"), 2, 60)
    return c


# ------------------------------------------------------------------ the set


def sprite_jobs():
    """(name, folder, painter, args) for every sprite, in catalog order."""
    jobs = []
    for q in range(QUALITIES):
        jobs.append((f"ItemRim_{q}", "item", "item_rim", (q,)))
    jobs.append(("ItemRim_None", "item", "item_rim", (None,)))
    for sex in range(SEXES):
        for head in range(HEADS):
            jobs.append((f"HeadPicture_{sex}_{head}", "portrait", "head_picture", (sex, head)))
    for sex in range(SEXES):
        for head in range(HEADS):
            jobs.append((f"JueSe{sex}_{head}", "role", "role_image", (sex, head)))
    for family in range(XINFA_FAMILIES):
        for band in range(XINFA_BANDS):
            jobs.append((f"Xinfa_{family}_{band}", "xinfa", "xinfa_book", (family, band)))
    jobs.append(("Xinfa_UnKnown", "xinfa", "xinfa_unknown", ()))
    jobs.append(("SamsaraBook", "item", "samsara_book", ()))
    jobs += [("lingqi", "reward", "icon_lingqi", ()), ("Coin", "reward", "icon_coin", ()),
             ("Contribution", "reward", "icon_contribution", ()), ("Renown", "reward", "icon_renown", ()),
             ("ShouYuanBiaoZhi", "reward", "icon_longevity", ()), ("Herb_0", "reward", "icon_herb", ()),
             ("DanYao_00", "reward", "icon_pill", ()), ("FaBao_8", "reward", "icon_sword", ()),
             ("LingPai_2", "reward", "icon_token", ()), ("DaLiBao", "reward", "icon_gift", ())]
    for sp in range(STAND_POINTS):
        jobs.append((f"FaBao_{96 + sp}", "reward", "icon_fabao", (sp,)))
    for lv in range(BOX_LEVELS):
        jobs.append((f"RewardBox_{lv}", "reward", "icon_reward_box", (lv,)))
    for kind in PROCESSES:
        for frame in range(2):
            jobs.append((f"Pro_{kind}{frame}", "process", "process_icon", (kind, frame)))
    jobs.append(("Cloud_Left", "transition", "cloud", (False,)))
    jobs.append(("Cloud_Right", "transition", "cloud", (True,)))
    for kind in WEATHERS:
        jobs.append((f"EnvBkg_{kind}", "weather", "weather", (kind,)))
    return jobs


def render(job):
    name, folder, painter, args = job
    data = globals()[painter](*args).png()
    rel = f"sprites/{folder}/{name}.png"
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return name, rel, data


def main():
    jobs = sprite_jobs()
    names = [j[0] for j in jobs]
    if len(set(names)) != len(names):
        sys.exit("make_sprites: a sprite name is used twice")
    workers = int(os.environ.get("SPRITE_JOBS", "3"))
    with Pool(workers) as pool:
        results = pool.map(render, jobs, chunksize=4)
    # Files of an earlier run that this one no longer writes would linger unlisted.
    written = {rel for _, rel, _ in results}
    for base, _, files in os.walk(os.path.join(CONTENT, "sprites")):
        for f in files:
            rel = os.path.relpath(os.path.join(base, f), CONTENT).replace(os.sep, "/")
            if rel not in written:
                os.remove(os.path.join(base, f))
    assets = []
    total = 0
    for name, rel, data in results:
        total += len(data)
        assets.append({"address": name, "labels": ["Sprite"], "type": "Sprite", "file": rel,
                       "hash": hashlib.md5(data).hexdigest(), "size": len(data),
                       "guid": hashlib.md5(name.encode("utf-8")).hexdigest()})
    with open(os.path.join(CONTENT, "catalog.d/sprites.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "main", "assets": assets}, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print(f"make_sprites: {len(assets)} sprites, {total} bytes")


if __name__ == "__main__":
    main()
