#!/usr/bin/python3
"""Composes one before/after sheet from window screenshots.

usage: compose_sheet.py TILES_FILE OUT.png TITLE

TILES_FILE has one tile a line, tab-separated: row, column, picture, label, crop. The crop is
"left top right bottom" as fractions of the picture, or empty for the whole of it. Each tile is
scaled to TILE_WIDTH under a line of its label; a missing picture leaves a grey tile saying so.
The sheet is quantised so that it stays small enough to keep in the repository.
"""

import sys

from PIL import Image, ImageDraw, ImageFont

TILE_WIDTH = 420
GAP = 6
TITLE_HEIGHT = 26
LABEL_HEIGHT = 17
COLOURS = 96
BACKGROUND = (24, 26, 30)
LABEL_INK = (255, 255, 255)
TITLE_INK = (230, 230, 220)
MISSING = (90, 90, 90)
FONT_FILES = ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")


def font(size):
    for name in FONT_FILES:
        try:
            return ImageFont.truetype(name, size)
        except OSError:
            continue
    return ImageFont.load_default()


def read_tiles(path):
    tiles = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            row, col, picture, label, crop = (line.split("\t") + [""] * 5)[:5]
            tiles.append((int(row), int(col), picture, label, crop))
    return tiles


def cropped(image, crop):
    if not crop.strip():
        return image
    l, t, r, b = (float(v) for v in crop.split())
    w, h = image.size
    return image.crop((round(l * w), round(t * h), round(r * w), round(b * h)))


def tile_image(picture, crop, label_font):
    try:
        image = cropped(Image.open(picture).convert("RGB"), crop)
    except (OSError, ValueError):
        missing = Image.new("RGB", (TILE_WIDTH, TILE_WIDTH * 9 // 16), MISSING)
        ImageDraw.Draw(missing).text((12, 40), "no picture", font=label_font, fill=LABEL_INK)
        return missing
    height = max(1, round(image.height * TILE_WIDTH / image.width))
    return image.resize((TILE_WIDTH, height), Image.LANCZOS)


def labelled(image, text, label_font):
    out = Image.new("RGB", (image.width, image.height + LABEL_HEIGHT), BACKGROUND)
    ImageDraw.Draw(out).text((2, 1), text, font=label_font, fill=LABEL_INK)
    out.paste(image, (0, LABEL_HEIGHT))
    return out


def compose(tiles, title):
    label_font, title_font = font(12), font(15)
    images = {}
    for row, col, picture, text, crop in tiles:
        images[(row, col)] = labelled(tile_image(picture, crop, label_font), text, label_font)
    rows = sorted({r for r, _ in images})
    cols = sorted({c for _, c in images})
    heights = [max(images[(r, c)].height for c in cols if (r, c) in images) for r in rows]
    width = GAP + len(cols) * (TILE_WIDTH + GAP)
    sheet = Image.new("RGB", (width, TITLE_HEIGHT + sum(heights) + GAP * len(rows)), BACKGROUND)
    ImageDraw.Draw(sheet).text((GAP + 2, 5), title, font=title_font, fill=TITLE_INK)
    y = TITLE_HEIGHT
    for r, h in zip(rows, heights):
        for i, c in enumerate(cols):
            if (r, c) in images:
                sheet.paste(images[(r, c)], (GAP + i * (TILE_WIDTH + GAP), y))
        y += h + GAP
    return sheet.quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    compose(read_tiles(argv[1]), argv[3]).save(argv[2], optimize=True)


if __name__ == "__main__":
    main(sys.argv)
