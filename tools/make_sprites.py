#!/usr/bin/env python3
"""Writes the game's sprites: flat procedural pictures (rims, badges, portraits, running figures,
book and reward icons, process icons, transition clouds, weather backgrounds and icons, mountain
layers, save-slot tiles, main-screen pieces, spirit-tree and talent icons, fish, equipment, herb, elixir
and material icons, element tags, home and tree window panels, tree state and sect rank badges, the
event picture, the option plaque and the event button) under content/sprites/, and the catalog list
content/catalog.d/sprites.json.

Every sprite's address is its name, the name the code asks for; its GUID is the MD5 of that name,
so a table row can point at any of them by reference. The output is deterministic, so running it
again changes nothing unless this file changes. Run from anywhere:  python3 tools/make_sprites.py
"""
import colorsys
import hashlib
import json
import math
import os
import random
import struct
import sys
import zlib
from multiprocessing import Pool

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")

# What the code draws from: item qualities White..Red, the portrait count of a new account (heads
# 0..32), the book icon families of the last-affix table (0 for an art without one) and their four
# bands, the stand points Justice..Rand, the reward box levels the icon name keeps (capped at 3).
# The weather icons follow the rows of the weather table; localized pictures also come with "_TC".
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


def mail_mark(opened):
    """The read mark of a mail: a sealed envelope, or an opened one with its letter showing."""
    c = Canvas(96, 96)
    paper = hexc("#d8c79e") if opened else hexc("#f3e3b8")
    c.fill(rrect(48, 56, 38, 26, 4), vertical(paper, shade(paper, 0.8), 30, 82))
    if opened:
        c.fill(rrect(48, 40, 28, 22, 2), hexc("#fbf6ea"))
        c.fill(polygon([(10, 32), (48, 58), (86, 32), (86, 36), (48, 62), (10, 36)]), shade(paper, 0.7))
    else:
        c.fill(polygon([(10, 30), (48, 60), (86, 30)]), shade(paper, 0.85))
        c.fill(circle(48, 58, 9), hexc("#c0392f"))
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


def icon_reward_box_open(level):
    """The box of its level with the lid thrown back and its treasure's light rising."""
    c = Canvas(128, 128)
    tone = hexc(BOX_COLOURS[level])
    c.fill(circle(64, 52, 50), radial(hexc("#fff3c0", 0.85), hexc("#ffd36b", 0.0), 64, 56, 50), soft=6)
    c.fill(rrect(64, 86, 46, 26, 5), vertical(shade(tone, 1.0), shade(tone, 0.6), 60, 112))
    c.fill(rrect(64, 62, 44, 5, 2), shade(tone, 0.4))
    c.fill(polygon([(16, 56), (28, 22), (108, 22), (112, 56)]), vertical(shade(tone, 1.3), shade(tone, 0.85), 22, 56))
    metal = hexc("#e6bf4f") if level >= 2 else hexc("#cfd4da")
    c.fill(rrect(64, 86, 8, 26, 2), metal)
    for cx in (22, 106):
        c.fill(rrect(cx, 86, 4, 26, 1), metal)
    for k, (x, y) in enumerate(((50, 40), (76, 34), (62, 24))):
        c.fill(circle(x, y, 5 - k), hexc("#fffbe8", 0.9))
    return c


def hang_gas():
    """A soft swirl of qi."""
    c = Canvas(150, 150)
    c.fill(circle(75, 75, 70), radial(hexc("#d8f4ff", 0.55), hexc("#9fd8ff", 0.0), 75, 75, 70), soft=12)
    for k in range(3):
        c.fill(ellipse(75, 40 + k * 32, 46 - k * 8, 9).ring(3), hexc("#f2fbff", 0.55 - 0.12 * k), soft=3)
    return c


def hang_scene():
    """The secluded cave of the idle form: a dusky sky, hills, a stone terrace and the path the boxes ride."""
    c = Canvas(440, 320)
    c.fill(rrect(220, 160, 220, 160), vertical(hexc("#2a3550"), hexc("#6a5a70"), 0, 200))
    c.fill(circle(340, 60, 26), radial(hexc("#fff4d6"), hexc("#f0d8a0", 0.6), 336, 56, 26))
    c.fill(polygon([(0, 190), (90, 110), (170, 170), (260, 100), (360, 160), (440, 120), (440, 230), (0, 230)]),
           vertical(hexc("#3d4a5a"), hexc("#2a3340"), 100, 230))
    c.fill(ellipse(220, 150, 90, 20), hexc("#8a7a66"))
    c.fill(ellipse(220, 146, 84, 15), hexc("#a8977e"))
    c.fill(rrect(220, 275, 220, 45), vertical(hexc("#5a4a38"), hexc("#3a2e22"), 230, 320))
    c.fill(rrect(220, 238, 220, 5), hexc("#c9a45c", 0.6))
    return c


def zongzi():
    """A zongzi wrapped in bamboo leaves, tied with a red string."""
    c = Canvas(128, 128)
    c.fill(polygon([(64, 10), (116, 104), (12, 104)]), vertical(hexc("#7cbf4a"), hexc("#3f7a2a"), 10, 104))
    c.fill(polygon([(64, 10), (84, 104), (44, 104)]), hexc("#5a9a38", 0.8))
    for y in (58, 80):
        c.fill(rrect(64, y, 44 - (80 - y) // 2, 3, 1), hexc("#c8302a"))
    c.fill(polygon([(64, 10), (70, 24), (58, 24)]), hexc("#a8d878"))
    return c


XIAN_LIAO = [("#8a3a2a", "#c0604a"), ("#b0685a", "#e0a090"), ("#5a2a22", "#8a4a3a"),
             ("#9a6a2a", "#d0a050"), ("#e0a020", "#f8d060"), ("#c04a4a", "#f0a0a0")]


def xian_liao(kind):
    """One filling in a small bowl: dates, meat, bean paste, chestnut, yolk, ham."""
    c = Canvas(160, 160)
    dark, light = (hexc(x) for x in XIAN_LIAO[kind])
    c.fill(ellipse(80, 112, 62, 24), hexc("#e8e0d0"))
    c.fill(ellipse(80, 104, 56, 16), hexc("#c8bca8"))
    for k, (x, y, r) in enumerate(((60, 92, 16), (92, 90, 18), (76, 76, 17), (104, 76, 12), (52, 74, 11))):
        c.fill(circle(x, y, r), radial(light, dark, x - r / 3, y - r / 3, r * 1.4))
    c.fill(ellipse(80, 112, 62, 24).ring(2), hexc("#9a8e7a"))
    return c


def fes_db_banner():
    """Dragon boats on a green river under willows."""
    c = Canvas(450, 100)
    c.fill(rrect(225, 50, 225, 50), vertical(hexc("#3e6a5a"), hexc("#1e3a34"), 0, 100))
    for k in range(4):
        c.fill(rrect(225, 70 + k * 8, 225, 1.5), hexc("#9fd0c0", 0.25))
    for x, tone in ((110, "#c8302a"), (330, "#d8a028")):
        c.fill(polygon([(x - 80, 62), (x + 70, 62), (x + 86, 48), (x + 60, 74), (x - 70, 74)]), hexc(tone))
        c.fill(circle(x + 84, 46, 7), hexc(tone))
        for k in range(5):
            c.fill(circle(x - 55 + k * 26, 56, 5), hexc("#2a2219"))
    return c


def fes_db_done():
    """The red seal of a finished festival mission."""
    c = Canvas(180, 60)
    c.fill(rrect(90, 30, 86, 26, 8), hexc("#b02a22", 0.9))
    c.fill(rrect(90, 30, 80, 20, 6).ring(2), hexc("#f2e6c8", 0.9))
    for x in (50, 90, 130):
        c.fill(circle(x, 30, 7), hexc("#f2e6c8", 0.9))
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


# ------------------------------------------------------------------ save slots and titles


def head_bkg(red):
    c = Canvas(180, 180)
    tile = rrect(90, 90, 86, 86, 20)
    if red:
        c.fill(tile, vertical(hexc("#8e2e2a"), hexc("#631e1e"), 4, 176))
        c.fill(rrect(90, 90, 74, 74, 14), radial(hexc("#b4443a", 0.55), hexc("#631e1e", 0.0), 90, 70, 90))
        c.fill(rrect(90, 90, 78, 78, 16).ring(2.5), hexc("#e6bf4f"))
    else:
        c.fill(tile, vertical(hexc("#faf6ec"), hexc("#e6dcc6"), 4, 176))
        c.fill(rrect(90, 90, 78, 78, 16).ring(1.5), hexc("#b7aa92"))
    c.fill(tile.ring(2), hexc("#3a2a22", 0.8))
    return c


def head_unknown():
    c = Canvas(160, 160)
    frame = rrect(80, 80, 78, 78, 22)
    c.fill(frame, vertical(hexc("#bdb5a8"), hexc("#8f877b"), 0, 160))
    # A veiled bust: nobody lives in this slot yet.
    c.fill(ellipse(80, 158, 62, 40), hexc("#5e574f"))
    c.fill(ellipse(80, 66, 30, 34), hexc("#6a625a"))
    c.mask(frame)
    mark = hexc("#f4efe3")
    hook = circle(80, 56, 14).ring(4.5) & (rrect(80, 48, 20, 10) | rrect(90, 60, 10, 14))
    c.fill(hook, mark)
    c.fill(capsule(86, 70, 80, 78, 4.5) | capsule(80, 78, 80, 84, 4.5), mark)
    c.fill(circle(80, 98, 5), mark)
    c.fill(frame.ring(2), hexc("#4a433d"))
    return c


def seal_strokes(c, cx, cy, count, tone, vertical_marks=True):
    """A few brush marks standing in for the written title of a picture."""
    for i in range(count):
        o = (i - (count - 1) / 2) * 9
        if vertical_marks:
            c.fill(capsule(cx + o, cy - 9, cx + o, cy + 9, 2), tone)
        else:
            c.fill(capsule(cx - 10, cy + o * 0.8, cx + 10, cy + o * 0.8, 2), tone)


def title_choose_save(traditional):
    c = Canvas(480, 120)
    paper = vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 24, 96)
    c.fill(rrect(240, 60, 200, 36, 4), paper)
    c.fill(rrect(240, 60, 192, 28, 2).ring(1.2), hexc("#9b7b4e"))
    # The rolled ends of the scroll, wooden rods with gold caps.
    for x in (34, 446):
        c.fill(rrect(x, 60, 10, 48, 5), vertical(hexc("#8a623c"), hexc("#4f341e"), 12, 108))
        c.fill(rrect(x, 12, 12, 4, 2) | rrect(x, 108, 12, 4, 2), hexc("#d9b24a"))
    # Three slot tiles, the chosen one in red.
    for i, x in enumerate((190, 240, 290)):
        tone = hexc("#631e1e") if i == 1 else hexc("#7d6f5c")
        c.fill(rrect(x, 60, 18, 18, 5), tone)
        c.fill(rrect(x, 60, 18, 18, 5).ring(1.2), hexc("#e6bf4f") if i == 1 else hexc("#f1e6cf"))
        c.fill(circle(x, 55, 5) | ellipse(x, 70, 9, 5), hexc("#f1e6cf", 0.9))
    # The red seal; its marks differ between the language variants.
    c.fill(rrect(100, 60, 20, 20, 3) if not traditional else circle(100, 60, 22), hexc("#c0392f"))
    seal_strokes(c, 100, 60, 4 if traditional else 2, hexc("#f6e3d0"))
    c.fill(rrect(380, 60, 20, 20, 3) if not traditional else circle(380, 60, 22), hexc("#c0392f"))
    seal_strokes(c, 380, 60, 4 if traditional else 2, hexc("#f6e3d0"), False)
    return c


# ------------------------------------------------------------------ badges and rims


LV_BANDS = ["#2f6fae", "#7a4fb0", "#c08a2c", "#c0392f"]


def lv_icon(band):
    c = Canvas(220, 72)
    tone = hexc(LV_BANDS[band])
    plate = polygon([(8, 36), (30, 6), (190, 6), (212, 36), (190, 66), (30, 66)])
    if band == 3:
        c.fill(rrect(110, 36, 104, 32, 30), alpha(hexc("#ffb08a"), 0.45), soft=8)
    c.fill(plate, vertical(shade(tone, 1.15), shade(tone, 0.5), 6, 66))
    c.fill(polygon([(18, 36), (36, 12), (184, 12), (202, 36), (184, 60), (36, 60)]).ring(1.4),
           alpha(shade(tone, 1.6), 0.9))
    c.fill(plate.ring(1.6), shade(tone, 0.35))
    # One stud per band on each end.
    for i in range(band + 1):
        for sx in (26, 194):
            y = 36 + (i - band / 2) * 9
            c.fill(polygon([(sx - 4, y), (sx, y - 4), (sx + 4, y), (sx, y + 4)]), hexc("#f2d77a"))
    return c


TALENT_RIM_SIZE = (240, 80)


def talent_rim(quality):
    w, h = TALENT_RIM_SIZE
    c = Canvas(w, h)
    edge = hexc(RIM_COLOURS[quality])
    tag = rrect(w / 2, h / 2, w / 2 - 4, h / 2 - 4, 16)
    c.fill(tag, vertical(shade(edge, 0.5), shade(edge, 0.28), 4, h - 4))
    c.fill(rrect(w / 2 + 20, h / 2, w / 2 - 34, h / 2 - 14, 8), alpha(shade(edge, 1.3), 0.25))
    c.fill(tag.ring(2.5), vertical(shade(edge, 1.4), edge, 4, h - 4))
    # The socket of the talent's icon at the left end.
    c.fill(circle(40, h / 2, 28), radial(alpha(shade(edge, 1.3), 0.6), shade(edge, 0.35), 34, 30, 34))
    c.fill(circle(40, h / 2, 28).ring(2), shade(edge, 1.5))
    for i in range(quality + 1):
        c.fill(circle(w - 18 - i * 11, 12, 3), shade(edge, 1.6))
    return c


def xinfa_quality(quality):
    c = Canvas(160, 160)
    edge = hexc(RIM_COLOURS[quality])
    cut = polygon([(26, 4), (134, 4), (156, 26), (156, 134), (134, 156), (26, 156), (4, 134), (4, 26)])
    c.fill(cut, vertical(shade(edge, 0.45), shade(edge, 0.25), 4, 156))
    c.fill(rrect(80, 80, 60, 60, 6), radial(alpha(shade(edge, 1.4), 0.5), alpha(shade(edge, 0.4), 0.15),
                                            80, 64, 86))
    c.fill(cut.ring(3), vertical(shade(edge, 1.45), edge, 4, 156))
    c.fill(rrect(80, 80, 62, 62, 4).ring(1.2), alpha(shade(edge, 1.5), 0.75))
    for sx, sy in ((14, 80), (146, 80), (80, 14), (80, 146)):
        r = 4 + quality
        c.fill(polygon([(sx - r, sy), (sx, sy - r), (sx + r, sy), (sx, sy + r)]), shade(edge, 1.5))
    return c


QUALITY_NAMES = ["White", "Blue", "Purple", "Orange", "Red"]


def skill_rim(quality):
    """The round frame of a skill or manual icon; the icon sits inside the ring."""
    c = Canvas(128, 128)
    edge = hexc(RIM_COLOURS[quality])
    c.fill(circle(64, 64, 60).ring(5), vertical(shade(edge, 1.4), shade(edge, 0.7), 4, 124))
    c.fill(circle(64, 64, 53).ring(1.2), alpha(shade(edge, 1.5), 0.8))
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        x, y = 64 + 60 * math.cos(a), 64 + 60 * math.sin(a)
        r = 4 + quality
        c.fill(polygon([(x - r, y), (x, y - r), (x + r, y), (x, y + r)]), shade(edge, 1.5))
    return c








def bag_tab(selected):
    """A tab of the gongfa bag: light when chosen, dark behind."""
    c = Canvas(200, 84)
    fill = vertical(hexc("#f2dfae"), hexc("#c9a45c"), 4, 80) if selected else \
        vertical(hexc("#5a4a3a"), hexc("#3a2e22"), 4, 80)
    c.fill(rrect(100, 44, 96, 38, 12), fill)
    c.fill(rrect(100, 44, 96, 38, 12).ring(1.5), hexc("#8a6630"))
    return c


# ------------------------------------------------------------------ the running figure


def run_character(sex, head):
    c = Canvas(160, 200)
    robe, skin, hair, _ = person_palette(sex, head)
    trousers = shade(robe, 0.45)
    shoe = hexc("#2a2220")
    c.fill(ellipse(84, 190, 44, 6), hexc("#000000", 0.18), soft=3)
    # Legs in mid-stride: the back one pushes off, the front one reaches.
    c.fill(capsule(80, 136, 66, 160, 7) | capsule(66, 160, 44, 170, 6), trousers)
    c.fill(capsule(40, 170, 32, 166, 5), shoe)
    c.fill(capsule(98, 134, 116, 156, 7) | capsule(116, 156, 112, 182, 6), shade(trousers, 1.2))
    c.fill(capsule(110, 184, 124, 184, 5), shoe)
    # The sash streams behind the runner.
    pts = [(70 - t * 4, 104 + 6 * math.sin(t * 0.8 + head)) for t in range(12)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        c.fill(capsule(ax, ay, bx, by, 3), shade(robe, 1.4))
    if sex == 0:
        c.fill(polygon([(72, 34), (92, 30), (66, 92), (40, 84)]), hair)
    c.fill(capsule(80, 78, 58, 106, 5.5), shade(robe, 0.8))
    c.fill(circle(56, 108, 5), shade(skin, 0.92))
    c.fill(polygon([(74, 66), (106, 68), (120, 138), (60, 142)]),
           vertical(shade(robe, 1.1), shade(robe, 0.7), 66, 142))
    c.fill(capsule(68, 106, 112, 102, 3.5), hexc("#d9b24a"))
    c.fill(capsule(100, 76, 124, 94, 5.5), robe)
    c.fill(circle(127, 96, 5), skin)
    c.fill(circle(94, 44, 23), skin)
    cap = circle(92, 40, 25) - circle(100, 50, 22)
    c.fill(cap, hair)
    if sex == 0:
        c.fill(ellipse(80, 22, 10, 9), hair)
        c.fill(capsule(70, 22, 90, 16, 1.6), hexc("#b08a3c"))
    else:
        c.fill(circle(90, 16, 9), hair)
        c.fill(capsule(80, 12, 100, 18, 1.6), hexc("#d9b24a"))
    c.fill(ellipse(106, 46, 2.6, 3.2), hexc("#2a2220"))
    c.fill(capsule(101, 38, 111, 37, 1.1), shade(hair, 0.9))
    c.fill(ellipse(110, 58, 3, 1.3), hexc("#c46a5e"))
    return c


# ------------------------------------------------------------------ mountains


MOUNTAIN_KINDS = ["Normal", "Chun", "Xia", "Qiu", "Dong", "HuoShan", "Zi"]
# Back, middle and front tones of each landscape, and its accent.
MOUNTAIN_TONES = {
    "Normal": ("#a9bcc0", "#6f8f8c", "#3f5e58", "#2c4640"),
    "Chun": ("#c3dcbc", "#86b77c", "#4f8a48", "#f2b8c6"),
    "Xia": ("#9fc7a4", "#4f9a5c", "#2c6a3a", "#1f4f2a"),
    "Qiu": ("#e6c896", "#d0883e", "#9a4a26", "#c4362a"),
    "Dong": ("#d4dde6", "#a9b8c8", "#7d8fa3", "#f7fafc"),
    "HuoShan": ("#8c6a62", "#5a3a34", "#2e1c1a", "#ff7a2e"),
    "Zi": ("#cdbbe4", "#9478c0", "#5c418c", "#f0e2ff"),
}


def ridge(w, h, base, amp, seed, peaks):
    """A silhouette filled down to the bottom edge: peaks with hollow flanks, as a brush draws them."""
    state = seed * 2654435761 % 2 ** 32 or 1

    def draw():
        nonlocal state
        state = (state * 1103515245 + 12345) % 2 ** 31
        return state / 2 ** 31
    tops = []
    for k in range(peaks + 2):
        x = (k - 0.5 + draw() * 0.8) * w / peaks
        tops.append((x, amp * (0.45 + 0.55 * draw()), w / peaks * (0.25 + 0.3 * draw())))
    ripple = draw() * 6.3
    ys = []
    for i in range(w + 1):
        x = i + 0.5
        f = max(hx * math.exp(-abs(x - px) / s) for px, hx, s in tops)
        ys.append(base - max(f, amp * 0.12) - amp * 0.025 * math.sin(x / 11 + ripple))
    gain = [1 / math.sqrt(1 + (ys[min(i + 1, w)] - ys[max(i - 1, 0)]) ** 2 / 4) for i in range(w + 1)]

    def d(x, y):
        i = max(0, min(w, int(x)))
        return (ys[i] - y) * gain[i]
    return Shape(d, (0, min(ys), w, h + 2)), ys


def cap_of(ys, w, line, depth):
    """The tops of the peaks that rise above `line`: snow, light or glow."""
    def d(x, y):
        i = max(0, min(w, int(x)))
        top = ys[i]
        bottom = top + max(0.0, line - top) * depth
        return max(top - y, y - bottom)
    return Shape(d, (0, min(ys), w, line))


def mountain_layer(kind, layer):
    """Layer 1 is the front of the main window, 3 the back."""
    w, h = 540, 300
    c = Canvas(w, h)
    back, middle, front, accent = (hexc(t) for t in MOUNTAIN_TONES[kind])
    tone = {1: front, 2: middle, 3: back}[layer]
    seed = seed_of(kind) % 89 + layer * 13
    base, amp, peaks = {1: (260, 120, 6), 2: (250, 180, 5), 3: (240, 210, 4)}[layer]
    if kind == "HuoShan" and layer == 3:
        # One great cone with a glowing crater.
        c.fill(ellipse(270, 40, 60, 30), alpha(hexc("#ffcf6a"), 0.5), soft=14)
        for i in range(4):
            c.fill(circle(250 + i * 18, 24 - i * 12, 14 + i * 5), hexc("#6a5a58", 0.35 - i * 0.06))
        cone = polygon([(0, 300), (0, 230), (210, 48), (330, 48), (540, 220), (540, 300)])
        c.fill(cone, vertical(shade(tone, 1.1), shade(tone, 0.8), 48, 300))
        c.fill(ellipse(270, 50, 60, 8), hexc("#ff9a3e"))
        for x0, x1 in ((240, 200), (290, 320), (262, 252)):
            c.fill(capsule(x0, 54, x1, 150, 3), alpha(accent, 0.8))
        return c
    shape, ys = ridge(w, h, base, amp, seed, peaks)
    c.fill(shape, vertical(shade(tone, 1.08), shade(tone, 0.82), base - amp, h))
    if kind == "Dong":
        c.fill(cap_of(ys, w, base - amp * 0.35, 0.55), accent)
    elif kind == "Zi":
        c.fill(cap_of(ys, w, base - amp * 0.5, 0.35), alpha(accent, 0.45))
    elif kind == "HuoShan":
        for i in range(6):
            x = 40 + i * 90 + (seed * i) % 30
            c.fill(capsule(x, ys[x] + 8, x + 12, min(h, ys[x] + 70), 2), alpha(accent, 0.7))
    if layer == 1:
        # Brush dots along the front ridge: trees, blossoms, leaves, snow or sparks.
        for i in range(14):
            x = 20 + i * 38 + (seed * (i + 1)) % 12
            y = ys[min(w, x)]
            if kind in ("Normal", "Xia"):
                c.fill(polygon([(x - 9, y + 10), (x, y - 16), (x + 9, y + 10)]), hexc(MOUNTAIN_TONES[kind][3]))
            elif kind in ("Chun", "Qiu"):
                c.fill(circle(x, y + 2, 8 + i % 3), alpha(accent, 0.9))
                c.fill(circle(x + 9, y + 6, 5), alpha(shade(accent, 1.2), 0.9))
            elif kind == "Dong":
                c.fill(ellipse(x, y + 3, 12, 5), accent)
            elif kind == "HuoShan":
                c.fill(circle(x, y - 10 - i % 4 * 4, 2.5), alpha(hexc("#ffcf6a"), 0.8), soft=3)
            else:  # Zi
                c.fill(circle(x, y - 14 - i % 5 * 6, 3), alpha(accent, 0.8), soft=4)
    return c


def mountain_strip(kind, near):
    """The navigation bar's small decor: far peaks behind, a near ridge in front."""
    w, h = 360, 80
    c = Canvas(w, h)
    back, middle, front, accent = (hexc(t) for t in MOUNTAIN_TONES[kind])
    seed = seed_of(kind) % 71 + (5 if near else 0)
    if near:
        shape, ys = ridge(w, h, 74, 34, seed, 7)
        c.fill(shape, vertical(shade(front, 1.1), shade(front, 0.85), 42, h))
        if kind in ("Chun", "Qiu", "Dong", "Zi", "HuoShan"):
            for i in range(9):
                x = 16 + i * 40
                c.fill(circle(x, ys[x] + 3, 4), alpha(accent, 0.85))
    else:
        shape, ys = ridge(w, h, 76, 64, seed, 5)
        c.fill(shape, vertical(shade(middle, 1.1), shade(back, 0.95), 10, h))
        if kind == "Dong":
            c.fill(cap_of(ys, w, 76 - 64 * 0.55, 0.5), accent)
    return c


# ------------------------------------------------------------------ weather icons


def weather_icon(kind):
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 60), radial(hexc("#fbf6ea"), hexc("#e4d8bf"), 64, 50, 70))
    c.fill(circle(64, 64, 60).ring(2), hexc("#8b6b43"))
    grey = hexc("#9aa2aa")
    if kind == "BloodMoon":
        c.fill(circle(64, 60, 40), hexc("#ff5a4a", 0.35), soft=10)
        c.fill(circle(64, 60, 28), radial(hexc("#ff8a70"), hexc("#a8231f"), 56, 50, 34))
        c.fill(circle(54, 54, 5) | circle(72, 68, 4), hexc("#8c1c1a", 0.6))
        c.fill(rrect(64, 98, 34, 4, 4), hexc("#3a1216", 0.7))
    elif kind == "Sunny":
        for k in range(12):
            a = k * math.pi / 6
            c.fill(capsule(64 + 32 * math.cos(a), 64 + 32 * math.sin(a),
                           64 + 44 * math.cos(a), 64 + 44 * math.sin(a), 3), hexc("#f0a830"))
        c.fill(circle(64, 64, 24), radial(hexc("#fff1b0"), hexc("#f4b23a"), 58, 56, 30))
    elif kind == "Overcast":
        c.fill(circle(50, 58, 16) | circle(68, 50, 20) | rrect(62, 68, 32, 10, 10), shade(grey, 1.15))
        c.fill(circle(60, 76, 16) | circle(80, 70, 18) | rrect(72, 86, 30, 9, 9), grey)
    elif kind == "Rainstorm":
        dark = hexc("#4a5563")
        c.fill(circle(48, 50, 16) | circle(68, 42, 20) | circle(86, 52, 14) | rrect(66, 58, 34, 10, 10), dark)
        for x in (40, 56, 84, 96):
            c.fill(capsule(x, 78, x - 6, 96, 2), hexc("#5f8fc8"))
        c.fill(polygon([(70, 66), (60, 90), (68, 90), (60, 110), (82, 82), (72, 82), (80, 66)]), hexc("#f2d04a"))
    else:  # SpWeatherNineSun
        c.fill(circle(64, 64, 44), hexc("#ffcf6a", 0.4), soft=10)
        c.fill(circle(64, 64, 13), hexc("#fff2b0"))
        for k in range(8):
            a = k * math.pi / 4 - math.pi / 2
            x, y = 64 + 32 * math.cos(a), 64 + 32 * math.sin(a)
            c.fill(circle(x, y, 8), radial(hexc("#fff6c0"), hexc("#f08a2e"), x - 2, y - 2, 10))
    return c


def environment_kinds():
    """(Id, WeatherType) of every row of the weather table, so each id gets its icon."""
    with open(os.path.join(CONTENT, "config/EnvironmentConfig.json"), encoding="utf-8") as f:
        rows = json.load(f)["BaseItemList"]
    return [(row["Id"], row["WeatherType"]) for row in rows]


# ------------------------------------------------------------------ main screen pieces


def no_tree():
    c = Canvas(128, 128)
    c.fill(ellipse(64, 108, 56, 12), hexc("#000000", 0.15), soft=3)
    c.fill(ellipse(64, 104, 54, 30) & rrect(64, 90, 60, 16), vertical(hexc("#a07a54"), hexc("#6e4f32"), 74, 106))
    c.fill(ellipse(64, 78, 40, 5), hexc("#c4a47a", 0.6))
    # A dry twig where a tree could stand.
    twig = hexc("#6e5e4e")
    c.fill(capsule(64, 84, 60, 36, 4) | capsule(61, 56, 80, 38, 2.6) | capsule(61, 64, 44, 50, 2.2) |
           capsule(72, 46, 84, 46, 1.6), twig)
    for x, y, r in ((38, 88, 6), (88, 92, 5), (80, 30, 4)):
        c.fill(ellipse(x, y, r, r / 2), hexc("#b59a5a"))
    return c


def power_room_button(traditional):
    c = Canvas(200, 200)
    c.fill(circle(100, 100, 94), radial(hexc("#fbf6ea"), hexc("#e4d8bf"), 100, 80, 110))
    c.fill(circle(100, 100, 94).ring(3), hexc("#8b6b43"))
    c.fill(circle(100, 52, 26), radial(hexc("#d9fff4", 0.9), hexc("#6fd6c0", 0.0), 100, 52, 26), soft=5)
    c.fill(circle(100, 52, 9), hexc("#6fd6c0"))
    # A small hall: upturned roof, plaque and pillars.
    c.fill(polygon([(40, 96), (56, 80), (144, 80), (160, 96), (148, 92), (52, 92)]), hexc("#4a3a33"))
    c.fill(rrect(100, 100, 46, 6, 2), hexc("#8c3a2e"))
    for x in (64, 88, 112, 136):
        c.fill(rrect(x, 128, 4, 24), hexc("#8c3a2e"))
    c.fill(rrect(100, 156, 56, 5, 2), hexc("#7a5a3a"))
    c.fill(rrect(100, 122, 14, 14, 2), hexc("#f1d9a8"))
    seal_strokes(c, 100, 122, 4 if traditional else 2, hexc("#5e3f1c"))
    return c


def offline_panel(traditional):
    c = Canvas(360, 480)
    c.fill(rrect(184, 244, 170, 230, 18), hexc("#000000", 0.25), soft=6)
    c.fill(rrect(180, 240, 170, 230, 18), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 10, 470))
    c.fill(rrect(180, 240, 170, 230, 18).ring(4), hexc("#5a3f2a"))
    c.fill(rrect(180, 240, 156, 216, 12).ring(1.5), hexc("#b08a3c"))
    for sx, sy in ((30, 30), (330, 30), (30, 450), (330, 450)):
        c.fill(circle(sx, sy, 8), hexc("#d9b24a"))
        c.fill(circle(sx, sy, 3), hexc("#5a3f2a"))
    # The header: a crescent beside the title the form writes, the hours spent away.
    c.fill(circle(104, 46, 14) - circle(110, 42, 12), hexc("#c98a2a"))
    c.fill(capsule(60, 110, 300, 110, 1.2), hexc("#b08a3c", 0.7))
    return c


def note_line():
    c = Canvas(540, 48)
    c.fill(rrect(270, 24, 262, 20, 10), hexc("#f1e6cf", 0.35))
    # An ink underline that thins out at both ends.
    for i in range(24):
        x = 30 + i * 20
        r = 2.2 * math.sin(math.pi * (i + 0.5) / 24) + 0.4
        c.fill(capsule(x, 42, x + 20, 42, r), hexc("#5a4a3a", 0.85))
    return c


# ------------------------------------------------------------------ navigation and shortcut icons


def nav_icon(kind):
    """Light silhouettes: the bar tints them with the idle or chosen colour."""
    c = Canvas(128, 128)
    ink = hexc("#ffffff")
    soft = hexc("#d8d8d8")
    if kind == "Practice":
        # A figure sitting in meditation inside a ring of breath.
        c.fill(circle(64, 64, 58).ring(3), alpha(ink, 0.7))
        c.fill(circle(64, 36, 13), ink)
        c.fill(polygon([(64, 50), (88, 92), (40, 92)]), ink)
        c.fill(ellipse(64, 96, 40, 12), soft)
    elif kind == "Main":
        # A hall with an upturned roof.
        c.fill(polygon([(10, 60), (30, 40), (98, 40), (118, 60), (100, 54), (28, 54)]), ink)
        c.fill(polygon([(40, 40), (64, 18), (88, 40)]), ink)
        c.fill(rrect(64, 86, 38, 28, 3) - rrect(64, 96, 11, 18, 9), soft)
        c.fill(rrect(64, 116, 50, 4, 2), ink)
    elif kind == "Mission":
        # An open scroll with written lines.
        c.fill(rrect(64, 64, 36, 44, 4), soft)
        c.fill(capsule(24, 22, 104, 22, 8) | capsule(24, 106, 104, 106, 8), ink)
        for y in (44, 60, 76, 92):
            c.fill(capsule(42, y, 86, y, 3), hexc("#8a8a8a"))
    elif kind == "Sect":
        # A mountain gate: two pillars under a double lintel.
        c.fill(capsule(14, 24, 114, 24, 7), ink)
        c.fill(rrect(64, 40, 46, 5, 2), ink)
        c.fill(rrect(34, 78, 7, 46, 2) | rrect(94, 78, 7, 46, 2), ink)
        c.fill(rrect(64, 30, 10, 10, 2), soft)
        c.fill(polygon([(46, 122), (64, 76), (82, 122)]), alpha(soft, 0.8))
    else:  # Social
        # Two companions side by side.
        c.fill(circle(44, 42, 18) | ellipse(44, 100, 30, 28) & rrect(44, 94, 32, 24), soft)
        c.fill(circle(84, 46, 18), ink)
        c.fill(ellipse(84, 104, 30, 28) & rrect(84, 98, 32, 24), ink)
    return c


