"""Button faces, shadows, glows and the background."""

import numpy as np
from PIL import Image, ImageChops

from .canvas import Canvas, blurred, with_shadow
from .palette import BLACK, GLOW, NIGHT, WHITE, darker, lighter

# The faces are nine-slice pictures with borders of 64, so nothing may vary between 64 and 96.
BUTTON_SIZE = 160
BUTTON_MARGIN = 16
BUTTON_RADIUS = 32


def _button(colour, sink, lip):
    canvas = Canvas(BUTTON_SIZE)
    side = BUTTON_SIZE - 2 * BUTTON_MARGIN
    top = BUTTON_MARGIN + sink
    canvas.box(BUTTON_MARGIN, top, side, side - sink, BUTTON_RADIUS).fill(darker(colour, 0.2))
    canvas.box(BUTTON_MARGIN, top, side, side - sink - lip, BUTTON_RADIUS).fill(colour)
    return canvas.picture()


def button_up(colour):
    return with_shadow(_button(colour, sink=0, lip=9), blur=4.5, drop=5, opacity=0.34)


def button_down(colour):
    return with_shadow(_button(darker(colour, 0.13), sink=6, lip=2), blur=2.5, drop=2, opacity=0.24)


def button_disabled(colour):
    return _button(colour, sink=0, lip=0)


def _square_mask(inset, radius):
    canvas = Canvas(192)
    canvas.box(inset, inset, 192 - 2 * inset, 192 - 2 * inset, radius).fill(WHITE)
    return canvas.picture().getchannel("A")


def _tinted(mask, colour):
    picture = Image.new("RGBA", mask.size, tuple(round(255 * part) for part in colour))
    picture.putalpha(mask)
    return picture


def panel_shadow():
    return _tinted(blurred(_square_mask(48, 20), 14, 0.45), BLACK)


def tile_glow(colour):
    tile = _square_mask(32, 20)
    outside = ImageChops.invert(tile)
    halo = blurred(_square_mask(29, 23), 10.5, 1.4)
    tint = blurred(outside, 6, 0.7).point(lambda value: min(255, value + 76))
    rim = ImageChops.subtract(_square_mask(30, 22), _square_mask(35, 17))
    return Image.alpha_composite(_tinted(Image.composite(tint, halo, tile), colour),
                                 _tinted(rim, lighter(colour, 0.45)))


def background():
    """Dithered in a regular pattern, which hides the bands and still compresses well."""
    width, height = 540, 960
    y, x = np.mgrid[:height, :width]
    distance = np.hypot(x - width / 2, y - height * 0.15) / 650
    # Rounding off the centre and the rim of the glow leaves no point or ring to be seen.
    night = np.hypot(distance, 0.04) - 0.02
    night = 1 - np.logaddexp(0, (1 - night) * 25) / 25
    exact = 255 * (np.array(GLOW) + (np.array(NIGHT) - np.array(GLOW)) * night[..., None])
    pattern = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]])
    threshold = (pattern[y % 4, x % 4] + 0.5) / 16
    pixels = np.floor(exact + threshold[..., None]).astype(np.uint8)

    colours, indices = np.unique(pixels.reshape(-1, 3), axis=0, return_inverse=True)
    picture = Image.fromarray(indices.reshape(height, width).astype(np.uint8))
    picture.putpalette(colours.tobytes())
    return picture
