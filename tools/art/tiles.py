"""Letter tiles, and the logo and application icon that are made of them."""

from collections import namedtuple

from PIL import Image

from .canvas import SANS, SLAB, Canvas, gradient, with_shadow
from .palette import GLOW, INK, NIGHT, rgb

Finish = namedtuple("Finish", "top bottom edge")
IVORY = Finish(rgb("#FDF1D3"), rgb("#F7E6BC"), rgb("#C9A968"))
FRESH = Finish(rgb("#FFD887"), rgb("#F9BE55"), rgb("#C9841A"))
VALUE_INK = rgb("#5A4A28")

# Letter, value, tilt in degrees, offset from the middle of the row.
LOGO_TILES = (("Q", "10", -7, 2), ("U", "1", 4, -8), ("I", "1", -3, 6), ("L", "1", 5, -4),
              ("L", "1", -4, 10), ("O", "1", 3, -2), ("R", "1", -5, 8), ("Y", "4", 6, -6))


def draw_tile(canvas, x, y, size, letter, value="", tilt=0, finish=IVORY, outlined=False):
    """A tile centred on (x, y). The outline keeps it apart from paper and from other tiles."""
    with canvas.at(x, y, tilt, size / 100):
        if outlined:
            canvas.box(-50, -50, 100, 100, 16).stroke(finish.edge, 6)
        canvas.box(-50, -40, 100, 90, 16).fill(finish.edge)
        canvas.box(-50, -50, 100, 93, 16).fill(gradient(-50, 43, finish.top, finish.bottom))
        if value:
            canvas.text(letter, SLAB, 60, -4, 16).fill(INK)
            canvas.text(value, SANS, 25 if len(value) == 1 else 23, 43, 36, anchor=1)
            canvas.fill(VALUE_INK)
        else:
            canvas.text(letter, SLAB, 68, 0, 20).fill(INK)


def logo():
    canvas = Canvas(1000, 170)
    for index, (letter, value, tilt, offset) in enumerate(LOGO_TILES):
        draw_tile(canvas, 80 + 120 * index, 82 + offset, 112, letter, value, tilt,
                  IVORY if index else FRESH)
    return with_shadow(canvas.picture(), blur=3, drop=3, opacity=0.35)


def application_icon():
    plate = Canvas(256)
    plate.box(4, 4, 248, 248, 56).fill(gradient(4, 252, GLOW, NIGHT))
    tile = Canvas(256)
    draw_tile(tile, 128, 127, 164, "Q", tilt=-7, finish=FRESH)
    return Image.alpha_composite(plate.picture(),
                                 with_shadow(tile.picture(), blur=6, drop=7, opacity=0.45))