def up_disc(c, ring):
    c.fill(circle(64, 66, 60), hexc("#000000", 0.25), soft=4)
    c.fill(circle(64, 64, 58), radial(hexc("#fbf6ea"), hexc("#e4d8bf"), 64, 50, 70))
    c.fill(circle(64, 64, 58).ring(3), hexc(ring))


def up_icon(kind):
    """The round shortcut faces of the row above the notes."""
    c = Canvas(128, 128)
    up_disc(c, "#4f8a48" if kind == "Tree" else "#8b6b43")
    ink = hexc("#4a3a33")
    if kind == "Shop":
        # A string of coins.
        for x, y in ((46, 46), (82, 52), (60, 82)):
            c.fill(circle(x, y, 20) - rrect(x, y, 6, 6), radial(hexc("#ffe08a"), hexc("#c08a2c"), x - 4, y - 6, 24))
            c.fill(circle(x, y, 20).ring(1.5), hexc("#7a5a2a"))
        c.fill(capsule(60, 104, 60, 112, 3), hexc("#8c3a2e"))
    elif kind == "Home":
        # A cave dwelling: a hill with an arched door and a lantern.
        c.fill(polygon([(14, 100), (44, 40), (64, 30), (86, 42), (114, 100)]),
               vertical(hexc("#8fa79a"), hexc("#4f6a5e"), 30, 100))
        c.fill(rrect(64, 84, 16, 20, 14), ink)
        c.fill(circle(92, 78, 6), hexc("#e8763a"))
        c.fill(rrect(64, 104, 50, 3, 2), hexc("#6e4f32"))
    elif kind == "Sacrifice":
        # An incense burner with rising smoke.
        for x in (52, 64, 76):
            c.fill(capsule(x, 64, x, 30, 1.6), hexc("#8c3a2e"))
            c.fill(circle(x + 2, 24, 5), hexc("#9aa2aa", 0.6), soft=4)
        c.fill(ellipse(64, 78, 32, 16) & rrect(64, 86, 34, 12), hexc("#b07a3a"))
        c.fill(rrect(64, 68, 34, 4, 2), hexc("#7a5a2a"))
        c.fill(capsule(44, 92, 40, 104, 3) | capsule(84, 92, 88, 104, 3), hexc("#7a5a2a"))
    elif kind == "Hang":
        # An hourglass: time that passes while away.
        c.fill(rrect(64, 26, 30, 4, 2) | rrect(64, 102, 30, 4, 2), hexc("#6e4f32"))
        c.fill(polygon([(40, 30), (88, 30), (66, 64), (88, 98), (40, 98), (62, 64)]), hexc("#dfe8ec"))
        c.fill(polygon([(46, 34), (82, 34), (64, 56)]), hexc("#e3b04a"))
        c.fill(polygon([(64, 76), (84, 96), (44, 96)]), hexc("#e3b04a"))
        c.fill(capsule(64, 60, 64, 86, 1), hexc("#e3b04a"))
    elif kind == "PetInfo":
        # A paw print.
        paw = hexc("#8c5a3a")
        c.fill(ellipse(64, 78, 22, 18), paw)
        for x, y in ((38, 54), (54, 40), (74, 40), (90, 54)):
            c.fill(ellipse(x, y, 8, 10), paw)
    elif kind == "Tree":
        # Only a ring of leaves: the current tree is shown in the middle.
        for k in range(8):
            a = k * math.pi / 4
            x, y = 64 + 50 * math.cos(a), 64 + 50 * math.sin(a)
            c.fill(ellipse(x, y, 6, 4), hexc("#6faa5a"))
    else:  # Archery
        wood = hexc("#7a4a2a")
        c.fill(capsule(30, 26, 44, 64, 3) | capsule(44, 64, 30, 102, 3), wood)
        c.fill(capsule(30, 26, 30, 102, 1), hexc("#4a3a33"))
        c.fill(capsule(30, 64, 100, 64, 2), hexc("#4a3a33"))
        c.fill(polygon([(108, 64), (96, 57), (96, 71)]), hexc("#8c3a2e"))
        c.fill(polygon([(30, 64), (22, 58), (26, 64), (22, 70)]), hexc("#c4362a"))
    return c


def setting_button():
    """A gear on a paper disc."""
    c = Canvas(96, 96)
    c.fill(circle(48, 50, 44), hexc("#000000", 0.25), soft=4)
    c.fill(circle(48, 48, 44), radial(hexc("#fbf6ea"), hexc("#e4d8bf"), 48, 38, 52))
    c.fill(circle(48, 48, 44).ring(2.5), hexc("#8b6b43"))
    gear = circle(48, 48, 22)
    for k in range(8):
        a = k * math.pi / 4
        gear = gear | rrect(48 + 24 * math.cos(a), 48 + 24 * math.sin(a), 6, 6, 1.5)
    c.fill(gear - circle(48, 48, 9), vertical(hexc("#7a6a5a"), hexc("#4a3a33"), 20, 76))
    return c


NAV_ICONS = ["Practice", "Main", "Mission", "Sect", "Social"]
UP_ICONS = ["Shop", "Home", "Sacrifice", "Hang", "PetInfo", "Tree", "Archery"]


# ------------------------------------------------------------------ spirit trees


# The looks of the four trees: leaf tone, trunk tone, crown shape and the mark of the kind.
TREE_LOOKS = [
    {"leaf": "#4f9a5a", "trunk": "#6e4f32", "crown": "round", "mark": "#9ff0d0"},   # green spirit wood
    {"leaf": "#c8553a", "trunk": "#5e3a26", "crown": "broad", "mark": "#ffd36a"},   # red-sun mulberry
    {"leaf": "#8fb3a4", "trunk": "#6a5a4e", "crown": "round", "mark": "#f4d26a"},   # moon osmanthus
    {"leaf": "#2f5a5e", "trunk": "#3e3230", "crown": "tiers", "mark": "#b9d4ff"},   # dark cypress
]
TREE_STAGES = ["Seedling", "Health", "Weak"]


def tree_look(tree_id):
    return TREE_LOOKS[(tree_id - 1) % len(TREE_LOOKS)]


def tree_mound(c):
    c.fill(ellipse(64, 112, 54, 10), hexc("#000000", 0.15), soft=3)
    c.fill(ellipse(64, 108, 50, 26) & rrect(64, 98, 56, 12),
           vertical(hexc("#a07a54"), hexc("#6e4f32"), 86, 110))
    c.fill(ellipse(64, 88, 36, 4), hexc("#c4a47a", 0.6))


def tree_crown(look, weak):
    kind = look["crown"]
    if kind == "broad":
        parts = [ellipse(64, 50, 46, 22), ellipse(40, 58, 22, 14), ellipse(88, 58, 22, 14),
                 ellipse(64, 34, 28, 14)]
    elif kind == "tiers":
        parts = [polygon([(64, 8), (86, 40), (42, 40)]), polygon([(64, 24), (94, 62), (34, 62)]),
                 polygon([(64, 42), (100, 82), (28, 82)])]
    else:
        parts = [circle(64, 44, 30), circle(40, 56, 20), circle(88, 56, 20), circle(64, 64, 22)]
    if weak:
        # A weak tree has lost part of its crown: the lower right lobe is gone.
        parts = parts[:-1]
    crown = parts[0]
    for p in parts[1:]:
        crown = crown | p
    return crown


def tree_icon(tree_id, stage):
    look = tree_look(tree_id)
    c = Canvas(128, 128)
    tree_mound(c)
    leaf = hexc(look["leaf"])
    trunk = hexc(look["trunk"])
    if stage == "Seedling":
        c.fill(capsule(64, 92, 64, 64, 2.6), shade(leaf, 0.7))
        c.fill(ellipse(52, 64, 12, 6), vertical(shade(leaf, 1.3), leaf, 58, 70))
        c.fill(ellipse(76, 58, 13, 6), vertical(shade(leaf, 1.3), leaf, 52, 64))
        c.fill(circle(64, 62, 12), alpha(hexc(look["mark"]), 0.35), soft=6)
        return c
    weak = stage == "Weak"
    if weak:
        # Faded leaves and a greyed bark; the tree leans.
        leaf = mix(leaf, hexc("#9a8a5a"), 0.6)
        trunk = mix(trunk, hexc("#7a7470"), 0.4)
    lean = 6 if weak else 0
    c.fill(polygon([(56, 96), (72, 96), (68 + lean, 56), (60 + lean, 56)]),
           vertical(shade(trunk, 1.2), trunk, 56, 96))
    c.fill(capsule(62 + lean, 66, 44 + lean, 52, 3) | capsule(66 + lean, 62, 84 + lean, 50, 3), trunk)
    crown = tree_crown(look, weak)
    if weak:
        c.fill(crown, vertical(shade(leaf, 1.1), shade(leaf, 0.7), 8, 84))
        for x, y in ((30, 100), (96, 104), (84, 94)):
            c.fill(ellipse(x, y, 5, 2.5), hexc("#a0783e"))
        c.fill(capsule(90, 60, 104, 48, 1.8), shade(trunk, 0.8))
    else:
        c.fill(crown, vertical(shade(leaf, 1.35), shade(leaf, 0.75), 8, 84))
        c.fill(crown.ring(1.4), shade(leaf, 0.5))
        mark = hexc(look["mark"])
        for k in range(5):
            a = k * 2 * math.pi / 5 + tree_id
            x, y = 64 + 22 * math.cos(a), 50 + 14 * math.sin(a)
            c.fill(circle(x, y, 3.2), mark)
        c.fill(circle(64, 46, 34), alpha(mark, 0.18), soft=10)
    return c


def tree_ids():
    """The Id of every row of the tree table, so each tree gets its three pictures."""
    with open(os.path.join(CONTENT, "config/TreeConfig.json"), encoding="utf-8") as f:
        rows = json.load(f)["BaseItemList"]
    return [row["Id"] for row in rows]


# ------------------------------------------------------------------ talent icons


# One icon per talent family (what the talent does); the talent table names the family's picture.
# Elements come one per element. They sit in the socket of the quality tag, so they carry no quality.
TALENT_FAMILIES = ["Defence", "Attack", "Life", "Might", "Exp", "Money", "Longevity", "Refine", "Spirit",
                   "Luck", "Renown", "Agility", "Pet", "Fish", "Mind", "Rebirth", "Bow", "Weather", "Fate",
                   "Plain", "Gold", "Wood", "Water", "Fire", "Earth"]
TALENT_ICON_SIZE = 96
OUTLINE = hexc("#2a1e18")


def inked(c, shape, paint, edge=2.2):
    """A dark outline under the fill, so the picture reads on any socket colour."""
    c.fill(shape.ring(edge), OUTLINE)
    c.fill(shape, paint)


def flame(cx, base, w, h):
    return circle(cx, base - w, w) | polygon([(cx - w * 0.96, base - w * 1.2), (cx, base - h),
                                              (cx + w * 0.96, base - w * 1.2)])


def petal(cx, cy, angle, length, width):
    ca, sa = math.cos(angle), math.sin(angle)
    tip = (cx + ca * length, cy + sa * length)
    mid = (cx + ca * length * 0.45, cy + sa * length * 0.45)
    return polygon([(cx, cy), (mid[0] - sa * width, mid[1] + ca * width), tip,
                    (mid[0] + sa * width, mid[1] - ca * width)])


def heart(cx, cy, r):
    return circle(cx - r * 0.72, cy, r) | circle(cx + r * 0.72, cy, r) | \
        polygon([(cx - r * 1.6, cy + r * 0.45), (cx + r * 1.6, cy + r * 0.45), (cx, cy + r * 2.5)])


def shield(cx, cy, hw, hh):
    return polygon([(cx - hw, cy - hh), (cx + hw, cy - hh), (cx + hw, cy), (cx, cy + hh), (cx - hw, cy)]) | \
        ellipse(cx, cy, hw, hh * 0.9) & rrect(cx, cy + hh * 0.45, hw, hh * 0.55)


def sword(c, ax, ay, bx, by):
    """A blade from the hilt (a) to the tip (b)."""
    dx, dy = bx - ax, by - ay
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    blade = polygon([(ax + px * 5, ay + py * 5), (bx - ux * 10 + px * 5, by - uy * 10 + py * 5), (bx, by),
                     (bx - ux * 10 - px * 5, by - uy * 10 - py * 5), (ax - px * 5, ay - py * 5)])
    inked(c, blade, vertical(hexc("#f4f8fb"), hexc("#9fb0bf"), min(ay, by), max(ay, by)))
    inked(c, capsule(ax - px * 13, ay - py * 13, ax + px * 13, ay + py * 13, 3.5), hexc("#d9a73a"))
    inked(c, capsule(ax, ay, ax - ux * 16, ay - uy * 16, 4), hexc("#6a3f24"))


def talent_icon(family):
    s = TALENT_ICON_SIZE
    c = Canvas(s, s)
    m = s / 2
    if family == "Defence":
        inked(c, shield(m, m - 2, 30, 34), vertical(hexc("#9fc2e6"), hexc("#3f6a9c"), 10, 86))
        c.fill(shield(m, m - 2, 20, 24).ring(2), hexc("#e8f1fa"))
        c.fill(capsule(m, 22, m, 66, 3), hexc("#e8f1fa"))
    elif family == "Attack":
        sword(c, 30, 66, 80, 16)
    elif family == "Life":
        inked(c, heart(m, 34, 17), radial(hexc("#ff9a8a"), hexc("#c42a2a"), 38, 30, 50))
        c.fill(ellipse(36, 32, 6, 4), hexc("#ffe1d8", 0.8))
    elif family == "Might":
        inked(c, shield(m + 6, m + 2, 26, 32), vertical(hexc("#e6bf4f"), hexc("#9a6a1e"), 16, 84))
        sword(c, 26, 72, 76, 18)
    elif family == "Exp":
        c.fill(circle(m, 30, 22), radial(hexc("#fff3c0", 0.9), hexc("#ffd36b", 0.0), m, 30, 22), soft=4)
        inked(c, polygon([(m, 46), (12, 38), (12, 80), (m, 88)]), hexc("#f3ead6"))
        inked(c, polygon([(m, 46), (84, 38), (84, 80), (m, 88)]), hexc("#e2d4b4"))
        for i in range(3):
            y = 54 + i * 9
            c.fill(capsule(20, y - 2, 40, y + 2, 1.6), hexc("#8b6b43"))
            c.fill(capsule(56, y + 2, 76, y - 2, 1.6), hexc("#8b6b43"))
        c.fill(star(m, 26, 10, 4), hexc("#fffbe8"))
    elif family == "Money":
        for x, y in ((36, 58), (60, 40)):
            coin = circle(x, y, 24)
            inked(c, coin, radial(hexc("#ffe9a0"), hexc("#d9a431"), x - 8, y - 8, 30))
            c.fill(circle(x, y, 18).ring(1.6), hexc("#a87516"))
            c.fill(rrect(x, y, 6, 6, 1), hexc("#8a5c12"))
    elif family == "Longevity":
        peach = polygon([(m, 20), (76, 46), (72, 72), (m, 84), (24, 72), (20, 46)]) | circle(36, 60, 22) | \
            circle(60, 60, 22)
        inked(c, peach, radial(hexc("#ffd9c9"), hexc("#ef6d63"), 42, 46, 46))
        c.fill(capsule(m, 28, m, 78, 1.4), hexc("#c8544c", 0.7))
        inked(c, ellipse(34, 20, 13, 6), hexc("#5fa24a"), 1.6)
        inked(c, ellipse(62, 20, 13, 6), hexc("#4b8a3b"), 1.6)
    elif family == "Refine":
        for x in (36, m, 60):
            c.fill(flame(x, 90, 6, 20), hexc("#f0883a"))
        pot = ellipse(m, 50, 34, 26) & rrect(m, 58, 36, 22)
        inked(c, pot, vertical(hexc("#c48a44"), hexc("#7a4e22"), 34, 76))
        inked(c, rrect(m, 32, 36, 5, 2), hexc("#9a6a34"))
        inked(c, capsule(16, 30, 10, 20, 3) | capsule(80, 30, 86, 20, 3), hexc("#9a6a34"), 1.4)
        for k in range(3):
            c.fill(circle(34 + k * 14, 16 - k % 2 * 4, 4), hexc("#dfe8ec", 0.8), soft=3)
    elif family == "Spirit":
        c.fill(circle(m, m, 42), radial(hexc("#d9fff4", 0.9), hexc("#6fd6c0", 0.0), m, m, 42), soft=5)
        for k in range(3):
            a0 = k * 2 * math.pi / 3
            pts = [(m + (6 + t * 1.5) * math.cos(a0 + t * 0.13), m + (6 + t * 1.5) * math.sin(a0 + t * 0.13))
                   for t in range(0, 24, 3)]
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                c.fill(capsule(ax, ay, bx, by, 4.6), OUTLINE)
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                c.fill(capsule(ax, ay, bx, by, 3), hexc("#5fe0c4"))
        c.fill(circle(m, m, 7), hexc("#eafff9"))
    elif family == "Luck":
        leaf = hexc("#5fbf4a")
        inked(c, capsule(m, m, 62, 88, 3), hexc("#3f7f2f"), 1.6)
        clover = circle(m, 28, 15) | circle(m, 68, 15) | circle(28, m, 15) | circle(68, m, 15)
        inked(c, clover, radial(hexc("#9ee37f"), leaf, m, m, 34))
        for a in range(4):
            ang = a * math.pi / 2
            c.fill(capsule(m, m, m + 16 * math.cos(ang), m + 16 * math.sin(ang), 1.4), hexc("#3f8f32"))
        c.fill(circle(m, m, 5), hexc("#f5e27a"))
    elif family == "Renown":
        inked(c, polygon([(24, 18), (72, 18), (72, 82), (m, 70), (24, 82)]),
              vertical(hexc("#e0584a"), hexc("#8c2a22"), 18, 82))
        inked(c, rrect(m, 16, 32, 5, 3), hexc("#d9b24a"), 1.6)
        c.fill(star(m, 44, 17, 7), hexc("#ffe58a"))
    elif family == "Agility":
        # A feather with wind strokes behind it.
        for y, x0 in ((30, 8), (48, 4), (66, 12)):
            c.fill(capsule(x0, y, x0 + 22, y, 2.5), hexc("#d8f0ff", 0.9))
        vane = polygon([(84, 10), (70, 44), (44, 78), (34, 84), (40, 70), (56, 36)])
        inked(c, vane, vertical(hexc("#f4fbff"), hexc("#9fd0ee"), 10, 84))
        c.fill(capsule(82, 14, 28, 90, 1.6), hexc("#5a7a9a"))
    elif family == "Pet":
        paw = radial(hexc("#d29a6a"), hexc("#8c5a3a"), m, 50, 40)
        inked(c, ellipse(m, 62, 19, 16), paw)
        for x, y in ((22, 40), (38, 24), (58, 24), (74, 40)):
            inked(c, ellipse(x, y, 8, 10), paw)
    elif family == "Fish":
        body = ellipse(42, m, 30, 17) | polygon([(64, m), (90, 28), (84, m), (90, 68)])
        inked(c, body, vertical(hexc("#ffb36a"), hexc("#e0502e"), 30, 66))
        c.fill(ellipse(40, m + 7, 20, 6), hexc("#ffe6c8", 0.6))
        c.fill(circle(24, m - 4, 4), hexc("#ffffff"))
        c.fill(circle(23, m - 4, 2.2), OUTLINE)
        c.fill(capsule(50, 34, 56, 62, 1.2), hexc("#b8401f", 0.7))
    elif family == "Mind":
        # A lotus above still water.
        c.fill(ellipse(m, 78, 38, 8), hexc("#9fd0ee", 0.8))
        for a, tone in ((-2.6, "#f3b6c8"), (-0.54, "#f3b6c8"), (-2.05, "#f7c8d6"), (-1.09, "#f7c8d6"),
                        (-1.57, "#fde2ea")):
            inked(c, petal(m, 74, a, 46, 12), hexc(tone), 1.8)
        c.fill(circle(m, 62, 4), hexc("#f5d45a"))
    elif family == "Rebirth":
        # A firebird rising with spread wings.
        fire = vertical(hexc("#ffe08a"), hexc("#e0402a"), 14, 90)
        inked(c, polygon([(m, 44), (8, 14), (20, 40), (10, 46), (m - 6, 62)]), fire)
        inked(c, polygon([(m, 44), (88, 14), (76, 40), (86, 46), (m + 6, 62)]), fire)
        inked(c, polygon([(m - 6, 60), (m + 6, 60), (m + 16, 90), (m, 80), (m - 16, 90)]), fire)
        inked(c, ellipse(m, 48, 9, 16), hexc("#ff8a3a"))
        inked(c, circle(m, 28, 7), hexc("#ffb04a"), 1.6)
        c.fill(polygon([(m - 3, 22), (m + 3, 22), (m, 12)]), hexc("#ffe08a"))
    elif family == "Bow":
        wood = hexc("#8a5430")
        arc = circle(10, m, 52).ring(4) & rrect(48, m, 20, 44)
        inked(c, arc, wood)
        c.fill(capsule(44, 8, 44, 88, 1.2), hexc("#f1e6cf"))
        inked(c, capsule(44, m, 84, m, 2.2), hexc("#c9b08a"), 1.6)
        inked(c, polygon([(92, m), (80, m - 7), (80, m + 7)]), hexc("#cfd4da"), 1.6)
        c.fill(polygon([(44, m), (36, m - 6), (40, m), (36, m + 6)]), hexc("#d8473f"))
    elif family == "Weather":
        c.fill(circle(60, 34, 30), radial(hexc("#fff6c8", 0.8), hexc("#fff6c8", 0.0), 60, 34, 30), soft=5)
        for k in range(8):
            a = k * math.pi / 4
            c.fill(capsule(60 + 22 * math.cos(a), 34 + 22 * math.sin(a), 60 + 28 * math.cos(a),
                           34 + 28 * math.sin(a), 2.2), hexc("#ffd24a"))
        inked(c, circle(60, 34, 16), radial(hexc("#fff3b0"), hexc("#f2b632"), 56, 30, 18))
        cloud_shape = circle(30, 62, 14) | circle(48, 54, 18) | circle(66, 64, 12) | rrect(46, 70, 30, 8, 8)
        inked(c, cloud_shape, vertical(hexc("#ffffff"), hexc("#c9d6e6"), 36, 78))
    elif family == "Fate":
        c.fill(circle(m, m, 40), radial(hexc("#e9d6ff", 0.8), hexc("#a58bd0", 0.0), m, m, 40), soft=5)
        c.fill(ellipse(m, m, 40, 14).ring(1.6), hexc("#d8c6ff", 0.9))
        inked(c, star(m, m, 26, 11), radial(hexc("#fff6d0"), hexc("#c58cf0"), m, m - 6, 28))
        for x, y, r in ((14, 22, 5), (82, 70, 5), (78, 18, 3.5), (18, 76, 3.5)):
            c.fill(star(x, y, r, r * 0.4, 4, 0), hexc("#fffbe8"))
    elif family == "Plain":
        inked(c, ellipse(m, 56, 30, 20), radial(hexc("#d4cfc6"), hexc("#8d857a"), 40, 48, 36))
        c.fill(ellipse(38, 48, 9, 4), hexc("#f4f0e8", 0.7))
    else:
        # The five elements: a disc of the element's colour around its sign.
        tone = {"Gold": "#e8c35a", "Wood": "#5fae4a", "Water": "#4f8fd6", "Fire": "#e0502e",
                "Earth": "#b07a3a"}[family]
        inked(c, circle(m, m, 38), radial(shade(hexc(tone), 1.4), shade(hexc(tone), 0.7), m - 8, m - 10, 50))
        c.fill(circle(m, m, 31).ring(1.6), shade(hexc(tone), 1.6))
        light = hexc("#fffaf0")
        if family == "Gold":
            c.fill(polygon([(26, 56), (34, 40), (62, 40), (70, 56), (48, 64)]), light)
            c.fill(ellipse(m, 40, 10, 6), shade(hexc(tone), 0.8))
        elif family == "Wood":
            c.fill(petal(32, 68, -0.8, 46, 12), light)
            c.fill(capsule(32, 68, 58, 42, 1.4), shade(hexc(tone), 0.7))
        elif family == "Water":
            c.fill(circle(m, 56, 14) | polygon([(m - 13, 51), (m, 22), (m + 13, 51)]), light)
        elif family == "Fire":
            c.fill(flame(m, 72, 14, 50), light)
            c.fill(flame(m, 72, 6, 26), hexc(tone))
        else:
            c.fill(polygon([(18, 68), (40, 30), (54, 52), (62, 42), (78, 68)]), light)
    return c


# ------------------------------------------------------------------ fish icons


# The fish table's rows name one of these by shape; the quality shows on the item rim instead.
FISH_SHAPES = ["Round", "Long", "Carp", "Eel", "Dragon"]


