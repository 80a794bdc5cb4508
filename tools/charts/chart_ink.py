"""The inked overlay of a chart: graticule, frame, compass rose, names, towns and cartouche.

Everything is drawn at twice the chart's size and filtered down, so lines and letters are smooth.
Names and panels are placed where placement.Placer finds room for them.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

import seas
from chart_style import GRATICULE_INK, LAND_INK, SEA_INK, font
from placement import Placer, disk_candidates, footprint_of

SCALE = 2
EDGE_LABEL_MARGIN = 26  # chart pixels between the chart's edge and the graticule figures
KM_PER_NAUTICAL_MILE = 1.852
NAME_SEARCH_PX = 70  # how far a name may move from its given point to find room
SEA_NAME_SEARCH_PX = 160
PANEL_SEARCH_PX = 260
MISPLACED = 0.03  # share of a name off its side of the coast that is reported

# kind -> (face, size, letter spacing in em, colour, opacity, upper case, side of the coast)
NAME_STYLES = {
    "sea": ("italic", 42, 0.45, SEA_INK, 255, True, "sea"),
    "gulf": ("italic", 19, 0.06, SEA_INK, 255, False, "sea"),
    "islet": ("italic", 15, 0.04, SEA_INK, 255, False, "sea"),
    "land": ("regular", 24, 0.35, LAND_INK, 190, True, "land"),
    "island": ("italic", 18, 0.12, LAND_INK, 235, True, "land"),
}
TOWN_SIDES = ("e", "w", "n", "s", "ne", "se", "nw", "sw")
COMPASS_RADIUS_PX = 78
SOUNDING_SPACING_PX = 68
WORLD_UNITS_PER_METRE = 0.125
METRES_PER_FATHOM = 1.8288
CARTOUCHE_PX = (440, 170)


class InkLayers:
    """A transparent overlay at SCALE times the chart's size, with the room left on the chart."""

    def __init__(self, land, land_dist, sea_dist):
        self.size = (land.shape[1] * SCALE, land.shape[0] * SCALE)
        self.image = Image.new("RGBA", self.size, (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image, "RGBA")
        self.placer = Placer(land, land_dist, sea_dist)
        self.warnings = []

    def paste(self, sprite, centre):
        """Lays an RGBA sprite over the overlay, centred on an overlay point."""
        x = int(round(centre[0] - sprite.size[0] / 2))
        y = int(round(centre[1] - sprite.size[1] / 2))
        self.image.alpha_composite(sprite, (max(x, 0), max(y, 0)),
                                   (max(-x, 0), max(-y, 0)))

    def place_sprite(self, sprite, candidates, needs, what):
        """Pastes a sprite at the best of candidate overlay points; reports a poor fit."""
        fp = footprint_of(sprite, SCALE)
        best, need, cost = self.placer.place(fp, [(x / SCALE, y / SCALE) for x, y in candidates],
                                             needs)
        if cost > MISPLACED:
            self.warnings.append(f"{what}: {cost:.0%} of it off the {need}")
        self.paste(sprite, (best[0] * SCALE, best[1] * SCALE))

    def place_panel(self, footprint, centre, need, what):
        """Overlay centre for a panel of the given footprint near centre (overlay units)."""
        best, _, cost = self.placer.place(
            footprint, disk_candidates((centre[0] / SCALE, centre[1] / SCALE), PANEL_SEARCH_PX, 6),
            (need,))
        if cost > 0:
            self.warnings.append(f"{what}: {cost:.0%} of it off the {need}")
        return best[0] * SCALE, best[1] * SCALE

    def composite(self, base):
        """The base RGB array (chart size) with the overlay laid over it."""
        small = self.image.resize((self.size[0] // SCALE, self.size[1] // SCALE), Image.BOX)
        over = np.asarray(small).astype(np.float64)
        a = over[..., 3:4] / 255.0
        return base * (1.0 - a) + over[..., :3] * a


def _pt(sea, lon, lat):
    """Overlay coordinates of a lon/lat point."""
    c, r = seas.lonlat_to_pixel_float(sea, lon, lat)
    return float(c) * SCALE, float(r) * SCALE


def _parallel_angle(sea, lon, lat):
    """Counter-clockwise angle in degrees of the local parallel on the chart."""
    (x0, y0), (x1, y1) = _pt(sea, lon - 0.25, lat), _pt(sea, lon + 0.25, lat)
    return math.degrees(math.atan2(-(y1 - y0), x1 - x0))


def _extent(sea):
    """Lon/lat bounds of the chart, from points along its border."""
    n = 400
    cols = np.concatenate([np.linspace(0, seas.WIDTH, n), np.full(n, seas.WIDTH),
                           np.linspace(0, seas.WIDTH, n), np.zeros(n)])
    rows = np.concatenate([np.zeros(n), np.linspace(0, seas.HEIGHT, n),
                           np.full(n, seas.HEIGHT), np.linspace(0, seas.HEIGHT, n)])
    lon, lat = seas.pixel_to_lonlat(sea, cols, rows)
    return lon.min(), lon.max(), lat.min(), lat.max()


def text_sprite(text, face, size, spacing_em, colour, opacity, angle=0.0):
    """An RGBA image of letter-spaced text, rotated counter-clockwise by angle degrees."""
    f = font(face, size * SCALE)
    gap = spacing_em * size * SCALE
    width = sum(f.getlength(ch) for ch in text) + gap * max(len(text) - 1, 0)
    ascent, descent = f.getmetrics()
    img = Image.new("RGBA", (int(width) + 8, ascent + descent + 8), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    x = 4.0
    for ch in text:
        d.text((x, 4), ch, font=f, fill=tuple(colour) + (opacity,))
        x += f.getlength(ch) + gap
    return img.rotate(angle, resample=Image.BICUBIC, expand=True) if angle else img


def _degrees(value, positive, negative):
    return f"{abs(value):g}°{positive if value >= 0 else negative}" if value else "0°"


def graticule(ink, sea):
    """Meridians and parallels with their figures where they meet the frame."""
    lon0, lon1, lat0, lat1 = _extent(sea)
    dlon, dlat = sea.graticule
    lines = []
    for lon in np.arange(math.ceil(lon0 / dlon) * dlon, lon1, dlon):
        lats = np.linspace(lat0, lat1, 600)
        lines.append((_degrees(round(lon, 6), "E", "W"), 1, [_pt(sea, lon, t) for t in lats]))
    for lat in np.arange(math.ceil(lat0 / dlat) * dlat, lat1, dlat):
        lons = np.linspace(lon0, lon1, 1200)
        lines.append((_degrees(round(lat, 6), "N", "S"), 0, [_pt(sea, g, lat) for g in lons]))
    for text, axis, pts in lines:
        ink.draw.line(pts, fill=GRATICULE_INK + (120,), width=SCALE)
        for a, b in zip(pts, pts[1:]):
            _edge_labels(ink, text, a, b, axis)


def _edge_labels(ink, text, a, b, axis):
    """Writes text where the segment a-b crosses the band just inside the frame: meridians are
    figured at the top and bottom (axis 1), parallels at the sides (axis 0)."""
    w, h = ink.size
    m = EDGE_LABEL_MARGIN * SCALE
    corner = 40 * SCALE
    for limit in ((m, w - m) if axis == 0 else (m, h - m)):
        va, vb = a[axis] - limit, b[axis] - limit
        if va * vb >= 0 or va == vb:
            continue
        t = va / (va - vb)
        p = (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
        other = p[1 - axis]
        span = h if axis == 0 else w
        if other < corner or other > span - corner:
            continue
        sprite = text_sprite(text, "italic", 13, 0.0, GRATICULE_INK, 255,
                             90.0 if axis == 0 else 0.0)
        fp = footprint_of(sprite, SCALE)
        centre = (p[0] / SCALE, p[1] / SCALE)
        if ink.placer.cost(fp, centre, "any") == 0.0:
            ink.placer.take(fp, centre)
            ink.paste(sprite, p)


def frame(ink):
    """The neat line round the chart: a heavy outer rule and a fine inner one."""
    w, h = ink.size
    s = SCALE
    ink.draw.rectangle([3 * s, 3 * s, w - 3 * s, h - 3 * s], outline=GRATICULE_INK + (255,),
                       width=2 * s)
    ink.draw.rectangle([8 * s, 8 * s, w - 8 * s, h - 8 * s], outline=GRATICULE_INK + (200,),
                       width=s)


def compass(ink, sea):
    """A compass rose in open water, its north on the local meridian."""
    size = 2 * int(COMPASS_RADIUS_PX * 1.35)
    yy, xx = np.mgrid[0:size, 0:size] - size / 2
    disk = xx * xx + yy * yy <= (size / 2) ** 2
    cx, cy = ink.place_panel(disk, _pt(sea, *sea.compass_lonlat), "sea", "compass rose")
    lon, lat = seas.pixel_to_lonlat(sea, cx / SCALE, cy / SCALE)
    nx, ny = _pt(sea, lon, lat + 0.2)
    north = math.atan2(ny - cy, nx - cx)  # overlay angle of true north
    r = COMPASS_RADIUS_PX * SCALE
    d = ink.draw
    colour = SEA_INK
    for radius, width in ((r, 2), (r * 0.9, 1), (r * 0.32, 1)):
        d.ellipse([cx - radius, cy - radius, cx + radius, cy + radius],
                  outline=colour + (230,), width=width * SCALE)
    for k in range(72):
        a = north + math.radians(5 * k)
        inner = r * (0.84 if k % 2 else 0.8)
        d.line([(cx + inner * math.cos(a), cy + inner * math.sin(a)),
                (cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))],
               fill=colour + (230,), width=SCALE)
    for k in range(16):
        a = north + math.radians(22.5 * k)
        length = r * (0.88 if k % 4 == 0 else 0.62 if k % 2 == 0 else 0.42)
        half = math.radians(9 if k % 4 == 0 else 7)
        tip = (cx + length * math.cos(a), cy + length * math.sin(a))
        base = r * 0.12
        left = (cx + base * math.cos(a - half * 4), cy + base * math.sin(a - half * 4))
        right = (cx + base * math.cos(a + half * 4), cy + base * math.sin(a + half * 4))
        d.polygon([(cx, cy), left, tip], fill=colour + (235,))
        d.polygon([(cx, cy), right, tip], fill=colour + (70,), outline=colour + (235,))
    label = text_sprite("N", "bold", 20, 0.0, colour, 255, -math.degrees(north) - 90.0)
    ink.paste(label, (cx + r * 1.15 * math.cos(north), cy + r * 1.15 * math.sin(north)))


def names(ink, sea):
    """Names of seas, gulfs, lands and islands, along the local parallel unless angled."""
    for label in sea.labels:
        face, size, spacing, colour, opacity, upper, need = NAME_STYLES[label.kind]
        angle = label.angle if label.angle is not None else _parallel_angle(sea, *label.lonlat)
        text = label.text.upper() if upper else label.text
        sprite = text_sprite(text, face, size, spacing, colour, opacity, angle)
        x, y = _pt(sea, *label.lonlat)
        reach = SEA_NAME_SEARCH_PX if label.kind == "sea" else NAME_SEARCH_PX
        candidates = [(cx * SCALE, cy * SCALE)
                      for cx, cy in disk_candidates((x / SCALE, y / SCALE), reach)]
        ink.place_sprite(sprite, candidates, (need,), label.text)


def towns(ink, sea):
    """A dot for each town with its name beside it on land; the game's ports in bold."""
    ports = {p.name: p.harbour for p in sea.ports}
    r = 3.2 * SCALE
    for town in sea.towns:
        x, y = _pt(sea, *ports.get(town.name, town.lonlat))
        if town.name in ports:
            # A harbour ring; the game lays its own port marker over the water inside.
            ring = r * 1.8
            ink.draw.ellipse([x - ring, y - ring, x + ring, y + ring],
                             outline=LAND_INK + (255,), width=SCALE)
        else:
            ink.draw.ellipse([x - r, y - r, x + r, y + r], fill=LAND_INK + (255,))
        dot = np.ones((int(4 * r / SCALE) + 1,) * 2, dtype=bool)
        ink.placer.take(dot, (x / SCALE, y / SCALE))
    for town in sea.towns:
        x, y = _pt(sea, *ports.get(town.name, town.lonlat))
        face, size = ("bold", 16) if town.name in ports else ("regular", 14)
        sprite = text_sprite(town.name, face, size, 0.02, LAND_INK, 255)
        sw, sh = sprite.size
        gap = 5 * SCALE
        ex, ny = gap + sw / 2, gap + sh / 2 - 6 * SCALE
        offsets = {"e": (ex, 0), "w": (-ex, 0), "n": (0, -ny), "s": (0, ny), "ne": (ex, -ny),
                   "se": (ex, ny), "nw": (-ex, -ny), "sw": (-ex, ny)}
        order = [town.side] + [s for s in TOWN_SIDES if s != town.side]
        # A name that cannot stand wholly on land goes wholly into the water, never astride.
        ink.place_sprite(sprite, [(x + offsets[s][0], y + offsets[s][1]) for s in order],
                         ("land", "sea"), town.name)


def _scale_bar(ink, sea, centre, width_px):
    """A divided bar of nautical miles at the latitude of its centre."""
    lon, lat = seas.pixel_to_lonlat(sea, centre[0] / SCALE, centre[1] / SCALE)
    px_per_nm = seas.px_per_km(sea, float(lon), float(lat)) * KM_PER_NAUTICAL_MILE * SCALE
    miles = max(m for m in (25, 50, 100, 150, 200, 250, 300) if m * px_per_nm <= width_px)
    step = miles / 5
    x0 = centre[0] - miles * px_per_nm / 2
    y = centre[1]
    hgt = 6 * SCALE
    for k in range(5):
        xa, xb = x0 + k * step * px_per_nm, x0 + (k + 1) * step * px_per_nm
        ink.draw.rectangle([xa, y, xb, y + hgt], outline=LAND_INK + (255,),
                           fill=LAND_INK + (255,) if k % 2 == 0 else None, width=SCALE)
        ink.paste(text_sprite(f"{k * step:g}", "regular", 11, 0.0, LAND_INK, 255),
                  (xa, y - 9 * SCALE))
    ink.paste(text_sprite(f"{miles:g}", "regular", 11, 0.0, LAND_INK, 255),
              (x0 + miles * px_per_nm, y - 9 * SCALE))
    ink.paste(text_sprite("Nautical Miles", "italic", 12, 0.0, LAND_INK, 255),
              (centre[0], y + hgt + 11 * SCALE))


def cartouche(ink, sea):
    """The title panel, set on land, with its scale of nautical miles."""
    box = np.ones((CARTOUCHE_PX[1], CARTOUCHE_PX[0]), dtype=bool)
    cx, cy = ink.place_panel(box, _pt(sea, *sea.title_lonlat), "land", "cartouche")
    w, h = CARTOUCHE_PX[0] * SCALE, CARTOUCHE_PX[1] * SCALE
    box = [cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2]
    d = ink.draw
    d.rectangle(box, fill=(232, 220, 192, 235), outline=LAND_INK + (255,), width=3 * SCALE)
    inset = 6 * SCALE
    d.rectangle([box[0] + inset, box[1] + inset, box[2] - inset, box[3] - inset],
                outline=LAND_INK + (255,), width=SCALE)
    ink.paste(text_sprite(sea.title, "bold", 30, 0.12, LAND_INK, 255), (cx, cy - 50 * SCALE))
    ink.paste(text_sprite(sea.subtitle, "italic", 17, 0.02, LAND_INK, 255), (cx, cy - 18 * SCALE))
    ink.paste(text_sprite("Surveyed for the Imperial Navy  ·  1914", "italic", 13, 0.02,
                          LAND_INK, 255), (cx, cy + 6 * SCALE))
    _scale_bar(ink, sea, (cx, cy + 40 * SCALE), 300 * SCALE)


def soundings(ink, rel_height, rng):
    """Depths in fathoms scattered over the water, as a surveyed chart shows them."""
    h, w = rel_height.shape
    step = SOUNDING_SPACING_PX
    for row in range(step // 2, h, step):
        for col in range(step // 2, w, step):
            x = col + int(rng.integers(-step // 3, step // 3 + 1))
            y = row + int(rng.integers(-step // 3, step // 3 + 1))
            if not (0 <= x < w and 0 <= y < h) or rel_height[y, x] >= 0:
                continue
            fathoms = -rel_height[y, x] / WORLD_UNITS_PER_METRE / METRES_PER_FATHOM
            sprite = text_sprite(f"{fathoms:.0f}", "italic", 11, 0.0, SEA_INK, 255)
            fp = footprint_of(sprite, SCALE)
            if ink.placer.cost(fp, (x, y), "sea") == 0.0:
                ink.placer.take(fp, (x, y))
                ink.paste(sprite, (x * SCALE, y * SCALE))
