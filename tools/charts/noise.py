"""Smooth fractal noise fields for terrain relief and paper grain."""
import numpy as np
from PIL import Image


def value_noise(rng, shape, period):
    """Bicubic-interpolated random values on a lattice of the given period in pixels, about 0..1."""
    h, w = shape
    lattice = rng.random((int(np.ceil(h / period)) + 3, int(np.ceil(w / period)) + 3))
    img = Image.fromarray(lattice.astype(np.float32), mode="F")
    size = (int(round(lattice.shape[1] * period)), int(round(lattice.shape[0] * period)))
    big = np.asarray(img.resize(size, Image.BICUBIC))
    oy, ox = int(period), int(period)
    return big[oy:oy + h, ox:ox + w]


def fractal(rng, shape, period, octaves, persistence=0.5):
    """Sum of octaves of value noise, halving the period each time, normalised to 0..1."""
    total = np.zeros(shape, dtype=np.float64)
    amp, norm = 1.0, 0.0
    for _ in range(octaves):
        total += amp * value_noise(rng, shape, period)
        norm += amp
        amp *= persistence
        period = max(period / 2.0, 1.0)
    total /= norm
    lo, hi = np.percentile(total, 0.5), np.percentile(total, 99.5)
    return np.clip((total - lo) / (hi - lo), 0.0, 1.0)


def ridged(rng, shape, period, octaves):
    """Fractal noise folded into sharp crests (1 on a crest), for mountain ranges."""
    return 1.0 - np.abs(2.0 * fractal(rng, shape, period, octaves) - 1.0)
