"""Dial faces: the engine telegraph, the course ring and the round gauges."""
import numpy as np

from canvas import font, polar
from materials import (GREEN_ENAMEL, INK, IVORY, RED_ENAMEL, engrave, enamel, ivory_face, rivet,
                       turned_brass)
import symbols

# Engine orders as the dial shows them at rest, STOP at the top. The game turns the dial by the order's
# angle (counter-clockwise positive), so the sector of an order sits at minus that angle:
# (order, dial angle, chevrons, ahead)
TELEGRAPH_ORDERS = (("fullAstern", 107, 3, False), ("halfAstern", 46, 2, False), ("stopMove", 0, 0, None),
                    ("slow", -35, 1, True), ("half", -75, 2, True), ("full", -120, 3, True))
TELEGRAPH_BAND = (132, 200)
BLANK_BELOW = 145  # sectors end this far round from the top on the ahead side...
BLANK_ASTERN = -130  # ...and this far on the astern side; the bottom stays plain ivory


def bezel(c, r_in, r_out, screws, screw_at=None):
    """A turned brass bezel with a dark lip inside and `screws` screw heads."""
    c.paint(turned_brass(c, r_in, r_out), c.ring(r_in, r_out))
    c.paint(INK, c.ring(r_in - 2, r_in), 0.8)
    mid = screw_at or (r_in + r_out) / 2
    for k in range(screws):
        x, y = polar(360 / screws * (k + 0.5), mid)
        rivet(c, x, y, (r_out - r_in) * 0.22)


def face(c, radius):
    """The ivory face inside a bezel."""
    c.paint(ivory_face(c, radius), c.disc(radius))


def tick_outline(angle, r0, r1, width):
    """Corners of a radial tick from r0 to r1 at `angle`."""
    a, b = np.array(polar(angle, r0)), np.array(polar(angle, r1))
    n = np.array(polar(angle - 90, width / 2))
    return [tuple(a + n), tuple(b + n), tuple(b - n), tuple(a - n)]


def ticks(c, specs):
    """Coverage of radial ticks given as (angle, r0, r1, width)."""
    outlines = [tick_outline(*t) for t in specs]
    return c.shape(lambda d, p: [d.polygon([p(q) for q in o], fill=255) for o in outlines])


def _chevron_outline(angle, u, outward, h=16.0, w=22.0, th=7.0):
    """Corners of a chevron at radius u on the radial line at `angle`, pointing out or in."""
    s = 1 if outward else -1
    radial, tangent = np.array(polar(angle, 1)), np.array(polar(angle - 90, 1))

    def at(du, dv):
        return tuple(radial * (u + s * du) + tangent * dv)

    return [at(h, 0), at(0, w), at(-th, w), at(h - th * 1.4, 0), at(-th, -w), at(0, -w)]


def _order_sectors():
    """(order, centre, start, end) of each sector, ahead to astern, angles counter-clockwise from up."""
    centres = sorted(-a for _, a, _, _ in TELEGRAPH_ORDERS)
    cuts = [BLANK_ASTERN] + [(p + q) / 2 for p, q in zip(centres, centres[1:])] + [BLANK_BELOW]
    by_angle = {-a: o for o in TELEGRAPH_ORDERS for a in [o[1]]}
    return [(by_angle[m], m, lo, hi) for m, lo, hi in zip(centres, cuts, cuts[1:])]


def telegraph_dial(c):
    """Engine-order dial: colour bands with chevrons (one to three for the power), STOP a ring, at rest STOP up."""
    R = c.w / 2
    bezel(c, R * 0.86, R * 0.985, 8)
    face(c, R * 0.86)
    lo, hi = TELEGRAPH_BAND
    for order, centre, a0, a1 in _order_sectors():
        _, _, chevrons, ahead = order
        colour = INK if ahead is None else (GREEN_ENAMEL if ahead else RED_ENAMEL)
        band = c.ring(lo, hi) * c.sector(a0, a1)
        c.paint(enamel(c, colour, seed=int(centre) + 200), band)
        c.paint(INK, ticks(c, [(a0, lo, hi, 3), (a1, lo, hi, 3), (centre, hi + 3, hi + 16, 7)]))
        if ahead is None:
            x, y = polar(centre, (lo + hi) / 2)
            c.paint(IVORY, c.disc(22, x, y) - c.disc(13, x, y))
        span = (hi - lo - 16) / 3
        marks = [_chevron_outline(centre, (lo + hi) / 2 + (k - (chevrons - 1) / 2) * span - (8 if ahead else -8), ahead)
                 for k in range(chevrons)]
        if marks:
            c.paint(IVORY, c.shape(lambda d, p: [d.polygon([p(q) for q in m], fill=255) for m in marks]))
    band_all = c.ring(lo - 1.5, lo + 1.5) + c.ring(hi - 1.5, hi + 1.5)
    c.paint(INK, band_all * c.sector(BLANK_ASTERN, BLANK_BELOW))
    c.paint(INK, ticks(c, [(a, R * 0.80, R * 0.835, 1.6) for a in range(0, 360, 5)]), 0.85)
    c.paint(INK, c.ring(R * 0.835, R * 0.842), 0.85)
    engrave(c, c.ring(lo - 12, lo - 10) + c.ring(lo - 20, lo - 19))
    engrave(c, symbols.anchor(c, (0, -(lo + hi) / 2), 34))
    c.paint(turned_brass(c, 0, 42, seed=9), c.disc(42))


