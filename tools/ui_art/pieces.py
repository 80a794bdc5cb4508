"""Needles, handles, markers, the boat silhouette, buttons, panels and bars."""
import numpy as np

from canvas import SS, box_blur
from materials import (GREEN_ENAMEL, INK, NEUTRAL_FACE, RED_ENAMEL, STEEL, embossed, enamel,
                       gradient, rivet, turned_brass)

NEUTRAL = ((0.0, (0.62, 0.62, 0.60)), (0.5, NEUTRAL_FACE), (1.0, (1.0, 1.0, 1.0)))
STEEL_SHADES = ((0.0, (0.02, 0.02, 0.03)), (0.5, STEEL), (1.0, (0.45, 0.48, 0.55)))


def _rounded(c, left, bottom, right, top, radius):
    """Coverage of a rounded rectangle given in centred coordinates."""
    def fn(d, p):
        x0, y0 = p((left, top))
        x1, y1 = p((right, bottom))
        d.rounded_rectangle((x0, y0, x1, y1), radius * SS, fill=255)
    return c.shape(fn)


def _inset(mask, samples):
    """The mask shrunk by about `samples` samples (for outlines and frames)."""
    return (box_blur(mask, samples) > 0.995).astype(np.float32)


def telegraph_handle(c):
    """The telegraph's fixed index: hub, arm and a window over the order band, pointing up."""
    frame = c.ring(124, 210) * c.sector(-16, 16) - c.ring(132, 202) * c.sector(-12.5, 12.5)
    arm = c.polygon([(-17, 30), (17, 30), (10, 126), (-10, 126)])
    tip = c.polygon([(-13, 208), (13, 208), (0, 234)])
    hub = c.disc(48)
    handle = np.clip(frame + arm + tip + hub, 0, 1)
    c.shadow(handle, offset=(4, -5), blur=6)
    c.paint(embossed(c, handle, depth=3), handle)
    c.paint(turned_brass(c, 0, 48, seed=11), c.disc(44))
    c.paint(INK, c.ring(44, 46), 0.5)
    rivet(c, 0, 0, 11)


def compass_marker(c):
    """The bead that rides the course ring's groove: brass with a red enamel dome."""
    R = c.w / 2
    c.shadow(c.disc(R * 0.8), offset=(3, -4), blur=5)
    c.paint(turned_brass(c, 0, R * 0.8, seed=12), c.disc(R * 0.8))
    c.paint(INK, c.ring(R * 0.52, R * 0.56), 0.6)
    dome = c.disc(R * 0.52)
    light = np.clip(1 - np.hypot(c.x + R * 0.18, c.y - R * 0.18) / (R * 0.55), 0, 1)
    c.paint(np.asarray(RED_ENAMEL) * (0.6 + 0.5 * light[..., None]) + 0.5 * (light ** 6)[..., None], dome)


def needle(c):
    """An instrument needle of blued steel pointing up from its pivot at the centre, with a brass cap."""
    R = c.w / 2
    lance = c.polygon([(0, R * 0.8), (R * 0.04, 0), (R * 0.03, -R * 0.18), (-R * 0.03, -R * 0.18), (-R * 0.04, 0)])
    weight = c.disc(R * 0.085, 0, -R * 0.22)
    shape = np.clip(lance + weight, 0, 1)
    c.shadow(shape, offset=(4, -5), blur=4, strength=0.4)
    shade = 0.5 + 0.45 * np.clip(-c.x / (R * 0.04), -1, 1)
    c.paint(gradient(shade, STEEL_SHADES), shape)
    c.paint(turned_brass(c, 0, R * 0.09, seed=13), c.disc(R * 0.09))
    rivet(c, 0, 0, R * 0.035)


