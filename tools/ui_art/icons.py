"""Engraved icons for the view and menu buttons: dark cuts with a bright lip, on a clear ground."""
import math

from materials import engrave
from symbols import draw

SIZE = 0.3  # the icon's half-height as a share of the picture: it sits inside a round button's face
STROKE = 0.09


def _engraved(c, fn):
    engrave(c, draw(c, (0, 0), c.w * SIZE, fn), lift=1.2)


def _closed(pen, points, width=STROKE):
    pen.line(points + [points[0]], width)


def _waves(pen, y, x0, x1, amp=0.06, width=0.07):
    n = 24
    pen.line([(x0 + (x1 - x0) * i / n, y + amp * math.sin(i / n * (x1 - x0) * 9)) for i in range(n + 1)], width)


def icon_map(c):
    """A chart folded in three, with a dotted course and a compass star."""
    def fn(pen):
        xs, tops, bottoms = (-0.95, -0.32, 0.32, 0.95), (0.62, 0.78, 0.62, 0.78), (-0.78, -0.62, -0.78, -0.62)
        for i in range(3):
            _closed(pen, [(xs[i], tops[i]), (xs[i + 1], tops[i + 1]), (xs[i + 1], bottoms[i + 1]), (xs[i], bottoms[i])])
        for k in range(7):
            t = k / 6
            pen.dot((-0.75 + 1.2 * t, -0.45 + 0.55 * t + 0.25 * math.sin(t * math.pi)), 0.05)
        star = []
        for k in range(8):
            r = 0.26 if k % 2 == 0 else 0.07
            a = math.radians(90 + 45 * k)
            star.append((0.6 + r * math.cos(a), 0.32 + r * math.sin(a)))
        pen.poly(star)
    _engraved(c, fn)


def icon_periscope(c):
    """A periscope out of the waves: the head looks left, the eyepiece below looks right."""
    def fn(pen):
        pen.poly([(-0.11, -0.6), (0.11, -0.6), (0.11, 0.6), (-0.11, 0.6)])
        pen.poly([(-0.72, 0.5), (0.11, 0.5), (0.11, 0.9), (-0.6, 0.9), (-0.72, 0.78)])
        pen.poly([(-0.62, 0.58), (-0.5, 0.58), (-0.5, 0.8), (-0.62, 0.74)], fill=0)
        pen.poly([(-0.11, -0.45), (0.72, -0.45), (0.72, -0.85), (-0.11, -0.85)])
        pen.poly([(0.5, -0.53), (0.62, -0.53), (0.62, -0.77), (0.5, -0.77)], fill=0)
        _waves(pen, 0.05, -0.95, -0.22)
        _waves(pen, 0.05, 0.22, 0.95)
    _engraved(c, fn)


def icon_binoculars(c):
    """A pair of binoculars seen from the front."""
    def fn(pen):
        for s in (-1, 1):
            pen.poly([(s * 0.12, -0.75), (s * 0.82, -0.75), (s * 0.82, 0.25), (s * 0.12, 0.25)])
            pen.poly([(s * 0.25, 0.25), (s * 0.68, 0.25), (s * 0.6, 0.7), (s * 0.32, 0.7)])
            pen.ring((s * 0.47, -0.42), 0.19, 0.07)
        pen.poly([(-0.14, 0.0), (0.14, 0.0), (0.14, 0.38), (-0.14, 0.38)])
        pen.ring((0, 0.5), 0.1, 0.07)
    _engraved(c, fn)


