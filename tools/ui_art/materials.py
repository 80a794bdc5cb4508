"""The instrument maker's materials: turned brass, aged ivory, enamel, blued steel and engraving."""
import numpy as np
from PIL import Image

from canvas import SS, box_blur

BRASS = ((0.0, (0.26, 0.17, 0.06)), (0.35, (0.55, 0.40, 0.16)), (0.62, (0.78, 0.62, 0.30)),
         (0.85, (0.95, 0.84, 0.55)), (1.0, (1.0, 0.97, 0.85)))
IVORY = (0.93, 0.89, 0.78)
IVORY_AGED = (0.80, 0.72, 0.55)
INK = (0.10, 0.085, 0.065)
ENGRAVE_LIGHT = (1.0, 0.98, 0.92)
GREEN_ENAMEL = (0.10, 0.22, 0.15)
RED_ENAMEL = (0.52, 0.09, 0.07)
STEEL = (0.07, 0.08, 0.10)
NEUTRAL_FACE = (0.93, 0.92, 0.89)  # buttons: light and colourless so the game can tint them
LIGHT_FROM = 135.0  # degrees counter-clockwise from up: the light comes from the upper left


def gradient(t, stops=BRASS):
    """Colour per sample along piecewise-linear `stops` for t in 0..1."""
    t = np.clip(t, 0, 1)
    out = np.zeros(t.shape + (3,), np.float32)
    for ch in range(3):
        out[..., ch] = np.interp(t, [s[0] for s in stops], [s[1][ch] for s in stops])
    return out


def smooth_noise(c, cells, seed):
    """Soft random blotches 0..1 about `cells` across the picture (stains, tarnish)."""
    rng = np.random.default_rng(seed)
    small = Image.fromarray((rng.random((cells, cells)) * 255).astype(np.uint8), "L")
    return np.asarray(small.resize((c.W, c.H), Image.BICUBIC), np.float32) / 255


def grain(c, seed, amount):
    """Fine per-sample grain in -amount..amount."""
    return (np.random.default_rng(seed).random((c.H, c.W), np.float32) - 0.5) * 2 * amount


def facing(c, angle_field):
    """How much a surface tilted toward angle_field faces the light, -1..1."""
    return np.cos(np.radians(angle_field - LIGHT_FROM))


def turned_brass(c, r0, r1, convex=True, seed=1):
    """Brass of a ring turned on a lathe between radii r0 and r1: bevel, conical sheen, fine rings."""
    u = np.clip((c.r - r0) / max(r1 - r0, 1e-3), 0, 1)
    bevel = (2 * u - 1) * facing(c, c.angle) * (1 if convex else -1)
    cone = np.cos(np.radians(2 * (c.angle - LIGHT_FROM)))
    rings = np.interp(c.r, np.arange(0, c.w, 0.5), np.random.default_rng(seed).random(c.w * 2))
    tarnish = smooth_noise(c, 7, seed + 1)
    t = 0.52 + 0.28 * bevel + 0.12 * cone + 0.05 * (rings - 0.5) - 0.12 * (tarnish - 0.5)
    return gradient(t)


def embossed(c, mask, depth=3.0, base=0.55, strength=0.45, stops=BRASS, seed=2):
    """Colour of a raised shape of `mask` lit from the upper left (brass unless other stops)."""
    height = box_blur(mask, depth * SS)
    gy, gx = np.gradient(height)
    lx, ly = -np.sin(np.radians(LIGHT_FROM)), np.cos(np.radians(LIGHT_FROM))
    # rows grow downward, so the upward slope is -gy
    slope = (gx * lx - gy * ly) * SS * depth
    tarnish = smooth_noise(c, 9, seed)
    return gradient(base + strength * np.clip(slope, -1, 1) - 0.1 * (tarnish - 0.5), stops)


def ivory_face(c, radius, seed=3):
    """Aged ivory of a dial face: yellowed toward its rim, faint stains and grain."""
    edge = np.clip(c.r / radius, 0, 1) ** 3
    stain = smooth_noise(c, 6, seed)
    t = np.clip(0.55 * edge + 0.35 * (stain - 0.5) + grain(c, seed, 0.02), 0, 1)[..., None]
    return np.asarray(IVORY) * (1 - t) + np.asarray(IVORY_AGED) * t


def enamel(c, colour, seed=4, gloss_at=(-0.3, 0.3), gloss_size=0.6, gloss=0.35):
    """Glossy enamel: the colour with a broad soft highlight and slight unevenness."""
    gx, gy = gloss_at[0] * c.w, gloss_at[1] * c.h
    d = np.hypot(c.x - gx, c.y - gy) / (gloss_size * max(c.w, c.h))
    gloss = np.clip(1 - d, 0, 1) ** 2 * gloss
    uneven = (smooth_noise(c, 12, seed) - 0.5) * 0.12
    base = np.asarray(colour, np.float32)[None, None, :] * (1 + uneven[..., None])
    return base + gloss[..., None] * (1 - base)


def engrave(c, mask, colour=INK, lift=0.9):
    """Cuts `mask` into the surface: dark fill with a bright lip on the side away from the light."""
    dx, dy = int(round(lift * SS)), int(round(lift * SS))
    lip = np.clip(np.roll(np.roll(mask, dy, axis=0), dx, axis=1) - mask, 0, 1)
    c.paint(ENGRAVE_LIGHT, lip, 0.55)
    c.paint(colour, mask)


def rivet(c, cx, cy, radius):
    """A domed rivet or screw head at (cx, cy)."""
    box = c.box(cx, cy, radius * 1.6)
    dx, dy = c.x[box] - cx, c.y[box] - cy
    dist = np.hypot(dx, dy)

    def disc(r, ox=0.0, oy=0.0):
        return np.clip((r - np.hypot(dx - ox, dy - oy)) * SS + 0.5, 0, 1)

    head = disc(radius)
    c.paint((0, 0, 0), np.clip(disc(radius * 1.25, radius * 0.2, -radius * 0.2) - head, 0, 1), 0.35, box)
    ang = np.degrees(np.arctan2(-dx, dy))
    d = np.clip(dist / radius, 0, 1)
    t = 0.5 + 0.45 * d * facing(c, ang) + 0.3 * (1 - d) ** 2
    c.paint(gradient(t), head, 1.0, box)