def _hull_half_width(s):
    """Half-beam (share of the full half-beam) at s, 0 at the stern to 1 at the bow."""
    if s > 0.78:
        return np.sqrt(max(0.0, 1 - ((s - 0.78) / 0.22) ** 2))  # a rounded bow
    if s > 0.36:
        return 1.0
    return 0.12 + 0.88 * (s / 0.36) ** 0.75  # the stern narrows to the screw


def _hull_outline(length, beam, samples=120):
    """Plan of a spindle hull, bow up, centred."""
    side = [(beam * _hull_half_width(i / samples), -length / 2 + length * i / samples) for i in range(samples + 1)]
    return side + [(-x, y) for x, y in reversed(side)]


def _fins(s, length, beam, reach, root, tip):
    """Outlines of a pair of diving planes at s along the hull, reaching `reach` beyond the side."""
    y = -length / 2 + length * s
    side = beam * _hull_half_width(s)
    return [[(k * side * 0.9, y + root / 2), (k * (side + reach), y + tip / 2), (k * (side + reach), y - tip / 2),
             (k * side * 0.9, y - root / 2)] for k in (-1, 1)]


def boat_silhouette(c):
    """The own boat seen from above, bow up: enamel hull in a brass outline, tower, planes, rudder and screw."""
    L, B = c.h * 0.86, c.w * 0.085
    stern = -L / 2
    outlines = [_hull_outline(L, B)]
    outlines += _fins(0.86, L, B, B * 0.55, L * 0.06, L * 0.035) + _fins(0.1, L, B, B * 0.75, L * 0.05, L * 0.03)
    outlines.append([(-B * 0.06, stern + L * 0.02), (B * 0.06, stern + L * 0.02), (B * 0.04, stern - L * 0.045),
                     (-B * 0.04, stern - L * 0.045)])
    outlines.append([(-B * 0.55, stern - L * 0.005), (B * 0.55, stern - L * 0.005), (B * 0.45, stern - L * 0.025),
                     (-B * 0.45, stern - L * 0.025)])
    body = c.shape(lambda d, p: [d.polygon([p(q) for q in o], fill=255) for o in outlines])
    c.shadow(body, offset=(4, -5), blur=6)
    c.paint(embossed(c, body, depth=2), body)
    hull = c.polygon(outlines[0])
    inner = _inset(hull, 3.5 * SS)
    c.paint(enamel(c, GREEN_ENAMEL, seed=14, gloss_at=(-0.1, 0.2), gloss_size=0.5), inner)
    deck = c.polygon([(-B * 0.3, L * 0.42), (B * 0.3, L * 0.42), (B * 0.36, -L * 0.3), (-B * 0.36, -L * 0.3)])
    c.paint((0.20, 0.33, 0.25), deck * inner)
    c.paint(INK, c.polygon([(-1, L * 0.44), (1, L * 0.44), (1, -L * 0.34), (-1, -L * 0.34)]) * inner, 0.5)
    ty = L * 0.08
    tower = c.shape(lambda d, p: d.ellipse((*p((-B * 0.6, ty + L * 0.09)), *p((B * 0.6, ty - L * 0.09))), fill=255))
    c.shadow(tower, offset=(2, -3), blur=3, strength=0.5)
    c.paint(embossed(c, tower, depth=2.5), tower)
    c.paint(INK, c.disc(B * 0.22, 0, ty + L * 0.035) - c.disc(B * 0.13, 0, ty + L * 0.035), 0.8)
    for y in (ty - L * 0.02, ty - L * 0.05):
        c.paint(INK, c.disc(B * 0.09, 0, y))


def button_round(c):
    """A round push button: brass ring around a light, colourless domed face."""
    R = c.w / 2
    c.shadow(c.disc(R * 0.94), offset=(2, -3), blur=4, strength=0.35)
    c.paint(turned_brass(c, R * 0.76, R * 0.94, seed=15), c.ring(R * 0.76, R * 0.94))
    c.paint(INK, c.ring(R * 0.74, R * 0.77), 0.7)
    light = np.clip(1 - np.hypot(c.x + R * 0.3, c.y - R * 0.3) / (R * 1.1), 0, 1)
    c.paint(gradient(0.35 + 0.6 * light, NEUTRAL), c.disc(R * 0.75))