def icon_tower(c):
    """The conning tower on the hull, periscopes up, over the waves."""
    def fn(pen):
        pen.poly([(-0.95, -0.32), (0.95, -0.32), (0.78, -0.5), (-0.8, -0.5)])
        pen.poly([(-0.4, -0.32), (0.36, -0.32), (0.3, 0.22), (-0.22, 0.22), (-0.4, 0.05)])
        pen.line([(-0.05, 0.22), (-0.05, 0.88)], 0.08)
        pen.line([(0.15, 0.22), (0.15, 0.7)], 0.08)
        pen.line([(-0.05, 0.88), (-0.2, 0.88)], 0.08)
        pen.line([(-0.95, -0.24), (-0.5, -0.1)], 0.05)
        pen.line([(0.95, -0.24), (0.45, -0.1)], 0.05)
        _waves(pen, -0.7, -0.95, 0.95)
    _engraved(c, fn)


def icon_exit(c):
    """An open door with an arrow leading out of it."""
    def fn(pen):
        _closed(pen, [(-0.75, -0.88), (-0.75, 0.88), (0.2, 0.88), (0.2, -0.88)])
        pen.poly([(-0.75, -0.88), (-0.25, -0.7), (-0.25, 0.98), (-0.75, 0.88)])
        pen.line([(-0.05, 0.0), (0.62, 0.0)], 0.13)
        pen.poly([(0.55, 0.27), (0.98, 0.0), (0.55, -0.27)])
    _engraved(c, fn)


def icon_log(c):
    """An open log book with written lines and a pen laid across it."""
    def fn(pen):
        for s in (-1, 1):
            _closed(pen, [(0, -0.62), (s * 0.92, -0.52), (s * 0.92, 0.62), (0, 0.52)], 0.08)
            for k in range(4):
                y = 0.32 - k * 0.22
                pen.line([(s * 0.16, y - 0.02), (s * 0.72, y + 0.03)], 0.05)
        pen.poly([(0.28, -0.85), (0.36, -0.9), (1.0, 0.05), (0.9, 0.1)])
    _engraved(c, fn)


def icon_gun(c):
    """A deck gun on its pedestal, the barrel raised to the right."""
    def fn(pen):
        pen.poly([(-0.45, -0.85), (0.35, -0.85), (0.2, -0.55), (-0.3, -0.55)])
        pen.poly([(-0.2, -0.55), (0.1, -0.55), (0.1, -0.05), (-0.2, -0.05)])
        pen.poly([(-0.55, -0.15), (-0.1, -0.35), (0.9, 0.45), (0.8, 0.6)])
        pen.poly([(-0.75, 0.05), (-0.35, 0.05), (-0.35, 0.45), (-0.75, 0.35)])
    _engraved(c, fn)


def icon_mashgun(c):
    """A machine gun on a tripod, its water jacket and muzzle to the right."""
    def fn(pen):
        pen.poly([(-0.7, 0.05), (0.45, 0.05), (0.45, 0.35), (-0.7, 0.35)])
        pen.poly([(0.45, 0.14), (0.95, 0.14), (0.95, 0.26), (0.45, 0.26)])
        pen.poly([(-0.95, 0.1), (-0.7, 0.1), (-0.7, 0.3), (-0.95, 0.3)])
        pen.line([(-0.1, 0.05), (-0.6, -0.85)], 0.08)
        pen.line([(-0.1, 0.05), (0.4, -0.85)], 0.08)
        pen.line([(-0.1, 0.05), (-0.1, -0.85)], 0.08)
    _engraved(c, fn)


def icon_around(c):
    """An eye in a circling arrow: the view round the boat."""
    def fn(pen):
        n = 28
        pen.line([(0.82 * math.cos(math.radians(40 + 300 * i / n)), 0.82 * math.sin(math.radians(40 + 300 * i / n)))
                  for i in range(n + 1)], STROKE)
        pen.poly([(0.8, 0.3), (0.95, 0.72), (0.5, 0.62)])
        pen.poly([(-0.5, 0.0), (0.0, 0.32), (0.5, 0.0), (0.0, -0.32)])
        pen.poly([(-0.12, 0.0), (0.0, 0.12), (0.12, 0.0), (0.0, -0.12)], fill=0)
    _engraved(c, fn)