def fish_icon(shape):
    c = Canvas(128, 128)
    if shape == "Eel":
        pts = [(18 + t * 4, 64 + 14 * math.sin(t * 0.42)) for t in range(24)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.fill(capsule(ax, ay, bx, by, 11), OUTLINE)
        for i, ((ax, ay), (bx, by)) in enumerate(zip(pts, pts[1:])):
            c.fill(capsule(ax, ay, bx, by, 9 - i * 0.2), mix(hexc("#d8f4ea"), hexc("#6fbfa4"), i / 23))
        c.fill(circle(22, 60, 3.5), OUTLINE)
        return c
    looks = {"Round": ((60, 64, 40, 28), "#d8dee4", "#7f8c98"),
             "Long": ((56, 64, 46, 18), "#9fd0a0", "#3f7a5a"),
             "Carp": ((58, 64, 42, 24), "#ffb36a", "#d8472e"),
             "Dragon": ((58, 64, 42, 24), "#ffe9a0", "#d99a22")}
    (cx, cy, rx, ry), light, dark = looks[shape]
    tail_x = cx + rx - 6
    body = ellipse(cx, cy, rx, ry) | polygon([(tail_x, cy), (tail_x + 30, cy - ry - 4), (tail_x + 22, cy),
                                              (tail_x + 30, cy + ry + 4)])
    fins = polygon([(cx - 6, cy - ry + 2), (cx + 14, cy - ry - 14), (cx + 22, cy - ry + 4)]) | \
        polygon([(cx, cy + ry - 2), (cx + 14, cy + ry + 10), (cx + 18, cy + ry - 4)])
    inked(c, fins, hexc(dark))
    inked(c, body, vertical(hexc(light), hexc(dark), cy - ry, cy + ry))
    c.fill(ellipse(cx - 4, cy + ry * 0.4, rx * 0.7, ry * 0.3), alpha(hexc("#ffffff"), 0.35))
    for k in range(3):
        x = cx - 6 + k * 12
        c.fill((circle(x, cy, ry * 0.8).ring(1.2)) & rrect(x + ry * 0.5, cy, ry * 0.4, ry * 0.9),
               alpha(shade(hexc(dark), 0.7), 0.6))
    eye = cx - rx + 14
    c.fill(circle(eye, cy - ry * 0.25, 5), hexc("#ffffff"))
    c.fill(circle(eye - 1, cy - ry * 0.25, 2.8), OUTLINE)
    if shape == "Dragon":
        # Whiskers and a crown of light mark the rare one.
        c.fill(capsule(cx - rx + 4, cy + 4, cx - rx - 8, cy + 20, 1.6), hexc("#d99a22"))
        c.fill(capsule(cx - rx + 6, cy - 2, cx - rx - 10, cy - 14, 1.6), hexc("#d99a22"))
        c.fill(star(cx + 4, cy - ry - 18, 9, 4), hexc("#fff3c0"))
    return c


# ------------------------------------------------------------------ equipment, herb, elixir, material icons


# The item tables name one picture per family: equipment by its part, herbs by their kind, elixirs by
# the elements they feed, materials by their kind. Quality shows on the item rim, never here.
EQUIP_PARTS = ["Sword", "Armour", "Pendant", "Bead", "Ring"]
HERB_KINDS = ["Grass", "Flower", "Vine", "Lotus", "Lingzhi", "Root"]
ELEMENTS = ["Gold", "Wood", "Water", "Fire", "Earth"]
ELEMENT_TONES = {"Gold": "#e8c35a", "Wood": "#5fae4a", "Water": "#4f8fd6", "Fire": "#e0502e", "Earth": "#b07a3a"}
MATERIAL_KINDS = ["Pneuma", "Inspiration"]


def elixir_mixes():
    """Every element set an elixir row can name: each element alone, each pair, and all five."""
    mixes = [[e] for e in ELEMENTS]
    mixes += [[a, b] for i, a in enumerate(ELEMENTS) for b in ELEMENTS[i + 1:]]
    mixes.append(list(ELEMENTS))
    return mixes


def elixir_name(elements):
    return "ElixirIcon_" + ("All" if len(elements) == len(ELEMENTS) else "".join(elements))


def equip_icon(part):
    c = Canvas(128, 128)
    if part == "Sword":
        c.fill(circle(64, 64, 54), radial(hexc("#e6f3ff", 0.6), hexc("#9ec9ff", 0.0), 64, 64, 54), soft=5)
        dx, dy = 1 / math.sqrt(2), -1 / math.sqrt(2)
        ax, ay, bx, by = 38, 90, 108, 20
        px, py = -dy, dx
        blade = polygon([(ax + px * 8, ay + py * 8), (bx - dx * 16 + px * 8, by - dy * 16 + py * 8), (bx, by),
                         (bx - dx * 16 - px * 8, by - dy * 16 - py * 8), (ax - px * 8, ay - py * 8)])
        inked(c, blade, vertical(hexc("#f4f8fb"), hexc("#9fb0bf"), by, ay), 2.6)
        c.fill(capsule(ax + dx * 4, ay + dy * 4, bx - dx * 14, by - dy * 14, 1.4), hexc("#7f8f9c", 0.8))
        inked(c, capsule(ax - px * 20, ay - py * 20, ax + px * 20, ay + py * 20, 5), hexc("#d9a73a"), 2.4)
        inked(c, capsule(ax, ay, ax - dx * 24, ay - dy * 24, 6), hexc("#6a3f24"), 2.4)
        inked(c, circle(ax - dx * 30, ay - dy * 30, 7), hexc("#d9a73a"), 2.2)
    elif part == "Armour":
        body = polygon([(24, 30), (46, 20), (64, 30), (82, 20), (104, 30), (100, 58), (92, 62), (94, 108),
                        (34, 108), (36, 62), (28, 58)])
        inked(c, body, vertical(hexc("#b9c6d2"), hexc("#5f6f80"), 20, 108), 2.6)
        c.fill(capsule(64, 32, 64, 106, 1.6), hexc("#3f4c5a"))
        for y in (70, 84, 98):
            c.fill(capsule(38, y, 90, y, 1.4), hexc("#44525f", 0.8))
        for x in (46, 82):
            c.fill(circle(x, 48, 8), hexc("#e0e8ef", 0.5))
        inked(c, rrect(64, 64, 32, 4, 2), hexc("#b07a3a"), 1.8)
        inked(c, circle(64, 64, 6), hexc("#e8c35a"), 1.6)
    elif part == "Pendant":
        c.fill(capsule(64, 6, 64, 36, 2), hexc("#c0392f"))
        inked(c, circle(64, 10, 5).ring(2), hexc("#d9a73a"), 1.4)
        jade = circle(64, 64, 32) - circle(64, 64, 11)
        inked(c, jade, radial(hexc("#d9f4e2"), hexc("#4f9a72"), 52, 52, 44), 2.6)
        c.fill(circle(64, 64, 22).ring(1.2), hexc("#2f6f4f", 0.7))
        c.fill(ellipse(50, 48, 9, 5), hexc("#ffffff", 0.6))
        inked(c, rrect(64, 100, 5, 5, 2), hexc("#d9a73a"), 1.6)
        for x in (58, 62, 66, 70):
            c.fill(capsule(64, 104, x, 122, 1.6), hexc("#c0392f"))
    elif part == "Bead":
        c.fill(circle(64, 58, 52), radial(hexc("#f2e6ff", 0.8), hexc("#b9a0e6", 0.0), 64, 58, 52), soft=6)
        inked(c, ellipse(64, 104, 30, 9) | rrect(64, 98, 22, 8, 3), vertical(hexc("#b07a3a"), hexc("#6a3f24"),
                                                                             90, 113), 2.2)
        inked(c, circle(64, 58, 32), radial(hexc("#ffffff"), hexc("#8a7ac8"), 52, 44, 46), 2.6)
        for k in range(2):
            a0 = k * math.pi
            pts = [(64 + (4 + t * 1.1) * math.cos(a0 + t * 0.16), 58 + (4 + t * 1.1) * math.sin(a0 + t * 0.16))
                   for t in range(0, 20, 2)]
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                c.fill(capsule(ax, ay, bx, by, 2.4), hexc("#f2ecff", 0.8))
        c.fill(ellipse(50, 42, 9, 6), hexc("#ffffff", 0.85))
    else:
        inked(c, ellipse(64, 78, 40, 30) - ellipse(64, 78, 29, 20), vertical(hexc("#ffe9a0"), hexc("#b7851f"),
                                                                         48, 108), 2.6)
        c.fill(ellipse(64, 78, 34, 25).ring(1), hexc("#fff3c8", 0.6))
        inked(c, polygon([(44, 50), (54, 40), (74, 40), (84, 50)]) | rrect(64, 52, 20, 6, 2), hexc("#d9a431"),
              2.2)
        gem = polygon([(64, 14), (84, 32), (64, 50), (44, 32)])
        inked(c, gem, radial(hexc("#e6fbff"), hexc("#3fa7b8"), 58, 26, 30), 2.4)
        c.fill(polygon([(64, 14), (70, 32), (64, 50), (58, 32)]), hexc("#ffffff", 0.35))
    return c


def herb_icon(kind):
    c = Canvas(128, 128)
    leaf = vertical(hexc("#8fd46a"), hexc("#3f8a32"), 20, 110)
    if kind == "Grass":
        c.fill(ellipse(64, 112, 36, 7), hexc("#6a4a2a", 0.5))
        for a, length in ((-2.5, 70), (-2.05, 88), (-1.57, 96), (-1.1, 86), (-0.65, 68)):
            inked(c, petal(64, 110, a, length, 8), leaf, 2.0)
        for x, y in ((38, 50), (88, 42), (64, 26)):
            c.fill(circle(x, y, 6) | polygon([(x - 5.4, y - 2), (x, y - 13), (x + 5.4, y - 2)]),
                   hexc("#dff6ff", 0.9))
            c.fill(circle(x - 2, y - 1, 1.8), hexc("#ffffff"))
    elif kind == "Flower":
        inked(c, capsule(64, 118, 64, 60, 3), hexc("#3f7f2f"), 1.8)
        inked(c, petal(64, 100, -2.6, 34, 9) | petal(64, 92, -0.5, 34, 9), leaf, 1.8)
        for k in range(6):
            a = -math.pi / 2 + k * math.pi / 3
            inked(c, petal(64, 46, a, 36, 14), radial(hexc("#ffd08a"), hexc("#e0502e"), 64, 46, 38), 2.0)
        inked(c, circle(64, 46, 10), radial(hexc("#fff3b0"), hexc("#f2b632"), 60, 42, 12), 1.8)
    elif kind == "Vine":
        pts = [(64 + 30 * math.sin(t * 0.5), 116 - t * 4.4) for t in range(23)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.fill(capsule(ax, ay, bx, by, 6), OUTLINE)
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.fill(capsule(ax, ay, bx, by, 4), hexc("#7a5a2a"))
        for t in range(2, 23, 4):
            x, y = pts[t]
            side = 1 if math.cos(t * 0.5) > 0 else -1
            inked(c, petal(x, y, -math.pi / 2 + side * 1.1, 28, 10), leaf, 1.8)
        inked(c, circle(pts[-1][0], pts[-1][1], 5), hexc("#8fd46a"), 1.4)
    elif kind == "Lotus":
        c.fill(ellipse(64, 100, 54, 14), hexc("#9fd0ee", 0.8))
        inked(c, ellipse(36, 100, 26, 9) - polygon([(36, 100), (62, 90), (62, 104)]), hexc("#4b8a3b"), 1.8)
        for a, tone in ((-2.75, "#f3b6c8"), (-0.39, "#f3b6c8"), (-2.2, "#f7c8d6"), (-0.94, "#f7c8d6"),
                        (-1.57, "#fde2ea")):
            inked(c, petal(68, 94, a, 62, 17), vertical(hexc("#ffffff"), hexc(tone), 30, 94), 2.0)
        c.fill(circle(68, 76, 6), hexc("#f5d45a"))
    elif kind == "Lingzhi":
        inked(c, capsule(62, 116, 66, 64, 7), vertical(hexc("#d9a86a"), hexc("#8a5a2a"), 60, 116), 2.2)
        cap = ellipse(64, 58, 50, 34) & rrect(64, 46, 54, 26)
        inked(c, cap, radial(hexc("#f0a85a"), hexc("#8a2f1e"), 60, 30, 60), 2.6)
        for r in (42, 32, 22):
            c.fill((ellipse(64, 58, r, r * 0.68).ring(1.4)) & rrect(64, 46, 54, 26), hexc("#ffd9a0", 0.55))
        c.fill(ellipse(50, 34, 12, 5), hexc("#fff0d8", 0.55))
        inked(c, ellipse(92, 96, 18, 10) & rrect(92, 92, 20, 6), hexc("#c8643a"), 1.8)
    else:
        for a in (-2.3, -1.57, -0.84):
            inked(c, petal(64, 40, a, 30, 8), leaf, 1.8)
        c.fill(circle(64, 14, 5), hexc("#d8473f"))
        root = vertical(hexc("#f4e2c0"), hexc("#c89a5a"), 38, 120)
        for ax, ay, bx, by, r in ((56, 84, 40, 116, 6), (72, 84, 90, 114, 6), (60, 96, 56, 122, 4)):
            inked(c, capsule(ax, ay, bx, by, r), root, 2.0)
        inked(c, ellipse(64, 66, 18, 28), root, 2.2)
        for y in (56, 66, 76):
            c.fill(capsule(54, y, 74, y + 2, 1.1), hexc("#9a6a34", 0.7))
    return c


def elixir_icon(elements):
    c = Canvas(128, 128)
    tones = [hexc(ELEMENT_TONES[e]) for e in elements]
    glow = tones[0] if len(tones) == 1 else hexc("#fff3c0")
    c.fill(circle(64, 64, 58), radial(alpha(shade(glow, 1.5), 0.85), alpha(glow, 0.0), 64, 64, 58), soft=6)
    pill = circle(64, 66, 38)
    c.fill(pill.ring(2.6), OUTLINE)
    # One wedge of the pill per element it feeds, so a mixed elixir shows its mixture.
    n = len(tones)
    start = math.pi / 2 if n == 2 else -math.pi / 2  # a pair reads left to right, as its name
    for i, tone in enumerate(tones):
        a0 = start + i * 2 * math.pi / n
        arc = [a0 + (2 * math.pi / n) * t / 12 for t in range(13)]
        wedge = pill if n == 1 else pill & polygon([(64, 66)] + [(64 + 60 * math.cos(a), 66 + 60 * math.sin(a))
                                                                 for a in arc])
        c.fill(wedge, radial(shade(tone, 1.45), shade(tone, 0.75), 52, 52, 52))
    if n > 1:
        for i in range(n):
            a = start + i * 2 * math.pi / n
            c.fill(capsule(64, 66, 64 + 37 * math.cos(a), 66 + 37 * math.sin(a), 1.2), hexc("#fffaf0", 0.8))
    c.fill(ellipse(50, 50, 12, 7), hexc("#ffffff", 0.75))
    for x, y, r in ((20, 26, 5), (106, 30, 4), (104, 104, 5)):
        c.fill(star(x, y, r, r * 0.4, 4, 0), hexc("#fffbe8"))
    return c


def material_icon(kind):
    c = Canvas(128, 128)
    if kind == "Pneuma":
        c.fill(circle(64, 64, 56), radial(hexc("#d9fff4", 0.85), hexc("#6fd6c0", 0.0), 64, 64, 56), soft=6)
        inked(c, polygon([(34, 74), (44, 54), (54, 80), (46, 104), (32, 98)]), hexc("#3fa894"), 2.0)
        inked(c, polygon([(90, 70), (100, 56), (106, 82), (96, 102), (86, 96)]), hexc("#3fa894"), 2.0)
        crystal = polygon([(64, 12), (86, 40), (80, 102), (64, 114), (48, 102), (42, 40)])
        inked(c, crystal, vertical(hexc("#e6fff8"), hexc("#2f9a86"), 12, 114), 2.6)
        c.fill(polygon([(64, 12), (70, 40), (66, 112), (64, 114), (58, 40)]), hexc("#ffffff", 0.35))
        c.fill(polygon([(64, 12), (86, 40), (70, 40)]), hexc("#ffffff", 0.45))
        c.fill(star(88, 24, 7, 2.8, 4, 0), hexc("#ffffff"))
    else:
        paper = rrect(64, 64, 34, 44, 2)
        inked(c, paper, vertical(hexc("#f6edd6"), hexc("#d9c59a"), 20, 108), 2.4)
        for x in (26, 102):
            inked(c, rrect(x, 64, 6, 50, 3), vertical(hexc("#b07a3a"), hexc("#6a3f24"), 14, 114), 2.0)
            inked(c, circle(x, 12, 5) | circle(x, 116, 5), hexc("#d9a73a"), 1.6)
        for k in range(5):
            x = 84 - k * 10
            c.fill(capsule(x, 32, x, 80 + (k % 2) * 12, 1.8), hexc("#5a4632"))
        inked(c, rrect(50, 94, 8, 8, 1), hexc("#d8473f"), 1.4)
        c.fill(circle(96, 26, 14), radial(hexc("#fff3c0", 0.9), hexc("#ffd36b", 0.0), 96, 26, 14), soft=4)
        c.fill(star(96, 26, 8, 3.2, 4, 0), hexc("#fffbe8"))
    return c


# ------------------------------------------------------------------ home, tree window and sect rows


# The element tags over a plot: a round seal per element, its colour and its sign telling them apart
# even at 32 pixels, so the marks are few and bold.
def element_tag(element):
    c = Canvas(40, 40)
    tone = hexc(ELEMENT_TONES[element])
    c.fill(circle(20, 21, 18), hexc("#000000", 0.25), soft=2)
    c.fill(circle(20, 20, 18), radial(shade(tone, 1.35), shade(tone, 0.7), 15, 14, 24))
    c.fill(circle(20, 20, 18).ring(1.4), OUTLINE)
    c.fill(circle(20, 20, 14.5).ring(0.8), alpha(shade(tone, 1.7), 0.9))
    light = hexc("#fffaf0")
    if element == "Gold":
        # An ingot: a boat-shaped base under a round crown.
        c.fill(polygon([(8, 21), (32, 21), (27, 29), (13, 29)]), light)
        c.fill(ellipse(20, 19, 6, 5), light)
    elif element == "Wood":
        c.fill(petal(11, 29, -0.85, 24, 7), light)
        c.fill(capsule(11, 29, 22, 17, 0.9), shade(tone, 0.6))
    elif element == "Water":
        c.fill(circle(20, 24, 7) | polygon([(13.4, 21.6), (20, 8), (26.6, 21.6)]), light)
        c.fill(ellipse(17.5, 24, 1.8, 3), alpha(tone, 0.8))
    elif element == "Fire":
        c.fill(flame(20, 31, 7, 25), light)
        c.fill(flame(20, 31, 3.2, 13), shade(tone, 1.1))
    else:
        # Two hills over a ground line.
        c.fill(polygon([(7, 28), (16, 12), (22, 21), (26, 16), (33, 28)]), light)
        c.fill(capsule(8, 31, 32, 31, 1.2), light)
    return c


def paper_panel(c, cx, cy, hw, hh, rad, border):
    """A sheet of paper with a dark frame and a thin gold rule inside it, as the tips use."""
    c.fill(rrect(cx + 4, cy + 4, hw, hh, rad), hexc("#000000", 0.25), soft=6)
    c.fill(rrect(cx, cy, hw, hh, rad), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), cy - hh, cy + hh))
    c.fill(rrect(cx, cy, hw, hh, rad).ring(3.5), border)
    c.fill(rrect(cx, cy, hw - 12, hh - 12, max(2, rad - 6)).ring(1.3), hexc("#b08a3c"))


# Look 0 warns of a limit (a red band with a closed gourd), look 1 reports growth (a green band with a
# sprout); the middle stays plain paper for the text.
def harvest_tip_rim(look):
    c = Canvas(360, 320)
    paper_panel(c, 178, 158, 170, 150, 16, hexc("#5a3f2a"))
    band = ("#8e2e2a", "#631e1e") if look == 0 else ("#4f8a48", "#335e30")
    c.fill(rrect(178, 46, 130, 22, 11), vertical(hexc(band[0]), hexc(band[1]), 24, 68))
    c.fill(rrect(178, 46, 130, 22, 11).ring(1.2), hexc("#d9b24a"))
    if look == 0:
        c.fill(circle(72, 53, 8) | circle(72, 41, 5.5), hexc("#ffe08a"))
        c.fill(capsule(72, 35, 75, 31, 1.4), hexc("#6e4f32"))
    else:
        c.fill(capsule(72, 56, 72, 40, 1.8), hexc("#d9ecc6"))
        c.fill(petal(72, 44, -2.4, 14, 5) | petal(72, 42, -0.7, 16, 5), hexc("#d9ecc6"))
    for sx, sy in ((26, 26), (330, 26), (26, 290), (330, 290)):
        c.fill(circle(sx, sy, 6), hexc("#d9b24a"))
        c.fill(circle(sx, sy, 2.2), hexc("#5a3f2a"))
    c.fill(capsule(60, 92, 296, 92, 1.1), hexc("#b08a3c", 0.7))
    c.fill(capsule(60, 262, 296, 262, 1.1), hexc("#b08a3c", 0.7))
    return c


# A sect candidate's row: a socket for the level badge at the left and room for the text. Look 1
# marks a detached sect, so the paper is greyed and the frame is ink instead of lacquer.
def option_panel(look):
    c = Canvas(660, 240)
    detached = look == 1
    frame = rrect(328, 118, 320, 110, 14)
    c.fill(rrect(332, 122, 320, 110, 14), hexc("#000000", 0.22), soft=6)
    paper = ("#e4e0d6", "#c6c0b4") if detached else ("#f6eedb", "#e2d3b2")
    c.fill(frame, vertical(hexc(paper[0]), hexc(paper[1]), 8, 228))
    c.fill(frame.ring(3), hexc("#4a4640") if detached else hexc("#7a3a2a"))
    c.fill(rrect(328, 118, 308, 98, 8).ring(1.2), hexc("#8d857a") if detached else hexc("#b08a3c"))
    socket = circle(100, 118, 70)
    rim = hexc("#bdb6aa", 0.6) if detached else hexc("#d9c9a6", 0.6)
    c.fill(socket, radial(hexc("#fbf6ea", 0.9), rim, 100, 100, 80))
    c.fill(socket.ring(1.6), hexc("#8d857a") if detached else hexc("#9b7b4e"))
    c.fill(capsule(200, 84, 610, 84, 1.1), hexc("#8d857a" if detached else "#b08a3c", 0.6))
    # Cloud scrolls at the right end, the sect's mountain air.
    tone = hexc("#a8a294" if detached else "#c9b48a", 0.55)
    for x, y in ((560, 180), (600, 196)):
        c.fill(circle(x, y, 14).ring(2) & rrect(x, y - 4, 16, 12), tone)
    if detached:
        # A broken cord across the corner: the sect stands alone.
        c.fill(capsule(20, 60, 60, 24, 2), hexc("#4a4640", 0.7))
        c.fill(capsule(610, 226, 644, 196, 2), hexc("#4a4640", 0.7))
    return c


SECT_LEVELS = 5
SECT_TONES = ["#8d857a", "#6f8f5a", "#4f8fd6", "#9a5ad1", "#d8473f"]


# The sect rank badge: a lacquer shield whose colour, gate roofs and studs grow with the rank.
def sect_level(level):
    c = Canvas(120, 120)
    tone = hexc(SECT_TONES[level])
    if level >= 3:
        c.fill(circle(60, 60, 56), radial(alpha(shade(tone, 1.6), 0.7), alpha(tone, 0.0), 60, 60, 56), soft=6)
    plate = polygon([(60, 8), (104, 26), (104, 70), (60, 112), (16, 70), (16, 26)])
    c.fill(plate.ring(2.4), OUTLINE)
    c.fill(plate, vertical(shade(tone, 1.25), shade(tone, 0.55), 8, 112))
    c.fill(polygon([(60, 18), (94, 32), (94, 66), (60, 100), (26, 66), (26, 32)]).ring(1.2),
           alpha(shade(tone, 1.7), 0.9))
    light = hexc("#fffaf0")
    # A mountain gate: one roof per rank above the lowest, on two pillars.
    roofs = 1 + level // 2
    for i in range(roofs):
        y = 38 + i * 9
        w = 22 + i * 4
        c.fill(polygon([(60 - w, y + 4), (60 - w + 6, y - 2), (60 + w - 6, y - 2), (60 + w, y + 4)]), light)
    base = 38 + roofs * 9
    c.fill(rrect(46, base + 12, 3.5, 14) | rrect(74, base + 12, 3.5, 14), light)
    for i in range(level + 1):
        x = 60 + (i - level / 2) * 12
        c.fill(polygon([(x - 4, 96), (x, 92), (x + 4, 96), (x, 100)]) if level < 4 else star(x, 96, 5, 2.2),
               hexc("#f2d77a"))
    return c


def title_tree(traditional):
    c = Canvas(400, 100)
    c.fill(rrect(200, 50, 164, 30, 4), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 20, 80))
    c.fill(rrect(200, 50, 156, 22, 2).ring(1.2), hexc("#9b7b4e"))
    for x in (30, 370):
        c.fill(rrect(x, 50, 9, 42, 4.5), vertical(hexc("#8a623c"), hexc("#4f341e"), 8, 92))
        c.fill(rrect(x, 8, 11, 3.5, 1.7) | rrect(x, 92, 11, 3.5, 1.7), hexc("#d9b24a"))
    # A small spirit tree in the middle between the two seals.
    c.fill(capsule(200, 66, 200, 46, 3), hexc("#6e4f32"))
    c.fill(circle(200, 40, 14) | circle(188, 48, 9) | circle(212, 48, 9), vertical(hexc("#7fc48a"),
                                                                                 hexc("#3f7a48"), 26, 58))
    c.fill(ellipse(200, 68, 22, 4), hexc("#a07a54"))
    for x in (150, 250):
        c.fill(capsule(x - 28 if x < 200 else x - 14, 50, x + 14 if x < 200 else x + 28, 50, 1.4),
               hexc("#9b7b4e", 0.8))
    # The red seals; their marks differ between the language variants.
    for x, horizontal in ((90, False), (310, True)):
        c.fill(circle(x, 50, 19) if traditional else rrect(x, 50, 17, 17, 3), hexc("#c0392f"))
        seal_strokes(c, x, 50, 4 if traditional else 2, hexc("#f6e3d0"), not horizontal)
    return c


# The top band of the tree window: 0 over the tree's own page (leaves), 1 over the bury page (soil).
def tree_top_rim(state):
    w, h = 1080, 200
    c = Canvas(w, h)
    bury = state == 1
    top, bottom = ("#6e4f32", "#3e2a1c") if bury else ("#3f6e48", "#24402a")
    c.fill(rrect(w / 2, 94, w / 2 + 2, 96), vertical(hexc(top), hexc(bottom), 0, 190))
    c.fill(rrect(w / 2, 190, w / 2 + 2, 8), vertical(hexc("#d9b24a"), hexc("#8a6a2a"), 182, 198))
    c.fill(capsule(0, 178, w, 178, 1.2), hexc("#f1e6cf", 0.6))
    # A soft paper-coloured sky strip where the title sits.
    c.fill(rrect(w / 2, 90, 300, 58, 28), hexc("#f6eedb", 0.12), soft=10)
    mark = hexc("#e4c07a" if bury else "#9ff0d0", 0.5)
    for i in range(18):
        x = 30 + i * 60
        y = 150 + (12 if i % 2 else 0)
        if bury:
            c.fill(ellipse(x, y, 14, 5), mark)
        else:
            c.fill(petal(x, y, -0.9 - (i % 3) * 0.3, 26, 7), mark)
    for x in (40, w - 40):
        c.fill(circle(x, 40, 10), hexc("#d9b24a"))
        c.fill(circle(x, 40, 4), hexc(bottom))
    return c


# A card of the tree choice; 1 is the chosen one, framed in gold with a glow.
def pre_tree_rim(chosen):
    c = Canvas(300, 460)
    card = rrect(150, 230, 136, 216, 16)
    if chosen:
        c.fill(rrect(150, 230, 142, 222, 20), hexc("#ffe08a", 0.55), soft=10)
    else:
        c.fill(rrect(154, 234, 136, 216, 16), hexc("#000000", 0.22), soft=6)
    c.fill(card, vertical(hexc("#f6eedb"), hexc("#ddcca8"), 14, 446))
    c.fill(card.ring(4 if chosen else 3), hexc("#d9a73a") if chosen else hexc("#5a3f2a"))
    c.fill(rrect(150, 230, 124, 204, 10).ring(1.2), hexc("#b08a3c"))
    # The window where the tree's icon sits, over a name band.
    c.fill(circle(150, 130, 84), radial(hexc("#fbf6ea"), hexc("#d9c9a6"), 150, 110, 96))
    c.fill(circle(150, 130, 84).ring(1.6), hexc("#e6bf4f") if chosen else hexc("#9b7b4e"))
    c.fill(rrect(150, 240, 96, 16, 8), hexc("#631e1e") if chosen else hexc("#7d6f5c"))
    c.fill(capsule(44, 280, 256, 280, 1.1), hexc("#b08a3c", 0.7))
    for sx, sy in ((30, 30), (270, 30), (30, 430), (270, 430)):
        c.fill(circle(sx, sy, 5), hexc("#e6bf4f") if chosen else hexc("#8d857a"))
    return c


TREE_STATES = ["Health", "Weak", "Loose", "PestOrDry", "Dead", "Benefit", "OverQua", "OverCount"]
TREE_STATE_TONES = {"Health": "#4f9a5a", "Weak": "#b0963a", "Loose": "#8a6a44", "PestOrDry": "#c0602e",
                    "Dead": "#6e6a66", "Benefit": "#d9a73a", "OverQua": "#8a5ac0", "OverCount": "#3f7fc0"}


# A round badge per tree state, each with its own sign on a disc of its own colour.
def tree_state(kind):
    c = Canvas(110, 110)
    tone = hexc(TREE_STATE_TONES[kind])
    m = 55
    c.fill(circle(m, m + 2, 50), hexc("#000000", 0.25), soft=3)
    inked(c, circle(m, m, 48), radial(shade(tone, 1.4), shade(tone, 0.65), m - 12, m - 14, 64), 2.4)
    c.fill(circle(m, m, 40).ring(1.4), alpha(shade(tone, 1.7), 0.9))
    light = hexc("#fffaf0")
    dark = shade(tone, 0.45)
    if kind == "Health":
        c.fill(petal(32, 80, -0.8, 62, 18), light)
        c.fill(capsule(32, 80, 66, 46, 1.8), shade(tone, 0.7))
    elif kind == "Weak":
        # The same leaf, drooping, with a falling one.
        c.fill(petal(30, 40, 0.7, 54, 15), light)
        c.fill(capsule(30, 40, 58, 64, 1.6), shade(tone, 0.7))
        c.fill(petal(70, 74, 1.6, 18, 6), alpha(light, 0.8))
    elif kind == "Loose":
        # Soil in furrows, a few clods lifted out of them.
        for i, y in enumerate((44, 60, 76)):
            c.fill(capsule(22 + i * 3, y, 88 - i * 3, y, 4), light)
        for x, y in ((36, 32), (62, 30), (76, 36)):
            c.fill(circle(x, y, 4.5), shade(light, 0.85))
    elif kind == "PestOrDry":
        # A beetle on the bark.
        for k in (-1, 0, 1):
            c.fill(capsule(m - 24, m + k * 12, m + 24, m + k * 12 + 6, 1.8), light)
        c.fill(ellipse(m, m + 4, 15, 20), light)
        c.fill(circle(m, m - 20, 8), light)
        c.fill(capsule(m, m - 14, m, m + 24, 1.2), dark)
        feelers = capsule(m - 4, m - 27, m - 12, m - 36, 1.5) | capsule(m + 4, m - 27, m + 12, m - 36, 1.5)
        c.fill(feelers, light)
    elif kind == "Dead":
        # A bare, broken twig.
        c.fill(capsule(m, 86, m - 4, 40, 4) | capsule(m - 3, 60, m - 22, 42, 2.6) |
               capsule(m - 2, 50, m + 18, 34, 2.4), light)
        c.fill(capsule(m + 12, 70, m + 26, 82, 2) | capsule(m + 26, 70, m + 12, 82, 2), light)
    elif kind == "Benefit":
        # An arrow rising through a spark.
        c.fill(polygon([(m, 20), (m + 20, 44), (m + 8, 44), (m + 8, 84), (m - 8, 84), (m - 8, 44),
                        (m - 20, 44)]), light)
        c.fill(star(m + 26, 30, 9, 3.5, 4, 0), light)
    elif kind == "OverQua":
        # A gem above a bar: quality past the plot's limit.
        c.fill(polygon([(m, 18), (m + 22, 40), (m, 66), (m - 22, 40)]), light)
        c.fill(polygon([(m, 18), (m + 22, 40), (m, 40)]), alpha(dark, 0.35))
        c.fill(rrect(m, 80, 28, 4, 2), light)
        c.fill(capsule(m - 20, 90, m + 20, 90, 1.6), alpha(light, 0.7))
    else:  # OverCount
        # A stack of discs above a bar: more than the plot can hold.
        for i in range(3):
            c.fill(ellipse(m, 68 - i * 14, 20, 7), light)
            c.fill(ellipse(m, 68 - i * 14, 20, 7).ring(1.1), dark)
        c.fill(rrect(m, 84, 28, 4, 2), light)
    return c


# ------------------------------------------------------------------ the set


# ------------------------------------------------------------------ bag and handbook


# A page tab of the bag; 1 is the shown page, lit in gold.
def page_tab(selected):
    c = Canvas(96, 80)
    tab = rrect(48, 42, 42, 32, 10)
    c.fill(rrect(50, 45, 42, 32, 10), hexc("#000000", 0.3), soft=4)
    c.fill(tab, vertical(hexc("#d9a73a" if selected else "#5a4a3a"), hexc("#8a6630" if selected else "#3a3128"), 10, 74))
    c.fill(tab.ring(2.5), hexc("#ffe08a") if selected else hexc("#8d857a"))
    if selected:
        c.fill(capsule(22, 66, 74, 66, 2), hexc("#fff1c0", 0.9))
    return c


# The plus of an empty trade slot.
def plus_sign():
    c = Canvas(100, 100)
    c.fill(circle(50, 50, 40), hexc("#3a3631", 0.5))
    c.fill(capsule(50, 24, 50, 76, 6) | capsule(24, 50, 76, 50, 6), hexc("#e6d6b0"))
    return c


def check(c, cx, cy, size, tone):
    c.fill(capsule(cx - size, cy, cx - size * 0.3, cy + size * 0.7, size * 0.18)
           | capsule(cx - size * 0.3, cy + size * 0.7, cx + size, cy - size * 0.8, size * 0.18), tone)


# The caption of a chosen card: a red ribbon with a tick; the language variants differ by the seal.
def chosen_caption(traditional):
    c = Canvas(100, 36)
    c.fill(rrect(50, 18, 46, 14, 6), vertical(hexc("#c0392f"), hexc("#7a1f1a"), 4, 32))
    c.fill(rrect(50, 18, 46, 14, 6).ring(1.2), hexc("#ffe08a"))
    check(c, 34, 18, 8, hexc("#fff6e0"))
    c.fill(circle(70, 18, 8) if traditional else rrect(70, 18, 7, 7, 2), hexc("#f6e3d0"))
    seal_strokes(c, 70, 18, 4 if traditional else 2, hexc("#c0392f"))
    return c


# The handbook's title: a scroll with an open book between two seals.
def title_manual(traditional):
    c = Canvas(400, 100)
    c.fill(rrect(200, 50, 164, 30, 4), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 20, 80))
    c.fill(rrect(200, 50, 156, 22, 2).ring(1.2), hexc("#9b7b4e"))
    for x in (30, 370):
        c.fill(rrect(x, 50, 9, 42, 4.5), vertical(hexc("#8a623c"), hexc("#4f341e"), 8, 92))
        c.fill(rrect(x, 8, 11, 3.5, 1.7) | rrect(x, 92, 11, 3.5, 1.7), hexc("#d9b24a"))
    c.fill(polygon([(200, 38), (170, 30), (170, 66), (200, 72)]), hexc("#6e4f32"))
    c.fill(polygon([(200, 38), (230, 30), (230, 66), (200, 72)]), hexc("#8a623c"))
    for i in range(3):
        c.fill(capsule(176, 40 + i * 9, 194, 44 + i * 9, 1.1) | capsule(206, 44 + i * 9, 224, 40 + i * 9, 1.1),
               hexc("#f1e6cf", 0.8))
    for x, horizontal in ((90, False), (310, True)):
        c.fill(circle(x, 50, 19) if traditional else rrect(x, 50, 17, 17, 3), hexc("#c0392f"))
        seal_strokes(c, x, 50, 4 if traditional else 2, hexc("#f6e3d0"), not horizontal)
    return c


# The title of the duel reward tip: the plaque of the handbook's title with a gold ingot in its middle.
def title_reward(traditional):
    c = Canvas(400, 100)
    c.fill(rrect(200, 50, 164, 30, 4), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 20, 80))
    c.fill(rrect(200, 50, 156, 22, 2).ring(1.2), hexc("#9b7b4e"))
    for x in (30, 370):
        c.fill(rrect(x, 50, 9, 42, 4.5), vertical(hexc("#8a623c"), hexc("#4f341e"), 8, 92))
        c.fill(rrect(x, 8, 11, 3.5, 1.7) | rrect(x, 92, 11, 3.5, 1.7), hexc("#d9b24a"))
    ingot = ellipse(200, 60, 34, 12) | polygon([(170, 58), (178, 38), (222, 38), (230, 58)])
    inked(c, ingot, vertical(hexc("#fff0b0"), hexc("#c8922a"), 34, 74), 1.8)
    c.fill(ellipse(200, 40, 12, 7), hexc("#ffe27a"))
    for x, horizontal in ((100, False), (300, True)):
        c.fill(circle(x, 50, 19) if traditional else rrect(x, 50, 17, 17, 3), hexc("#c0392f"))
        seal_strokes(c, x, 50, 4 if traditional else 2, hexc("#f6e3d0"), not horizontal)
    return c


# A small tab button of the handbook, red when its page is shown.
def small_button(red):
    c = Canvas(240, 80)
    body = rrect(120, 40, 112, 32, 14)
    top, bottom = ("#c0392f", "#7a1f1a") if red else ("#4a4038", "#2a2420")
    c.fill(rrect(122, 43, 112, 32, 14), hexc("#000000", 0.3), soft=4)
    c.fill(body, vertical(hexc(top), hexc(bottom), 8, 72))
    c.fill(body.ring(2.2), hexc("#e6bf4f") if red else hexc("#8d857a"))
    c.fill(capsule(30, 18, 210, 18, 1.4), hexc("#ffffff", 0.25))
    return c


def padlock(c, cx, cy, s, tone, shackle):
    c.fill(rrect(cx, cy - s * 0.55, s * 0.45, s * 0.5, s * 0.45).ring(s * 0.11), shackle)
    c.fill(rrect(cx, cy + s * 0.2, s * 0.7, s * 0.5, s * 0.12), tone)
    c.fill(circle(cx, cy + s * 0.1, s * 0.13) | rrect(cx, cy + s * 0.32, s * 0.05, s * 0.16), hexc("#2a2219"))


# The lock of a handbook entry not unlocked yet.
def manual_lock():
    c = Canvas(80, 80)
    padlock(c, 40, 44, 30, vertical(hexc("#e6bf4f"), hexc("#a0782c"), 40, 70), hexc("#cfc6b8"))
    return c


# A bag slot still to be bought: dimmed, with a lock.
def bag_lock():
    c = Canvas(170, 170)
    c.fill(rrect(85, 85, 78, 78, 20), hexc("#14100c", 0.65))
    padlock(c, 85, 78, 36, vertical(hexc("#e6bf4f"), hexc("#a0782c"), 70, 110), hexc("#cfc6b8"))
    return c


# The bag on the main screen: a cloth pouch tied with a gold cord.
def bag_icon():
    c = Canvas(140, 140)
    c.fill(ellipse(72, 128, 46, 8), hexc("#000000", 0.3), soft=4)
    pouch = ellipse(70, 86, 50, 42) | rrect(70, 46, 24, 16, 8)
    c.fill(pouch, vertical(hexc("#b0743c"), hexc("#6e4422"), 30, 128))
    c.fill(pouch.ring(2.5), hexc("#4a2c16"))
    c.fill(capsule(44, 56, 96, 56, 4.5), hexc("#e6bf4f"))
    c.fill(circle(70, 56, 7), hexc("#ffe08a"))
    c.fill(ellipse(60, 90, 14, 20), hexc("#ffffff", 0.12))
    c.fill(rrect(70, 96, 16, 16, 3), hexc("#c0392f", 0.9))
    seal_strokes(c, 70, 96, 2, hexc("#f6e3d0"))
    return c


def tip_dot():
    c = Canvas(32, 32)
    c.fill(circle(16, 16, 14), hexc("#e0442f"))
    c.fill(circle(16, 16, 14).ring(1.5), hexc("#fff1c0"))
    return c


# The mark over a slot picked for abandoning.
def choose_mark():
    c = Canvas(160, 160)
    c.fill(rrect(80, 80, 74, 74, 18).ring(5), hexc("#ffd04a"))
    c.fill(circle(128, 32, 22), hexc("#c0392f"))
    check(c, 128, 32, 11, hexc("#fff6e0"))
    return c


