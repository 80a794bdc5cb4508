"""Finds room for names and panels: on the right side of the coast and clear of each other."""
import numpy as np

CLEARANCE_PX = 3  # a name keeps this far from the coast on its own side
FRAME_PX = 12  # nothing is placed closer than this to the chart's edge
GAP_PX = 3  # free space kept round a placed item


def footprint_of(sprite, scale):
    """Chart-pixel footprint (bool array) of an RGBA sprite drawn at scale times chart size."""
    w, h = max(sprite.size[0] // scale, 1), max(sprite.size[1] // scale, 1)
    alpha = np.asarray(sprite.resize((w, h)))[..., 3]
    return alpha > 24


def disk_candidates(centre, radius, step=4):
    """Centres on a grid within radius of centre, nearest first."""
    cx, cy = centre
    offsets = [(dx, dy) for dy in range(-radius, radius + 1, step)
               for dx in range(-radius, radius + 1, step) if dx * dx + dy * dy <= radius * radius]
    offsets.sort(key=lambda o: o[0] * o[0] + o[1] * o[1])
    return [(cx + dx, cy + dy) for dx, dy in offsets]


class Placer:
    """Keeps which chart pixels are taken and which side of the coast each pixel is on."""

    def __init__(self, land, land_dist, sea_dist):
        self.shape = land.shape
        self.unfit = {"land": land_dist < CLEARANCE_PX, "sea": sea_dist < CLEARANCE_PX,
                      "any": np.zeros(land.shape, dtype=bool)}
        self.taken = np.zeros(land.shape, dtype=bool)

    def _window(self, footprint, centre):
        fh, fw = footprint.shape
        x0, y0 = int(round(centre[0] - fw / 2)), int(round(centre[1] - fh / 2))
        h, w = self.shape
        if x0 < FRAME_PX or y0 < FRAME_PX or x0 + fw > w - FRAME_PX or y0 + fh > h - FRAME_PX:
            return None
        return slice(y0, y0 + fh), slice(x0, x0 + fw)

    def cost(self, footprint, centre, need):
        """Share of the footprint that is on the wrong side, taken or off the chart."""
        win = self._window(footprint, centre)
        if win is None:
            return 1.0
        bad = (self.unfit[need][win] | self.taken[win]) & footprint
        return np.count_nonzero(bad) / max(np.count_nonzero(footprint), 1)

    def place(self, footprint, candidates, needs, fallback_penalty=0.1):
        """Takes the best candidate centre for the first fitting side in needs (each later side
        costs fallback_penalty more); returns the centre, its side and its cost."""
        best, best_need, best_cost, best_score = candidates[0], needs[0], 1.0, 3.0
        for i, need in enumerate(needs):
            for c in candidates:
                k = self.cost(footprint, c, need)
                if k + i * fallback_penalty < best_score - 1e-9:
                    best, best_need, best_cost, best_score = c, need, k, k + i * fallback_penalty
                    if k == 0.0:
                        break
            if best_cost == 0.0:
                break
        self.take(footprint, best)
        return best, best_need, best_cost

    def take(self, footprint, centre):
        """Marks a footprint, with a small gap round it, as taken."""
        fh, fw = footprint.shape
        x0, y0 = int(round(centre[0] - fw / 2)), int(round(centre[1] - fh / 2))
        grown = np.zeros((fh + 2 * GAP_PX, fw + 2 * GAP_PX), dtype=bool)
        for dy in range(2 * GAP_PX + 1):
            for dx in range(2 * GAP_PX + 1):
                grown[dy:dy + fh, dx:dx + fw] |= footprint
        ys, xs = y0 - GAP_PX, x0 - GAP_PX
        h, w = self.shape
        cy0, cx0 = max(ys, 0), max(xs, 0)
        cy1, cx1 = min(ys + grown.shape[0], h), min(xs + grown.shape[1], w)
        if cy1 > cy0 and cx1 > cx0:
            self.taken[cy0:cy1, cx0:cx1] |= grown[cy0 - ys:cy1 - ys, cx0 - xs:cx1 - xs]
