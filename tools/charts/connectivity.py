"""4-connected regions of a pixel mask, found through horizontal runs (fast in pure numpy)."""
from bisect import bisect_right
from collections import deque

import numpy as np


def _runs(mask):
    """Per row, the (start, end) columns of its runs of True, end exclusive."""
    padded = np.zeros((mask.shape[0], mask.shape[1] + 2), dtype=np.int8)
    padded[:, 1:-1] = mask
    edges = np.diff(padded, axis=1)
    runs = []
    for row in range(mask.shape[0]):
        starts = np.flatnonzero(edges[row] == 1)
        ends = np.flatnonzero(edges[row] == -1)
        runs.append((starts.tolist(), ends.tolist()))
    return runs


def component(mask, seed):
    """The 4-connected part of mask that holds the seed pixel (column, row); empty if off mask."""
    col, row = seed
    out = np.zeros_like(mask, dtype=bool)
    if not mask[row, col]:
        return out
    runs = _runs(mask)
    start = bisect_right(runs[row][1], col)
    seen = {(row, start)}
    queue = deque([(row, start)])
    while queue:
        r, i = queue.popleft()
        s, e = runs[r][0][i], runs[r][1][i]
        out[r, s:e] = True
        for nr in (r - 1, r + 1):
            if 0 <= nr < mask.shape[0]:
                starts, ends = runs[nr]
                j = bisect_right(ends, s)  # first run of that row ending after s
                while j < len(starts) and starts[j] < e:
                    if (nr, j) not in seen:
                        seen.add((nr, j))
                        queue.append((nr, j))
                    j += 1
    return out