# The glow around refined equipment.
def refine_glow():
    c = Canvas(170, 170)
    c.fill(rrect(85, 85, 80, 80, 24).ring(7), hexc("#9ff0ff", 0.55), soft=8)
    for i in range(8):
        a = i * math.pi / 4
        c.fill(circle(85 + math.cos(a) * 72, 85 + math.sin(a) * 72, 4), hexc("#e8ffff", 0.9))
    return c


# The lake pearl in the bag.
def lake_pearl():
    c = Canvas(130, 130)
    c.fill(circle(65, 68, 42), radial(hexc("#f4fbff"), hexc("#7fb3d9"), 52, 52, 60))
    c.fill(circle(65, 68, 42).ring(2), hexc("#d9eefa"))
    c.fill(ellipse(50, 52, 12, 8), hexc("#ffffff", 0.85))
    return c


# ------------------------------------------------------------------ missions and rush jobs
MISSION_ICONS = ["Normal", "Justice", "Evil", "Sect"]
RUSH_JOBS = ["MonsterFight", "Dance", "Archery"]


# The paper of a mission card and of a rush job.
def mission_card_bkg():
    c = Canvas(660, 250)
    c.fill(rrect(332, 128, 322, 118, 16), hexc("#000000", 0.25), soft=5)
    c.fill(rrect(330, 125, 322, 118, 16), vertical(hexc("#f4ead2"), hexc("#dcc9a0"), 8, 242))
    c.fill(rrect(330, 125, 314, 110, 12).ring(2), hexc("#a8864f"))
    for x in (22, 638):
        c.fill(rrect(x, 125, 6, 96, 3), vertical(hexc("#8a623c"), hexc("#4f341e"), 30, 220))
    return c


# The figure of a running mission (a small cultivator on a flying sword) and of a finished one (the same
# figure holding up a red bundle).
def mission_figure(finished):
    c = Canvas(120, 130)
    c.fill(ellipse(60, 122, 40, 5), hexc("#000000", 0.16), soft=3)
    c.fill(capsule(18, 104, 104, 96, 4), vertical(hexc("#eef4fa"), hexc("#9fb2c2"), 92, 108))
    c.fill(circle(108, 95, 4), hexc("#c79a3a"))
    robe = hexc("#4f7fb0") if not finished else hexc("#b0513f")
    c.fill(polygon([(44, 50), (76, 50), (86, 100), (36, 100)]), vertical(shade(robe, 1.15), shade(robe, 0.7), 50, 100))
    c.fill(capsule(46, 72, 74, 72, 3), hexc("#d9b24a"))
    c.fill(circle(60, 34, 17), hexc("#f3d5b5"))
    c.fill(circle(60, 28, 18) - circle(62, 38, 16), hexc("#2d2320"))
    c.fill(circle(60, 12, 7), hexc("#2d2320"))
    c.fill(ellipse(66, 35, 2, 2.6), hexc("#2a2220"))
    if finished:
        c.fill(capsule(78, 60, 96, 34, 4.5), robe)
        c.fill(rrect(98, 24, 14, 12, 3), hexc("#c0392f"))
        c.fill(capsule(88, 20, 108, 20, 1.6), hexc("#e6bf4f"))
    else:
        c.fill(capsule(78, 62, 100, 78, 4.5), robe)
    return c


# The progress bar of a running and of a finished mission.
def mission_bar(finished):
    c = Canvas(126, 14)
    top, bottom = ("#f2d27a", "#c0902a") if finished else ("#9fe0b0", "#3f8a58")
    c.fill(rrect(63, 7, 62, 6, 3), vertical(hexc(top), hexc(bottom), 1, 13))
    c.fill(capsule(6, 4, 120, 4, 1), hexc("#ffffff", 0.35))
    return c


def harmonics_sword():
    c = Canvas(50, 90)
    c.fill(polygon([(25, 4), (31, 14), (29, 62), (21, 62), (19, 14)]), vertical(hexc("#f4f8fb"), hexc("#aab8c4"), 4, 62))
    c.fill(capsule(12, 64, 38, 64, 3), hexc("#c79a3a"))
    c.fill(capsule(25, 66, 25, 84, 3.5), hexc("#5a3a24"))
    return c


# The seal that lands on a rush job as it begins.
def rush_stamp():
    c = Canvas(150, 150)
    c.fill(circle(75, 75, 66), hexc("#c0392f", 0.9))
    c.fill(circle(75, 75, 58).ring(3), hexc("#f6e3d0"))
    seal_strokes(c, 75, 75, 3, hexc("#f6e3d0"))
    return c


def rush_job_icon(kind):
    c = Canvas(180, 180)
    c.fill(rrect(90, 90, 84, 84, 18), vertical(hexc("#3a2e22"), hexc("#1c1611"), 6, 174))
    c.fill(rrect(90, 90, 80, 80, 16).ring(3), hexc("#c9a45c"))
    if kind == "MonsterFight":
        c.fill(ellipse(90, 104, 46, 38), vertical(hexc("#7a4fa0"), hexc("#3f2460"), 66, 142))
        c.fill(polygon([(54, 78), (62, 40), (76, 72)]) | polygon([(126, 78), (118, 40), (104, 72)]), hexc("#3f2460"))
        c.fill(circle(74, 96, 8) | circle(106, 96, 8), hexc("#ffd04a"))
        c.fill(polygon([(70, 124), (110, 124), (90, 136)]), hexc("#f6eedb"))
    elif kind == "Dance":
        c.fill(circle(90, 46, 14), hexc("#f3d5b5"))
        c.fill(polygon([(80, 60), (100, 60), (130, 146), (50, 146)]), vertical(hexc("#e86a8a"), hexc("#9a2f4f"), 60, 146))
        for i in range(6):
            a = math.pi * (0.9 + i * 0.24)
            c.fill(capsule(90, 80, 90 + math.cos(a) * 66, 80 + math.sin(a) * 40, 3), hexc("#f4b6c8", 0.8))
    else:
        c.fill(capsule(56, 40, 56, 140, 4) - circle(20, 90, 40), hexc("#8a623c"))
        c.fill(polygon([(58, 36), (44, 90), (58, 144)]).ring(2), hexc("#d9b24a"))
        c.fill(capsule(58, 90, 146, 90, 2.5), hexc("#eef4fa"))
        c.fill(polygon([(146, 82), (162, 90), (146, 98)]), hexc("#c0392f"))
    return c


# The inspiration job's picture carries a written title, so it comes in both scripts.
def inspiration_icon(traditional):
    c = rush_job_icon("Inspiration_Base")
    c.fill(circle(90, 80, 34), radial(hexc("#fff6d0"), hexc("#f2c14a", 0.2), 90, 80, 40), soft=6)
    c.fill(capsule(70, 128, 110, 128, 5), hexc("#6e4f32"))
    c.fill(rrect(90, 150, 44, 12, 4), hexc("#c0392f"))
    seal_strokes(c, 90, 150, 4 if traditional else 3, hexc("#f6e3d0"), False)
    return c


# A mission's own icon by its kind: a scroll with the mark of its stand point, or of the sect.
def mission_icon(kind):
    c = Canvas(128, 128)
    c.fill(rrect(64, 64, 44, 52, 6), vertical(hexc("#f6eedb"), hexc("#d9c7a0"), 12, 116))
    for y in (14, 114):
        c.fill(capsule(14, y, 114, y, 6), hexc("#8a623c"))
    tone = {"Normal": "#616161", "Justice": "#3f7fd0", "Evil": "#b0303a", "Sect": "#c9a45c"}[kind]
    c.fill(circle(64, 58, 20), hexc(tone))
    seal_strokes(c, 64, 58, 2, hexc("#f6eedb"))
    for y in (88, 98):
        c.fill(capsule(36, y, 92, y, 1.6), hexc("#6b5a45"))
    return c


# ------------------------------------------------------------------ events


# The picture of an event without its own: a hanging scroll with a mountain path, a pine and a
# lone wanderer under a pale moon.
def event_picture():
    c = Canvas(300, 300)
    c.fill(rrect(150, 150, 146, 146, 10), hexc("#3b2a1c"))
    c.fill(rrect(150, 150, 134, 134, 6), vertical(hexc("#efe4c8"), hexc("#d8c49a"), 16, 284))
    c.fill(circle(212, 78, 26), radial(hexc("#fffaf0", 0.9), hexc("#fffaf0", 0.0), 212, 78, 40), soft=6)
    c.fill(circle(212, 78, 17), hexc("#f8f0dc"))
    c.fill(polygon([(16, 230), (70, 140), (110, 180), (160, 110), (230, 200), (284, 160), (284, 284),
                    (16, 284)]), hexc("#9aa89a", 0.8))
    c.fill(polygon([(16, 260), (90, 200), (150, 236), (220, 190), (284, 232), (284, 284), (16, 284)]),
           hexc("#5f7566"))
    c.fill(capsule(40, 276, 120, 240, 5) | capsule(120, 240, 200, 258, 5), hexc("#c9b48a"))
    c.fill(capsule(78, 250, 82, 196, 3.2), hexc("#4a3424"))
    for y, w in ((200, 22), (214, 28), (228, 34)):
        c.fill(polygon([(80 - w, y + 8), (80, y - 12), (80 + w, y + 8)]), hexc("#2f4a3a"))
    c.fill(circle(176, 226, 5), hexc("#3b2a1c"))
    c.fill(capsule(176, 232, 176, 248, 4), hexc("#7a3a2a"))
    c.fill(capsule(183, 222, 190, 252, 1.2), hexc("#4a3424"))
    c.fill(rrect(150, 150, 134, 134, 6).ring(1.6), hexc("#b08a3c"))
    c.fill(rrect(150, 10, 150, 8, 4), vertical(hexc("#7a5a2a"), hexc("#4a3424"), 2, 18))
    c.fill(rrect(150, 290, 150, 8, 4), vertical(hexc("#7a5a2a"), hexc("#4a3424"), 282, 298))
    return c


# An option of the choice tip: a lacquer plaque with a gold rule and knots at both ends.
def event_option_button():
    c = Canvas(760, 110)
    plaque = rrect(380, 55, 372, 50, 22)
    c.fill(rrect(383, 59, 372, 50, 22), hexc("#000000", 0.3), soft=5)
    c.fill(plaque, vertical(hexc("#8a6432"), hexc("#5e4020"), 5, 105))
    c.fill(plaque.ring(2.5), hexc("#3b2a1c"))
    c.fill(rrect(380, 55, 360, 40, 16).ring(1.2), hexc("#d9b24a", 0.8))
    for x in (34, 726):
        c.fill(circle(x, 55, 9), hexc("#d9b24a"))
        c.fill(circle(x, 55, 3.5), hexc("#5e4020"))
    return c


# The main window's timed event button: a small hanging board with a red seal at its corner.
def event_button_rim():
    c = Canvas(220, 90)
    board = rrect(110, 45, 104, 40, 12)
    c.fill(rrect(112, 48, 104, 40, 12), hexc("#000000", 0.3), soft=4)
    c.fill(board, vertical(hexc("#3e4b62"), hexc("#232a3a"), 5, 85))
    c.fill(board.ring(2.2), hexc("#d9b24a"))
    c.fill(rrect(110, 45, 96, 32, 8).ring(1), hexc("#b08a3c", 0.7))
    c.fill(rrect(196, 18, 9, 9, 2), hexc("#c4302a"))
    c.fill(rrect(196, 18, 5, 5, 1).ring(1), hexc("#f2d0b0"))
    return c


# ------------------------------------------------------------------ character window


# The portrait frame of another character; a partner's is red with a pair of knots.
def portrait_frame(partner):
    c = Canvas(240, 240)
    rim, inner = ("#c0392f", "#e6bf4f") if partner else ("#6e4f32", "#b08a3c")
    c.fill(rrect(122, 124, 112, 112, 26), hexc("#000000", 0.3), soft=6)
    c.fill(rrect(120, 120, 112, 112, 26).ring(9), vertical(hexc(rim), shade(hexc(rim), 0.6), 8, 232))
    c.fill(rrect(120, 120, 100, 100, 20).ring(2), hexc(inner))
    for sx, sy in ((20, 20), (220, 20), (20, 220), (220, 220)):
        c.fill(circle(sx, sy, 9), hexc(inner))
        c.fill(circle(sx, sy, 3.5), hexc(rim))
    if partner:
        for x in (84, 156):
            c.fill(circle(x, 228, 10) | capsule(x, 228, x + (8 if x > 120 else -8), 239, 3), hexc("#e05a4a"))
        c.fill(capsule(94, 228, 146, 228, 2.5), hexc("#e05a4a"))
    return c


# The attribute-explanation panel: a scroll with two rods and its seals; the seals differ by language.
def explain_panel(traditional):
    c = Canvas(820, 900)
    c.fill(rrect(414, 454, 390, 420, 20), hexc("#000000", 0.3), soft=8)
    c.fill(rrect(410, 450, 390, 420, 20), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 30, 870))
    c.fill(rrect(410, 450, 390, 420, 20).ring(4), hexc("#5a3f2a"))
    c.fill(rrect(410, 450, 376, 406, 14).ring(1.5), hexc("#b08a3c"))
    for y in (30, 870):
        c.fill(rrect(410, y, 400, 12, 6), vertical(hexc("#8a623c"), hexc("#4f341e"), y - 12, y + 12))
    c.fill(rrect(410, 86, 200, 30, 6), vertical(hexc("#8e2e2a"), hexc("#631e1e"), 56, 116))
    for x in (250, 570):
        c.fill(circle(x, 86, 17) if traditional else rrect(x, 86, 15, 15, 3), hexc("#c0392f"))
        seal_strokes(c, x, 86, 4 if traditional else 2, hexc("#f6e3d0"))
    return c


# The fight button's icon: crossed swords, with a skull-red glow for a fight to the death.
def fight_icon(deadly):
    c = Canvas(96, 96)
    if deadly:
        c.fill(circle(48, 48, 42), radial(hexc("#c0392f", 0.8), hexc("#631e1e", 0.0), 48, 48, 46))
    blade = hexc("#e8ecf2")
    c.fill(capsule(20, 20, 72, 72, 4.5) | capsule(76, 20, 24, 72, 4.5), blade)
    c.fill(capsule(58, 66, 70, 54, 3.5) | capsule(38, 66, 26, 54, 3.5), hexc("#d9b24a"))
    c.fill(circle(78, 78, 6) | circle(18, 78, 6), hexc("#6e4f32"))
    return c


# One half of a favour heart; the row mirrors every second half.
def heart_half():
    c = Canvas(40, 64)
    shape = (circle(40, 20, 17) | polygon([(24, 28), (40, 60), (40, 28)])) - rrect(60, 32, 20, 40)
    c.fill(shape, vertical(hexc("#f07a7a"), hexc("#c0392f"), 4, 60))
    c.fill(circle(30, 16, 5), hexc("#ffffff", 0.5))
    return c


# The mark of an empty relationship group: a blank name plate with a seal, the seal round in the
# Traditional set.
def empty_group(traditional):
    c = Canvas(200, 120)
    c.fill(rrect(100, 60, 92, 50, 10), vertical(hexc("#4a3a2a", 0.85), hexc("#2e241a", 0.85), 10, 110))
    c.fill(rrect(100, 60, 92, 50, 10).ring(1.5), hexc("#9b7b4e"))
    for i in range(3):
        c.fill(capsule(46, 40 + i * 20, 120, 40 + i * 20, 2.2), hexc("#c9b48a", 0.45))
    c.fill(circle(155, 60, 22) if traditional else rrect(155, 60, 20, 20, 3), hexc("#c0392f", 0.9))
    seal_strokes(c, 155, 60, 4 if traditional else 2, hexc("#f6e3d0"))
    return c


# Dual cultivation: two figures sitting face to face under the moon; the second after the night,
# the sky lit and a ring of light between them.
def dual_scene(after):
    c = Canvas(480, 480)
    sky = vertical(hexc("#f0c98a"), hexc("#b86a5a"), 0, 480) if after else vertical(hexc("#1a2238"), hexc("#3a3a5a"), 0, 480)
    c.fill(rrect(240, 240, 236, 236, 14), sky)
    c.fill(circle(360 if not after else 120, 110, 46), hexc("#fff6dc", 0.95 if not after else 0.6))
    c.fill(polygon([(4, 360), (120, 280), (220, 330), (330, 260), (476, 340), (476, 476), (4, 476)]),
           hexc("#2e3a34" if not after else "#6a5a3a"))
    for x, colour in ((160, "#c9d4e8"), (320, "#e8c9d4")):
        c.fill(circle(x, 300, 24), hexc(colour))
        c.fill(polygon([(x - 46, 400), (x, 326), (x + 46, 400)]), hexc(colour))
    c.fill(circle(240, 330, 40).ring(4), hexc("#ffe08a", 0.9 if after else 0.5))
    c.fill(rrect(240, 240, 236, 236, 14).ring(3), hexc("#b08a3c"))
    return c


# ------------------------------------------------------------------ offerings


# A god's face in a halo: serene and golden for a blessing, scowling under a dark red cloud for a curse.
def god_icon(bad):
    c = Canvas(128, 128)
    halo = ("#7a2a3a", "#2a0e18") if bad else ("#fff2b0", "#f0b040")
    c.fill(circle(64, 64, 60), radial(hexc(halo[0], 0.95), hexc(halo[1], 0.0), 64, 64, 62), soft=6)
    skin = vertical(hexc("#b8a0a8"), hexc("#6e5060"), 30, 100) if bad else vertical(hexc("#fbe6c4"), hexc("#e0b888"),
                                                                                    30, 100)
    inked(c, ellipse(64, 66, 30, 36), skin, 2.4)
    c.fill(rrect(64, 30, 26, 8, 4), hexc("#4a2a5a" if bad else "#c0392f"))
    c.fill(polygon([(64, 14), (76, 30), (52, 30)]), hexc("#d9b24a"))
    brow = hexc("#2a1a1a")
    if bad:
        c.fill(capsule(44, 52, 58, 58, 2.4) | capsule(84, 52, 70, 58, 2.4), brow)
        c.fill(capsule(52, 86, 76, 86, 2.4), brow)
        c.fill(circle(52, 64, 3.4) | circle(76, 64, 3.4), hexc("#ff5040"))
    else:
        c.fill(capsule(46, 60, 58, 58, 2) | capsule(70, 58, 82, 60, 2), brow)
        c.fill(capsule(54, 86, 64, 90, 2) | capsule(64, 90, 74, 86, 2), hexc("#a0403a"))
        c.fill(circle(64, 48, 3), hexc("#c0392f"))
    return c


# The offering window's title: a plaque with an incense burner between two seals.
def title_offering(traditional):
    c = Canvas(560, 90)
    c.fill(rrect(280, 45, 240, 30, 4), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 15, 75))
    c.fill(rrect(280, 45, 232, 22, 2).ring(1.2), hexc("#9b7b4e"))
    for x in (30, 530):
        c.fill(rrect(x, 45, 9, 40, 4.5), vertical(hexc("#8a623c"), hexc("#4f341e"), 5, 85))
    c.fill(ellipse(280, 58, 26, 10) | rrect(280, 50, 20, 8, 3), hexc("#8a6630"))
    for k, x in enumerate((268, 280, 292)):
        c.fill(capsule(x, 42, x + (k - 1) * 3, 18, 1.6), hexc("#7d6f5c", 0.8))
    for x in (150, 410):
        c.fill(circle(x, 45, 18) if traditional else rrect(x, 45, 16, 16, 3), hexc("#c0392f"))
        seal_strokes(c, x, 45, 4 if traditional else 2, hexc("#f6e3d0"), x < 280)
    return c


# The sect fairyland: a misty valley behind the spots, the meditation cushion, the immortal's statue, the
# planting vessel of the herb spot and the cornucopia full and empty. Its banners are the offering title's
# paper in the spot's own trim; the words stand over them.
def fairyland_bkg():
    c = Canvas(270, 480)
    c.fill(rrect(135, 240, 135, 240), vertical(hexc("#bcd6d2"), hexc("#e9efe0"), 0, 300))
    c.fill(polygon([(0, 330), (60, 220), (120, 300), (190, 190), (270, 290), (270, 480), (0, 480)]),
           vertical(hexc("#7f9f95"), hexc("#5c7a70"), 190, 480))
    c.fill(polygon([(0, 400), (90, 320), (170, 380), (270, 330), (270, 480), (0, 480)]),
           vertical(hexc("#5e7d62"), hexc("#3f5a45"), 320, 480))
    for cx, cy, rx in ((60, 250, 70), (200, 230, 80), (140, 360, 110)):
        c.fill(ellipse(cx, cy, rx, 12), hexc("#ffffff", 0.45), soft=8)
    c.fill(circle(215, 70, 26), hexc("#fff6d8", 0.9), soft=4)
    return c


def fairyland_cushion():
    c = Canvas(220, 160)
    c.fill(ellipse(110, 110, 96, 34), hexc("#000000", 0.25), soft=6)
    c.fill(ellipse(110, 92, 92, 44), vertical(hexc("#d9a441"), hexc("#8a6630"), 48, 136))
    c.fill(ellipse(110, 82, 74, 30), vertical(hexc("#e8c070"), hexc("#b8862f"), 52, 112))
    for k in range(8):
        a = k * math.pi / 4
        c.fill(capsule(110, 82, 110 + 66 * math.cos(a), 82 + 26 * math.sin(a), 1.4), hexc("#8a6630", 0.6))
    c.fill(circle(110, 82, 9), hexc("#c0392f"))
    return c


def fairyland_statue():
    c = Canvas(160, 260)
    c.fill(rrect(80, 236, 70, 18, 4), vertical(hexc("#8d8a80"), hexc("#5d5a52"), 218, 254))
    c.fill(polygon([(40, 220), (120, 220), (108, 120), (52, 120)]), vertical(hexc("#d8d4c6"), hexc("#9e998a"), 120, 220))
    c.fill(ellipse(80, 112, 34, 22), hexc("#c9c4b4"))
    c.fill(circle(80, 70, 26), radial(hexc("#ece8da"), hexc("#aaa594"), 72, 62, 30))
    c.fill(rrect(80, 40, 16, 10, 4), hexc("#8a8372"))
    c.fill(circle(80, 70, 44).ring(2.5), hexc("#f2d27a", 0.8))
    for x in (66, 94):
        c.fill(capsule(x, 140, 80, 176, 6), hexc("#b7b2a2"))
    return c


def fairyland_quadripod():
    c = Canvas(200, 160)
    for x in (54, 146):
        c.fill(capsule(x, 110, x + (x - 100) * 0.2, 150, 7), hexc("#5a4630"))
    c.fill(capsule(100, 112, 100, 152, 7), hexc("#4a3a28"))
    c.fill(ellipse(100, 88, 84, 46) - rrect(100, 40, 100, 40), vertical(hexc("#b8862f"), hexc("#6e4f22"), 60, 134))
    c.fill(ellipse(100, 60, 84, 16), vertical(hexc("#4a3a28"), hexc("#2a2219"), 44, 76))
    c.fill(ellipse(100, 60, 84, 16).ring(2), hexc("#e8c070"))
    for x in (30, 170):
        c.fill(rrect(x, 46, 8, 18, 3).ring(3), hexc("#b8862f"))
    c.fill(ellipse(100, 96, 40, 10), hexc("#e8c070", 0.5))
    return c


def cornucopia_pot(full):
    c = Canvas(220, 200)
    c.fill(ellipse(110, 180, 80, 14), hexc("#000000", 0.25), soft=6)
    if full:
        c.fill(circle(110, 70, 64), radial(hexc("#fff2a0", 0.9), hexc("#f2c040", 0.0), 110, 70, 64), soft=6)
        for k, (x, y) in enumerate(((80, 70), (110, 56), (140, 72), (95, 84), (126, 86))):
            c.fill(ellipse(x, y, 20, 12), vertical(hexc("#ffe27a"), hexc("#c9962f"), y - 12, y + 12))
        c.fill(polygon([(104, 40), (116, 40), (122, 58), (98, 58)]), hexc("#6fc0d8"))
    c.fill(ellipse(110, 130, 86, 52) - rrect(110, 70, 110, 26), vertical(hexc("#c0392f"), hexc("#7e1f1a"), 96, 182))
    c.fill(ellipse(110, 96, 88, 18), vertical(hexc("#f2c040"), hexc("#b8862f"), 78, 114))
    if not full:
        c.fill(ellipse(110, 96, 76, 12), hexc("#2a1a12"))
    c.fill(rrect(110, 140, 24, 16, 4), hexc("#f2c040"))
    return c


def title_banner(trim, traditional):
    c = Canvas(560, 90)
    c.fill(rrect(280, 45, 240, 30, 4), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 15, 75))
    c.fill(rrect(280, 45, 232, 22, 2).ring(1.2), hexc(trim))
    for x in (30, 530):
        c.fill(rrect(x, 45, 9, 40, 4.5), vertical(shade(hexc(trim), 1.1), shade(hexc(trim), 0.6), 5, 85))
    for x in (60, 500):
        c.fill(circle(x, 45, 12) if traditional else rrect(x, 45, 11, 11, 2), hexc("#c0392f"))
        seal_strokes(c, x, 45, 3 if traditional else 2, hexc("#f6e3d0"), x < 280)
    return c


# The battle end tip's titles: a banner of the outcome's colour with crossed swords at its ends; the page
# writes the words over it.
BATTLE_END_TONES = {"win": ("#c0392f", "#7e1f1a", "#ffd86a"), "lose": ("#5a6470", "#2f353d", "#c9d2dc"),
                    "draw": ("#8a6a40", "#4f3a22", "#f0dcae")}


def title_battle_end(kind, traditional):
    top, bottom, trim = BATTLE_END_TONES[kind]
    c = Canvas(620, 140)
    c.fill(rrect(310, 70, 250, 46, 10), vertical(hexc(top), hexc(bottom), 24, 116))
    c.fill(rrect(310, 70, 242, 38, 7).ring(2), hexc(trim))
    for x, lean in ((34, 1), (586, -1)):
        c.fill(capsule(x - 22 * lean, 30, x + 22 * lean, 110, 3.5), hexc("#d8dde3"))
        c.fill(capsule(x + 22 * lean, 30, x - 22 * lean, 110, 3.5), hexc("#d8dde3"))
        c.fill(circle(x, 70, 9 if traditional else 7), hexc(trim))
    return c


# The story dialogue: the paper text box with a lacquer name plate socket, and the bouncing tap arrow.
def dialog_box():
    c = Canvas(1000, 420)
    paper_panel(c, 500, 214, 488, 198, 22, hexc("#5a3f2a"))
    for sx, sy in ((30, 34), (970, 34), (30, 394), (970, 394)):
        c.fill(circle(sx, sy, 7), hexc("#d9b24a"))
        c.fill(circle(sx, sy, 2.6), hexc("#5a3f2a"))
    return c


def dialog_name_plate():
    c = Canvas(300, 76)
    c.fill(rrect(150, 38, 144, 32, 16), vertical(hexc("#8e2e2a"), hexc("#631e1e"), 6, 70))
    c.fill(rrect(150, 38, 144, 32, 16).ring(2.2), hexc("#d9b24a"))
    return c


def dialog_arrow():
    c = Canvas(48, 40)
    c.fill(polygon([(4, 6), (44, 6), (24, 36)]), vertical(hexc("#c0392f"), hexc("#7e1f1a"), 6, 36))
    c.fill(polygon([(4, 6), (44, 6), (24, 36)]).ring(1.5), hexc("#ffe08a"))
    return c


# The detail panel of a talent or super-equipment piece in the character window.
def talent_info_rim():
    c = Canvas(720, 520)
    paper_panel(c, 358, 258, 350, 250, 20, hexc("#5a3f2a"))
    c.fill(capsule(80, 200, 636, 200, 1.2), hexc("#b08a3c", 0.7))
    return c


# ------------------------------------------------------------------ achievements


def achieve_flower():
    """The achievement trophy: a five-petalled golden blossom."""
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 60), radial(hexc("#fff2b0", 0.6), hexc("#f0c040", 0.0), 64, 64, 60), soft=6)
    blossom = None
    for k in range(5):
        p = petal(64, 64, -math.pi / 2 + k * 2 * math.pi / 5, 54, 22) | \
            circle(64 + 36 * math.cos(-math.pi / 2 + k * 2 * math.pi / 5),
                   64 + 36 * math.sin(-math.pi / 2 + k * 2 * math.pi / 5), 17)
        blossom = p if blossom is None else blossom | p
    inked(c, blossom, radial(hexc("#fff3c8"), hexc("#d89a2a"), 64, 64, 58), 2.6)
    c.fill(circle(64, 64, 15), hexc("#c0392f"))
    for k in range(5):
        a = -math.pi / 2 + math.pi / 5 + k * 2 * math.pi / 5
        c.fill(circle(64 + 22 * math.cos(a), 64 + 22 * math.sin(a), 3.2), hexc("#fff0b8"))
    return c


def constitution_icon():
    """A talent among the unlocks: a figure sitting in meditation before a halo."""
    c = Canvas(128, 128)
    c.fill(circle(64, 56, 50), radial(hexc("#cfe8ff", 0.9), hexc("#4f8fd6", 0.25), 64, 56, 50), soft=3)
    inked(c, circle(64, 38, 13), hexc("#f4d9a8"), 2.4)
    body = polygon([(44, 56), (84, 56), (92, 92), (36, 92)]) | circle(64, 60, 16)
    inked(c, body, vertical(hexc("#7a4fb0"), hexc("#4a2f7a"), 50, 96), 2.4)
    inked(c, ellipse(64, 100, 44, 12), vertical(hexc("#6a4298"), hexc("#3e2768"), 88, 112), 2.4)
    return c


# ------------------------------------------------------------------ the tribulation


def bolt_points(look):
    """The zigzag of bolt `look`: from the top edge down to the bottom, with one side branch."""
    rng = random.Random(look * 7919)
    x, y = 80 + rng.uniform(-24, 24), 6.0
    main = [(x, y)]
    while y < 390:
        y = min(394.0, y + rng.uniform(28, 52))
        x = max(22.0, min(138.0, x + rng.uniform(-34, 34)))
        main.append((x, y))
    at = rng.randrange(2, len(main) - 3)
    bx, by = main[at]
    side = rng.choice((-1, 1))
    branch = [(bx, by)]
    for _ in range(3):
        bx = max(10.0, min(150.0, bx + side * rng.uniform(12, 26)))
        by += rng.uniform(22, 36)
        branch.append((bx, by))
    return main, branch


def zigzag(points, r):
    shape = None
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        seg = capsule(ax, ay, bx, by, r)
        shape = seg if shape is None else shape | seg
    return shape


def lightning_sprite(look, light):
    c = Canvas(160, 400)
    main, branch = bolt_points(look)
    if light:
        # The strike: a wide white-gold flash that fills over the bolt.
        c.fill(zigzag(main, 18), hexc("#fff4c8", 0.35), soft=14)
        c.fill(zigzag(branch, 10), hexc("#fff4c8", 0.3), soft=10)
        c.fill(zigzag(main, 7), hexc("#fffbe8"), soft=2)
        c.fill(zigzag(branch, 4), hexc("#fffbe8"), soft=2)
    else:
        c.fill(zigzag(main, 12), hexc("#7fb6ff", 0.3), soft=10)
        c.fill(zigzag(branch, 7), hexc("#7fb6ff", 0.25), soft=8)
        c.fill(zigzag(main, 4), hexc("#e8f2ff"), soft=1.5)
        c.fill(zigzag(branch, 2.4), hexc("#d8e8ff"), soft=1.5)
    return c


def survive_bkg():
    c = Canvas(270, 480)
    c.fill(c.everywhere(), vertical(hexc("#1a1630"), hexc("#3a2a3e"), 0, 480))
    rng = random.Random(16107)
    for _ in range(14):
        cx, cy = rng.uniform(-20, 290), rng.uniform(0, 200)
        c.fill(ellipse(cx, cy, rng.uniform(40, 90), rng.uniform(16, 34)),
               hexc(rng.choice(("#2c2844", "#35304f", "#242038")), 0.8), soft=10)
    c.fill(ellipse(135, 470, 200, 60), hexc("#120e18", 0.9), soft=16)
    return c



# ------------------------------------------------------------------ sect window


SECT_HOUSE_TONES = ["#9b3a2e", "#3e6e4a", "#6e4f8a", "#2f6f8e"]


# A facility's house: a stone terrace, walls and one more roof tier per level, in the facility's colour.
def sect_house(kind, level):
    c = Canvas(220, 180)
    tone = hexc(SECT_HOUSE_TONES[kind])
    c.fill(ellipse(110, 166, 96, 10), hexc("#000000", 0.2), soft=4)
    c.fill(rrect(110, 158, 92, 10, 3), vertical(hexc("#c9c2b4"), hexc("#8d857a"), 148, 168))
    tiers = level + 1
    wall_top = 150 - 26 * tiers
    for i in range(tiers):
        w = 70 - i * 12
        y = 150 - 26 * i
        c.fill(rrect(110, y - 11, w, 11, 1), vertical(hexc("#f1e6cf"), hexc("#d2c2a0"), y - 22, y))
        for x in range(int(110 - w + 12), int(110 + w - 6), 22):
            c.fill(rrect(x, y - 10, 4, 8, 1), shade(tone, 0.6))
        c.fill(polygon([(110 - w - 14, y - 20), (110 - w + 4, y - 32), (110 + w - 4, y - 32), (110 + w + 14, y - 20)]),
               vertical(shade(tone, 1.2), shade(tone, 0.7), y - 32, y - 20))
    c.fill(rrect(110, wall_top - 14, 4, 10, 2), hexc("#d9b24a"))
    c.fill(circle(110, wall_top - 26, 5), hexc("#d9b24a"))
    if kind == 3:
        # The secret area: a mist-wrapped gate, with a green glow.
        c.fill(circle(110, 120, 40), hexc("#7fd0a0", 0.18), soft=12)
    return c


