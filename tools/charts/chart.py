"""Draws a sea's chart in the manner of a period nautical chart."""
import numpy as np

import noise
import seas
import chart_ink as layers
from chart_style import (COAST_INK, COAST_WATER, LAND_HIGH, LAND_LOW, PAPER, WATER_LINE,
                         enforce_grey_rule)

WATER_LINES = ((2.6, 0.55), (5.2, 0.4), (8.6, 0.3), (13.0, 0.2))  # (distance px, strength)
LIGHT = np.array([-1.0, 1.0, 1.4]) / np.linalg.norm([-1.0, 1.0, 1.4])  # from the north-west
RELIEF_EXAGGERATION = 6.0


def _hillshade(height, cell):
    """Lambert shading 0..1 of the relief, lit from the north-west (row 0 is north)."""
    gy, gx = np.gradient(height * RELIEF_EXAGGERATION / cell)
    # Rows grow southward, so the northward slope is -gy.
    n = np.dstack([-gx, gy, np.ones_like(gx)])
    n /= np.linalg.norm(n, axis=2, keepdims=True)
    return np.clip(n @ LIGHT, 0.0, 1.0)


def _base(land, land_dist, sea_dist, rel_height, rng):
    """Paper sea with water-lining along the coast, tinted and shaded land, inked coast."""
    shape = land.shape
    grain = (noise.fractal(rng, shape, 3, 2) - 0.5) * 5.0
    img = np.broadcast_to(PAPER, shape + (3,)).copy()
    w = 0.9 * np.exp(-(sea_dist - 1.0) / 6.0)
    img += w[..., None] * (COAST_WATER - PAPER)
    for dist, strength in WATER_LINES:
        a = strength * np.clip(1.0 - np.abs(sea_dist - dist) / 0.8, 0.0, 1.0)
        img += a[..., None] * (WATER_LINE - img)
    elev = np.clip(np.maximum(rel_height, 0.0) / 160.0, 0.0, 1.0) ** 0.7
    land_rgb = LAND_LOW + elev[..., None] * (LAND_HIGH - LAND_LOW)
    shade = _hillshade(np.maximum(rel_height, 0.0), seas.MAP_UNITS_PER_PIXEL *
                       seas.WORLD_UNITS_PER_MAP_UNIT)
    land_rgb *= (0.80 + 0.28 * shade)[..., None]
    # A soft darker band inland of the coast, as a hand-coloured chart has.
    band = np.clip(1.0 - (land_dist - 1.0) / 5.0, 0.0, 1.0) * 0.10
    land_rgb *= (1.0 - band)[..., None]
    ink = np.clip(2.3 - land_dist, 0.0, 1.0)
    land_rgb += ink[..., None] * (COAST_INK - land_rgb)
    img = np.where(land[..., None], land_rgb, img)
    img += grain[..., None]
    return np.clip(img, 0, 255)


def render(sea, land, land_dist, sea_dist, rel_height, rng):
    """The finished chart (RGB uint8 array obeying the grey rule) and notes on misplaced names."""
    img = _base(land, land_dist, sea_dist, rel_height, rng)
    ink = layers.InkLayers(land, land_dist, sea_dist)
    layers.frame(ink)
    layers.cartouche(ink, sea)
    layers.compass(ink, sea)
    layers.towns(ink, sea)
    layers.names(ink, sea)
    layers.graticule(ink, sea)
    layers.soundings(ink, rel_height, rng)
    img = ink.composite(img)
    return enforce_grey_rule(img, land), ink.warnings
