"""Terrain heights on the chart grid: land rising from the coast, a sea bed shelving to the deep.

All heights are world units relative to the water level; 0.125 world units make a metre.
"""
import numpy as np

import noise
import seas

LAND_CAP_PX = 60  # land distances beyond this count as far inland
SEA_CAP_PX = 40
COAST_LAND_MIN = 1.5  # the lowest land sample stands this far above the water
COAST_SEA_MIN = 20.0  # the shallowest sea sample lies this far below it
HILL_RISE = 40.0  # rolling country, up to about 320 m
CLIFF_RISE = 14.0
OPEN_DEPTH = (120.0, 165.0)  # open-sea depth range, about 1000 to 1300 m
SHELF_PX = 1.8  # e-folding distance of the shelf, in cells


def _ridge_mask(sea, ridge, shape, warp):
    """0..1 closeness to a ridge's line, its edge frayed by the warp noise (0..1)."""
    (c0, r0), (c1, r1) = (seas.lonlat_to_pixel_float(sea, *p) for p in (ridge.start, ridge.end))
    mid = (0.5 * (ridge.start[0] + ridge.end[0]), 0.5 * (ridge.start[1] + ridge.end[1]))
    half = max(ridge.half_width_km * seas.px_per_km(sea, *mid), 1.0)
    rows, cols = np.mgrid[0:shape[0], 0:shape[1]]
    cols = cols + 0.5
    rows = rows + 0.5
    dc, dr = c1 - c0, r1 - r0
    t = np.clip(((cols - c0) * dc + (rows - r0) * dr) / max(dc * dc + dr * dr, 1e-9), 0.0, 1.0)
    dist = np.hypot(cols - (c0 + t * dc), rows - (r0 + t * dr)) + (warp - 0.5) * 1.2 * half
    return np.exp(-2.0 * (np.maximum(dist, 0.0) / half) ** 2)


def relative_heights(sea, land, land_dist, sea_dist, rng):
    """Height above (positive, land) or below (negative, sea) the water level for every cell."""
    shape = land.shape
    broad = noise.fractal(rng, shape, 256, 6, 0.55)
    detail = noise.fractal(rng, shape, 12, 3)
    cliffs = noise.fractal(rng, shape, 40, 3)
    crests = noise.ridged(rng, shape, 64, 5)
    warp = noise.fractal(rng, shape, 90, 4)
    seabed = noise.fractal(rng, shape, 80, 4)

    d = land_dist
    inland = 1.0 - np.exp(-(d - 1.0) / 10.0)
    hills = HILL_RISE * inland * (0.15 + 1.1 * broad ** 2)
    cliff = CLIFF_RISE * np.clip((cliffs - 0.55) / 0.2, 0.0, 1.0) * np.minimum(1.0, d / 1.5)
    rough = (2.0 + 6.0 * broad) * detail * np.minimum(1.0, d / 3.0)
    mountains = np.zeros(shape)
    for ridge in sea.ridges:
        mountains = np.maximum(mountains, ridge.rise * _ridge_mask(sea, ridge, shape, warp))
    mountains *= (0.3 + 0.7 * crests) * np.minimum(1.0, d / 8.0)
    above = np.maximum(COAST_LAND_MIN, COAST_LAND_MIN + hills + cliff + rough + mountains)

    open_depth = OPEN_DEPTH[0] + (OPEN_DEPTH[1] - OPEN_DEPTH[0]) * seabed
    shelf = open_depth * (1.0 - np.exp(-(sea_dist - 0.2) / SHELF_PX))
    below = np.maximum(COAST_SEA_MIN, shelf + 4.0 * (detail - 0.5) * np.minimum(1.0, sea_dist / 4))
    return np.where(land, above, -below)


def quantise(heights, hmin, hmax):
    """16-bit samples of absolute heights in [hmin, hmax]."""
    v = np.round((heights - hmin) / (hmax - hmin) * 65535.0)
    return np.clip(v, 0, 65535).astype(np.uint16)