STAND_POINT_PANELS = {"ZhengPaiMianBan": ("#2f4e7a", "#c9d8ee"), "ZhongLiMianBan": ("#4f5a46", "#dfe6cf"),
                      "XiePaiMianBan": ("#5a2430", "#eec9cf")}


# The sect's left panel, tinted by its stand point, with cloud scrolls at the corners.
def stand_point_panel(name):
    deep, light = STAND_POINT_PANELS[name]
    c = Canvas(440, 520)
    c.fill(rrect(222, 262, 212, 252, 18), hexc("#000000", 0.3), soft=6)
    c.fill(rrect(220, 260, 212, 252, 18), vertical(hexc(deep), shade(hexc(deep), 0.55), 8, 512))
    c.fill(rrect(220, 260, 204, 244, 14).ring(2), hexc(light, 0.7))
    for x, y in ((40, 40), (400, 40), (40, 480), (400, 480)):
        c.fill(circle(x, y, 14).ring(2), hexc(light, 0.5))
    return c


# The find-sect button: a round seal with the gate of a mountain sect; its marks differ per language.
def find_sect(traditional):
    c = Canvas(260, 260)
    c.fill(circle(130, 134, 118), hexc("#000000", 0.25), soft=8)
    c.fill(circle(130, 130, 116), radial(hexc("#d8473f"), hexc("#7a1f1a"), 110, 100, 140))
    c.fill(circle(130, 130, 104).ring(2.4), hexc("#ffe08a"))
    c.fill(polygon([(70, 120), (90, 100), (170, 100), (190, 120)]), hexc("#f6e3d0"))
    c.fill(rrect(100, 150, 6, 34, 2) | rrect(160, 150, 6, 34, 2), hexc("#f6e3d0"))
    seal_strokes(c, 130, 205, 4 if traditional else 2, hexc("#f6e3d0"), False)
    return c


def sect_ring(dark):
    c = Canvas(300, 300)
    c.fill(circle(150, 150, 140).ring(5), hexc("#2a2219", 0.8) if dark else hexc("#ffe08a", 0.9))
    c.fill(circle(150, 150, 128).ring(1.5), hexc("#2a2219", 0.5) if dark else hexc("#ffe08a", 0.5))
    return c


# The guide of the sect search, standing beside the candidates.
def sect_guide():
    c = Canvas(240, 340)
    c.fill(ellipse(120, 330, 80, 8), hexc("#000000", 0.2), soft=4)
    c.fill(polygon([(60, 200), (180, 200), (200, 330), (40, 330)]), vertical(hexc("#6f5a8a"), hexc("#3e3150"), 200, 330))
    draw_person(c, 1, 3, 120, 60, 1.6)
    return c


# The hall's title scroll.
def title_sect_hall(traditional):
    c = title_manual(traditional)
    c.fill(rrect(200, 50, 20, 14, 3), hexc("#c0392f"))
    return c


# The title of the sect's details, building and facility panels: the hall's plaque with a jade seal.
def title_sect_detail(traditional):
    c = title_manual(traditional)
    c.fill(rrect(200, 50, 20, 14, 3), hexc("#3e6e4a"))
    return c


# The two entries of the hall: the sect's pavilion (details) and its gathered disciples (members).
def hall_entry(kind, traditional):
    c = Canvas(300, 360)
    c.fill(rrect(152, 184, 140, 170, 16), hexc("#000000", 0.25), soft=6)
    c.fill(rrect(150, 180, 140, 170, 16), vertical(hexc("#f6eedb"), hexc("#dcc9a0"), 10, 350))
    c.fill(rrect(150, 180, 132, 162, 12).ring(2), hexc("#9b7b4e"))
    if kind == 0:
        for i in range(3):
            w = 80 - i * 18
            y = 220 - i * 40
            c.fill(rrect(150, y, w - 10, 16, 2), hexc("#f1e6cf"))
            c.fill(polygon([(150 - w, y - 14), (150 - w + 10, y - 30), (150 + w - 10, y - 30), (150 + w, y - 14)]),
                   vertical(hexc("#c0392f"), hexc("#7a1f1a"), y - 30, y - 14))
    else:
        for i, x in enumerate((95, 150, 205)):
            draw_person(c, i % 2, i + 2, x, 110 + (i % 2) * 10, 0.8)
    c.fill(rrect(150, 316, 70, 20, 4), hexc("#c0392f"))
    seal_strokes(c, 150, 316, 4 if traditional else 2, hexc("#f6e3d0"), False)
    return c



# ------------------------------------------------------------------ archery and offers


def shiban_piece(k):
    """One of the seven pieces of the stone tablet; each carries a part of the carved sun-bird."""
    c = Canvas(220, 200)
    rnd = [(seed_of(f"ShiBan{k}") >> (3 * i)) % 18 for i in range(8)]
    pts = [(14 + rnd[0], 10 + rnd[1]), (110, 4 + rnd[2]), (206 - rnd[3], 12 + rnd[4]), (214 - rnd[5], 100),
           (204 - rnd[6], 190 - rnd[7]), (110, 196 - rnd[0]), (10 + rnd[2], 186 - rnd[4]), (4 + rnd[6], 100)]
    stone = vertical(hexc("#9a9486"), hexc("#5e5a50"), 0, 200)
    c.fill(polygon(pts), stone)
    c.fill(polygon(pts).ring(2.5), hexc("#3c3a34"))
    # The carving: a ring and rays whose part differs from piece to piece.
    cx, cy = 110 + (k % 3 - 1) * 40, 100 + (k % 2) * 20 - 10
    c.fill(circle(cx, cy, 36).ring(4), hexc("#3c3a34", 0.8))
    for i in range(k + 2):
        a = 2 * math.pi * i / (k + 2)
        c.fill(capsule(cx + 44 * math.cos(a), cy + 44 * math.sin(a), cx + 62 * math.cos(a), cy + 62 * math.sin(a),
                       3), hexc("#3c3a34", 0.7))
    return c


def bow_complete():
    c = Canvas(520, 600)
    wood = vertical(hexc("#d7a040"), hexc("#7a4a18"), 20, 580)
    # The limbs as a thick arc, the string straight behind them.
    c.fill(ellipse(300, 300, 200, 280).ring(16) & rrect(160, 300, 160, 300), wood)
    c.fill(capsule(150, 40, 150, 560, 3), hexc("#f0e6c8"))
    c.fill(rrect(470, 300, 22, 50, 8), hexc("#5a2e10"))
    c.fill(circle(470, 300, 10), hexc("#ffcf4a"))
    return c


def offer_icon(kind):
    c = Canvas(160, 160)
    if kind == "speed":
        c.fill(circle(80, 80, 70), radial(hexc("#ffe08a"), hexc("#d9822b"), 80, 80, 70))
        c.fill(polygon([(60, 40), (115, 80), (60, 120)]), hexc("#ffffff"))
    elif kind == "bag":
        c.fill(rrect(80, 92, 58, 52, 14), vertical(hexc("#c8894a"), hexc("#7a4a20"), 40, 144))
        c.fill(rrect(80, 40, 28, 14, 6).ring(5), hexc("#7a4a20"))
        c.fill(rrect(80, 92, 14, 40, 4), hexc("#ffe08a"))
        c.fill(rrect(80, 92, 40, 14, 4), hexc("#ffe08a"))
    else:
        c.fill(circle(80, 86, 56), radial(hexc("#fff0b0"), hexc("#c8641e"), 70, 70, 60))
        c.fill(circle(62, 66, 14), hexc("#ffffff", 0.7))
    return c


def offer_rim(tint, tc):
    c = Canvas(700, 520)
    c.fill(rrect(350, 260, 340, 250, 30), vertical(hexc("#f5e9cc"), hexc("#d9c49a"), 10, 510))
    c.fill(rrect(350, 260, 340, 250, 30).ring(6), hexc(tint))
    c.fill(rrect(350, 36, 200, 24, 10), hexc(tint, 0.85))
    if tc:
        c.fill(circle(60, 40, 10), hexc(tint))
    return c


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
        jobs.append((f"RewardBox_{lv}_Open", "reward", "icon_reward_box_open", (lv,)))
    # The idle form: its scene and the qi around the sitting player.
    jobs += [("HangScene", "idle", "hang_scene", ()), ("HangGas", "idle", "hang_gas", ())]
    # The roaming map: a picture per building row of both maps, the duel map's random and last looks, its lock
    # rings, the map's paths, ground tiles and decorations, the event pictures, and the chooser's title and
    # climb button in both scripts.
    jobs += [(f"RoamBuilding_{row}", "roam", "roam_building", (row,)) for row in ROAM_BUILDINGS]
    jobs += [(f"ApoRoamBuilding_{row}", "roam", "apo_building", (row,)) for row in APO_BUILDINGS]
    jobs += [(f"ApoBuilding_{k}", "roam", "apo_building", (k + 10,)) for k in range(3)]
    jobs += [("ApoBuilding_Last", "roam", "apo_building", ("Last",)),
             ("ApoLockRing_0", "roam", "apo_lock_ring", (False,)), ("ApoLockRing_1", "roam", "apo_lock_ring", (True,)),
             ("RoamPath_0", "roam", "roam_path", (False,)), ("RoamPath_1", "roam", "roam_path", (True,)),
             ("RoamMapBkg", "roam", "roam_map_tile", ()), ("ApoMapBkg", "roam", "apo_map_bkg", ())]
    jobs += [(f"YuanSu_{k}", "roam", "roam_decoration", (k,)) for k in range(ROAM_DECORATIONS)]
    jobs += [(f"TuPian_1_{n}", "roam", "roam_event_picture", (n,)) for n in range(ROAM_EVENT_PICTURES)]
    jobs += [("RoamChooseIcon_0", "roam", "roam_choose_icon", (False,)),
             ("RoamChooseIcon_1", "roam", "roam_choose_icon", (True,))]
    jobs += [("BiaoTi_Roam", "roam", "roam_title", (False,)), ("BiaoTi_Roam_TC", "roam", "roam_title", (True,)),
             ("Btn_DengXian", "roam", "roam_climb_button", (False,)),
             ("Btn_DengXian_TC", "roam", "roam_climb_button", (True,))]
    # The dragon-boat festival: the zongzi, its six fillings, the banner and the finished seal.
    jobs += [("ZongZi", "festival", "zongzi", ()), ("FesDBBanner", "festival", "fes_db_banner", ()),
             ("FesDBDone", "festival", "fes_db_done", ())]
    for kind in range(6):
        jobs.append((f"XianLiao_{kind}", "festival", "xian_liao", (kind,)))
    for kind in PROCESSES:
        for frame in range(2):
            jobs.append((f"Pro_{kind}{frame}", "process", "process_icon", (kind, frame)))
    jobs.append(("Cloud_Left", "transition", "cloud", (False,)))
    jobs.append(("Cloud_Right", "transition", "cloud", (True,)))
    for kind in WEATHERS:
        jobs.append((f"EnvBkg_{kind}", "weather", "weather", (kind,)))
    for env_id, kind in environment_kinds():
        jobs.append((f"TianQi_{env_id}", "weather", "weather_icon", (kind,)))
    jobs += [("HeadBkg_Red", "slot", "head_bkg", (True,)), ("HeadBkg_White", "slot", "head_bkg", (False,)),
             ("Head_Unknown", "slot", "head_unknown", ())]
    # Pictures put through the language switch come plain and with the "_TC" ending.
    for name, painter in (("BiaoTi_ChooseSave", "title_choose_save"), ("Btn_ChuanGongShi", "power_room_button"),
                          ("OffLine_MianBan", "offline_panel"), ("BiaoTi_Tree", "title_tree")):
        jobs.append((name, "mainui", painter, (False,)))
        jobs.append((name + "_TC", "mainui", painter, (True,)))
    jobs.append(("NoteLine", "mainui", "note_line", ()))
    jobs.append(("Tree_0_0", "mainui", "no_tree", ()))
    for kind in NAV_ICONS:
        jobs.append((f"NavIcon_{kind}", "mainui", "nav_icon", (kind,)))
    for kind in UP_ICONS:
        jobs.append((f"UpBtn_{kind}", "mainui", "up_icon", (kind,)))
    jobs.append(("Btn_Setting", "mainui", "setting_button", ()))
    for tree_id in tree_ids():
        for stage in TREE_STAGES:
            jobs.append((f"TreeIcon_{tree_id}_{stage}", "tree", "tree_icon", (tree_id, stage)))
    for band in range(len(LV_BANDS)):
        jobs.append((f"LvIcon_{band}", "badge", "lv_icon", (band,)))
    for q in range(QUALITIES):
        jobs.append((f"TalentRim_{q}", "badge", "talent_rim", (q,)))
        jobs.append((f"XinfaQuality_{q}", "badge", "xinfa_quality", (q,)))
        jobs.append((f"LV_{QUALITY_NAMES[q]}", "badge", "skill_rim", (q,)))
    jobs.append(("Selected", "mainui", "bag_tab", (True,)))
    jobs.append(("UnSelected", "mainui", "bag_tab", (False,)))
    for sex in range(SEXES):
        for head in range(HEADS):
            jobs.append((f"RunCharacter_{sex}_{head}", "runner", "run_character", (sex, head)))
    for kind in MOUNTAIN_KINDS:
        for layer in (1, 2, 3):
            jobs.append((f"shan{layer}_{kind}", "mountain", "mountain_layer", (kind, layer)))
        jobs.append((f"shan_{kind}", "mountain", "mountain_strip", (kind, False)))
        jobs.append((f"qianduan_{kind}", "mountain", "mountain_strip", (kind, True)))
    for family in TALENT_FAMILIES:
        jobs.append((f"TalentIcon_{family}", "talent", "talent_icon", (family,)))
    for shape in FISH_SHAPES:
        jobs.append((f"FishIcon_{shape}", "item", "fish_icon", (shape,)))
    for part in EQUIP_PARTS:
        jobs.append((f"EquipIcon_{part}", "item", "equip_icon", (part,)))
    for kind in HERB_KINDS:
        jobs.append((f"HerbIcon_{kind}", "item", "herb_icon", (kind,)))
    for elements in elixir_mixes():
        jobs.append((elixir_name(elements), "item", "elixir_icon", (elements,)))
    for kind in MATERIAL_KINDS:
        jobs.append((f"MaterialIcon_{kind}", "item", "material_icon", (kind,)))
    # The home window, the tree window and the sect candidate rows.
    for element in ELEMENTS:
        jobs.append((element, "badge", "element_tag", (element,)))
    for look in range(2):
        jobs.append((f"HarvestTipRim_{look}", "mainui", "harvest_tip_rim", (look,)))
        jobs.append((f"OptionPanel_{look}", "mainui", "option_panel", (look,)))
        jobs.append((f"TreeTopRim_{look}", "tree", "tree_top_rim", (look,)))
        jobs.append((f"PreTreeRim_{look}", "tree", "pre_tree_rim", (look == 1,)))
    for level in range(SECT_LEVELS):
        jobs.append((f"SectLevel_{level}", "badge", "sect_level", (level,)))
    for kind in range(4):
        for level in range(4):
            jobs.append((f"house_{kind}_{level}", "sect", "sect_house", (kind, level)))
    for name in STAND_POINT_PANELS:
        jobs.append((name, "sect", "stand_point_panel", (name,)))
    jobs.append(("Xun", "sect", "find_sect", (False,)))
    jobs.append(("Xun_TC", "sect", "find_sect", (True,)))
    jobs.append(("XunQuan", "sect", "sect_ring", (False,)))
    jobs.append(("HeiQuan", "sect", "sect_ring", (True,)))
    jobs.append(("SectGuide", "sect", "sect_guide", ()))
    for name, painter, args in (("BiaoTi_ZMDT", "title_sect_hall", ()), ("BiaoTi_ZMXQ", "title_sect_detail", ()),
                                ("ZongMenXiangQing", "hall_entry", (0,)),
                                ("ZongMenChengYuan", "hall_entry", (1,))):
        jobs.append((name, "sect", painter, args + (False,)))
        jobs.append((name + "_TC", "sect", painter, args + (True,)))
    for kind in TREE_STATES:
        jobs.append((f"TreeState_{kind}", "badge", "tree_state", (kind,)))
    # Fish quality rims, fishing-tool frames, duel items and super equipment.
    for band in range(len(FISH_BANDS)):
        jobs.append((f"FishRim_{band}", "item", "fish_rim", (band,)))
    for lv in range(TOOL_LEVELS):
        jobs.append((f"FishToolRim_{lv}", "item", "tool_rim", (lv,)))
    for kind in APO_ITEM_KINDS:
        jobs.append((f"ApoItem_{kind}", "item", "apo_item_icon", (kind,)))
    for iid, look in APO_ITEM_LOOKS.items():
        jobs.append((f"ApoItem_{iid}", "item", "apo_item_art", (look,)))
    # The duel window: kind frames of the bag slots, attribute icons, hit effects and the run's end panel.
    for kind in APO_ITEM_KINDS:
        jobs.append((f"ApoItemRim_{kind}", "item", "apo_item_rim", (kind,)))
    for pro in range(3):
        jobs.append((f"ApoAtk_{pro}", "badge", "apo_attr_icon", (f"Atk{pro}",)))
        for band in range(3):
            jobs.append((f"ApoHitFx_{pro}_{band}", "battle", "apo_hit", (pro, band)))
    jobs += [("ApoDef", "badge", "apo_attr_icon", ("Def",)), ("ApoExpSpeed", "badge", "apo_attr_icon", ("ExpSpeed",)),
             ("DaHuiJieShu", "battle", "apo_end_panel", (False,)), ("DaHuiJieShu_TC", "battle", "apo_end_panel", (True,)),
             ("ApoPathLine", "battle", "apo_path", ())]
    for part in EQUIP_PARTS:
        jobs.append((f"SuperEquipIcon_{part}", "item", "super_equip_icon", (part,)))
    # Battle skills: a main icon per skill row, and the background and manual of each buff quality.
    for sid in SKILL_EMBLEMS:
        jobs.append((f"SkillMain_{sid}", "skill", "skill_main", (sid,)))
    for band in BUFF_QUALITY_COLOURS:
        jobs.append((f"SkillPartBkg_{band}", "skill", "skill_part_bkg", (band,)))
        jobs.append((f"SkillBook_{band}", "skill", "skill_book", (band,)))
    # The event picture, the choice tip's option plaque and the timed event button.
    jobs += [("ShiJianTuPian_0", "event", "event_picture", ()),
             ("EventOptionBtn", "mainui", "event_option_button", ()),
             ("BtnEventRim", "mainui", "event_button_rim", ())]
    # The bag window and the handbook.
    for selected in range(2):
        jobs.append((f"Page_{selected}", "slot", "page_tab", (selected == 1,)))
    jobs.append(("JiaHao", "slot", "plus_sign", ()))
    for name, painter in (("YiXuanZhongWenZi", "chosen_caption"), ("BiaoTi_TuJian", "title_manual"),
                          ("BiaoTi_JL", "title_reward")):
        jobs.append((name, "mainui", painter, (False,)))
        jobs.append((name + "_TC", "mainui", painter, (True,)))
    jobs += [("Btn_Red_Small", "mainui", "small_button", (True,)), ("Btn_Black_Small", "mainui", "small_button", (False,)),
             ("ManualLock", "slot", "manual_lock", ()), ("BagLock", "slot", "bag_lock", ()),
             ("BagIcon", "mainui", "bag_icon", ()), ("BagTipDot", "mainui", "tip_dot", ()),
             ("ChooseMark", "slot", "choose_mark", ()), ("RefineGlow", "slot", "refine_glow", ()),
             ("LakePearl_0", "item", "lake_pearl", ())]
    # The story dialogue and the talent detail panel.
    jobs += [("DialogInfoBkg", "mainui", "dialog_box", ()), ("DialogNameRim", "mainui", "dialog_name_plate", ()),
             ("DialogArrow", "mainui", "dialog_arrow", ()), ("TalentInfoRim", "mainui", "talent_info_rim", ())]
    # The character window.
    jobs += [("TouXiangKuang", "portrait", "portrait_frame", (False,)),
             ("TouXiangKuang_DaoLv", "portrait", "portrait_frame", (True,)),
             ("ShuoMingMianBan", "mainui", "explain_panel", (False,)),
             ("ShuoMingMianBan_TC", "mainui", "explain_panel", (True,)),
             ("SiDou", "mainui", "fight_icon", (True,)), ("XuanZhan", "mainui", "fight_icon", (False,)),
             ("HeartHalf", "mainui", "heart_half", ())]
    # The mailbox's read marks.
    jobs += [("WeiDU", "mainui", "mail_mark", (False,)), ("YiDu", "mainui", "mail_mark", (True,))]
    # The social window and the dual-cultivation scene.
    jobs += [("ZanWu", "mainui", "empty_group", (False,)), ("ZanWu_TC", "mainui", "empty_group", (True,)),
             ("ShuangXiuImg1", "event", "dual_scene", (False,)), ("ShuangXiuImg2", "event", "dual_scene", (True,))]
    # The mission board's cards, tokens and rush jobs.
    jobs.append(("MissionCardBkg", "mission", "mission_card_bkg", ()))
    for finished, suffix in ((False, "Doing"), (True, "Finish")):
        jobs.append((f"Mission{suffix}", "mission", "mission_figure", (finished,)))
        jobs.append((f"Mission{suffix}Pro", "mission", "mission_bar", (finished,)))
    jobs += [("HarmonicsSword", "mission", "harmonics_sword", ()), ("RushJobStamp", "mission", "rush_stamp", ())]
    for kind in RUSH_JOBS:
        jobs.append((f"RushJob_{kind}", "mission", "rush_job_icon", (kind,)))
    jobs.append(("ShiJianTuPian_3", "mission", "inspiration_icon", (False,)))
    jobs.append(("ShiJianTuPian_3_TC", "mission", "inspiration_icon", (True,)))
    for kind in MISSION_ICONS:
        jobs.append((f"MissionIcon_{kind}", "mission", "mission_icon", (kind,)))
    # The offerings: the gods of the buff icons and the window's title.
    jobs += [("GoodGod", "offering", "god_icon", (False,)), ("BadGod", "offering", "god_icon", (True,)),
             ("Tip_YuMingYunBoYi", "offering", "title_offering", (False,)),
             ("Tip_YuMingYunBoYi_TC", "offering", "title_offering", (True,))]
    # The sect fairyland.
    jobs += [("FairylandBkg", "sect", "fairyland_bkg", ()), ("FairylandCushion", "sect", "fairyland_cushion", ()),
             ("FairylandStatue", "sect", "fairyland_statue", ()),
             ("FairylandQuadripod", "sect", "fairyland_quadripod", ()),
             ("jubaopen_man", "sect", "cornucopia_pot", (True,)), ("jubaopen_kong", "sect", "cornucopia_pot", (False,))]
    for name, trim in (("Tip_DianJiXiuLian", "#3E6E4A"), ("Tip_NaQuCaiBao", "#8A6630")):
        jobs += [(name, "sect", "title_banner", (trim, False)), (name + "_TC", "sect", "title_banner", (trim, True))]
    # The battle end tip's titles.
    for name, kind in (("Tip_ZhanDouShengLi1", "win"), ("Tip_ZhanDouShiBai1", "lose"), ("Tip_ZhanDouJieShu", "draw")):
        jobs += [(name, "battle", "title_battle_end", (kind, False)),
                 (name + "_TC", "battle", "title_battle_end", (kind, True))]
    # The tribulation: seven bolts, each with the light of its strike, and the stormy sky.
    for look in range(1, 8):
        for light in (False, True):
            jobs.append((f"Lightning{look}_{1 if light else 0}", "survive", "lightning_sprite", (look, light)))
    jobs.append(("SurviveBkg", "survive", "survive_bkg", ()))
    # The monster fight: its scene, result titles and the opponents of the cloud bouts it hosts.
    jobs += [("FightBkg", "fight", "battle_bkg", ()), ("FightHand", "fight", "lure_hand", ()),
             ("FightHitFx", "fight", "fight_hit_fx", ()), ("FightXuanWo", "fight", "vortex", ()),
             ("FightDao", "fight", "blade_mark", ()), ("FightMonster", "fight", "fight_monster", ()),
             ("FightCloudBack", "fight", "cloud", (False,)), ("FightCloudFront", "fight", "cloud", (True,)),
             ("WinTitle", "fight", "title_battle_end", ("win", False)),
             ("LoseTitle", "fight", "title_battle_end", ("lose", False)),
             ("SaiYaRen_00", "fight", "demon", (0,)), ("SaiYaRen_0", "fight", "demon", (1,)),
             ("SaiYaRen_1", "fight", "demon", (2,)), ("SaiYaRen_2", "fight", "demon", (3,)),
             ("LaoTou_0", "fight", "old_master", (0,)), ("LaoTou_1", "fight", "old_master", (1,)),
             ("JianKe_0", "fight", "swordsman", (False,)), ("JianKe_1", "fight", "swordsman", (True,)),
             ("PowerBallGlow", "fight", "power_ball", ()), ("DaoGuang", "fight", "blade_stroke", ())]
    jobs += [("Ling", "cloudgame", "inspiration_ling", (False,)), ("Ling_TC", "cloudgame", "inspiration_ling", (True,)),
             ("CloudGameZheng", "cloudgame", "stand_circle", ("#e8ecf4",)),
             ("CloudGameZhong", "cloudgame", "stand_circle", ("#f0d8b8",)),
             ("CloudGamePian", "cloudgame", "stand_circle", ("#c83050",)),
             ("InspirationRim", "cloudgame", "inspiration_rim", ())]
    jobs += [(f"resultSprite_{k}", "cloudgame", "tap_mark", (k,)) for k in range(3)]
    jobs += [("SuoLian_Xi", "cloudgame", "chain_links", (False,)), ("SuoLian_Cu", "cloudgame", "chain_links", (True,)),
             ("SuoTou", "cloudgame", "lock_head", ())]
    jobs += [(f"CloudGame_Yun_{k}{'_Hei' if black else ''}", "cloudgame", "falling_cloud", (k, black))
             for k in range(6) for black in (False, True)]
    jobs += [("ChaoRen", "cloudgame", "catch_figure", (False,)), ("ChaoRenFill", "cloudgame", "catch_figure", (True,))]
    # The practice window and the climax of a life.
    for sp in RATE_RIM_COLOURS:
        jobs.append((f"{sp}RateRim", "practice", "rate_rim", (sp,)))
    jobs += [("PracticeBarBkg", "practice", "practice_bar_bkg", ()), ("PracticeBkg", "practice", "practice_bkg", ())]
    for kind in ("Body", "Linggen"):
        jobs.append((f"PracticeBar_{kind}", "practice", "practice_bar", (kind,)))
    for n in range(3):
        jobs.append((f"ClimaxScene_{n}", "practice", "climax_scene", (n,)))
    # The achievement window and banner.
    jobs += [("flower", "badge", "achieve_flower", ()), ("TiZhi_Icon", "badge", "constitution_icon", ())]
    # The power transfer room: its exp icon and the room itself.
    jobs += [("TaiJi", "reward", "icon_taiji", ()), ("PowerTransRoomScene", "practice", "power_room_scene", ())]
    # Learning arts: the study form's stand-point orb and the learnt rows' backgrounds.
    for digit in range(1, 8):
        jobs.append((f"ShanE_{digit}", "xinfa", "shan_e_orb", (digit,)))
    for sp in XINFA_SP_RIM_COLOURS:
        jobs.append((f"XinfaSpRim_{sp}", "xinfa", "xinfa_sp_rim", (sp,)))
    # The battle window, its fighters and their effects.
    jobs += [("BattleBkg", "battle", "battle_bkg", ()), ("BattleWall", "battle", "battle_wall", ()),
             ("BloodMark", "battle", "blood_mark", ()), ("BattleFist", "battle", "battle_fist", ()),
             ("BattleWeapon", "battle", "battle_weapon", ()), ("BeamColumn", "battle", "beam_column", ()),
             ("BodyAura", "battle", "body_aura", ()), ("BattleBoom", "battle", "battle_boom", ())]
    for sp in ("Justice", "Evil"):
        for look in range(4):
            jobs.append((f"{sp}_{look}", "battle", "atk_flash", (sp, look)))
    # The furnace, the pet window, the secret area and a picture for every pet row.
    jobs += [("FurnaceBkg", "home", "furnace_bkg", ()), ("FurnaceIcon", "home", "furnace_icon", ()),
             ("FurnaceSmog", "home", "furnace_smog", ()), ("FurnaceLight", "home", "furnace_light", ()),
             ("LianDanWenZi", "home", "lian_dan_caption", (False,)),
             ("LianDanWenZi_TC", "home", "lian_dan_caption", (True,)),
             ("AiXin", "home", "heart_mark", (True,)), ("HeiXin", "home", "heart_mark", (False,)),
             ("PetEntryIcon_0", "home", "pet_entry_icon", (False,)),
             ("PetEntryIcon_1", "home", "pet_entry_icon", (True,)), ("Board", "home", "wooden_board", ()),
             ("EventBkgRim", "home", "frame_panel", ("#3a2e22", "#c9a45c")),
             ("FindPetRim", "home", "frame_panel", ("#2e3a30", "#8fb88a")),
             ("SecretAreaPicture", "home", "secret_area", (False,)),
             ("SecretAreaScene", "home", "secret_area", (True,)), ("SearchGlass", "home", "search_glass", ()),
             ("PetShadow", "home", "pet_shadow", ()), ("FightCloud", "home", "fight_cloud", ()),
             ("LureHand", "home", "lure_hand", ()), ("PetMissile", "home", "pet_missile", ()),
             ("PetFrame", "home", "pet_frame", ())]
    for kind in range(4):
        jobs.append((f"ShiWu_{kind}", "home", "food", (kind,)))
    for kind in ("Angry", "Happy", "Disappointed", "Normal"):
        jobs.append((kind, "home", "emoji_face", (kind,)))
    for pet_id, grade, kind, atk in pet_rows():
        jobs.append((f"PetIcon_{pet_id}", "pet", "pet_icon", (pet_id, grade, kind, atk)))
    # The card collection: card faces and frames by level, type plates, tags, the packs' art (with the
    # Traditional script's names as the packs ask for them), the sort marks and the draw panel's parts.
    for lv in range(3):
        jobs += [(f"CardBeiJing{lv}", "card", "card_face", (lv, False)),
                 (f"FullCardBeiJing{lv}", "card", "card_face", (lv, True)),
                 (f"CardType_{lv}", "card", "card_plate", (lv,)),
                 (f"BiaoQian_{lv}", "card", "card_tag", (lv,)),
                 (f"FullCardDownPartDi{lv}", "card", "card_down_part", (lv,))]
    jobs += [("CardYouRim", "card", "card_rim", ("#6fa8dc",)), ("CardXianRim", "card", "card_rim", ("#e8c060",)),
             ("CardChooseMark", "card", "card_check", ()), ("CardOptionalBox", "card", "card_rim", ("#7fd07f",)),
             ("CardChooseRim", "card", "card_rim", ("#f2e6c8",)), ("CardBack", "card", "card_back", ()),
             ("CardSkillIcon", "card", "card_skill_icon", ()), ("CardBoss", "card", "card_boss", ()),
             ("CardReduceCount", "card", "card_seal", ()), ("CardQueRenAnNiu", "card", "card_button", ()),
             ("AdIcon", "card", "card_video", ()), ("XianShi", "card", "card_stone", ()),
             ("CardTicket", "card", "card_ticket", ())]
    for n in range(1, 5):
        jobs.append((f"PaiXu_{n}", "card", "sort_mark", (n,)))
    for n, pack in enumerate(("DaQianShiJie", "HongChenGunGun", "ChaoQunJueLun")):
        jobs.append((pack, "card", "pack_title", (n,)))
        jobs.append((f"{pack}_TC", "card", "pack_title", (n,)))
        jobs.append((f"CardPackBiaoTi_{n + 1}", "card", "pack_tip", (n,)))
        jobs.append((f"CardPackBiaoTi_{n + 1}_TC", "card", "pack_tip", (n,)))
    jobs += [("HuaWen_1", "card", "pack_flower", (0,)), ("HuaWen_2", "card", "pack_flower", (1,))]
    # One icon per card skill: its colour tells the side it acts on, its mark the reach.
    for sid, scope, target in CARD_SKILL_ICONS:
        jobs.append((f"CardSkillIcon_{sid}", "card", "card_skill_mark", (scope, target)))
    # The card battle: the battle field's entries and titles, the streak markers, the battle's ground,
    # the end frames (the victory frame in both scripts) and its flower, portrait frames and the close mark.
    jobs += [("CardBattleFieldEntry", "card", "battle_entry", (0,)), ("CardStreetBattleEntry", "card", "battle_entry", (1,)),
             ("CardPackEntry", "card", "battle_entry", (2,)), ("BattleFieldTitle", "card", "pack_title", (2,)),
             ("StreetBattleTitle", "card", "pack_title", (1,)), ("CardBattleBallLit", "card", "battle_ball", (True,)),
             ("CardBattleBallDark", "card", "battle_ball", (False,)), ("CardBattleBeiJing", "card", "battle_ground", ()),
             ("CardBattleShengLi", "card", "battle_end_frame", (0,)), ("CardBattleShengLi_TC", "card", "battle_end_frame", (1,)),
             ("CardBattlePingJu", "card", "battle_end_frame", (2,)), ("CardBattleEndFlower", "card", "pack_flower", (1,)),
             ("HeadRim", "card", "card_rim", ("#c9a45c",)), ("CloseButton", "card", "card_seal", ())]
    jobs += [(f"ShopPerson_{k}", "shop", "shopkeeper", (k,)) for k in range(2)]
    # LingPai_2 is the reward token above.
    jobs += [(f"LingPai_{lv}", "shop", "credit_token", (lv,)) for lv in range(2)]
    jobs += [("YuBi", "shop", "icon_fish_coin", ())]
    # The altitude tablet and its bow; the offer banner's icons and frames.
    for k in range(7):
        jobs.append((f"ShiBan_{k + 1}", "archery", "shiban_piece", (k,)))
    jobs.append(("BowComplete", "archery", "bow_complete", ()))
    jobs += [("SpeedUpIcon", "offer", "offer_icon", ("speed",)), ("AdBagIcon", "offer", "offer_icon", ("bag",)),
             ("ExpElixirIcon", "offer", "offer_icon", ("elixir",))]
    for name, tint in [("Rim_SpeedUp", "#d9822b"), ("Rim_KuoChongXingNang", "#7a4a20"), ("Rim_ExpElixir", "#c8641e"),
                       ("Rim_BaitCount", "#3a7ab8")]:
        jobs.append((name, "offer", "offer_rim", (tint, False)))
        jobs.append((name + "_TC", "offer", "offer_rim", (tint, True)))
    jobs.append(("Rim_ApoEquipRim", "offer", "offer_rim", ("#8a3ab8", False)))
    return jobs


