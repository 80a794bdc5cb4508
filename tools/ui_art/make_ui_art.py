"""Draws the HUD pictures of Ballast into assets/ui/ (run with Debian's /usr/bin/python3)."""
import argparse
import os
import sys
import time

from PIL import Image

from canvas import Canvas
import dials
import icons
import pieces
import sights
from materials import GREEN_ENAMEL, RED_ENAMEL
import symbols

FACE, PART = True, False  # faces are stored as palette PNGs; parts with soft shadows keep full colour

# name: (width, height, painter, stored with a palette)
PICTURES = {
    "telegraph_dial": (512, 512, dials.telegraph_dial, FACE),
    "telegraph_handle": (512, 512, pieces.telegraph_handle, PART),
    "compass_ring": (512, 512, dials.compass_ring, FACE),
    "compass_marker": (256, 256, pieces.compass_marker, PART),
    "periscope_cone": (256, 256, pieces.periscope_cone, PART),
    "boat_silhouette": (512, 512, pieces.boat_silhouette, PART),
    "needle": (512, 512, pieces.needle, PART),
    # The helm turns its needles counter-clockwise from 118 degrees by 95 per world unit a second
    # (0.0706 units a second make a knot), and clockwise from 140 by 44 per world unit of depth (8 m).
    "speed_gauge": (512, 512, lambda c: dials.round_gauge(
        c, 16, 4, 1, symbol=symbols.propeller, zero=118, per_unit=95 * 0.0706, symbol_at=0.3), FACE),
    "depth_gauge": (512, 512, lambda c: dials.round_gauge(
        c, 60, 10, 2, zones=((50, 60, RED_ENAMEL),), unit="m", symbol=symbols.depth_arrow,
        zero=140, per_unit=-44 / 8, symbol_at=0.05), FACE),
    # The battery needle turns clockwise from 66 degrees (empty) by 1.26 a percent, to -60 when full.
    "battery_gauge": (512, 512, lambda c: dials.round_gauge(
        c, 100, 25, 5, zones=((0, 20, RED_ENAMEL), (75, 100, GREEN_ENAMEL)), unit="%", symbol=symbols.battery,
        zero=66, per_unit=-1.26), FACE),
    "button_round": (256, 256, pieces.button_round, PART),
    "button_rect": (512, 256, pieces.button_rect, PART),
    "panel": (512, 512, pieces.panel, FACE),
    "bar_frame": (512, 64, pieces.bar_frame, PART),
    "bar_fill": (512, 64, pieces.bar_fill, PART),
    "icon_map": (256, 256, icons.icon_map, PART),
    "icon_periscope": (256, 256, icons.icon_periscope, PART),
    "icon_binoculars": (256, 256, icons.icon_binoculars, PART),
    "icon_tower": (256, 256, icons.icon_tower, PART),
    "icon_exit": (256, 256, icons.icon_exit, PART),
    "icon_log": (256, 256, icons.icon_log, PART),
    "icon_gun": (256, 256, icons.icon_gun, PART),
    "icon_mashgun": (256, 256, icons.icon_mashgun, PART),
    "icon_around": (256, 256, icons.icon_around, PART),
    "periscope_mask": (512, 512, sights.periscope_mask, FACE),
    "binocular_mask": (1024, 512, sights.binocular_mask, FACE),
    "gun_sight": (512, 512, sights.gun_sight, FACE),
}


def save(image, path, palette):
    """Writes the picture; a face as a 256-colour palette PNG with alpha, a fifth of the size at no visible loss."""
    if palette:
        image = image.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG)
    image.save(path, optimize=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "ui"))
    parser.add_argument("names", nargs="*", help="pictures to draw (default: all)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name in args.names or PICTURES:
        if name not in PICTURES:
            sys.exit(f"unknown picture {name}; known: {', '.join(PICTURES)}")
        width, height, painter, palette = PICTURES[name]
        start = time.time()
        canvas = Canvas(width, height)
        painter(canvas)
        path = os.path.join(args.out, name + ".png")
        save(canvas.image(), path, palette)
        print(f"{name}: {width}x{height}, {os.path.getsize(path) // 1024} KiB, {time.time() - start:.1f} s")


if __name__ == "__main__":
    main()
