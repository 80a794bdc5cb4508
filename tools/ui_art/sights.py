"""Overlays of the view modes: the periscope's eyepiece, the binoculars and the gun sights, black outside the glass."""
import numpy as np

INK = (0.02, 0.02, 0.02)


def _mask_outside(c, clear):
    c.paint(INK, 1.0 - np.clip(clear, 0, 1))


def _cross(c, half_len, width, gap=0.0):
    """Thin hair lines through the centre, broken by a gap round it."""
    w = width / 2
    along_x = (np.abs(c.y) < w) & (np.abs(c.x) < half_len) & (np.abs(c.x) > gap)
    along_y = (np.abs(c.x) < w) & (np.abs(c.y) < half_len) & (np.abs(c.y) > gap)
    c.paint(INK, (along_x | along_y).astype(np.float32))


def _ticks(c, half_len, step, size, width):
    """Graduation marks along the horizontal hair, every `step` pixels."""
    marks = np.zeros_like(c.x, dtype=bool)
    for k in range(1, int(half_len // step) + 1):
        for s in (-1, 1):
            marks |= (np.abs(c.x - s * k * step) < width / 2) & (np.abs(c.y) < size * (1.6 if k % 2 == 0 else 1))
    c.paint(INK, marks.astype(np.float32))


def periscope_mask(c):
    """The periscope's round eyepiece with a graduated cross; shown square and centred, black bars beside it."""
    R = c.w * 0.47
    _mask_outside(c, c.disc(R))
    c.paint((0.15, 0.15, 0.15), c.ring(R - 6, R))
    _cross(c, R, 2.0)
    _ticks(c, R * 0.9, R / 10, 7, 2.0)


def binocular_mask(c):
    """Two overlapping round fields of the tower's binoculars; the picture is twice as wide as high."""
    R = c.h * 0.46
    clear = np.maximum(c.disc(R, -R * 0.78, 0), c.disc(R, R * 0.78, 0))
    _mask_outside(c, clear)


def gun_sight(c):
    """The deck gun's telescope: round field, cross hairs open at the centre, range marks below."""
    R = c.w * 0.47
    _mask_outside(c, c.disc(R))
    _cross(c, R, 3.0, gap=R * 0.06)
    _ticks(c, R * 0.5, R / 12, 6, 2.5)
