"""A supersampled RGBA drawing surface with centred coordinates (pixels of the final picture, y up)."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

SS = 4  # every final pixel is drawn as SS x SS samples, then averaged: smooth edges
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def font(size, face="DejaVuSerif-Bold.ttf"):
    """A DejaVu face at `size` final pixels."""
    return ImageFont.truetype(FONT_DIR + face, int(round(size * SS)))


def polar(angle, radius):
    """The point at `radius` and `angle` degrees counter-clockwise from straight up."""
    a = math.radians(angle)
    return (-radius * math.sin(a), radius * math.cos(a))


def box_blur(field, radius):
    """Three box blurs of `radius` samples: close to a Gaussian, and fast."""
    out = field.astype(np.float32)
    r = max(1, int(radius))
    for _ in range(3):
        for axis in (0, 1):
            pad = [(0, 0), (0, 0)]
            pad[axis] = (r + 1, r)
            c = np.cumsum(np.pad(out, pad, mode="edge"), axis=axis, dtype=np.float64)
            n = out.shape[axis]
            if axis == 0:
                out = ((c[2 * r + 1:2 * r + 1 + n] - c[:n]) / (2 * r + 1)).astype(np.float32)
            else:
                out = ((c[:, 2 * r + 1:2 * r + 1 + n] - c[:, :n]) / (2 * r + 1)).astype(np.float32)
    return out


class Canvas:
    """Premultiplied colour and coverage at SS times the final size; fields x, y, r, angle per sample."""

    def __init__(self, width, height=None):
        self.w, self.h = width, height or width
        self.W, self.H = self.w * SS, self.h * SS
        self.rgb = np.zeros((self.H, self.W, 3), np.float32)
        self.alpha = np.zeros((self.H, self.W), np.float32)
        ys, xs = np.mgrid[0:self.H, 0:self.W].astype(np.float32)
        self.x = (xs + 0.5) / SS - self.w / 2
        self.y = self.h / 2 - (ys + 0.5) / SS
        self.r = np.hypot(self.x, self.y)
        self.angle = np.degrees(np.arctan2(-self.x, self.y))  # counter-clockwise from up, -180..180

    # --- coverage masks -------------------------------------------------------------------------

    def ring(self, r0, r1):
        """Coverage of the annulus r0 <= r < r1, with soft one-sample edges."""
        return np.clip((self.r - r0) * SS + 0.5, 0, 1) * np.clip((r1 - self.r) * SS + 0.5, 0, 1)

    def disc(self, r, cx=0.0, cy=0.0):
        """Coverage of a disc of radius r around (cx, cy)."""
        d = np.hypot(self.x - cx, self.y - cy)
        return np.clip((r - d) * SS + 0.5, 0, 1)

    def sector(self, a0, a1):
        """Coverage of the angles from a0 to a1 (counter-clockwise from up, a0 < a1)."""
        rel = (self.angle - a0) % 360
        return (rel <= (a1 - a0)).astype(np.float32)

    def to_px(self, point):
        """A centred point in sample coordinates for PIL."""
        return ((point[0] + self.w / 2) * SS, (self.h / 2 - point[1]) * SS)

    def shape(self, draw_fn):
        """Coverage of whatever draw_fn(draw, to_px) fills in white on a black L image."""
        img = Image.new("L", (self.W, self.H), 0)
        draw_fn(ImageDraw.Draw(img), self.to_px)
        return np.asarray(img, np.float32) / 255

    def polygon(self, points):
        """Coverage of a polygon given in centred coordinates."""
        return self.shape(lambda d, p: d.polygon([p(q) for q in points], fill=255))

    def text(self, string, face, at=(0, 0), rotate=0.0):
        """Coverage of text centred at `at`, turned `rotate` degrees counter-clockwise."""
        return self.texts([(string, face, at, rotate)])

    def texts(self, items):
        """Coverage of several (string, face, centre, rotation) texts at once."""
        full = Image.new("L", (self.W, self.H), 0)
        for string, face, at, rotate in items:
            left, top, right, bottom = face.getbbox(string)
            pad = 4 * SS
            img = Image.new("L", (right - left + 2 * pad, bottom - top + 2 * pad), 0)
            ImageDraw.Draw(img).text((pad - left, pad - top), string, font=face, fill=255)
            if rotate:
                img = img.rotate(rotate, resample=Image.BICUBIC, expand=True)
            cx, cy = self.to_px(at)
            corner = (int(round(cx - img.width / 2)), int(round(cy - img.height / 2)))
            full.paste(255, corner, img)
        return np.asarray(full, np.float32) / 255

    # --- painting -------------------------------------------------------------------------------

    def box(self, cx, cy, half):
        """The sample rows and columns within `half` pixels of (cx, cy), for work on a small spot."""
        x0, y0 = self.to_px((cx - half, cy + half))
        x1, y1 = self.to_px((cx + half, cy - half))
        return (slice(max(0, int(y0)), min(self.H, int(y1) + 1)), slice(max(0, int(x0)), min(self.W, int(x1) + 1)))

    def paint(self, colour, mask, opacity=1.0, box=None):
        """Lays `colour` (RGB 0..1, one or per sample) over the picture where `mask` covers.

        With `box`, mask and a per-sample colour cover only that part of the picture."""
        if box is None:
            rows = np.nonzero(np.any(mask > 0, axis=1))[0]
            cols = np.nonzero(np.any(mask > 0, axis=0))[0]
            if rows.size == 0:
                return
            box = (slice(rows[0], rows[-1] + 1), slice(cols[0], cols[-1] + 1))
            mask = mask[box]
            colour = colour if np.ndim(colour) == 1 else np.asarray(colour)[box]
        m = np.clip(mask * opacity, 0, 1)
        c = np.asarray(colour, np.float32)
        c = c[None, None, :] if c.ndim == 1 else c
        self.rgb[box] = c * m[..., None] + self.rgb[box] * (1 - m[..., None])
        self.alpha[box] = m + self.alpha[box] * (1 - m)

    def shadow(self, mask, offset=(3, -3), blur=4, strength=0.45):
        """A soft dark shadow of `mask`, shifted down and to the right, under what is painted next."""
        dx, dy = int(offset[0] * SS), int(-offset[1] * SS)
        shifted = np.roll(np.roll(mask, dy, axis=0), dx, axis=1)
        self.paint((0, 0, 0), box_blur(shifted, blur * SS / 2), strength)

    def image(self):
        """The finished picture at its final size, straight (not premultiplied) alpha."""
        rgba = np.dstack([self.rgb, self.alpha])
        big = Image.fromarray((np.clip(rgba, 0, 1) * 255 + 0.5).astype(np.uint8), "RGBa")
        return big.resize((self.w, self.h), Image.LANCZOS).convert("RGBA")
