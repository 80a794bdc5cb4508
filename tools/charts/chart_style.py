"""Colours, fonts and the grey rule of the period chart."""
import numpy as np
from PIL import ImageFont

# The game reads a chart pixel as sea when its grey level is above 0.85 and as land otherwise.
# Grey is taken both as the mean (R+G+B)/3/255 and as the luminance 0.299R+0.587G+0.114B, and
# every pixel satisfies the rule under either reading.
GREY_LIMIT = 0.85
SEA_GREY_FLOOR = 0.862  # drawn sea never goes darker than this under either reading
LAND_GREY_CEILING = 0.835

PAPER = np.array([248.0, 243.0, 229.0])
COAST_WATER = np.array([221.0, 234.0, 233.0])
WATER_LINE = np.array([120.0, 160.0, 170.0])
LAND_LOW = np.array([230.0, 214.0, 176.0])
LAND_HIGH = np.array([186.0, 160.0, 118.0])
COAST_INK = np.array([64.0, 48.0, 38.0])
SEA_INK = (52, 92, 112)
LAND_INK = (86, 60, 42)
GRATICULE_INK = (120, 96, 72)

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def font(style, size):
    """A DejaVu Serif face: "regular", "italic", "bold" or "bolditalic"."""
    name = {"regular": "DejaVuSerif.ttf", "italic": "DejaVuSerif-Italic.ttf",
            "bold": "DejaVuSerif-Bold.ttf", "bolditalic": "DejaVuSerif-BoldItalic.ttf"}[style]
    return ImageFont.truetype(FONT_DIR + name, size)


def grey_mean(rgb):
    """(R+G+B)/3/255 of an (..., 3) array."""
    return rgb[..., :3].astype(np.float64).mean(axis=-1) / 255.0


def grey_luminance(rgb):
    """Luminance 0.299R+0.587G+0.114B over 255 of an (..., 3) array."""
    c = rgb[..., :3].astype(np.float64)
    return (0.299 * c[..., 0] + 0.587 * c[..., 1] + 0.114 * c[..., 2]) / 255.0


def enforce_grey_rule(rgb, land):
    """Lightens sea pixels toward the paper and darkens land pixels until both readings agree."""
    out = rgb.astype(np.float64)
    for _ in range(4):
        lo = np.minimum(grey_mean(out), grey_luminance(out))
        # Blend toward the paper just far enough to lift the darker reading to the floor.
        paper_grey = min(grey_mean(PAPER), grey_luminance(PAPER))
        need = ~land & (lo < SEA_GREY_FLOOR)
        a = np.clip((SEA_GREY_FLOOR - lo) / np.maximum(paper_grey - lo, 1e-6), 0.0, 1.0)
        out[need] += a[need, None] * (PAPER - out[need])
        hi = np.maximum(grey_mean(out), grey_luminance(out))
        over = land & (hi > LAND_GREY_CEILING)
        out[over] *= (LAND_GREY_CEILING / hi[over])[:, None]
        out = np.clip(np.round(out), 0, 255)
    return out.astype(np.uint8)


def check_grey_rule(rgb, land):
    """Number of pixels whose class disagrees with either grey reading (0 for a good chart)."""
    m, lum = grey_mean(rgb), grey_luminance(rgb)
    wrong = np.where(land, (m > GREY_LIMIT) | (lum > GREY_LIMIT),
                     (m <= GREY_LIMIT) | (lum <= GREY_LIMIT))
    return int(wrong.sum())
