"""A supersampled drawing surface with the few shapes that the pictures are built from."""

import math
from contextlib import contextmanager

import cairo
from PIL import Image, ImageFilter

SUPERSAMPLING = 4

SLAB = ("Roboto Slab", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
SANS = ("Roboto Medium", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
ICONS = ("Material Icons", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)


def gradient(top, bottom, top_colour, bottom_colour):
    """A paint that runs from one colour to another between two heights."""
    paint = cairo.LinearGradient(0, top, 0, bottom)
    paint.add_color_stop_rgb(0, *top_colour)
    paint.add_color_stop_rgb(1, *bottom_colour)
    return paint


def with_shadow(picture, blur, drop, opacity):
    """The picture on top of its own soft black shadow."""
    shape = Image.new("L", picture.size)
    shape.paste(picture.getchannel("A"), (0, drop))
    shadow = Image.new("RGBA", picture.size)
    shadow.putalpha(blurred(shape, blur, opacity))
    return Image.alpha_composite(shadow, picture)


def blurred(mask, blur, gain):
    return mask.filter(ImageFilter.GaussianBlur(blur)).point(
        lambda value: min(255, round(value * gain)))


class Canvas:
    """Shape methods add to the current path and return the canvas; fill and stroke paint it."""

    def __init__(self, width, height=None):
        self._surface = cairo.ImageSurface(
            cairo.FORMAT_ARGB32, width * SUPERSAMPLING, (height or width) * SUPERSAMPLING)
        self._pen = cairo.Context(self._surface)
        self._pen.scale(SUPERSAMPLING, SUPERSAMPLING)
        self._pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self._pen.set_line_join(cairo.LINE_JOIN_ROUND)
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self._pen.set_font_options(options)

    def picture(self):
        self._surface.flush()
        size = (self._surface.get_width(), self._surface.get_height())
        large = Image.frombytes("RGBA", size, bytes(self._surface.get_data()), "raw", "BGRa")
        return large.reduce(SUPERSAMPLING)

    @contextmanager
    def at(self, x, y, degrees=0, scale=1, mirrored=False):
        """Draws with the origin moved to (x, y)."""
        self._pen.save()
        self._pen.translate(x, y)
        self._pen.rotate(math.radians(degrees))
        self._pen.scale(-scale if mirrored else scale, scale)
        yield
        self._pen.restore()

    @contextmanager
    def clipped(self):
        """Draws inside the current path only."""
        self._pen.save()
        self._pen.clip()
        yield
        self._pen.restore()

    def box(self, x, y, width, height, radius=0, bottom_radius=None):
        lower = radius if bottom_radius is None else bottom_radius
        corners = ((x + width - lower, y + height - lower, lower),
                   (x + lower, y + height - lower, lower),
                   (x + radius, y + radius, radius),
                   (x + width - radius, y + radius, radius))
        self._pen.new_sub_path()
        for quarter, corner in enumerate(corners):
            self._pen.arc(*corner, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self._pen.close_path()
        return self

    def oval(self, x, y, radius, vertical_radius=None):
        with self.at(x, y):
            self._pen.scale(radius, vertical_radius or radius)
            self.arc(0, 0, 1, 0, 360)
        self._pen.close_path()
        return self

    def arc(self, x, y, radius, from_degrees, to_degrees):
        self._pen.new_sub_path()
        self._pen.arc(x, y, radius, math.radians(from_degrees), math.radians(to_degrees))
        return self

    def path(self, start, *segments):
        """A segment is the end point of a line, or the three points of a Bezier curve."""
        self._pen.move_to(*start)
        for segment in segments:
            (self._pen.line_to if len(segment) == 2 else self._pen.curve_to)(*segment)
        return self

    def star(self, x, y, radius, points=5, waist=0.48):
        corners = []
        for index in range(2 * points):
            angle = index * math.pi / points
            reach = radius * (waist if index % 2 else 1)
            corners.append((x + reach * math.sin(angle), y - reach * math.cos(angle)))
        return self.path(*corners, corners[0])

    def text(self, text, font, size, x, baseline, anchor=0.5):
        """The anchor is the share of the text's width that lies to the left of x."""
        self._pen.select_font_face(*font)
        self._pen.set_font_size(size)
        self._pen.move_to(x - anchor * self._pen.text_extents(text).x_advance, baseline)
        self._pen.text_path(text)
        return self

    def glyph(self, code, x, y, size):
        """A Material icon centred on (x, y)."""
        return self.text(chr(code), ICONS, size, x, y + size / 2)

    def fill(self, paint, opacity=1):
        self._use(paint, opacity)
        self._pen.fill()

    def stroke(self, paint, width, opacity=1):
        self._use(paint, opacity)
        self._pen.set_line_width(width)
        self._pen.stroke()

    def fill_rounded(self, paint, radius):
        """Fills the path, grown by the radius so that its corners are round."""
        self._use(paint, 1)
        self._pen.fill_preserve()
        self.stroke(paint, 2 * radius)

    def _use(self, paint, opacity):
        if isinstance(paint, cairo.Pattern):
            self._pen.set_source(paint)
        else:
            self._pen.set_source_rgba(*paint, opacity)