# ------------------------------------------------------------------ monster fight and its cloud bouts


def fight_hit_fx():
    c = Canvas(240, 240)
    c.fill(circle(120, 120, 100), hexc("#ffd27a", 0.35), soft=24)
    c.fill(star(120, 120, 110, 36, 8), hexc("#fff2c0", 0.85), soft=4)
    c.fill(circle(120, 120, 26), hexc("#ffffff"), soft=6)
    return c


# The heart demon of the third cloud level: a horned shade that pales as it is beaten down.
def demon(stage):
    c = Canvas(280, 350)
    tone = [hexc("#5a2a6e"), hexc("#6e2a3e"), hexc("#8e4a4a"), hexc("#a88a8a")][stage]
    c.fill(ellipse(140, 330, 110, 16), hexc("#000000", 0.25), soft=6)
    c.fill(polygon([(50, 330), (230, 330), (200, 150), (80, 150)]), vertical(shade(tone, 1.1), shade(tone, 0.6),
                                                                            150, 330))
    c.fill(circle(140, 120, 64), vertical(shade(tone, 1.3), tone, 56, 184))
    for side in (-1, 1):
        c.fill(polygon([(140 + side * 30, 70), (140 + side * 58, 8), (140 + side * 54, 84)]), hexc("#e8dcc0"))
        c.fill(ellipse(140 + side * 24, 118, 11, 7), hexc("#ffdd55" if stage < 3 else "#c8c0b0"))
    c.fill(capsule(116, 150, 164, 150, 4), hexc("#2a1020"))
    return c


def old_master(stage):
    c = Canvas(260, 350)
    c.fill(circle(130, 150, 120), hexc("#cfe8ff", 0.25 + 0.2 * stage), soft=20)
    c.fill(polygon([(60, 200), (200, 200), (236, 346), (24, 346)]), vertical(hexc("#e8e4d8"), hexc("#a8a090"), 200, 346))
    draw_person(c, 1, 7, 130, 50, 1.5)
    c.fill(polygon([(112, 170), (148, 170), (130, 236)]), hexc("#f4f4f0"))
    return c


def swordsman(swing):
    c = Canvas(310 if swing else 260, 360)
    cx = 130
    c.fill(polygon([(cx - 70, 200), (cx + 70, 200), (cx + 96, 356), (cx - 96, 356)]),
           vertical(hexc("#2e3a5a"), hexc("#161c2e"), 200, 356))
    draw_person(c, 1, 11, cx, 50, 1.5)
    if swing:
        c.fill(capsule(cx + 40, 230, 300, 40, 5), vertical(hexc("#f0f4ff"), hexc("#9aa6c0"), 40, 230))
        c.fill(capsule(cx + 30, 238, cx + 54, 222, 7), hexc("#7a5a2a"))
    else:
        c.fill(capsule(cx + 70, 340, cx + 70, 150, 5), vertical(hexc("#f0f4ff"), hexc("#9aa6c0"), 150, 340))
        c.fill(capsule(cx + 58, 180, cx + 82, 180, 6), hexc("#7a5a2a"))
    return c


def vortex():
    c = Canvas(400, 400)
    for k in range(9):
        r = 190 - k * 20
        c.fill(circle(200 + 6 * math.cos(k), 200 + 6 * math.sin(k), r).ring(7), hsv(0.62 + k * 0.02, 0.5, 0.9, 0.55))
    c.fill(circle(200, 200, 30), hexc("#10183a"), soft=8)
    return c


def blade_mark():
    c = Canvas(600, 100)
    c.fill(capsule(20, 60, 580, 40, 10), hexc("#f0f4ff", 0.9), soft=6)
    c.fill(capsule(60, 56, 540, 44, 3), hexc("#ffffff"))
    return c


def power_ball():
    c = Canvas(120, 120)
    c.fill(circle(60, 60, 58), radial(hexc("#ffe9a0", 0.8), hexc("#ff9a30", 0.0), 60, 60, 58), soft=4)
    c.fill(circle(60, 60, 30), radial(hexc("#ffffff"), hexc("#ffc850"), 60, 60, 30), soft=3)
    c.fill(circle(50, 50, 8), hexc("#ffffff", 0.9), soft=3)
    return c


# The inspiration game: the circle to tap (a lotus seed of light, its title mark differing by script), the
# stand-point circles of the cloud variant, the shrinking rim and the three tap marks.
def ring(cx, cy, r, t):
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - t, (cx - r - t, cy - r - t, cx + r + t, cy + r + t))


def inspiration_ling(traditional):
    c = Canvas(200, 200)
    c.fill(circle(100, 100, 96), radial(hexc("#fff4c8", 0.9), hexc("#ffb040", 0.0), 100, 100, 96), soft=6)
    c.fill(circle(100, 100, 62), radial(hexc("#ffffff"), hexc("#ffd070"), 100, 100, 62), soft=2)
    for k in range(6):
        a = k * math.pi / 3 + (math.pi / 6 if traditional else 0)
        c.fill(ellipse(100 + 34 * math.cos(a), 100 + 34 * math.sin(a), 12, 12), hexc("#ffa030", 0.7), soft=2)
    c.fill(circle(100, 100, 16), hexc("#fff8e0"), soft=2)
    return c


def stand_circle(tone):
    c = Canvas(200, 200)
    base = hexc(tone)
    c.fill(circle(100, 100, 94), radial(shade(base, 1.1), shade(base, 0.55), 100, 100, 94), soft=3)
    c.fill(ring(100, 100, 70, 5), hexc("#ffffff", 0.8), soft=2)
    c.fill(circle(100, 100, 26), hexc("#ffffff", 0.9), soft=2)
    return c


def inspiration_rim():
    c = Canvas(200, 200)
    c.fill(ring(100, 100, 92, 5), hexc("#ffffff"), soft=2)
    return c


def tap_mark(kind):
    c = Canvas(300, 110)
    if kind == 0:
        c.fill(capsule(120, 25, 180, 85, 9) | capsule(180, 25, 120, 85, 9), hexc("#9a9a9a"), soft=2)
    else:
        tone = hexc("#e0c080") if kind == 1 else hexc("#ffd040")
        for i in range(kind + 1):
            c.fill(star(150 + (i - kind / 2) * 80, 55, 44, 18), tone, soft=2)
    return c


# The falling-cloud trials: six small clouds, each white or black.
def falling_cloud(look, black):
    rnd = random.Random(look * 7 + 3)
    c = Canvas(240, 160)
    body = hexc("#3a3444") if black else hexc("#f4f2ec")
    puffs = [(60 + rnd.randint(-8, 8), 92, 40 + rnd.randint(-6, 6)), (120, 70 + rnd.randint(-8, 8), 52),
             (180 + rnd.randint(-8, 8), 92, 40 + rnd.randint(-6, 6)), (95, 112, 34), (150, 112, 36)]
    for cx, cy, r in puffs:
        c.fill(circle(cx, cy + 6, r), shade(body, 0.8), soft=1.5)
    for cx, cy, r in puffs:
        c.fill(circle(cx, cy, r), vertical(shade(body, 1.15), body, cy - r, cy + r), soft=1.5)
    if black:
        c.fill(polygon([(118, 96), (132, 96), (122, 118), (136, 118), (112, 150), (120, 124), (108, 124)]),
               hexc("#ffd84a"), soft=1.2)
    return c


def catch_figure(up):
    c = Canvas(160, 220)
    tone = hexc("#ffd070") if up else hexc("#6a7088")
    c.fill(circle(80, 50, 30), tone, soft=1.5)
    c.fill(rrect(80, 140, 42, 62, 18), tone, soft=1.5)
    c.fill(capsule(40, 110, 12, 70, 10) | capsule(120, 110, 148, 70, 10), tone, soft=1.5)
    return c


# The chain trial: fine and coarse chains of iron links, and the lock head.
def chain_links(coarse):
    w, h = (460, 70) if coarse else (420, 36)
    c = Canvas(w, h)
    step = 56 if coarse else 40
    rx, ry, t = (step * 0.62, h * 0.36, 7 if coarse else 4)
    for k, x in enumerate(range(step // 2, w, step)):
        r = ry if k % 2 == 0 else ry * 0.45
        c.fill(Shape(lambda px, py, x=x, r=r: abs(math.hypot((px - x) / rx, (py - h / 2) / r) - 1) * min(rx, r) - t,
                     (x - rx - t, h / 2 - r - t, x + rx + t, h / 2 + r + t)),
               vertical(hexc("#c8ccd4"), hexc("#5a6070"), h / 2 - r, h / 2 + r), soft=1.5)
    return c


def lock_head():
    c = Canvas(180, 180)
    c.fill(ring(90, 70, 40, 9), hexc("#9aa0ac"), soft=1.5)
    c.fill(rrect(90, 118, 64, 52, 12), vertical(hexc("#e0b050"), hexc("#8a5a20"), 66, 170), soft=1.5)
    c.fill(circle(90, 110, 12), hexc("#3a2a10"), soft=1.5)
    c.fill(rrect(90, 134, 5, 16, 2), hexc("#3a2a10"), soft=1.5)
    return c


# One crescent slash, thick in the middle and thin at its ends; the effect stretches and turns it.
def blade_stroke():
    c = Canvas(120, 80)
    steps = 24
    def arc(rx, ry):
        return [(60 + rx * math.cos(math.pi * (0.08 + 0.84 * k / steps)),
                 74 - ry * math.sin(math.pi * (0.08 + 0.84 * k / steps))) for k in range(steps + 1)]
    c.fill(polygon(arc(58, 68) + arc(50, 46)[::-1]), hexc("#bfe0ff", 0.55), soft=4)
    c.fill(polygon(arc(56, 64) + arc(52, 54)[::-1]), hexc("#ffffff"), soft=1.5)
    return c


def fight_monster():
    c = Canvas(240, 240)
    tone = hexc("#6a8a3a")
    c.fill(ellipse(120, 150, 90, 70), vertical(shade(tone, 1.2), shade(tone, 0.7), 80, 220))
    for side in (-1, 1):
        c.fill(polygon([(120 + side * 40, 96), (120 + side * 80, 30), (120 + side * 70, 110)]), shade(tone, 0.8))
        c.fill(circle(120 + side * 30, 130, 12), hexc("#ffe060"))
        c.fill(circle(120 + side * 30, 130, 5), hexc("#201a10"))
    c.fill(polygon([(96, 176), (144, 176), (120, 196)]), hexc("#f4f0e0"))
    return c


# ------------------------------------------------------------------ fishing rims, duel items, super equipment


# The fish quality bands (Normal, Good, Halvoran, Amazing) borrow the item rims' colours, with a ripple.
FISH_BANDS = [0, 1, 3, 4]


def fish_rim(band):
    c = item_rim(FISH_BANDS[band])
    edge = hexc(RIM_COLOURS[FISH_BANDS[band]])
    for k in range(3):
        y = 126 + k * 7
        c.fill(capsule(40 + k * 6, y, 120 - k * 6, y, 1.3), alpha(shade(edge, 1.5), 0.6 - k * 0.15))
    return c


# One frame per tool level, from plain wood to a glowing jade.
TOOL_LEVELS = 5
TOOL_COLOURS = ["#8a6a48", "#5f8f6a", "#4f7fb0", "#8f62b8", "#d0a23a"]


def tool_rim(lv):
    c = Canvas(160, 160)
    edge = hexc(TOOL_COLOURS[lv])
    c.fill(rrect(80, 80, 76, 76, 38), vertical(shade(edge, 0.5), shade(edge, 0.28), 4, 156))
    c.fill(rrect(80, 80, 72, 72, 34).ring(4), vertical(shade(edge, 1.45), edge, 4, 156))
    c.fill(rrect(80, 80, 60, 60, 28).ring(1.4), alpha(shade(edge, 1.6), 0.7))
    for k in range(lv + 1):
        a = math.pi * (0.75 + k * 0.125)
        c.fill(circle(80 + 70 * math.cos(a), 80 + 70 * math.sin(a), 4), shade(edge, 1.7))
    return c


# Duel items show their kind: healing, attack, defence, the rest.
APO_ITEM_KINDS = ["Hp", "Atk", "Def", "Add"]


def apo_item_icon(kind):
    c = Canvas(128, 128)
    if kind == "Hp":
        gourd = circle(64, 82, 28) | circle(64, 42, 18) | rrect(64, 60, 10, 10)
        inked(c, gourd, vertical(hexc("#ff9a86"), hexc("#b8342a"), 24, 110), 2.6)
        inked(c, rrect(64, 22, 7, 6, 2), hexc("#7a4a2a"), 2)
        c.fill(circle(54, 76, 8), hexc("#ffffff", 0.35))
    elif kind == "Atk":
        inked(c, rrect(64, 64, 26, 46, 4), vertical(hexc("#fff0b8"), hexc("#e0b24a"), 18, 110), 2.6)
        bolt = polygon([(70, 28), (50, 68), (64, 68), (56, 100), (80, 56), (66, 56)])
        c.fill(bolt, hexc("#c0392f"))
    elif kind == "Def":
        shield = polygon([(64, 16), (104, 30), (100, 72), (64, 112), (28, 72), (24, 30)])
        inked(c, shield, vertical(hexc("#cfe0ee"), hexc("#4f6f90"), 16, 112), 2.6)
        c.fill(polygon([(64, 30), (88, 40), (86, 70), (64, 96), (42, 70), (40, 40)]).ring(2), hexc("#e8c35a"))
    else:
        bag = circle(64, 78, 32) | polygon([(44, 50), (84, 50), (74, 34), (54, 34)])
        inked(c, bag, vertical(hexc("#f4d9a8"), hexc("#a87a3a"), 30, 110), 2.6)
        inked(c, capsule(46, 50, 82, 50, 4), hexc("#c0392f"), 2)
        c.fill(circle(64, 80, 9), hexc("#fff3c8", 0.8))
    return c


APO_KIND_COLOURS = {"Hp": "#c0392f", "Atk": "#e0a030", "Def": "#4f7fb0", "Add": "#6aa85a"}


# The kind frame of a duel bag slot: a coloured corner tab over a thin ring.
def apo_item_rim(kind):
    c = Canvas(160, 160)
    col = hexc(APO_KIND_COLOURS[kind])
    c.fill(rrect(80, 80, 74, 74, 18).ring(2.5), col)
    c.fill(polygon([(6, 6), (56, 6), (6, 56)]), col)
    return c


# Duel attribute icons: a weapon per profession for attack, a shield for defence, a rising spiral for speed.
def apo_attr_icon(kind):
    c = Canvas(96, 96)
    c.fill(circle(48, 48, 44), radial(hexc("#4a3a2a"), hexc("#1c1611"), 40, 40, 52))
    if kind.startswith("Atk"):
        pro = int(kind[3:])
        if pro == 0:
            inked(c, capsule(26, 72, 70, 24, 6), vertical(hexc("#f0f4f8"), hexc("#8a98a8"), 20, 76), 2)
            c.fill(capsule(22, 64, 36, 78, 5), hexc("#c9a45c"))
        elif pro == 1:
            inked(c, circle(48, 48, 24).ring(5), hexc("#e8c35a"), 2)
            c.fill(circle(48, 48, 9), hexc("#c0392f"))
        else:
            inked(c, polygon([(48, 14), (60, 48), (48, 82), (36, 48)]), vertical(hexc("#d8f5dc"), hexc("#4f9a6a"), 14, 82), 2)
    elif kind == "Def":
        inked(c, polygon([(48, 16), (76, 26), (72, 58), (48, 82), (24, 58), (20, 26)]),
              vertical(hexc("#cfe0ee"), hexc("#4f6f90"), 16, 82), 2)
    else:
        for i in range(4):
            c.fill(capsule(24 + i * 14, 72 - i * 12, 34 + i * 14, 62 - i * 12, 4), hexc("#f2e6c8"))
        c.fill(polygon([(70, 20), (80, 36), (62, 34)]), hexc("#e8c35a"))
    return c


APO_HIT_COLOURS = ["#f4f0e0", "#ffb050", "#8ef0c0"]


# A strike of a profession: a crescent slash for 0, a burst for 1, a long beam for 2; stronger bands are bigger.
def apo_hit(pro, band):
    c = Canvas(320, 320)
    col = hexc(APO_HIT_COLOURS[pro])
    r = 90 + band * 30
    if pro == 0:
        c.fill(circle(160, 160, r) - circle(190, 140, r - 12 - band * 4), col, soft=3)
    elif pro == 1:
        for a in range(10 + band * 4):
            ang = a * 2 * math.pi / (10 + band * 4)
            c.fill(capsule(160, 160, 160 + r * math.cos(ang), 160 + r * math.sin(ang), 5 + band * 2), col, soft=2)
        c.fill(circle(160, 160, 28 + band * 8), hexc("#ffffff", 0.9))
    else:
        c.fill(capsule(20, 160, 300, 160, 10 + band * 6), col, soft=4)
        c.fill(capsule(20, 160, 300, 160, 4 + band * 2), hexc("#ffffff", 0.9))
    return c


def apo_path():
    # A stone path climbing from the lower building to the upper one; the map fills it from below.
    c = Canvas(300, 395)
    points = []
    for i in range(15):
        t = i / 14
        points.append((150 - 70 * math.cos(math.pi * t), 385 - 370 * t))
    legs = [capsule(ax, ay, bx, by, 26) for (ax, ay), (bx, by) in zip(points, points[1:])]
    road = Shape(lambda x, y: min(leg.d(x, y) for leg in legs), (40, 0, 260, 395))
    c.fill(road, hexc("#6b5a40", 0.55), soft=4)
    for i, (x, y) in enumerate(points):
        c.fill(ellipse(x, y, 17 - (i % 2) * 3, 10), hexc("#cdb48a"), soft=1.5)
        c.fill(ellipse(x - 3, y - 3, 7, 4), hexc("#efe0c0", 0.8), soft=1.5)
    return c


# ------------------------------------------------------------------ roaming map

# The normal map's building rows (tools/gen_roam_tables.py): their kind, roof colour and whether water,
# trees or a wall surround them.
ROAM_BUILDINGS = {1: ("pool", "#4f8fb0"), 2: ("pool", "#8f6fc0"), 3: ("ruin", "#8a7a5a"), 4: ("ruin", "#6a6a7a"),
                  5: ("town", "#a0402f"), 6: ("town", "#3f6a8a"), 7: ("town", "#5f7a3a"), 8: ("pool", "#3f8a6a")}
# The duel map's rows with a picture of their own (the rest draw a random "ApoBuilding_" one).
APO_BUILDINGS = {0: "#a0402f", 1: "#c9a45c", 5: "#3f8a6a"}
ROAM_DECORATIONS = 5
ROAM_EVENT_PICTURES = 5


def roam_house(c, cx, base, w, roof, tiers):
    """A hall of `tiers` roofs standing on `base`, `w` wide."""
    c.fill(rrect(cx, base - 6, w + 14, 8, 3), vertical(hexc("#c9c2b4"), hexc("#7d756a"), base - 14, base + 2))
    y = base - 12
    for i in range(tiers):
        hw = w - i * w * 0.22
        h = 34 - i * 4
        c.fill(rrect(cx, y - h / 2, hw * 0.82, h / 2, 1), vertical(hexc("#f1e6cf"), hexc("#cdb994"), y - h, y))
        for k in range(-2, 3):
            c.fill(rrect(cx + k * hw * 0.3, y - h / 2 + 2, 5, h / 2 - 5, 1), hexc("#5a3a26"))
        top = y - h
        c.fill(polygon([(cx - hw - 16, top + 4), (cx - hw + 6, top - 14), (cx + hw - 6, top - 14), (cx + hw + 16, top + 4)]),
               vertical(shade(roof, 1.25), shade(roof, 0.65), top - 14, top + 4))
        y = top - 14
    c.fill(capsule(cx, y, cx, y - 12, 3), hexc("#d9b24a"))
    return y


def roam_building(row):
    """A building of the normal map on its patch of ground, seen from above at a slant."""
    kind, roof = ROAM_BUILDINGS[row]
    roof = hexc(roof)
    c = Canvas(252, 282)
    c.fill(ellipse(126, 222, 118, 52), radial(hexc("#7a8a5a"), hexc("#4a5a3a"), 126, 210, 120))
    c.fill(ellipse(126, 222, 118, 52).ring(2), hexc("#3a4a2a", 0.6))
    rnd = random.Random(row * 131)
    if kind == "pool":
        c.fill(ellipse(70, 232, 46, 18), vertical(hexc("#bfe6f0"), shade(roof, 0.8), 214, 250))
        c.fill(ellipse(62, 228, 18, 4), hexc("#ffffff", 0.6))
        roam_house(c, 160, 216, 58, roof, 2)
    elif kind == "ruin":
        for x in (44, 88, 170, 210):
            h = 40 + rnd.random() * 50
            c.fill(rrect(x, 220 - h / 2, 9, h / 2, 2), vertical(hexc("#d6cdbb"), hexc("#8a8272"), 220 - h, 220))
        c.fill(polygon([(90, 214), (126, 120), (162, 214)]), vertical(shade(roof, 1.3), shade(roof, 0.6), 120, 214))
        c.fill(rrect(126, 196, 16, 20, 8), hexc("#2a2018"))
    else:
        roam_house(c, 82, 228, 44, roof, 1)
        roam_house(c, 160, 214, 52, roof, 2)
        c.fill(capsule(20, 246, 232, 246, 3), hexc("#8a6a3a"))
    for _ in range(4):
        x = rnd.choice((22, 40, 214, 232)) + rnd.random() * 8
        y = 200 + rnd.random() * 30
        c.fill(capsule(x, y + 16, x, y, 2.5), hexc("#4a3424"))
        c.fill(circle(x, y - 6, 12), hsv(0.28 + rnd.random() * 0.08, 0.5, 0.45))
    return c


def apo_building(look):
    """A duel terrace: a round stone platform with a banner; `look` is a row id, a random look (10..12) or
    "Last", the climb's end, drawn larger: the map shows it at its own size."""
    last = look == "Last"
    k = 2.0 if last else 1.0
    c = Canvas(int(200 * k), int(200 * k))
    tone = hexc("#e6bf4f" if last else APO_BUILDINGS.get(look) or ["#7a4fb0", "#2f6fae", "#c0392f"][look % 3])
    c.fill(ellipse(100 * k, 150 * k, 90 * k, 36 * k), vertical(hexc("#bdb5a6"), hexc("#6d6558"), 114 * k, 186 * k))
    c.fill(ellipse(100 * k, 142 * k, 84 * k, 30 * k), vertical(hexc("#e6dfd0"), hexc("#a59d8c"), 112 * k, 172 * k))
    c.fill(ellipse(100 * k, 142 * k, 60 * k, 20 * k).ring(2 * k), shade(tone, 0.8))
    if last:
        c.fill(circle(200, 150, 110), hexc("#fff2c0", 0.25), soft=30)
        roam_house(c, 200, 280, 100, tone, 3)
    else:
        c.fill(capsule(100, 140, 100, 40, 3), hexc("#4a3424"))
        c.fill(polygon([(103, 42), (150, 52), (140, 66), (150, 80), (103, 78)]), vertical(shade(tone, 1.2), tone, 42, 80))
        c.fill(circle(100, 38, 5), hexc("#d9b24a"))
    return c


def apo_lock_ring(inner):
    """A sealing ring over a locked duel building; the inner one has more runes."""
    size = 180 if inner else 220
    c = Canvas(size, size)
    r = size / 2 - 8
    c.fill(circle(size / 2, size / 2, r).ring(5), hexc("#e6bf4f", 0.85))
    c.fill(circle(size / 2, size / 2, r - 16).ring(2), hexc("#e6bf4f", 0.6))
    marks = 12 if inner else 8
    for i in range(marks):
        a = 2 * math.pi * i / marks
        x, y = size / 2 + math.cos(a) * (r - 8), size / 2 + math.sin(a) * (r - 8)
        c.fill(rrect(x, y, 4, 4, 1), hexc("#fff2c0", 0.9))
    return c


def roam_path(odd):
    """A dotted trail down to the next building: from the upper left to the lower right when odd."""
    c = Canvas(252, 296)
    sx, ex = (40, 200) if odd else (212, 52)
    for i in range(13):
        t = i / 12
        x = sx + (ex - sx) * (t * t * (3 - 2 * t))
        y = 12 + 272 * t
        c.fill(ellipse(x, y, 11, 7), hexc("#cdb48a", 0.9), soft=1.5)
        c.fill(ellipse(x - 2, y - 2, 5, 3), hexc("#efe0c0", 0.8))
    return c


def roam_map_tile():
    """A tile of the normal map's ground: meadow with a few darker patches and a stream."""
    c = Canvas(261, 572)
    c.fill(c.everywhere(), vertical(hexc("#4f6a3f"), hexc("#3f5a34"), 0, 572))
    rnd = random.Random(7)
    for _ in range(14):
        x, y = rnd.random() * 261, rnd.random() * 572
        c.fill(ellipse(x, y, 20 + rnd.random() * 30, 8 + rnd.random() * 10), hexc("#354d2c", 0.5), soft=6)
    pts = [(200 + 30 * math.sin(i / 3), i * 48) for i in range(13)]
    legs = [capsule(ax, ay, bx, by, 7) for (ax, ay), (bx, by) in zip(pts, pts[1:])]
    c.fill(Shape(lambda x, y: min(leg.d(x, y) for leg in legs), (150, 0, 261, 572)), hexc("#6aa0b8", 0.7), soft=2)
    return c


def apo_map_bkg():
    """The duel map's sky: dusk over cloud banks."""
    c = Canvas(270, 591)
    c.fill(c.everywhere(), vertical(hexc("#2a2f4a"), hexc("#6a4a5a"), 0, 591))
    rnd = random.Random(11)
    for _ in range(10):
        x, y = rnd.random() * 270, 80 + rnd.random() * 500
        c.fill(ellipse(x, y, 50 + rnd.random() * 40, 12 + rnd.random() * 8), hexc("#e6d0d8", 0.18), soft=10)
    return c


def roam_decoration(kind):
    """The map's small pieces between buildings: a pine, rocks, a cloud, a pond, flowers."""
    c = Canvas(120, 120)
    if kind == 0:
        c.fill(capsule(60, 110, 60, 70, 4), hexc("#4a3424"))
        for y, w in ((30, 22), (50, 32), (72, 42)):
            c.fill(polygon([(60 - w, y + 18), (60, y - 14), (60 + w, y + 18)]), hexc("#2f5a3a"))
    elif kind == 1:
        c.fill(ellipse(48, 90, 30, 20), vertical(hexc("#b5aea0"), hexc("#6d665a"), 70, 110))
        c.fill(ellipse(82, 98, 20, 13), vertical(hexc("#a59d8c"), hexc("#5d564a"), 85, 111))
    elif kind == 2:
        for x, y, r in ((40, 64, 22), (66, 56, 26), (88, 68, 18)):
            c.fill(circle(x, y, r), hexc("#f4f0e8", 0.85))
    elif kind == 3:
        c.fill(ellipse(60, 80, 44, 22), vertical(hexc("#a8d8e8"), hexc("#3a7a9a"), 58, 102))
        c.fill(ellipse(50, 76, 14, 3), hexc("#ffffff", 0.6))
    else:
        for i, (x, y) in enumerate(((36, 80), (60, 66), (84, 84), (54, 96))):
            c.fill(capsule(x, y + 16, x, y, 1.5), hexc("#3a5a2a"))
            c.fill(circle(x, y, 7), hsv(0.95 - i * 0.12, 0.55, 0.95))
            c.fill(circle(x, y, 2.5), hexc("#f6e06a"))
    return c


def roam_event_picture(n):
    """The event's scene: a lake (0, 1), ruins (2, 3) or the duel terrace (4), framed."""
    c = Canvas(430, 230)
    skies = [("#bcd8e8", "#f0e6d0"), ("#e8c8a0", "#f6e6c8"), ("#a0a8b8", "#d8d0c0"), ("#6a6a8a", "#c8b8a8"),
             ("#3a3050", "#c87a5a")]
    top, bottom = skies[n]
    c.fill(c.everywhere(), vertical(hexc(top), hexc(bottom), 0, 230))
    c.fill(polygon([(0, 150), (80, 80), (140, 120), (220, 60), (320, 130), (430, 90), (430, 230), (0, 230)]),
           hexc("#7a8a7a", 0.8))
    if n < 2:
        c.fill(rrect(215, 200, 215, 30, 0), vertical(hexc("#7ab0c8"), hexc("#3a6a8a"), 170, 230))
        c.fill(ellipse(300, 190, 40, 4), hexc("#ffffff", 0.5))
    elif n < 4:
        for x in (90, 150, 290, 350):
            c.fill(rrect(x, 170, 10, 40 + (x % 3) * 10, 2), vertical(hexc("#d6cdbb"), hexc("#8a8272"), 120, 210))
    else:
        c.fill(ellipse(215, 200, 140, 26), vertical(hexc("#c9c2b4"), hexc("#6d6558"), 174, 226))
        roam_house(c, 215, 192, 60, hexc("#a0402f"), 3)
    c.fill(rrect(215, 115, 212, 112, 4).ring(3), hexc("#8a6630"))
    return c


def roam_choose_icon(leave):
    """The mark above a choosing option: a drawn sword to take the event on, or a path leading away."""
    c = Canvas(160, 160)
    c.fill(circle(80, 80, 70), radial(hexc("#5a4632"), hexc("#2e251b"), 80, 70, 80))
    c.fill(circle(80, 80, 70).ring(3), hexc("#c9a45c"))
    if leave:
        for i in range(6):
            t = i / 5
            c.fill(ellipse(50 + 60 * t, 120 - 70 * t, 9 - 4 * t, 6 - 3 * t), hexc("#e6dfd0", 0.9))
    else:
        sword(c, 50, 112, 112, 46)
    return c


def roam_title(traditional):
    """The chooser's title plaque; the seal's marks differ between the scripts."""
    c = Canvas(420, 110)
    c.fill(rrect(210, 55, 196, 44, 8), vertical(hexc("#6a4e30"), hexc("#3a2a1a"), 11, 99))
    c.fill(rrect(210, 55, 188, 36, 6).ring(2), hexc("#d9b24a"))
    for x in (40, 380):
        c.fill(circle(x, 55, 16) if traditional else rrect(x, 55, 14, 14, 3), hexc("#c0392f"))
        seal_strokes(c, x, 55, 3 if traditional else 2, hexc("#f6e3d0"))
    return c


def roam_climb_button(traditional):
    """The chooser's climb button: a stair up to a hall at its right end, a seal at its left; the middle
    stays plain for the button's text."""
    c = Canvas(310, 110)
    c.fill(rrect(155, 55, 150, 50, 10), vertical(hexc("#7a3a3a"), hexc("#3a1c1c"), 5, 105))
    c.fill(rrect(155, 55, 142, 42, 8).ring(2), hexc("#e6bf4f"))
    for i in range(3):
        c.fill(rrect(206 + i * 10, 92 - i * 8, 6, 2.5, 1), hexc("#e6dfd0", 0.8))
    roam_house(c, 262, 92, 16, hexc("#c9a45c"), 1)
    c.fill(circle(34, 55, 10) if traditional else rrect(34, 55, 9, 9, 2), hexc("#c0392f"))
    seal_strokes(c, 34, 55, 2, hexc("#f6e3d0"))
    return c


# The run's end panel: a paper sheet with a red title band; the traditional one has gold studs on the band.
def apo_end_panel(traditional):
    c = Canvas(800, 700)
    paper_panel(c, 400, 360, 380, 320, 26, hexc("#5a3f2a"))
    c.fill(rrect(400, 70, 260, 44, 12), vertical(hexc("#c0392f"), hexc("#7a1f1a"), 26, 114))
    for x in (170, 630):
        c.fill(circle(x, 70, 9 if traditional else 6), hexc("#d9b24a"))
    return c


# Each duel item's own picture, on a soft disc of its kind's colour.
APO_ITEM_LOOKS = {1: "pill_red", 2: "pill_gold", 3: "jade", 4: "talisman_red", 5: "tassel", 6: "bead",
                  7: "talisman_gold", 8: "shell", 9: "seal_gold", 10: "banner", 11: "talisman_ink", 12: "bag",
                  13: "chain", 14: "seal_violet", 15: "relic", 16: "dew"}


def apo_item_art(look):
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 58), radial(hexc("#fff6dc", 0.9), hexc("#d8c08a", 0.0), 64, 64, 58), soft=4)
    if look.startswith("pill"):
        top, bottom = ("#ff9a86", "#b8342a") if look == "pill_red" else ("#fff0a0", "#c8922a")
        inked(c, circle(64, 66, 30), radial(hexc(top), hexc(bottom), 54, 54, 40), 2.4)
        c.fill(circle(52, 54, 8), hexc("#ffffff", 0.5))
        if look == "pill_gold":
            for a in range(9):
                ang = a * math.pi / 4.5
                c.fill(circle(64 + 40 * math.cos(ang), 66 + 40 * math.sin(ang), 3), hexc("#ffe27a"))
    elif look == "jade":
        disc = circle(64, 64, 36)
        inked(c, disc, radial(hexc("#d8f5dc"), hexc("#4f9a6a"), 54, 54, 44), 2.4)
        c.fill(circle(64, 64, 11), hexc("#fff6dc"))
        c.fill(circle(64, 64, 11).ring(1.5), hexc("#2f6a44"))
        c.fill(capsule(64, 14, 64, 28, 3), hexc("#c0392f"))
    elif look.startswith("talisman"):
        paper, ink = {"talisman_red": ("#f8e08a", "#c0392f"), "talisman_gold": ("#fff3c8", "#b8862a"),
                      "talisman_ink": ("#e8dcc0", "#2a2219")}[look]
        inked(c, rrect(64, 64, 24, 46, 3), vertical(hexc(paper), hexc("#d8b860"), 18, 110), 2.4)
        c.fill(capsule(64, 30, 64, 98, 2.6) | capsule(50, 48, 78, 48, 2.4) | capsule(52, 74, 76, 82, 2.4), hexc(ink))
        c.fill(circle(64, 62, 6), hexc(ink))
    elif look == "tassel":
        inked(c, circle(64, 34, 12), hexc("#e0b24a"), 2.2)
        for dx in (-10, -4, 2, 8):
            c.fill(capsule(64 + dx, 44, 64 + dx * 1.4, 108, 2.4), hexc("#c0392f"))
        c.fill(rrect(64, 50, 14, 4, 2), hexc("#7a4a2a"))
    elif look == "bead":
        inked(c, circle(64, 64, 32), radial(hexc("#ffe0a0"), hexc("#c04a1a"), 52, 52, 40), 2.4)
        bolt = polygon([(70, 36), (52, 68), (64, 68), (58, 94), (78, 58), (66, 58)])
        c.fill(bolt, hexc("#fff3c8"))
    elif look == "shell":
        shell = ellipse(64, 66, 40, 32)
        inked(c, shell, vertical(hexc("#b8d0a0"), hexc("#4f6a3a"), 34, 98), 2.6)
        for x, y in ((64, 56), (44, 68), (84, 68), (54, 84), (74, 84)):
            c.fill(polygon([(x, y - 9), (x + 9, y - 3), (x + 7, y + 7), (x - 7, y + 7), (x - 9, y - 3)]).ring(1.6),
                   hexc("#2f4a24"))
    elif look.startswith("seal"):
        body, knob = ("#e0b24a", "#8a623c") if look == "seal_gold" else ("#9a7ad0", "#4a2f7a")
        inked(c, rrect(64, 80, 30, 22, 4), vertical(hexc(body), hexc(knob), 58, 102), 2.4)
        inked(c, rrect(64, 46, 12, 16, 5), hexc(knob), 2.2)
        c.fill(rrect(64, 80, 18, 12, 2).ring(1.6), hexc("#fff3c8"))
    elif look == "banner":
        c.fill(capsule(40, 16, 40, 112, 3), hexc("#7a4a2a"))
        flag = polygon([(43, 22), (98, 30), (92, 58), (100, 86), (43, 78)])
        inked(c, flag, vertical(hexc("#a8d8f0"), hexc("#3a6a9a"), 22, 86), 2.2)
        c.fill(circle(68, 52, 9), hexc("#fff3c8", 0.9))
    elif look == "bag":
        bag = circle(64, 78, 32) | polygon([(44, 50), (84, 50), (74, 34), (54, 34)])
        inked(c, bag, vertical(hexc("#f4d9a8"), hexc("#a87a3a"), 30, 110), 2.6)
        inked(c, capsule(46, 50, 82, 50, 4), hexc("#c0392f"), 2)
        c.fill(star(64, 80, 12, 5), hexc("#fff3c8", 0.9))
    elif look == "chain":
        for i in range(4):
            x, y = 30 + i * 22, 40 + i * 16
            c.fill(ellipse(x, y, 14, 9).ring(3.2), hexc("#8d9aa8"))
            c.fill(ellipse(x, y, 14, 9).ring(1.2), hexc("#2a2a30"))
    elif look == "relic":
        inked(c, ellipse(64, 70, 26, 32), radial(hexc("#fff8d8"), hexc("#d8a83a"), 56, 58, 40), 2.4)
        for a in range(12):
            ang = a * math.pi / 6
            c.fill(capsule(64 + 36 * math.cos(ang), 70 + 40 * math.sin(ang), 64 + 44 * math.cos(ang),
                           70 + 48 * math.sin(ang), 1.6), hexc("#f0c040", 0.9))
    else:  # dew
        drop = circle(64, 78, 26) | polygon([(64, 24), (42, 66), (86, 66)])
        inked(c, drop, vertical(hexc("#e8f8ff"), hexc("#5aa8d8"), 24, 104), 2.4)
        c.fill(circle(54, 80, 7), hexc("#ffffff", 0.6))
    return c


