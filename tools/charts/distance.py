"""Euclidean distance between pixel centres, capped, without scipy."""
import numpy as np


def distance_to(mask, cap):
    """Distance in pixels from every pixel to the nearest True pixel of mask, at most cap."""
    h, w = mask.shape
    big = float(cap + 1)
    # Down the columns: distance to the nearest True pixel in the same column.
    g = np.full((h, w), big)
    run = np.full(w, big)
    for r in range(h):
        run = np.where(mask[r], 0.0, np.minimum(run + 1.0, big))
        g[r] = run
    run = np.full(w, big)
    for r in range(h - 1, -1, -1):
        run = np.where(mask[r], 0.0, np.minimum(run + 1.0, big))
        g[r] = np.minimum(g[r], run)
    # Along the rows: the nearest column within cap, each with its own column distance.
    g2 = g * g
    best = g2.copy()
    for dx in range(1, int(cap) + 1):
        best[:, dx:] = np.minimum(best[:, dx:], g2[:, :-dx] + dx * dx)
        best[:, :-dx] = np.minimum(best[:, :-dx], g2[:, dx:] + dx * dx)
    return np.minimum(np.sqrt(best), cap)