def _framed_plate(c, margin, radius, border, face, screws):
    """A plate in a brass frame with screws at `screws` (centred coordinates); `face` colours the plain middle."""
    w, h = c.w / 2 - margin, c.h / 2 - margin
    outer = _rounded(c, -w, -h, w, h, radius)
    inner = _rounded(c, -w + border, -h + border, w - border, h - border, max(radius - border, 2))
    c.shadow(outer, offset=(2, -3), blur=4, strength=0.35)
    c.paint(embossed(c, outer - inner, depth=2.5), outer - inner)
    c.paint(INK, inner - _inset(inner, 1.2 * SS), 0.7)
    c.paint(face, _inset(inner, 1.2 * SS))
    for x, y in screws(w - border / 2, h - border / 2):
        rivet(c, x, y, border * 0.22)


def button_rect(c):
    """A long push button: brass frame with a screw at each end and a light, colourless face."""
    light = np.clip(0.5 + c.y / c.h, 0, 1)
    _framed_plate(c, 8, 44, 26, gradient(0.45 + 0.45 * light, NEUTRAL), lambda sx, sy: [(-sx, 0), (sx, 0)])


def _along_frame(sx, sy, spacing):
    """Screw places round a frame: the corners and evenly between them about `spacing` apart."""
    nx, ny = max(1, round(2 * sx / spacing)), max(1, round(2 * sy / spacing))
    spots = {(round(-sx + 2 * sx * i / nx, 3), s * sy) for i in range(nx + 1) for s in (-1, 1)}
    spots |= {(s * sx, round(-sy + 2 * sy * j / ny, 3)) for j in range(ny + 1) for s in (-1, 1)}
    return sorted(spots)


def panel(c):
    """A dark green enamel panel in a riveted brass frame; its middle is plain."""
    face = enamel(c, (0.08, 0.17, 0.12), seed=16, gloss_size=1.2, gloss=0.12)
    _framed_plate(c, 4, 22, 22, face, lambda sx, sy: _along_frame(sx, sy, 96))


def bar_frame(c):
    """The frame of a strength bar: brass rim around a dark recessed channel."""
    w, h = c.w / 2 - 3, c.h / 2 - 3
    outer = _rounded(c, -w, -h, w, h, 18)
    channel = _rounded(c, -w + 10, -h + 10, w - 10, h - 10, 10)
    c.paint(embossed(c, outer - channel, depth=2), outer - channel)
    depth = np.clip((c.y + h - 10) / (2 * h - 20), 0, 1)
    c.paint(np.asarray((0.03, 0.04, 0.035)) + 0.05 * (1 - depth[..., None]), channel)


def bar_fill(c):
    """The fill of a strength bar: a light, colourless rounded rod for the game to tint and scale."""
    w, h = c.w / 2 - 1, c.h / 2 - 1
    rod = _rounded(c, -w, -h, w, h, 14)
    v = c.y / h  # -1 bottom .. 1 top
    shade = 0.3 + 0.5 * np.sqrt(np.clip(1 - v * v, 0, 1)) + 0.2 * np.clip(v, 0, 1)
    c.paint(gradient(shade, NEUTRAL), rod)
    c.paint((1, 1, 1), rod * np.exp(-((v - 0.45) / 0.12) ** 2), 0.35)


def periscope_cone(c):
    """The periscope's field of view on the compass: a white wedge pointing up from the centre, fading
    outward, tinted by the game (it paints it translucent green)."""
    R = c.w / 2
    wedge = c.sector(-20, 20) * c.disc(R * 0.98)
    fade = np.clip(1.15 - c.r / R, 0, 1)
    c.paint((1.0, 1.0, 1.0), wedge * fade)