# Super equipment: its part's picture in a golden halo.
def super_equip_icon(part):
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 60), radial(hexc("#fff2b0", 0.85), hexc("#f0c040", 0.0), 64, 64, 60), soft=6)
    art = equip_icon(part)
    for i in range(0, len(c.px), 4):
        a = art.px[i + 3]
        if a <= 0:
            continue
        keep = c.px[i + 3] * (1 - a)
        oa = a + keep
        for k in range(3):
            c.px[i + k] = (art.px[i + k] * a + c.px[i + k] * keep) / oa
        c.px[i + 3] = oa
    return c


# ------------------------------------------------------------------ battle skills


# One emblem per row of the skill table: (its colour, the mark it carries). The Id is the row's.
SKILL_EMBLEMS = {1: ("#e0582a", "flame"), 2: ("#d9b44a", "bell"), 3: ("#5fae5a", "leaf"), 4: ("#8fc6e8", "blade"),
                 5: ("#7fd0f0", "flake"), 6: ("#6f8a5a", "shell"), 7: ("#c8c8d0", "point"), 8: ("#a3263a", "drop"),
                 9: ("#c9763a", "blade"), 10: ("#a8844a", "seal"), 11: ("#9a7ae8", "bolt"), 12: ("#e8e0c0", "swords")}
BUFF_QUALITY_COLOURS = {"Low": "#6a7a8a", "Middle": "#4a8ad0", "High": "#d0a030"}


def skill_main(sid):
    """The main icon of a skill row: its mark on a glowing disc, sized to sit inside the skill rim."""
    colour, mark = SKILL_EMBLEMS[sid]
    c = Canvas(128, 128)
    tone = hexc(colour)
    c.fill(circle(64, 64, 44), radial(alpha(shade(tone, 1.5), 0.9), alpha(tone, 0.0), 64, 64, 44), soft=3)
    ink = shade(tone, 0.55)
    if mark == "flame":
        inked(c, polygon([(64, 18), (88, 58), (82, 92), (64, 104), (46, 92), (40, 58)]),
              vertical(hexc("#ffe08a"), tone, 18, 104), 2.4)
        c.fill(polygon([(64, 52), (74, 76), (64, 94), (54, 76)]), hexc("#fff3c8"))
    elif mark == "bell":
        inked(c, polygon([(64, 22), (86, 40), (92, 92), (36, 92), (42, 40)]), vertical(shade(tone, 1.3), tone, 22, 92), 2.4)
        c.fill(circle(64, 100, 7), ink)
    elif mark == "leaf":
        inked(c, ellipse(64, 64, 22, 40), vertical(shade(tone, 1.4), tone, 24, 104), 2.4)
        c.fill(capsule(64, 30, 64, 100, 2), ink)
    elif mark == "blade":
        inked(c, polygon([(64, 14), (74, 30), (72, 92), (56, 92), (54, 30)]), vertical(hexc("#ffffff"), tone, 14, 92), 2.2)
        c.fill(rrect(64, 96, 20, 4, 2), ink)
        c.fill(rrect(64, 108, 4, 10, 2), ink)
    elif mark == "flake":
        for k in range(3):
            a = k * math.pi / 3
            dx, dy = 38 * math.cos(a), 38 * math.sin(a)
            c.fill(capsule(64 - dx, 64 - dy, 64 + dx, 64 + dy, 4), shade(tone, 1.3))
        c.fill(circle(64, 64, 8), hexc("#ffffff"))
    elif mark == "shell":
        inked(c, ellipse(64, 66, 38, 30), vertical(shade(tone, 1.3), tone, 36, 96), 2.4)
        for x in (48, 64, 80):
            c.fill(polygon([(x, 52), (x + 8, 64), (x, 76), (x - 8, 64)]).ring(1.6), ink)
    elif mark == "point":
        inked(c, capsule(40, 88, 84, 40, 9), vertical(shade(tone, 1.3), tone, 36, 96), 2.4)
        c.fill(circle(88, 36, 6), hexc("#ffffff"))
    elif mark == "drop":
        inked(c, circle(64, 74, 26) | polygon([(64, 18), (86, 62), (42, 62)]), vertical(shade(tone, 1.6), tone, 18, 100), 2.4)
        c.fill(circle(54, 70, 6), hexc("#ffffff", 0.5))
    elif mark == "seal":
        inked(c, rrect(64, 70, 30, 28, 6), vertical(shade(tone, 1.3), tone, 42, 98), 2.4)
        c.fill(rrect(64, 34, 10, 10, 3), ink)
        c.fill(rrect(64, 70, 16, 14, 2).ring(2), ink)
    elif mark == "bolt":
        inked(c, polygon([(72, 14), (40, 70), (62, 70), (52, 114), (90, 52), (68, 52)]),
              vertical(hexc("#ffffff"), tone, 14, 114), 2.2)
    else:
        for dx in (-22, 0, 22):
            inked(c, polygon([(64 + dx, 18), (70 + dx, 28), (69 + dx, 96), (59 + dx, 96), (58 + dx, 28)]),
                  vertical(hexc("#ffffff"), tone, 18, 96), 1.8)
    return c


def skill_part_bkg(band):
    """The disc behind a skill's main icon, tinted by the buff quality of the part that gave it."""
    c = Canvas(128, 128)
    edge = hexc(BUFF_QUALITY_COLOURS[band])
    c.fill(circle(64, 64, 56), radial(shade(edge, 0.85), shade(edge, 0.25), 64, 64, 56))
    c.fill(circle(64, 64, 50).ring(1.5), alpha(shade(edge, 1.4), 0.7))
    return c


def skill_book(band):
    """The manual a skill is bound in, by the buff quality of its first part: a tied scroll case."""
    c = Canvas(128, 128)
    edge = hexc(BUFF_QUALITY_COLOURS[band])
    c.fill(rrect(67, 67, 40, 50, 6), shade(edge, 0.3))
    c.fill(rrect(63, 63, 40, 50, 6), vertical(shade(edge, 1.2), shade(edge, 0.6), 12, 114))
    c.fill(rrect(63, 63, 40, 50, 6).ring(1.6), shade(edge, 1.5))
    c.fill(rrect(63, 58, 16, 30, 3), hexc("#f1e6cf"))
    for y in (44, 56, 68):
        c.fill(capsule(54, y, 72, y, 1.6), shade(edge, 0.45))
    return c


# ------------------------------------------------------------------ practice window and the climax of a life


RATE_RIM_COLOURS = {"Justice": "#3f8fb8", "Normal": "#8a7a5a", "Evil": "#a3352e"}


def rate_rim(sp):
    c = Canvas(200, 120)
    edge = hexc(RATE_RIM_COLOURS[sp])
    c.fill(rrect(100, 60, 96, 56, 18), vertical(shade(edge, 0.45), shade(edge, 0.25), 4, 116))
    c.fill(rrect(100, 60, 92, 52, 16).ring(3), vertical(shade(edge, 1.4), edge, 4, 116))
    return c


def practice_bar_bkg():
    c = Canvas(448, 38)
    c.fill(rrect(224, 19, 222, 17, 16), hexc("#15110c"))
    c.fill(rrect(224, 19, 222, 17, 16).ring(2), hexc("#c9a45c", 0.8))
    return c


def practice_bar(kind):
    c = Canvas(440, 30)
    top, bottom = ("#ffd98a", "#c07a2a") if kind == "Body" else ("#a8f0d0", "#2f8f6a")
    c.fill(rrect(220, 15, 218, 13, 12), vertical(hexc(top), hexc(bottom), 2, 28))
    c.fill(rrect(220, 9, 210, 3, 3), hexc("#ffffff", 0.35))
    return c


def practice_bkg():
    c = Canvas(270, 480)
    c.fill(rrect(135, 240, 140, 250), vertical(hexc("#2b2430"), hexc("#14110e"), 0, 480))
    mountains(c, 300, hexc("#3a3040", 0.7), 5, 90)
    mountains(c, 380, hexc("#241d22", 0.9), 11, 70)
    c.fill(circle(200, 120, 26), radial(hexc("#fff2c8", 0.5), hexc("#fff2c8", 0.0), 200, 120, 26), soft=4)
    return c


CLIMAX_SKIES = [("#1a1430", "#5a3a6a", "#ffe08a"), ("#2a4a7a", "#e8c88a", "#ffffff"), ("#f0d8a0", "#fff6e0", "#ffd060")]


def climax_scene(n):
    c = Canvas(270, 480)
    top, bottom, glow = CLIMAX_SKIES[n]
    c.fill(rrect(135, 240, 140, 250), vertical(hexc(top), hexc(bottom), 0, 480))
    c.fill(circle(135, 150, 70), radial(hexc(glow, 0.8), hexc(glow, 0.0), 135, 150, 70), soft=6)
    for k in range(4):
        y = 330 + k * 30
        c.fill(ellipse(60 + k * 50, y, 80, 14), hexc("#ffffff", 0.18 + 0.05 * k), soft=4)
    return c


def icon_taiji():
    c = Canvas(128, 128)
    # The two fishes of yin and yang on a faint glow.
    c.fill(circle(64, 64, 60), radial(hexc("#fff2c0", 0.6), hexc("#fff2c0", 0.0), 64, 64, 60), soft=6)
    disc = circle(64, 64, 50)
    c.fill(disc, hexc("#f6f1e4"))
    dark = (disc & rrect(94, 64, 30, 52)) | circle(64, 89, 25)
    c.fill(dark - circle(64, 39, 25), hexc("#1e1a22"))
    c.fill(circle(64, 39, 25) & rrect(94, 64, 30, 52), hexc("#f6f1e4"))
    c.fill(circle(64, 39, 8), hexc("#1e1a22"))
    c.fill(circle(64, 89, 8), hexc("#f6f1e4"))
    c.fill(disc.ring(2), hexc("#c9a45c"))
    return c


def power_room_scene():
    c = Canvas(420, 220)
    # A stone hall: a dark floor, two pillars, a meditation mat and the glow of gathered power.
    c.fill(rrect(210, 110, 210, 110), vertical(hexc("#2d2433"), hexc("#4a3a2c"), 0, 220))
    c.fill(rrect(210, 190, 210, 30), hexc("#3a2e24"))
    for x in (60, 360):
        c.fill(rrect(x, 110, 16, 100, 4), vertical(hexc("#8a6a48"), hexc("#5a4430"), 10, 210))
        c.fill(rrect(x, 14, 24, 8, 3), hexc("#c9a45c"))
    c.fill(circle(210, 110, 80), radial(hexc("#ffe3a0", 0.55), hexc("#ffe3a0", 0.0), 210, 110, 80), soft=10)
    c.fill(ellipse(210, 178, 64, 14), hexc("#8e2e2a"))
    c.fill(ellipse(210, 178, 64, 14).ring(2), hexc("#c9a45c"))
    for k in range(5):
        y = 60 + k * 22
        c.fill(ellipse(210, y, 26 - k * 3, 4), hexc("#fff6d8", 0.25 + 0.08 * k), soft=3)
    return c


# ------------------------------------------------------------------ learning arts


# From a clear justice blue (1) through grey to a deep evil red (7).
SHAN_E_COLOURS = ["#5fb8e8", "#7aa8d0", "#98a0b8", "#a89a9a", "#b8787a", "#c0504e", "#a8201e"]


def shan_e_orb(digit):
    c = Canvas(320, 320)
    tone = hexc(SHAN_E_COLOURS[digit - 1])
    c.fill(circle(160, 160, 150), radial(alpha(shade(tone, 1.5), 0.9), alpha(shade(tone, 0.35), 0.0), 160, 150, 150),
           soft=8)
    c.fill(circle(160, 160, 96), radial(shade(tone, 1.35), shade(tone, 0.55), 140, 130, 110))
    c.fill(circle(160, 160, 96).ring(3), alpha(shade(tone, 1.6), 0.8))
    for k in range(digit):
        a = -math.pi / 2 + k * 2 * math.pi / 7
        c.fill(circle(160 + 124 * math.cos(a), 160 + 124 * math.sin(a), 7), shade(tone, 1.7))
    return c


XINFA_SP_RIM_COLOURS = {"Justice": "#2f5f7a", "Normal": "#5a4c38", "Evil": "#6e2624"}


def xinfa_sp_rim(sp):
    c = Canvas(500, 120)
    edge = hexc(XINFA_SP_RIM_COLOURS[sp])
    c.fill(rrect(250, 60, 246, 56, 14), vertical(shade(edge, 0.9), shade(edge, 0.45), 4, 116))
    c.fill(rrect(250, 60, 242, 52, 12).ring(2.5), vertical(shade(edge, 1.7), shade(edge, 1.1), 4, 116))
    return c


# The battle window: its sky and floor, the blood mark a falling fighter leaves, the fists of the click
# help, the flying weapon, the beam column (bright at its head, the right edge), the body aura, the
# explosion marks and the aider's attack flashes of the two stand points.
def battle_bkg():
    c = Canvas(270, 480)
    c.fill(c.everywhere(), vertical(hexc("#2a2336"), hexc("#5a4636"), 0, 480))
    rng = random.Random(10102)
    for _ in range(10):
        cx, cy = rng.uniform(-20, 290), rng.uniform(20, 220)
        c.fill(ellipse(cx, cy, rng.uniform(30, 70), rng.uniform(10, 22)), hexc("#6a5a78", 0.35), soft=10)
    c.fill(polygon([(0, 300), (60, 250), (120, 290), (190, 240), (270, 280), (270, 480), (0, 480)]),
           vertical(hexc("#3a3040"), hexc("#241c22"), 240, 480))
    c.fill(rrect(135, 421, 135, 4), hexc("#8a6a40", 0.6))
    return c


def battle_wall():
    c = Canvas(540, 20)
    c.fill(c.everywhere(), vertical(hexc("#7a6448"), hexc("#3e3024"), 0, 20))
    for x in range(0, 540, 60):
        c.fill(rrect(x + 30, 10, 1, 8), hexc("#2a2018", 0.7))
    return c


def blood_mark():
    c = Canvas(100, 20)
    c.fill(ellipse(50, 11, 46, 7), hexc("#8a1414", 0.9), soft=3)
    c.fill(ellipse(30, 9, 14, 4), hexc("#b02020"), soft=2)
    c.fill(ellipse(70, 12, 12, 3), hexc("#b02020"), soft=2)
    return c


def battle_fist():
    c = Canvas(220, 130)
    c.fill(rrect(110, 65, 104, 60, 24), vertical(hexc("#a3352e"), hexc("#5e1d19"), 4, 126))
    c.fill(rrect(110, 65, 100, 56, 22).ring(2), hexc("#e8c47a"))
    for k in range(4):
        c.fill(rrect(72 + k * 26, 52, 11, 16, 6), hexc("#f2d6b0"))
    c.fill(rrect(110, 82, 44, 14, 7), hexc("#e9c8a0"))
    return c


def battle_weapon():
    c = Canvas(160, 60)
    c.fill(polygon([(20, 24), (140, 26), (158, 30), (140, 34), (20, 36)]), vertical(hexc("#eef2f6"), hexc("#9aa6b2"), 24, 36))
    c.fill(rrect(22, 30, 6, 18, 3), hexc("#c9a45c"))
    c.fill(rrect(8, 30, 9, 5, 2), hexc("#5a3a22"))
    return c


def beam_column():
    c = Canvas(420, 70)
    for k in range(12):
        x0 = k * 35
        c.fill(rrect(x0 + 17, 35, 18, 14 + k, 6), hexc("#8fd0ff", 0.05 + k * 0.06), soft=6)
    c.fill(rrect(360, 35, 58, 22, 20), hexc("#dff4ff", 0.9), soft=8)
    c.fill(circle(404, 35, 16), hexc("#ffffff"), soft=6)
    return c


def body_aura():
    c = Canvas(260, 340)
    c.fill(ellipse(130, 170, 124, 164), radial(hexc("#ffd86a", 0.0), hexc("#ffb02e", 0.55), 130, 170, 150), soft=14)
    c.fill(ellipse(130, 170, 124, 164).ring(3), hexc("#ffe9a8", 0.6), soft=4)
    return c


def battle_boom():
    c = Canvas(90, 90)
    c.fill(star(45, 45, 42, 18, 8), hexc("#ff9a2e", 0.9), soft=2)
    c.fill(star(45, 45, 26, 11, 8, 0.3), hexc("#ffe08a"), soft=2)
    return c


def atk_flash(stand_point, look):
    c = Canvas(220, 220)
    tone = {"Justice": ("#9fd8ff", "#ffffff"), "Evil": ("#c03040", "#ffb0a0")}[stand_point]
    turn = look * math.pi / 8
    c.fill(circle(110, 110, 100), radial(hexc(tone[0], 0.7), hexc(tone[0], 0.0), 110, 110, 100), soft=8)
    c.fill(star(110, 110, 96, 30, 5 + look, turn), hexc(tone[0], 0.85), soft=3)
    c.fill(star(110, 110, 50, 18, 5 + look, turn + 0.2), hexc(tone[1]), soft=2)
    return c



# ------------------------------------------------------------------ furnace and pets


def pet_rows():
    """(Id, grade, kind, attack kind) of every row of the pet table, so each pet gets its picture."""
    with open(os.path.join(CONTENT, "config/PetConfig.json"), encoding="utf-8") as f:
        rows = json.load(f)["PetDatas"]
    return [(r["Id"], r.get("PetLv", "White"), r.get("Type", "Attack"), r.get("AtkType", "Physical")) for r in rows]


PET_GRADE_GLOW = {"White": "#d8d2c4", "Blue": "#6fa8dc", "Purple": "#a77bd6", "Orange": "#e89a4a", "Red": "#d6453c"}
PET_FURS = ["#b9a58c", "#8c7a5a", "#c8b48a", "#6f8a6a", "#d9a05a", "#c0504e", "#8a8f96", "#4f7f5a", "#e0b04a",
            "#f2f0ea", "#e0643a", "#9a9690", "#5a7fa8", "#3a3a44", "#e8b040", "#7a4fa0"]


def pet_icon(pet_id, grade, kind, atk):
    """A creature's head: one of four body plans by its row, fur by its id, a halo by its grade."""
    c = Canvas(128, 128)
    glow = hexc(PET_GRADE_GLOW.get(grade, "#d8d2c4"))
    fur = hexc(PET_FURS[pet_id % len(PET_FURS)])
    c.fill(circle(64, 64, 60), radial(alpha(glow, 0.55), alpha(glow, 0.0), 64, 64, 60), soft=8)
    plan = (pet_id * 7 + (1 if atk == "Magical" else 0)) % 4
    if plan == 0:  # a beast with pointed ears
        c.fill(polygon([(30, 52), (40, 14), (56, 44)]) | polygon([(98, 52), (88, 14), (72, 44)]), shade(fur, 0.8))
        c.fill(ellipse(64, 70, 38, 34), vertical(shade(fur, 1.25), shade(fur, 0.75), 36, 104))
        c.fill(ellipse(64, 86, 18, 12), shade(fur, 1.45))
    elif plan == 1:  # a bird with a beak and crest
        c.fill(polygon([(56, 30), (64, 8), (72, 30)]), shade(fur, 1.3))
        c.fill(circle(64, 66, 36), vertical(shade(fur, 1.25), shade(fur, 0.7), 30, 102))
        c.fill(polygon([(60, 74), (84, 80), (60, 88)]), hexc("#e8b040"))
    elif plan == 2:  # a shelled creature
        c.fill(ellipse(64, 76, 44, 30), vertical(shade(fur, 1.1), shade(fur, 0.6), 46, 106))
        for k in range(3):
            c.fill(rrect(44 + 20 * k, 74, 8, 8, 3).ring(1.5), shade(fur, 0.45))
        c.fill(circle(64, 42, 16), shade(fur, 1.3))
    else:  # a long-bodied one with horns
        c.fill(capsule(30, 96, 98, 60, 16), vertical(shade(fur, 1.2), shade(fur, 0.7), 44, 112))
        c.fill(circle(88, 54, 22), shade(fur, 1.15))
        c.fill(capsule(82, 34, 76, 18, 3) | capsule(96, 34, 104, 18, 3), hexc("#e8d8a8"))
    ex = 88 if plan == 3 else 64
    ey = 50 if plan == 3 else (42 if plan == 2 else 62)
    for dx in ((-8, 8) if plan == 3 else (-14, 14)):
        c.fill(circle(ex + dx, ey, 4.5), hexc("#1c1611"))
        c.fill(circle(ex + dx + 1.5, ey - 1.5, 1.5), hexc("#ffffff"))
    if kind == "Assistant":
        c.fill(circle(106, 22, 9), radial(hexc("#fff6d8"), alpha(glow, 0.3), 106, 22, 9))
    return c


def emoji_face(kind):
    c = Canvas(96, 96)
    tone = {"Angry": "#d6453c", "Happy": "#f2c040", "Disappointed": "#7fa0c8", "Normal": "#e0d0a8"}[kind]
    c.fill(circle(48, 48, 40), radial(shade(hexc(tone), 1.3), shade(hexc(tone), 0.8), 40, 36, 48))
    c.fill(circle(48, 48, 40).ring(2), shade(hexc(tone), 0.5))
    ink = hexc("#2a2219")
    if kind == "Angry":
        c.fill(capsule(26, 30, 42, 38, 3) | capsule(70, 30, 54, 38, 3), ink)
        c.fill(capsule(34, 68, 62, 68, 3), ink)
    elif kind == "Happy":
        c.fill(capsule(28, 40, 40, 36, 3) | capsule(56, 36, 68, 40, 3), ink)
        c.fill(ellipse(48, 64, 16, 10) - rrect(48, 56, 20, 6), ink)
    elif kind == "Disappointed":
        c.fill(circle(36, 40, 4) | circle(60, 40, 4), ink)
        c.fill(capsule(34, 70, 48, 64, 2.5) | capsule(48, 64, 62, 70, 2.5), ink)
        c.fill(ellipse(72, 52, 4, 7), hexc("#a8d0f0"))
    else:
        c.fill(circle(36, 40, 4) | circle(60, 40, 4), ink)
        c.fill(capsule(36, 66, 60, 66, 2.5), ink)
    return c


def furnace_bkg():
    c = Canvas(200, 328)
    c.fill(rrect(100, 164, 98, 162, 10), vertical(hexc("#3a2e22"), hexc("#1c1611"), 0, 328))
    c.fill(rrect(100, 164, 94, 158, 8).ring(1.5), hexc("#c9a45c", 0.8))
    for y in (40, 288):
        c.fill(rrect(100, y, 70, 1.2), hexc("#c9a45c", 0.5))
    return c


def furnace_icon():
    c = Canvas(160, 160)
    bronze = hexc("#8a6630")
    c.fill(ellipse(80, 150, 60, 8), hexc("#000000", 0.4), soft=6)
    for x in (44, 80, 116):
        c.fill(capsule(x, 120, x + (x - 80) * 0.15, 146, 6), shade(bronze, 0.7))
    c.fill(ellipse(80, 96, 56, 40), vertical(shade(bronze, 1.4), shade(bronze, 0.6), 56, 136))
    c.fill(rrect(80, 60, 50, 8, 4), shade(bronze, 1.2))
    c.fill(capsule(24, 70, 24, 96, 5).ring(1) | capsule(136, 70, 136, 96, 5).ring(1), shade(bronze, 0.5))
    c.fill(ellipse(80, 98, 22, 14), radial(hexc("#ffd070"), hexc("#c0392f", 0.6), 80, 98, 22), soft=3)
    c.fill(polygon([(70, 52), (80, 22), (90, 52)]), hexc("#f08040", 0.7), soft=4)
    return c


def furnace_smog():
    c = Canvas(208, 80)
    for i, (x, y, r) in enumerate(((50, 50, 28), (90, 36, 34), (140, 44, 30), (170, 54, 22), (110, 58, 26))):
        c.fill(circle(x, y, r), hexc("#d8d0c0", 0.35 - 0.03 * i), soft=12)
    return c


def furnace_light():
    c = Canvas(128, 64)
    c.fill(ellipse(64, 32, 60, 28), radial(hexc("#ffe3a0", 0.8), hexc("#ffe3a0", 0.0), 64, 32, 60), soft=8)
    return c


def lian_dan_caption(traditional):
    c = Canvas(200, 60)
    c.fill(rrect(100, 30, 96, 26, 8), vertical(hexc("#f6eedb"), hexc("#e2d3b2"), 4, 56))
    c.fill(rrect(100, 30, 92, 22, 6).ring(1.2), hexc("#9b7b4e"))
    c.fill(polygon([(92, 44), (100, 12), (108, 44)]), hexc("#d9623a"), soft=2)
    for x in (40, 160):
        c.fill(circle(x, 30, 14) if traditional else rrect(x, 30, 13, 13, 2), hexc("#c0392f"))
        seal_strokes(c, x, 30, 3 if traditional else 2, hexc("#f6e3d0"), x < 100)
    return c


def heart_mark(filled):
    c = Canvas(64, 64)
    shape = circle(22, 24, 14) | circle(42, 24, 14) | polygon([(9, 30), (32, 56), (55, 30), (32, 20)])
    if filled:
        c.fill(shape, vertical(hexc("#f06070"), hexc("#b02838"), 10, 56))
    else:
        c.fill(shape, vertical(hexc("#3a3a44"), hexc("#1c1611"), 10, 56))
        c.fill(shape.ring(1.5), hexc("#9a9690"))
    return c


def pet_entry_icon(random_entry):
    c = Canvas(48, 48)
    tone = hexc("#7fc48a" if random_entry else "#c9a45c")
    c.fill(star(24, 25, 20, 9, 4 if random_entry else 5), vertical(shade(tone, 1.4), shade(tone, 0.8), 4, 44))
    return c


def wooden_board():
    c = Canvas(128, 128)
    c.fill(capsule(64, 70, 64, 124, 5), hexc("#5a3e26"))
    c.fill(rrect(64, 50, 56, 30, 6), vertical(hexc("#a07a54"), hexc("#6e4f32"), 20, 80))
    for y in (40, 56):
        c.fill(rrect(64, y, 46, 1), hexc("#4f341e", 0.6))
    return c


def frame_panel(tone, border):
    c = Canvas(106, 100)
    c.fill(rrect(53, 50, 52, 49, 8), vertical(shade(hexc(tone), 1.2), shade(hexc(tone), 0.7), 0, 100))
    c.fill(rrect(53, 50, 48, 45, 6).ring(1.5), hexc(border, 0.9))
    return c


def secret_area(scene):
    c = Canvas(200, 220 if scene else 146)
    h = c.h
    c.fill(rrect(100, h / 2, 100, h / 2), vertical(hexc("#2f4a3e"), hexc("#16241c"), 0, h))
    for i, (x, r) in enumerate(((30, 50), (90, 70), (160, 56))):
        c.fill(ellipse(x, h * 0.75, r, h * 0.35), hexc(("#3f6a4e", "#35593f", "#2a4a34")[i], 0.9))
    c.fill(ellipse(100, h * 0.3, 80, 20), hexc("#e8f0e0", 0.18), soft=14)
    if not scene:
        c.fill(rrect(100, h / 2, 98, h / 2 - 2, 6).ring(1.5), hexc("#c9a45c", 0.8))
    return c


def search_glass():
    c = Canvas(128, 128)
    c.fill(capsule(84, 84, 116, 116, 9), hexc("#6e4f32"))
    c.fill(circle(56, 56, 40), radial(hexc("#dff0ff", 0.5), hexc("#8fb8d8", 0.25), 46, 46, 40))
    c.fill(circle(56, 56, 40).ring(5), hexc("#c9a45c"))
    return c


def pet_shadow():
    c = Canvas(128, 128)
    c.fill(ellipse(64, 108, 52, 14), hexc("#000000", 0.45), soft=8)
    return c


def fight_cloud():
    c = Canvas(144, 104)
    for x, y, r in ((40, 60, 30), (72, 42, 36), (106, 60, 30), (72, 72, 30)):
        c.fill(circle(x, y, r), hexc("#f2ece0", 0.92), soft=3)
    for x, y in ((50, 50), (94, 66), (70, 80)):
        c.fill(star(x, y, 10, 4), hexc("#e8b040"))
    return c


