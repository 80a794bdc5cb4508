"""Builds both seas' charts (assets/charts) and terrain heights (assets/terrain) from GSHHG.

Usage: /usr/bin/python3 tools/charts/generate.py [--work DIR]
With --work, the GSHHG land masks are kept in DIR and reused by the next run.
"""
import argparse
import os
import sys
import time

import numpy as np
from PIL import Image

import channels
import chart
import connectivity
import heights
import landmask
import seas
from chart_style import check_grey_rule
from distance import distance_to

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
HEIGHT_SPAN = (-200.0, 330.0)  # heights written, relative to the water level
SEEDS = {"black_sea": 1904, "barents_sea": 1916}
CELL = seas.MAP_UNITS_PER_PIXEL * seas.WORLD_UNITS_PER_MAP_UNIT


def _land_mask(sea, work):
    cached = os.path.join(work, sea.key + "_land.npy") if work else None
    if cached and os.path.exists(cached):
        return np.load(cached)
    land = landmask.classify(*seas.pixel_centres(sea))
    if cached:
        np.save(cached, land)
    return land


def _open_water(sea, land):
    """The sea reached from the open-sea point, and its pixels with open water on all sides."""
    seed = seas.map_to_pixel(*sea.to_map(*sea.open_sea))
    main = connectivity.component(~land, seed)
    inner = main.copy()
    inner[1:, :] &= main[:-1, :]
    inner[:-1, :] &= main[1:, :]
    inner[:, 1:] &= main[:, :-1]
    inner[:, :-1] &= main[:, 1:]
    return main, inner


def build(sea, work, report):
    start = time.time()
    land = _land_mask(sea, work).copy()
    main, inner = _open_water(sea, land)
    carved = {p.name: channels.open_harbour(sea, land, inner, p) for p in sea.ports}
    main, _ = _open_water(sea, land)
    for p in sea.ports:
        x, y = p.map_position()
        col, row = seas.map_to_pixel(x, y)
        if not main[row, col]:
            raise RuntimeError(f"{p.name} is still cut off from open sea")
        report.append(f"{sea.key}: {p.name} map ({x:.1f}, {y:.1f}) pixel ({col}, {row} from top)"
                      f" {'channel carved' if carved[p.name] else 'open water, no channel'}")
    for name, (x, y) in sea.task_areas.items():
        col, row = seas.map_to_pixel(x, y)
        if land[row, col] or not main[row, col]:
            report.append(f"{sea.key}: TASK AREA {name} ({x}, {y}) IS NOT IN OPEN SEA")

    land_dist = distance_to(~land, heights.LAND_CAP_PX)
    sea_dist = distance_to(land, heights.SEA_CAP_PX)
    rng = np.random.default_rng(SEEDS[sea.key])
    rel = heights.relative_heights(sea, land, land_dist, sea_dist, rng)
    rgb, notes = chart.render(sea, land, land_dist, sea_dist, rel, rng)
    report.extend(f"{sea.key}: name {n}" for n in notes)
    wrong = check_grey_rule(rgb, land)
    if wrong:
        raise RuntimeError(f"{sea.key}: {wrong} chart pixels break the grey rule")

    hmin, hmax = sea.water_level + HEIGHT_SPAN[0], sea.water_level + HEIGHT_SPAN[1]
    samples = heights.quantise(sea.water_level + rel, hmin, hmax)
    decoded = hmin + samples / 65535.0 * (hmax - hmin)
    if np.any(np.where(land, decoded <= sea.water_level, decoded >= sea.water_level)):
        raise RuntimeError(f"{sea.key}: heights disagree with the chart")

    Image.fromarray(rgb, "RGB").save(os.path.join(ROOT, "assets", "charts", sea.key + ".png"),
                                     optimize=True)
    Image.fromarray(samples, "I;16").save(
        os.path.join(ROOT, "assets", "terrain", sea.key + "_height.png"), optimize=True)
    report.append(f"{sea.key}: built in {time.time() - start:.1f} s")
    return hmin, hmax


def write_terrain_table(ranges):
    lines = [
        "# Terrain heightmaps: 16-bit greyscale PNG, one sample per chart pixel.",
        "# height = hmin + v / 65535 * (hmax - hmin), world units in the terrain's own frame.",
        "# Sample (column i, row j) lies at terrain-local x = (i + 0.5) * cell and",
        "# z = (rows - j - 0.5) * cell: row 0 is the north edge, as on the chart.",
        "# water is the sea surface in the terrain's own frame: every chart sea pixel lies below",
        "# it and every land pixel above it.",
        "# sea file columns rows cell hmin hmax water",
    ]
    for sea in seas.SEAS:
        hmin, hmax = ranges[sea.key]
        lines.append(f"{sea.key} {sea.key}_height.png {seas.WIDTH} {seas.HEIGHT} {CELL:.6f} "
                     f"{hmin:g} {hmax:g} {sea.water_level:g}")
    with open(os.path.join(ROOT, "assets", "terrain", "terrain.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--work", help="folder that keeps the land masks between runs")
    args = parser.parse_args()
    if args.work:
        os.makedirs(args.work, exist_ok=True)
    for sub in ("charts", "terrain"):
        os.makedirs(os.path.join(ROOT, "assets", sub), exist_ok=True)
    report, ranges = [], {}
    for sea in seas.SEAS:
        ranges[sea.key] = build(sea, args.work, report)
    write_terrain_table(ranges)
    print("\n".join(report))
    return 0


if __name__ == "__main__":
    sys.exit(main())