def compass_ring(c):
    """Course ring: brass rim, enamel groove for the marker, ivory card with degrees; open centre."""
    R = c.w / 2
    groove = (R * 0.805, R * 0.93)
    card = (R * 0.57, groove[0])
    c.paint(turned_brass(c, groove[1], R * 0.985), c.ring(groove[1], R * 0.985))
    c.paint(enamel(c, GREEN_ENAMEL, seed=7) * (0.75 + 0.25 * np.clip((groove[1] - c.r) / (groove[1] - groove[0]), 0, 1))[..., None],
            c.ring(*groove))
    c.paint(INK, c.ring(groove[0] - 1, groove[0] + 1.5) + c.ring(groove[1] - 1.5, groove[1] + 1), 0.9)
    c.paint(ivory_face(c, card[1]), c.ring(*card))
    c.paint(turned_brass(c, R * 0.53, card[0], seed=5), c.ring(R * 0.53, card[0]))
    outer = card[1] - 2
    specs = []
    for bearing in range(0, 360, 5):
        length = 20 if bearing % 30 == 0 else (13 if bearing % 10 == 0 else 8)
        width = 3 if bearing % 30 == 0 else (2.2 if bearing % 10 == 0 else 1.5)
        specs.append((-bearing, outer - length, outer, width))
    numbers, letters = font(R * 0.085), font(R * 0.15)
    labels = [(str(b), numbers, polar(-b, outer - 37), -b) for b in range(30, 360, 30) if b % 90]
    engrave(c, np.maximum(ticks(c, specs), c.texts(labels)), lift=0.6)
    cardinals = [(letter, letters, polar(-b, outer - 46), -b) for b, letter in ((90, "E"), (180, "S"), (270, "W"))]
    engrave(c, c.texts(cardinals))
    engrave(c, c.text("N", letters, polar(0, outer - 46)), RED_ENAMEL)


def round_gauge(c, maximum, major, minor, zones=(), unit=None, symbol=None, zero=135, per_unit=None,
                symbol_at=-0.44):
    """A gauge face: by default a 270-degree scale from 0 at the lower left, clockwise to `maximum` at the
    lower right; `zero` (degrees counter-clockwise from up) and `per_unit` (signed) place any other scale."""
    R = c.w / 2
    bezel(c, R * 0.88, R * 0.985, 6)
    face(c, R * 0.88)
    scale_r = R * 0.78

    step = per_unit if per_unit is not None else -270 / maximum

    def angle(v):
        return zero + step * v

    for lo, hi, colour in zones:
        band = c.ring(scale_r + 3, scale_r + 11) * c.sector(*sorted((angle(hi), angle(lo))))
        c.paint(enamel(c, colour, seed=int(lo) + 300), band)
    c.paint(INK, c.ring(scale_r - 1, scale_r + 1.5) * c.sector(*sorted((angle(maximum), angle(0)))))
    specs = []
    for k in range(int(round(maximum / minor)) + 1):
        v = k * minor
        is_major = abs(v / major - round(v / major)) < 1e-6
        length, width = (24, 4.5) if is_major else (12, 2)
        specs.append((angle(v), scale_r - length, scale_r, width))
    numbers = font(R * 0.13)
    labels = [(f"{k * major:g}", numbers, polar(angle(k * major), scale_r - 56), 0)
              for k in range(int(round(maximum / major)) + 1)]
    engrave(c, np.maximum(ticks(c, specs), c.texts(labels)), lift=0.6)
    if unit:
        engrave(c, c.text(unit, font(R * 0.11, "DejaVuSerif-Italic.ttf"), (0, R * 0.30)), lift=0.6)
    if symbol:
        engrave(c, symbol(c, (0, R * symbol_at), R * 0.17))