def lure_hand():
    c = Canvas(96, 96)
    skin = hexc("#e8c8a0")
    c.fill(rrect(48, 60, 24, 26, 10), vertical(shade(skin, 1.1), shade(skin, 0.85), 34, 86))
    for k in range(4):
        c.fill(capsule(30 + 12 * k, 40, 30 + 12 * k, 16 + abs(k - 1.5) * 4, 5.5), skin)
    c.fill(circle(48, 50, 8), hexc("#f2c040"))
    return c


def food(kind):
    c = Canvas(96, 96)
    if kind == 0:  # a spirit fruit
        c.fill(circle(48, 56, 28), radial(hexc("#f08a60"), hexc("#b03a2a"), 40, 48, 32))
        c.fill(ellipse(58, 24, 12, 6), hexc("#5aa05a"))
    elif kind == 1:  # a fish
        c.fill(ellipse(44, 48, 30, 16), vertical(hexc("#a8c8e8"), hexc("#4a78a8"), 32, 64))
        c.fill(polygon([(70, 48), (90, 32), (90, 64)]), hexc("#4a78a8"))
        c.fill(circle(26, 44, 3), hexc("#1c1611"))
    elif kind == 2:  # a bone
        c.fill(capsule(24, 72, 72, 24, 8) | circle(20, 68, 9) | circle(28, 78, 9) | circle(68, 18, 9)
               | circle(78, 28, 9), hexc("#f2ece0"))
    else:  # a bun
        c.fill(ellipse(48, 58, 32, 24), vertical(hexc("#fff6e8"), hexc("#e2d3b2"), 34, 82))
        c.fill(circle(48, 40, 5), hexc("#e89a4a"))
    return c


def pet_missile():
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 28), radial(hexc("#ffffff"), hexc("#8fb8ff", 0.0), 32, 32, 28), soft=6)
    c.fill(circle(32, 32, 12), hexc("#d8e8ff"))
    return c


def pet_frame():
    c = Canvas(128, 160)
    c.fill(rrect(64, 80, 62, 78, 10), vertical(hexc("#4a3e30"), hexc("#2a2219"), 0, 160))
    c.fill(rrect(64, 80, 58, 74, 8).ring(2), hexc("#c9a45c"))
    return c


CARD_TONES = ("#6b5a48", "#3f5f8a", "#8a6a2a")
CARD_EDGES = ("#a89880", "#8fb8e8", "#f2cf70")


def card_face(lv, full):
    w, h = (128, 180) if full else (100, 140)
    c = Canvas(w, h)
    c.fill(rrect(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 8), vertical(shade(hexc(CARD_TONES[lv]), 1.2),
                                                                 shade(hexc(CARD_TONES[lv]), 0.6), 0, h))
    c.fill(rrect(w / 2, h / 2, w / 2 - 5, h / 2 - 5, 6).ring(1.5), hexc(CARD_EDGES[lv]))
    return c


def card_plate(lv):
    c = Canvas(96, 40)
    c.fill(rrect(48, 20, 46, 18, 9), vertical(shade(hexc(CARD_TONES[lv]), 1.3), shade(hexc(CARD_TONES[lv]), 0.8), 0, 40))
    c.fill(rrect(48, 20, 44, 16, 8).ring(1), hexc(CARD_EDGES[lv], 0.8))
    return c


def card_tag(lv):
    c = Canvas(40, 160)
    c.fill(polygon([(2, 0), (38, 0), (38, 150), (20, 140), (2, 150)]), vertical(hexc("#8e2e2a"), hexc("#5a1c1a"), 0, 160))
    c.fill(rrect(20, 70, 14, 64, 2).ring(1), hexc(CARD_EDGES[lv], 0.7))
    return c


def card_down_part(lv):
    c = Canvas(160, 96)
    c.fill(rrect(80, 48, 78, 46, 8), hexc("#1c1611", 0.85))
    c.fill(rrect(80, 48, 74, 42, 6).ring(1.2), hexc(CARD_EDGES[lv], 0.8))
    return c


def card_rim(colour):
    c = Canvas(100, 140)
    c.fill(rrect(50, 70, 48, 68, 8).ring(3), hexc(colour))
    return c


def card_check():
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 28), hexc("#3e6e4a"))
    c.fill(capsule(18, 34, 28, 44, 4) | capsule(28, 44, 46, 22, 4), hexc("#f2e6c8"))
    return c


def card_back():
    c = Canvas(128, 180)
    c.fill(rrect(64, 90, 63, 89, 8), vertical(hexc("#4a2e5a"), hexc("#241630"), 0, 180))
    c.fill(rrect(64, 90, 56, 82, 6).ring(2), hexc("#c9a45c"))
    c.fill(star(64, 90, 30, 12, 8), hexc("#c9a45c", 0.8))
    return c


# (skill id, scope, target) of the card skill rows (tools/gen_achieve_tables.py).
CARD_SKILL_ICONS = [(1, "AimCard", "Enemy"), (2, "Col", "Enemy"), (3, "All", "Enemy"), (4, "AimCard", "Enemy"),
                    (5, "All", "Enemy"), (6, "AimCard", "Self"), (7, "Col", "Self"), (8, "All", "Self"),
                    (9, "All", "Self"), (10, "AimCard", "Self"), (11, "Self", "Self"), (12, "Self", "Self"),
                    (13, "Self", "Self"), (14, "All", "Self"), (15, "Col", "Enemy")]


def card_skill_mark(scope, target):
    c = Canvas(64, 64)
    outer, inner = ("#e07060", "#7a2a24") if target == "Enemy" else ("#80d090", "#2a6a3a")
    c.fill(circle(32, 32, 30), radial(hexc(outer), hexc(inner), 32, 28, 30))
    mark = hexc("#fff6e0")
    if scope == "AimCard":
        c.fill(circle(32, 32, 12).ring(3), mark)
        c.fill(circle(32, 32, 4), mark)
    elif scope == "Col":
        c.fill(rrect(32, 32, 6, 20, 3), mark)
    elif scope == "All":
        for dx in (-14, 0, 14):
            c.fill(circle(32 + dx, 32, 5), mark)
    else:
        c.fill(star(32, 32, 18, 7, 5), mark)
    return c


def battle_entry(kind):
    c = Canvas(320, 100)
    tones = [("#6a4a2a", "#3a2616"), ("#2a4a6a", "#16263a"), ("#4a2e5a", "#241630")][kind]
    c.fill(rrect(160, 50, 158, 48, 16), vertical(hexc(tones[0]), hexc(tones[1]), 0, 100))
    c.fill(rrect(160, 50, 150, 40, 12).ring(2), hexc("#c9a45c"))
    return c


def battle_ball(lit):
    c = Canvas(40, 40)
    if lit:
        c.fill(circle(20, 20, 18), radial(hexc("#fff0a0"), hexc("#c9a45c"), 20, 16, 18))
    else:
        c.fill(circle(20, 20, 16), hexc("#3a2e22"))
        c.fill(circle(20, 20, 16).ring(2), hexc("#8a7a60"))
    return c


def battle_ground():
    c = Canvas(108, 192)
    c.fill(rrect(54, 96, 54, 96, 0), vertical(hexc("#2a2a3a"), hexc("#141018"), 0, 192))
    c.fill(rrect(54, 96, 50, 2, 1), hexc("#c9a45c", 0.5))
    return c


def battle_end_frame(kind):
    c = Canvas(256, 256)
    tone = ["#c9a45c", "#c9a45c", "#8a9aa8"][kind]
    c.fill(circle(128, 128, 126), radial(hexc("#3a2e22"), hexc("#1c1611"), 128, 120, 126))
    c.fill(circle(128, 128, 118).ring(6), hexc(tone))
    for k in range(8 if kind < 2 else 4):
        a = math.pi * 2 * k / (8 if kind < 2 else 4)
        c.fill(star(128 + math.cos(a) * 108, 128 + math.sin(a) * 108, 12, 5, 5), hexc(tone))
    return c


def card_skill_icon():
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 30), radial(hexc("#f2cf70"), hexc("#8a6630"), 32, 28, 30))
    c.fill(star(32, 32, 20, 8, 4), hexc("#fff6e0"))
    return c


def card_boss():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 62), hexc("#2a2219"))
    draw_person(c, 1, 2, 64, 16, 0.9)
    return c


def card_seal():
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 28), hexc("#8e2e2a"))
    c.fill(circle(32, 32, 22).ring(2), hexc("#f2e6c8"))
    return c


def card_button():
    c = Canvas(150, 50)
    c.fill(rrect(75, 25, 73, 23, 12), vertical(hexc("#d8a848"), hexc("#8a6630"), 0, 50))
    c.fill(rrect(75, 25, 69, 19, 10).ring(1.2), hexc("#fff0c8", 0.8))
    return c


def card_video():
    c = Canvas(48, 48)
    c.fill(rrect(24, 24, 22, 16, 4), hexc("#c84a3a"))
    c.fill(polygon([(19, 15), (33, 24), (19, 33)]), hexc("#ffffff"))
    return c


def card_stone():
    c = Canvas(48, 48)
    c.fill(polygon([(24, 3), (42, 18), (24, 45), (6, 18)]), vertical(hexc("#b8f0ff"), hexc("#3a8ab8"), 3, 45))
    c.fill(polygon([(24, 3), (42, 18), (6, 18)]).ring(0.8), hexc("#ffffff", 0.7))
    return c


def card_ticket():
    c = Canvas(56, 40)
    c.fill(rrect(28, 20, 26, 17, 4), vertical(hexc("#e8c060"), hexc("#a87a2a"), 0, 40))
    c.fill(circle(2, 20, 6) | circle(54, 20, 6), hexc("#000000", 0.0))
    c.fill(rrect(28, 20, 18, 10, 2).ring(1), hexc("#5a3a10"))
    return c


def sort_mark(n):
    c = Canvas(96, 40) if n in (2, 4) else Canvas(32, 32)
    if n in (2, 4):
        c.fill(rrect(48, 20, 46, 18, 8), hexc("#5a4a30" if n == 2 else "#3a2e22"))
        c.fill(rrect(48, 20, 44, 16, 7).ring(1), hexc("#c9a45c"))
    elif n == 1:
        c.fill(polygon([(4, 24), (28, 24), (16, 8)]), hexc("#c9a45c"))
    else:
        c.fill(polygon([(4, 8), (28, 8), (16, 24)]), hexc("#c9a45c"))
    return c


PACK_TONES = (("#3f6a4e", "#16241c"), ("#8a3a3a", "#3a1616"), ("#6a4a8a", "#241630"))


def pack_title(n):
    c = Canvas(240, 70)
    top, bottom = PACK_TONES[n]
    c.fill(rrect(120, 35, 118, 33, 14), vertical(hexc(top), hexc(bottom), 0, 70))
    c.fill(rrect(120, 35, 112, 27, 10).ring(1.5), hexc("#c9a45c"))
    for k in range(n + 1):
        c.fill(star(120 + (k - n / 2) * 36, 35, 14, 6, 5), hexc("#f2cf70"))
    return c


def pack_tip(n):
    c = Canvas(210, 36)
    top, bottom = PACK_TONES[n]
    c.fill(rrect(105, 18, 103, 16, 8), hexc(top, 0.8))
    c.fill(rrect(105, 18, 99, 12, 6).ring(1), hexc("#f2e6c8", 0.6))
    return c


def pack_flower(n):
    c = Canvas(64, 64)
    for k in range(5):
        a = k * 2 * math.pi / 5
        c.fill(circle(32 + 14 * math.cos(a), 32 + 14 * math.sin(a), 10), hexc(("#e89ab0", "#f2cf70")[n], 0.9))
    c.fill(circle(32, 32, 7), hexc("#fff6e0"))
    return c


# ------------------------------------------------------------------ shop


def shopkeeper(kind):
    """The picture over the shop's goods: the normal shop's keeper (0) or the sect's librarian (1)."""
    c = Canvas(1080, 300)
    sky = (hexc("#4a3a2a"), hexc("#2a2219")) if kind == 0 else (hexc("#2e3a4a"), hexc("#1c2430"))
    c.fill(rrect(540, 150, 540, 150, 0), vertical(sky[0], sky[1], 0, 300))
    # Shelves behind the counter.
    for y in (70, 150, 230):
        c.fill(rrect(540, y, 500, 6, 2), hexc("#6a4e30") if kind == 0 else hexc("#4a5a6e"))
        for i in range(14):
            x = 80 + i * 70
            tone = hsv(0.08 + (i * 0.13 + y * 0.01) % 0.6, 0.45, 0.7)
            c.fill(rrect(x, y - 22, 14 + (i % 3) * 4, 18, 3), tone)
    robe, _, _, _ = person_palette(kind, 20 + kind)
    c.fill(polygon([(470, 300), (610, 300), (590, 200), (490, 200)]), vertical(robe, shade(robe, 0.6), 200, 300))
    draw_person(c, kind, 20 + kind, 540, 60, 1.1)
    c.fill(rrect(540, 285, 540, 16, 0), hexc("#3a2a1a") if kind == 0 else hexc("#24303e"))
    return c


def credit_token(lv):
    """The shop's credit token of the lower levels: bronze, silver."""
    metal = [("#c08a58", "#7a4e28"), ("#e8eef4", "#8a96a4")][lv]
    c = Canvas(128, 128)
    c.fill(rrect(64, 64, 44, 56, 10), vertical(hexc(metal[0]), hexc(metal[1]), 8, 120))
    c.fill(rrect(64, 64, 38, 50, 8).ring(2.5), shade(hexc(metal[1]), 0.7))
    c.fill(circle(64, 20, 8).ring(3), shade(hexc(metal[1]), 0.7))
    for i in range(lv + 1):
        c.fill(circle(64, 48 + i * 18 - lv * 9, 7), shade(hexc(metal[1]), 0.6))
    return c


def icon_fish_coin():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 48), radial(hexc("#c8f0ff"), hexc("#3a8ab8"), 50, 48, 70))
    c.fill(ellipse(60, 64, 24, 13), hexc("#f2fbff"))
    c.fill(polygon([(82, 64), (98, 52), (98, 76)]), hexc("#f2fbff"))
    c.fill(circle(48, 61, 3), hexc("#1c3a4a"))
    return c


# ------------------------------------------------------------------ fishing and the sword dance
# Small pictures, stretched by their templates: the pond, the float, the shadow, the hook, the pole and
# line, the pull button, the shop keepers, the upgrade buttons and the dance's arrow and flourish.
def fish_pond():
    c = Canvas(128, 128)
    c.fill(rrect(64, 64, 64, 64, 0), vertical(hexc("#3d7f94"), hexc("#1f4f63"), 0, 128))
    for k in range(5):
        y = 18 + k * 24
        c.fill(capsule(12 + k * 7, y, 70 + k * 9, y, 1.2), hexc("#9fd6e6", 0.25))
    return c


def fish_shadow():
    c = Canvas(128, 56)
    c.fill(ellipse(56, 28, 44, 18) | polygon([(94, 28), (124, 10), (116, 28), (124, 46)]), hexc("#0a1a22", 0.75))
    return c


def fish_float():
    c = Canvas(32, 72)
    c.fill(capsule(16, 8, 16, 64, 9), vertical(hexc("#e8493a"), hexc("#f6f0e4"), 6, 66))
    c.fill(rrect(16, 36, 10, 3, 1), hexc("#2a2219"))
    return c


def fish_wave():
    c = Canvas(128, 44)
    c.fill(ellipse(64, 22, 58, 16).ring(3), hexc("#e8f6fb", 0.9))
    c.fill(ellipse(64, 22, 34, 9).ring(2), hexc("#e8f6fb", 0.6))
    return c


def fish_hook():
    c = Canvas(24, 64)
    c.fill(capsule(12, 4, 12, 46, 3), hexc("#d8d8d8"))
    c.fill(circle(12, 50, 9).ring(3), hexc("#d8d8d8"))
    return c


def fish_pole():
    c = Canvas(48, 220)
    c.fill(capsule(24, 10, 24, 212, 7), vertical(hexc("#c49a5a"), hexc("#6e4f32"), 10, 212))
    for y in (60, 110, 160):
        c.fill(rrect(24, y, 9, 3, 1), hexc("#4f341e"))
    return c


def fish_line():
    c = Canvas(96, 96)
    c.fill(circle(48, 48, 36).ring(6), hexc("#e6dcc4"))
    c.fill(circle(48, 48, 14), hexc("#8a623c"))
    return c


def fish_pull_button():
    c = Canvas(160, 160)
    c.fill(circle(80, 82, 74), hexc("#000000", 0.3), soft=4)
    c.fill(circle(80, 78, 72), radial(hexc("#e8c35a"), hexc("#8a6630"), 64, 60, 90))
    c.fill(circle(80, 78, 72).ring(3), hexc("#fff2c0"))
    c.fill(circle(80, 78, 30).ring(5), hexc("#4f341e"))
    return c


def fish_caption(traditional, tone):
    c = Canvas(200, 64)
    c.fill(rrect(100, 32, 94, 26, 12), vertical(hexc(tone), shade(hexc(tone), 0.6), 6, 58))
    c.fill(rrect(100, 32, 94, 26, 12).ring(1.6), hexc("#ffe08a"))
    for x in (62, 100, 138):
        c.fill(circle(x, 32, 13) if traditional else rrect(x, 32, 12, 12, 2), hexc("#f6e3d0"))
        seal_strokes(c, x, 32, 4 if traditional else 2, hexc(tone))
    return c


def fish_end_title(traditional):
    c = title_manual(traditional)
    c.fill(ellipse(200, 52, 22, 10) | polygon([(218, 52), (234, 42), (234, 62)]), hexc("#3a8ab8"))
    return c


def fish_shop_person(hawker):
    c = Canvas(256, 96)
    c.fill(rrect(128, 48, 126, 46, 10), vertical(hexc("#5a7a8a" if not hawker else "#8a6a4a"), hexc("#2a3a44"), 2, 94))
    c.fill(circle(60, 40, 18), hexc("#f0d2b0"))
    c.fill(rrect(60, 78, 26, 16, 8), hexc("#3e5a6e" if not hawker else "#6e3a2e"))
    c.fill(polygon([(36, 30), (84, 30), (60, 12)]), hexc("#c9a45c"))
    for k in range(3):
        c.fill(capsule(110, 30 + k * 18, 220, 30 + k * 18, 2), hexc("#f2e6c8", 0.5))
    return c


def upgrade_button(full):
    c = Canvas(160, 80)
    c.fill(rrect(80, 40, 74, 32, 14), vertical(hexc("#3e6e4a" if not full else "#5a5a5a"), hexc("#1f3a26"), 8, 72))
    c.fill(rrect(80, 40, 74, 32, 14).ring(2), hexc("#e6bf4f" if not full else "#8d857a"))
    return c


def dance_button():
    c = Canvas(160, 112)
    c.fill(rrect(80, 56, 74, 50, 16), vertical(hexc("#b86666"), hexc("#6e2e3a"), 8, 104))
    c.fill(rrect(80, 56, 74, 50, 16).ring(2.2), hexc("#ffe08a"))
    return c


def dance_bkg():
    c = Canvas(128, 128)
    c.fill(rrect(64, 64, 64, 64, 0), vertical(hexc("#3a2a44"), hexc("#1a1420"), 0, 128))
    c.fill(ellipse(64, 110, 56, 12), hexc("#c9a45c", 0.35))
    return c


def dance_arrow():
    # Points left when not turned.
    c = Canvas(112, 112)
    c.fill(polygon([(10, 56), (58, 12), (58, 38), (102, 38), (102, 74), (58, 74), (58, 100)]), hexc("#ffffff"))
    return c


def dance_tip():
    c = Canvas(256, 96)
    c.fill(star(128, 48, 44, 18, 8), radial(hexc("#fff6c0"), hexc("#e8a33a"), 128, 48, 48))
    for x in (40, 216):
        c.fill(star(x, 48, 18, 8), hexc("#ffe08a"))
    return c


def fishing_jobs():
    jobs = [("FishpondBkg", "fishing", "fish_pond", ()), ("FishShadow", "fishing", "fish_shadow", ()),
            ("FishFloat", "fishing", "fish_float", ()), ("FishWave", "fishing", "fish_wave", ()),
            ("FishHook", "fishing", "fish_hook", ()), ("Pole_0", "fishing", "fish_pole", ()),
            ("FishLine_0", "fishing", "fish_line", ()), ("FishPullBtn", "fishing", "fish_pull_button", ()),
            ("FishShopPerson_0", "fishing", "fish_shop_person", (False,)),
            ("FishShopPerson_1", "fishing", "fish_shop_person", (True,)),
            ("UpgradeBtn_0", "fishing", "upgrade_button", (False,)), ("UpgradeBtn_1", "fishing", "upgrade_button", (True,)),
            ("DanceBtn", "fishing", "dance_button", ()), ("DanceBkg", "fishing", "dance_bkg", ()),
            ("DanceArrow", "fishing", "dance_arrow", ()), ("DanceTip", "fishing", "dance_tip", ())]
    for name, tone in (("Btn_ThrowBait", "#3e6e8a"), ("Btn_LaGan", "#6e3a2e"), ("Btn_PaoEr", "#8a6630")):
        jobs.append((name, "fishing", "fish_caption", (False, tone)))
        jobs.append((name + "_TC", "fishing", "fish_caption", (True, tone)))
    jobs.append(("BiaoTi_FishEndTip", "fishing", "fish_end_title", (False,)))
    jobs.append(("BiaoTi_FishEndTip_TC", "fishing", "fish_end_title", (True,)))
    return jobs


# ------------------------------------------------------------------ the archery game
# The sky, the bow and its arrow, the suns and clouds, the sun-bird falling from a won sky, the angry
# sun-bird of a lost one, the story's pictures and its speech bubble; stretched by their templates.
def archery_sky():
    c = Canvas(180, 320)
    c.fill(rrect(90, 160, 90, 160, 0), vertical(hexc("#f7d27a"), hexc("#e0743a"), 0, 320))
    for k in range(3):
        c.fill(ellipse(30 + k * 60, 300 - k * 6, 70, 30), hexc("#7a4a2e", 0.5 + k * 0.15))
    c.fill(rrect(90, 316, 90, 6, 0), hexc("#4f2e1c"))
    return c


def archery_bow():
    # The limbs bend away from the archer; the string is drawn by the form between the tips.
    c = Canvas(280, 120)
    wood = vertical(hexc("#d7a040"), hexc("#7a4a18"), 0, 120)
    c.fill(ellipse(140, 110, 132, 96).ring(9) & rrect(140, 50, 140, 58), wood)
    c.fill(rrect(140, 16, 16, 12, 4), hexc("#5a2e10"))
    for x in (12, 268):
        c.fill(circle(x, 106, 7), hexc("#5a2e10"))
    return c


def archery_arrow():
    c = Canvas(16, 200)
    c.fill(capsule(8, 20, 8, 196, 2.2), hexc("#8a5a2a"))
    c.fill(polygon([(8, 0), (15, 26), (1, 26)]), hexc("#d8d8d8"))
    for dx in (-1, 1):
        c.fill(polygon([(8, 164), (8 + dx * 7, 178), (8 + dx * 7, 198), (8, 186)]), hexc("#c8402e"))
    return c


def archery_sun(angry):
    c = Canvas(120, 120)
    c.fill(circle(60, 60, 58), radial(hexc("#fff2a0", 0.9), hexc("#ff7a1a", 0.0), 60, 60, 58), soft=6)
    c.fill(circle(60, 60, 34), radial(hexc("#fff6c0"), hexc("#ff7a1a"), 52, 50, 40))
    if angry:
        for x in (48, 72):
            c.fill(capsule(x - 8, 50 - (x - 60) * 0.3, x + 8, 50 + (x - 60) * 0.3, 3), hexc("#6e1a0a"))
    return c


def archery_cloud():
    c = Canvas(220, 110)
    puff = ellipse(110, 72, 100, 32) | circle(70, 54, 34) | circle(124, 42, 40) | circle(170, 60, 28)
    c.fill(puff, vertical(hexc("#ffffff"), hexc("#e6dcd0"), 0, 110))
    return c


def archery_sun_bird(angry):
    # A three-legged bird of fire with spread wings, seen from the side.
    c = Canvas(220, 160)
    fire = vertical(hexc("#ffd24a"), hexc("#d9481e"), 10, 150)
    c.fill(ellipse(110, 88, 58, 34), fire)
    c.fill(polygon([(70, 80), (20, 20), (60, 30), (110, 70)]) | polygon([(140, 72), (196, 14), (170, 60), (150, 90)]),
           vertical(hexc("#ffb03a"), hexc("#c8401a"), 10, 90))
    c.fill(circle(172, 80, 20), fire)
    c.fill(polygon([(188, 76), (214, 84), (188, 90)]), hexc("#6e3a1a"))
    c.fill(circle(178, 76, 4), hexc("#6e1a0a" if angry else "#2a1a10"))
    c.fill(polygon([(56, 92), (8, 120), (20, 96), (6, 84), (54, 82)]), hexc("#e8602a"))
    for x in (94, 110, 126):
        c.fill(capsule(x, 118, x - 4, 146, 3), hexc("#8a3a1a"))
    if angry:
        c.fill(circle(110, 84, 66).ring(4), hexc("#ff5a1a", 0.5), soft=6)
    return c


def archery_burned():
    # The lost sky: a scorched land under a blazing glare.
    c = Canvas(180, 180)
    c.fill(rrect(90, 90, 90, 90, 0), vertical(hexc("#ffb04a"), hexc("#8a2e12"), 0, 180))
    c.fill(polygon([(0, 130), (40, 110), (80, 124), (130, 100), (180, 120), (180, 180), (0, 180)]), hexc("#3a1a10"))
    for x in (30, 90, 150):
        c.fill(capsule(x, 132, x + 6, 100, 2), hexc("#1a0e08"))
    return c


def archery_story():
    # The closing picture: a calm sky with one sun over the hills.
    c = Canvas(180, 320)
    c.fill(rrect(90, 160, 90, 160, 0), vertical(hexc("#9fd6e6"), hexc("#f2e6c8"), 0, 320))
    c.fill(circle(130, 80, 22), hexc("#fff2a0"))
    c.fill(polygon([(0, 250), (50, 200), (100, 240), (140, 190), (180, 230), (180, 320), (0, 320)]), hexc("#5a7a4a"))
    return c


def archery_hero():
    c = Canvas(160, 260)
    c.fill(circle(80, 40, 26), hexc("#f0d2b0"))
    c.fill(rrect(80, 140, 40, 76, 14), vertical(hexc("#b8452e"), hexc("#6e2e1e"), 64, 216))
    c.fill(capsule(60, 214, 52, 256, 9) | capsule(100, 214, 108, 256, 9), hexc("#3a2a1c"))
    c.fill(ellipse(140, 130, 16, 70).ring(4) & rrect(150, 130, 14, 72), hexc("#d7a040"))
    return c


def archery_talk():
    c = Canvas(200, 60)
    c.fill(rrect(100, 30, 96, 26, 14), vertical(hexc("#f5e9cc"), hexc("#e0cfa4"), 4, 56))
    c.fill(rrect(100, 30, 96, 26, 14).ring(1.6), hexc("#8a6630"))
    return c


def archery_quiver():
    c = Canvas(44, 64)
    c.fill(rrect(22, 38, 16, 24, 6), vertical(hexc("#a8703a"), hexc("#6e4a20"), 14, 62))
    c.fill(rrect(22, 30, 16, 3, 1), hexc("#4f341e"))
    for dx in (-8, 0, 8):
        c.fill(polygon([(22 + dx, 2), (27 + dx, 14), (17 + dx, 14)]), hexc("#d8d8d8"))
    return c


def archery_pointer():
    c = Canvas(40, 40)
    c.fill(polygon([(4, 8), (36, 8), (20, 34)]), hexc("#b8452e"))
    return c


def archery_jobs():
    return [("Archery_Sky", "archery", "archery_sky", ()), ("Archery_Bow", "archery", "archery_bow", ()),
            ("Archery_Arrow", "archery", "archery_arrow", ()), ("Archery_Sun", "archery", "archery_sun", (False,)),
            ("Archery_Cloud", "archery", "archery_cloud", ()),
            ("Archery_SunBird", "archery", "archery_sun_bird", (False,)),
            ("Archery_AngryBird", "archery", "archery_sun_bird", (True,)),
            ("Archery_Burned", "archery", "archery_burned", ()), ("Archery_Story", "archery", "archery_story", ()),
            ("Archery_Hero", "archery", "archery_hero", ()), ("Archery_Talk", "archery", "archery_talk", ()),
            ("Archery_Quiver", "archery", "archery_quiver", ()), ("Archery_Pointer", "archery", "archery_pointer", ())]
def auction_jobs():
    # The player's bid sign of the auction, in both scripts.
    return [("ChuJia", "shop", "fish_caption", (False, "#8a3a2a")),
            ("ChuJia_TC", "shop", "fish_caption", (True, "#8a3a2a"))]


# The offer banners' event pictures: a bait pot by the water for the bait offer, a duel blade on its stand
# for the duel-equipment offer; both in the event picture's paper frame.
def event_frame(c):
    c.fill(rrect(150, 150, 146, 146, 10), hexc("#3b2a1c"))
    c.fill(rrect(150, 150, 134, 134, 6), vertical(hexc("#efe4c8"), hexc("#d8c49a"), 16, 284))


def event_frame_trim(c):
    c.fill(rrect(150, 150, 134, 134, 6).ring(1.6), hexc("#b08a3c"))
    c.fill(rrect(150, 10, 150, 8, 4), vertical(hexc("#7a5a2a"), hexc("#4a3424"), 2, 18))
    c.fill(rrect(150, 290, 150, 8, 4), vertical(hexc("#7a5a2a"), hexc("#4a3424"), 282, 298))


def bait_picture():
    c = Canvas(300, 300)
    event_frame(c)
    c.fill(rrect(150, 236, 134, 48, 0), vertical(hexc("#7fa6b8"), hexc("#3f6e86"), 188, 284))
    for y, x0, x1 in ((204, 40, 110), (222, 150, 250), (246, 60, 160), (266, 180, 270)):
        c.fill(capsule(x0, y, x1, y, 2.2), hexc("#e6f2f6", 0.7))
    # The pot of bait on the bank, its mouth full of worms.
    c.fill(ellipse(112, 178, 62, 12), hexc("#2f2418", 0.35), soft=6)
    c.fill(polygon([(62, 92), (162, 92), (150, 176), (74, 176)]), vertical(hexc("#a86a3a"), hexc("#6e4020"), 92, 176))
    c.fill(ellipse(112, 92, 52, 14), hexc("#5a3a1e"))
    c.fill(ellipse(112, 90, 44, 10), hexc("#3a2412"))
    for ax, ay, bx, by in ((84, 88, 104, 70), (104, 70, 118, 84), (118, 88, 134, 66), (134, 66, 146, 80)):
        c.fill(capsule(ax, ay, bx, by, 4.2), hexc("#d9826a"))
    c.fill(capsule(66, 128, 158, 128, 2.6), hexc("#c9a45c"))
    # The line from a rod's tip into the water, with its float and a hook.
    c.fill(capsule(180, 40, 276, 112, 3.2), hexc("#4a3424"))
    c.fill(capsule(276, 112, 222, 200, 1.1), hexc("#3b2a1c", 0.8))
    c.fill(ellipse(222, 196, 7, 11), hexc("#d94a3a"))
    c.fill(rrect(222, 188, 7, 4, 2), hexc("#f8f0dc"))
    event_frame_trim(c)
    return c


def duel_equip_picture():
    c = Canvas(300, 300)
    event_frame(c)
    c.fill(circle(150, 128, 96), radial(hexc("#fff2c0", 0.9), hexc("#fff2c0", 0.0), 150, 128, 100), soft=8)
    c.fill(star(150, 128, 92, 30, 8), hexc("#e8c46a", 0.45), soft=3)
    # The stand, then the blade upright on it.
    c.fill(rrect(150, 258, 84, 14, 4), vertical(hexc("#6e4a2a"), hexc("#3b2a1c"), 244, 272))
    c.fill(rrect(150, 238, 54, 10, 3), hexc("#8a5a30"))
    c.fill(polygon([(140, 220), (160, 220), (160, 70), (150, 36), (140, 70)]),
           vertical(hexc("#f4f8fb"), hexc("#9fb2c2"), 36, 220))
    c.fill(capsule(150, 60, 150, 214, 1.4), hexc("#6f8496", 0.8))
    c.fill(rrect(150, 222, 40, 7, 3), hexc("#c9a45c"))
    c.fill(circle(150, 222, 8), hexc("#8a3ab8"))
    c.fill(rrect(150, 236, 6, 12, 2), hexc("#4a3424"))
    for x, y in ((96, 84), (212, 70), (222, 168), (84, 176)):
        c.fill(star(x, y, 12, 4, 4), hexc("#fff6d0"))
    event_frame_trim(c)
    return c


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
    jobs = sprite_jobs() + fishing_jobs() + archery_jobs() + auction_jobs()
    jobs += [("ShiJianTuPian_38", "offer", "bait_picture", ()), ("ShiJianTuPian_47", "offer", "duel_equip_picture", ())]
    names = [j[0] for j in jobs]
    if len(set(names)) != len(names):
        sys.exit("make_sprites: a sprite name is used twice")
    workers = int(os.environ.get("SPRITE_JOBS", "3"))
    with Pool(workers) as pool:
        results = pool.map(render, jobs, chunksize=1)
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
