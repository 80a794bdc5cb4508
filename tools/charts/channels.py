"""Opens a way to open sea for harbours that lie up inlets narrower than a chart pixel."""
from collections import deque

import numpy as np

import landmask
import seas

FINE_STEP_DEG = 0.001  # latitude step of the fine grid the inlet is traced on (about 110 m)
BOX_HALF_DEG = (0.4, 0.8, 1.6)  # latitude half-sizes of the search boxes, tried in turn
CHANNEL_RADIUS_PX = 1.2  # pixels whose centres are this close to the traced way become sea,
# so the way is two to three pixels wide: room enough to steer the map icon through
BASIN_RADIUS_PX = 1.6  # water carved around a harbour so the boat starts afloat


def _carve_disk(land, col, row, radius):
    """Turns into sea every pixel whose centre lies within radius of (col, row) (fractional)."""
    r = int(np.ceil(radius)) + 1
    c0, r0 = int(col), int(row)
    for rr in range(max(0, r0 - r), min(land.shape[0], r0 + r + 1)):
        for cc in range(max(0, c0 - r), min(land.shape[1], c0 + r + 1)):
            if (cc + 0.5 - col) ** 2 + (rr + 0.5 - row) ** 2 <= radius * radius:
                land[rr, cc] = False


def _trace(sea, port, open_water, half_lat):
    """Fine-grid water way (list of lon, lat) from the harbour to a pixel of open water."""
    lon0, lat0 = port.harbour
    half_lon = half_lat / np.cos(np.radians(lat0))
    dlon = FINE_STEP_DEG / np.cos(np.radians(lat0))
    grid, (west, north, dl, dt) = landmask.land_grid(lon0 - half_lon, lon0 + half_lon,
                                                     lat0 - half_lat, lat0 + half_lat,
                                                     dlon, FINE_STEP_DEG)
    h, w = grid.shape
    rows, cols = np.mgrid[0:h, 0:w]
    lon = west + (cols + 0.5) * dl
    lat = north - (rows + 0.5) * dt
    pcf, prf = seas.lonlat_to_pixel_float(sea, lon, lat)
    pc, pr = np.floor(pcf).astype(int), np.floor(prf).astype(int)
    inside = (pc >= 0) & (pc < seas.WIDTH) & (pr >= 0) & (pr < seas.HEIGHT)
    goal = np.zeros((h, w), dtype=bool)
    goal[inside] = open_water[pr[inside], pc[inside]]
    water = (grid == 0).ravel()
    goal = goal.ravel()
    # Start from the water node nearest the harbour point.
    r0, c0 = int((north - lat0) / dt), int((lon0 - west) / dl)
    wr, wc = np.nonzero(grid == 0)
    k = np.argmin((wr - r0) ** 2 + (wc - c0) ** 2)
    start = int(wr[k] * w + wc[k])
    parent = np.full(h * w, -1, dtype=np.int64)
    parent[start] = start
    queue = deque([start])
    while queue:
        n = queue.popleft()
        if goal[n]:
            way = [n]
            while parent[way[-1]] != way[-1]:
                way.append(int(parent[way[-1]]))
            return [(lon.flat[i], lat.flat[i]) for i in way]
        r, c = divmod(n, w)
        for m in ((n - w) if r > 0 else -1, (n + w) if r < h - 1 else -1,
                  (n - 1) if c > 0 else -1, (n + 1) if c < w - 1 else -1):
            if m >= 0 and water[m] and parent[m] < 0:
                parent[m] = n
                queue.append(m)
    return None


def open_harbour(sea_def, land, open_water, port):
    """Carves the harbour's way out into land (in place) if it is cut off; True if it carved."""
    col, row = seas.map_to_pixel(*port.map_position())
    if open_water[row, col]:
        return False
    for half in BOX_HALF_DEG:
        way = _trace(sea_def, port, open_water, half)
        if way:
            break
    else:
        raise RuntimeError(f"no water way out of {port.name}")
    for lon, lat in way:
        pc, pr = seas.lonlat_to_pixel_float(sea_def, lon, lat)
        _carve_disk(land, float(pc), float(pr), CHANNEL_RADIUS_PX)
    x, y = port.map_position()
    _carve_disk(land, x / seas.MAP_UNITS_PER_PIXEL, seas.HEIGHT - y / seas.MAP_UNITS_PER_PIXEL,
                BASIN_RADIUS_PX)
    return True
