"""Small engraved symbols as coverage masks, drawn about a centre at a given size (half-height)."""
import math

from canvas import SS


class Pen:
    """Draws in units of the symbol's size around its centre (y up) onto a PIL draw."""

    def __init__(self, draw, to_px, centre, size):
        self.d, self.p, self.cx, self.cy, self.s = draw, to_px, centre[0], centre[1], size

    def pt(self, x, y):
        return self.p((self.cx + x * self.s, self.cy + y * self.s))

    def line(self, points, width):
        self.d.line([self.pt(*q) for q in points], fill=255, width=max(1, int(width * self.s * SS)),
                    joint="curve")
        for q in (points[0], points[-1]):
            self.dot(q, width / 2)

    def dot(self, q, radius):
        x, y = self.pt(*q)
        r = radius * self.s * SS
        self.d.ellipse((x - r, y - r, x + r, y + r), fill=255)

    def poly(self, points, fill=255):
        self.d.polygon([self.pt(*q) for q in points], fill=fill)

    def ring(self, q, radius, width):
        x, y = self.pt(*q)
        r, w = radius * self.s * SS, width * self.s * SS
        self.d.ellipse((x - r - w / 2, y - r - w / 2, x + r + w / 2, y + r + w / 2), fill=255)
        self.d.ellipse((x - r + w / 2, y - r + w / 2, x + r - w / 2, y + r - w / 2), fill=0)

    def arc(self, q, radius, start, end, width):
        """An arc; angles in degrees counter-clockwise from east, as a compass maker would not."""
        x, y = self.pt(*q)
        r = radius * self.s * SS
        # PIL measures clockwise from east with y down
        self.d.arc((x - r, y - r, x + r, y + r), -end, -start, fill=255, width=max(1, int(width * self.s * SS)))


def draw(c, centre, size, fn):
    """Coverage of what fn(pen) draws."""
    return c.shape(lambda d, p: fn(Pen(d, p, centre, size)))


def anchor(c, centre, size):
    """An admiralty anchor, crown down."""
    def fn(pen):
        pen.line([(0, 0.75), (0, -0.85)], 0.13)
        pen.line([(-0.42, 0.45), (0.42, 0.45)], 0.11)
        pen.ring((0, 0.88), 0.13, 0.09)
        pen.arc((0, -0.15), 0.7, 200, 340, 0.13)
        for s in (-1, 1):
            x, y = s * 0.7 * math.cos(math.radians(20)), -0.15 - 0.7 * math.sin(math.radians(20))
            pen.poly([(x - s * 0.05, y + 0.25), (x + s * 0.16, y - 0.06), (x - s * 0.2, y - 0.02)])
    return draw(c, centre, size, fn)


def propeller(c, centre, size):
    """A three-bladed screw seen from astern."""
    def fn(pen):
        for k in range(3):
            a = math.radians(90 + 120 * k)
            pts = []
            for i in range(13):
                t = i / 12
                w = math.sin(math.pi * t) * 0.32 * (1.2 - t * 0.5)
                r = 0.18 + t * 0.8
                pts.append((r, w))
            for i in range(12, -1, -1):
                t = i / 12
                r = 0.18 + t * 0.8
                pts.append((r, -math.sin(math.pi * t) * 0.12))
            pen.poly([(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in pts])
        pen.dot((0, 0), 0.24)
    return draw(c, centre, size, fn)


def depth_arrow(c, centre, size):
    """A wave line with an arrow going down beneath it."""
    def fn(pen):
        waves = [(-0.9 + i * 0.05, 0.75 + 0.1 * math.sin(i * 0.05 * math.pi * 2.2)) for i in range(37)]
        pen.line(waves, 0.1)
        pen.line([(0, 0.5), (0, -0.45)], 0.16)
        pen.poly([(-0.32, -0.35), (0.32, -0.35), (0, -0.95)])
    return draw(c, centre, size, fn)


def battery(c, centre, size):
    """An accumulator cell: a box with two terminals, plus and minus."""
    def fn(pen):
        pen.poly([(-0.95, 0.55), (0.95, 0.55), (0.95, -0.7), (-0.95, -0.7)])
        pen.poly([(-0.8, 0.42), (0.8, 0.42), (0.8, -0.57), (-0.8, -0.57)], fill=0)
        for x in (-0.5, 0.5):
            pen.poly([(x - 0.16, 0.55), (x + 0.16, 0.55), (x + 0.16, 0.8), (x - 0.16, 0.8)])
        pen.line([(-0.68, -0.05), (-0.32, -0.05)], 0.1)
        pen.line([(-0.5, 0.13), (-0.5, -0.23)], 0.1)
        pen.line([(0.32, -0.05), (0.68, -0.05)], 0.1)
    return draw(c, centre, size, fn)
