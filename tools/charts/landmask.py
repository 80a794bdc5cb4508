"""Land or sea at chart pixel centres from the full-resolution GSHHG shorelines, through GMT."""
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import seas

# Ocean is sea; land, lakes, islands in lakes and ponds all count as land, so that no inland
# water joins the navigable sea.
MASK_VALUES = "0/1/1/1/1"
GMT_HEADER_BYTES = 892
OVERSAMPLE = 4  # grid nodes per pixel and axis: nearest-node error stays under 1/8 pixel
TILES = 4  # tiles per axis, so that each grid follows the local pixel size
WORKERS = 2
GRID_QUANTUM = 1e-5  # degrees


def land_grid(west, east, south, north, dlon, dlat):
    """GSHHG land (1) / water (0) on a pixel-registered lon/lat grid, row 0 northmost."""
    # GMT wants the region to be whole steps: both are snapped to multiples of GRID_QUANTUM.
    qlon, qlat = max(1, int(dlon / GRID_QUANTUM)), max(1, int(dlat / GRID_QUANTUM))
    w, s = int(np.floor(west / GRID_QUANTUM / qlon)), int(np.floor(south / GRID_QUANTUM / qlat))
    ncols = int(np.ceil(east / GRID_QUANTUM / qlon)) - w
    nrows = int(np.ceil(north / GRID_QUANTUM / qlat)) - s
    region = [w * qlon, (w + ncols) * qlon, s * qlat, (s + nrows) * qlat]
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "mask.bin")
        subprocess.run(["gmt", "grdlandmask",
                        "-R" + "/".join(f"{v * GRID_QUANTUM:.5f}" for v in region),
                        f"-I{qlon * GRID_QUANTUM:.5f}/{qlat * GRID_QUANTUM:.5f}", "-r", "-Df",
                        f"-N{MASK_VALUES}", f"-G{out}=bb"], check=True, cwd=tmp)
        data = np.fromfile(out, dtype=np.uint8, offset=GMT_HEADER_BYTES)
    frame = (region[0] * GRID_QUANTUM, region[3] * GRID_QUANTUM, qlon * GRID_QUANTUM,
             qlat * GRID_QUANTUM)
    return data.reshape(nrows, ncols), frame


def sample_grid(grid, frame, lon, lat):
    """Nearest node of a grid from land_grid at each lon/lat."""
    west, north, dlon, dlat = frame
    c = np.clip(((lon - west) / dlon).astype(int), 0, grid.shape[1] - 1)
    r = np.clip(((north - lat) / dlat).astype(int), 0, grid.shape[0] - 1)
    return grid[r, c].astype(bool)


def _tile(lon, lat):
    """Land at the pixel centres of one tile (lon, lat of its centres)."""
    # Node steps of at most a quarter pixel on the ground in both directions; a degree of
    # longitude is longest at the tile's lowest latitude.
    km_lon = (np.abs(np.diff(lon, axis=1)) * seas.KM_PER_DEGREE
              * np.cos(np.radians(lat[:, 1:])))
    km_lat = np.abs(np.diff(lat, axis=1)) * seas.KM_PER_DEGREE
    pixel_km = np.median(np.hypot(km_lon, km_lat))
    dlat = pixel_km / OVERSAMPLE / seas.KM_PER_DEGREE
    dlon = dlat / np.cos(np.radians(min(np.abs(lat).min(), 89.0)))
    margin_lon, margin_lat = 4 * dlon * OVERSAMPLE, 4 * dlat * OVERSAMPLE
    grid, frame = land_grid(lon.min() - margin_lon, lon.max() + margin_lon,
                            lat.min() - margin_lat, lat.max() + margin_lat, dlon, dlat)
    return sample_grid(grid, frame, lon, lat)


def classify(lon, lat):
    """Boolean land mask of the chart pixels whose centres are at lon, lat (2-D arrays)."""
    h, w = lon.shape
    rows = np.array_split(np.arange(h), TILES)
    cols = np.array_split(np.arange(w), TILES)
    jobs = [(r, c) for r in rows for c in cols]
    land = np.zeros((h, w), dtype=bool)
    with ThreadPoolExecutor(WORKERS) as pool:
        results = pool.map(lambda rc: _tile(lon[np.ix_(*rc)], lat[np.ix_(*rc)]), jobs)
        for (r, c), tile in zip(jobs, results):
            land[np.ix_(r, c)] = tile
    return land
