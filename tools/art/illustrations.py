"""Coins, chests and the pictures of the table screens; they read on paper and on night."""

import math
from collections import namedtuple

from .canvas import SLAB, Canvas
from .palette import (AMBER, BLUE, BRONZE, CELL, GOLD, GREEN, NIGHT, PAPER, RED, TEAL, WHITE,
                      darker, lighter, rgb)
from .tiles import FRESH, IVORY, draw_tile

Metal = namedtuple("Metal", "light face side dark")
GOLDEN = Metal(rgb("#FBE58C"), rgb("#F5C548"), rgb("#E29F2D"), rgb("#B8751A"))
JADE = Metal(rgb("#6CC79A"), GREEN, rgb("#287D55"), rgb("#1B5C3E"))

WOOD = rgb("#A5602A")
WOOD_DARK = rgb("#7A421C")
HOLLOW = rgb("#4A2712")


def _draw_stack(canvas, x, bottom, radius, count, metal):
    """Coins lying on one another; `bottom` is the centre of the lowest one's underside."""
    depth, thickness = radius * 0.38, radius * 0.34
    for index in range(count):
        centre = x + radius * (0, 0.05, -0.04, 0.03, -0.03)[index % 5]
        top = bottom - (index + 1) * thickness

        def outline():
            canvas.oval(centre, top + thickness, radius, depth).oval(centre, top, radius, depth)
            return canvas.box(centre - radius, top, 2 * radius, thickness)

        outline().stroke(metal.dark, 4)
        outline().fill(metal.side)
        for notch in range(1, 9):
            angle = notch * math.pi / 9
            across, down = centre + radius * math.cos(angle), top + depth * math.sin(angle)
            canvas.path((across, down), (across, down + thickness)).stroke(metal.dark, 2, 0.45)
        canvas.oval(centre, top, radius, depth).fill(metal.light)
        canvas.oval(centre, top, radius * 0.76, depth * 0.68).fill(metal.face)


def _draw_coin(canvas, x, y, radius, tilt=0):
    """A gold coin that faces the viewer."""
    with canvas.at(x, y, tilt, radius / 50):
        canvas.oval(0, 4, 53, 55).fill(GOLDEN.dark)
        canvas.oval(0, 0, 49).fill(GOLDEN.light)
        canvas.oval(0, 0, 39).fill(GOLDEN.side)
        canvas.oval(0, 2, 37).fill(GOLDEN.face)
        canvas.star(0, 3, 23).fill_rounded(BRONZE, 2.5)


def _draw_sparkles(canvas, *sparkles):
    for x, y, radius in sparkles:
        canvas.star(x, y, radius, points=4, waist=0.32).fill_rounded(AMBER, 1)


def coins():
    canvas = Canvas(256)
    _draw_stack(canvas, 134, 166, 50, 7, GOLDEN)
    _draw_stack(canvas, 62, 202, 50, 5, GOLDEN)
    _draw_stack(canvas, 196, 190, 48, 4, GOLDEN)
    _draw_coin(canvas, 142, 186, 50, tilt=-10)
    _draw_sparkles(canvas, (44, 58, 17), (218, 66, 12))
    return canvas.picture()


def coin_stack():
    """The large coin in the middle is blank: the stake is written on it."""
    canvas = Canvas(280, 232)
    _draw_stack(canvas, 54, 204, 48, 7, JADE)
    _draw_stack(canvas, 226, 204, 48, 5, JADE)
    canvas.oval(140, 120, 101, 105).fill(JADE.dark)
    canvas.oval(140, 116, 98).fill(JADE.light)
    canvas.oval(140, 116, 87).fill(JADE.dark)
    canvas.oval(140, 118, 85).fill(JADE.face)
    canvas.arc(140, 116, 92.5, 205, 250).stroke(WHITE, 4, 0.6)
    return canvas.picture()


def _draw_band(canvas, x, y, width, height, radius=0):
    canvas.box(x, y, width, height, radius).fill(GOLDEN.dark)
    canvas.box(x, y, width, height - 4, radius).fill(AMBER)


def _draw_chest_body(canvas, top):
    """The box of the chest, 88 high, with the lock on its rim."""
    with canvas.at(128, top):
        with canvas.box(-98, 0, 196, 88, 0, 14).clipped():
            canvas.box(-98, 0, 196, 88).fill(WOOD)
            canvas.box(-98, 0, 196, 23).box(-98, 78, 196, 10).fill(WOOD_DARK)
            for y in (41, 60):
                canvas.path((-98, y), (98, y)).stroke(WOOD_DARK, 3)
        for x in (-66, 66):
            _draw_band(canvas, x - 12, 0, 24, 92, 4)
            canvas.box(x - 12, 0, 24, 23).fill(BRONZE)
            canvas.oval(x, 40, 4).oval(x, 70, 4).fill(GOLDEN.dark)
        _draw_band(canvas, -104, -2, 208, 20, 7)
        canvas.box(-23, -5, 46, 58, 9, 20).fill(GOLDEN.dark)
        canvas.box(-20, -2, 40, 49, 6, 17).fill(GOLDEN.light)
        canvas.oval(0, 16, 7).path((-2, 16), (2, 16), (5, 34), (-5, 34)).fill(HOLLOW)


def _draw_open_lid(canvas, top):
    """The inside of the raised lid, down to the rim of a body at 152."""
    canvas.path((46, 126), (210, 126), (226, 152), (30, 152)).fill_rounded(BRONZE, 2)
    canvas.path((52, 130), (204, 130), (216, 154), (40, 154)).fill(HOLLOW)

    def lid(inset):
        left, right, upper = 34 + inset, 222 - inset, top + inset
        return canvas.path((left + 12, 126), (left, upper + 30),
                           (left - 2, upper + 10, left + 10, upper, left + 28, upper),
                           (right - 28, upper),
                           (right - 10, upper, right + 2, upper + 10, right, upper + 30),
                           (right - 12, 126))

    lid(0).fill_rounded(GOLDEN.dark, 2)
    lid(1).fill(AMBER)
    lid(13).fill(HOLLOW)
    with lid(13).clipped():
        canvas.box(0, top + 23, 256, 126).fill(WOOD_DARK)
        for y in range(top + 44, 126, 22):
            canvas.path((0, y), (256, y)).stroke(HOLLOW, 3)


def chest_closed():
    canvas = Canvas(256)
    with canvas.box(30, 44, 196, 88, 46, 0).clipped():
        canvas.box(30, 44, 196, 88).fill(WOOD)
        canvas.box(30, 44, 196, 22).fill(lighter(WOOD, 0.16))
        for y in (66, 90):
            canvas.path((30, y), (226, y)).stroke(WOOD_DARK, 3)
    for x in (62, 194):
        canvas.box(x - 12, 41, 24, 80, 8, 0).fill(AMBER)
        canvas.box(x - 12, 41, 24, 25, 8, 0).fill(GOLDEN.face)
        canvas.oval(x, 90, 4).fill(GOLDEN.dark)
    canvas.box(30, 124, 196, 12).fill(HOLLOW)
    _draw_band(canvas, 24, 109, 208, 19, 7)
    _draw_chest_body(canvas, 132)
    return canvas.picture()


def chest_with_tiles():
    canvas = Canvas(256)
    _draw_open_lid(canvas, 34)
    draw_tile(canvas, 70, 122, 62, "A", tilt=-14, outlined=True)
    draw_tile(canvas, 186, 122, 62, "C", tilt=13, outlined=True)
    draw_tile(canvas, 128, 106, 66, "B", tilt=-2, finish=FRESH, outlined=True)
    _draw_chest_body(canvas, 152)
    _draw_sparkles(canvas, (17, 34, 12), (238, 24, 14))
    return canvas.picture()


def chest_with_coins():
    canvas = Canvas(256)
    _draw_open_lid(canvas, 56)
    for x, y, radius, tilt in ((108, 134, 21, 10), (150, 136, 21, -15), (62, 148, 21, -20),
                               (194, 148, 21, 25), (92, 152, 21, 0), (166, 154, 21, 12),
                               (130, 150, 21, 30), (76, 84, 24, -18), (182, 76, 24, 16),
                               (126, 38, 29, -5)):
        _draw_coin(canvas, x, y, radius, tilt)
    _draw_chest_body(canvas, 152)
    _draw_sparkles(canvas, (46, 30, 15), (208, 24, 12), (130, 95, 10))
    return canvas.picture()


def _draw_trophy(canvas, x, bottom):
    with canvas.at(x, bottom):
        for mirrored in (False, True):
            with canvas.at(0, 0, mirrored=mirrored):
                canvas.path((38, -108), (58, -108), (62, -84, 50, -68, 26, -66)).stroke(BRONZE, 8)
        canvas.path((-7, -52), (7, -52), (7, -34, 10, -28, 22, -22), (-22, -22),
                    (-10, -28, -7, -34, -7, -52)).fill(BRONZE)
        with canvas.path((-42, -120), (42, -120), (44, -72, 26, -46, 0, -46),
                         (-26, -46, -44, -72, -42, -120)).clipped():
            canvas.box(-50, -120, 100, 80).fill(GOLDEN.side)
            canvas.oval(-12, -112, 44, 66).fill(GOLDEN.face)
        canvas.box(-47, -126, 94, 11, 5).fill(BRONZE)
        canvas.star(0, -85, 16).fill_rounded(PAPER, 1.5)
        canvas.box(-33, -23, 66, 23, 6, 0).fill(WOOD_DARK)
        canvas.box(-15, -15, 30, 8, 3).fill(GOLDEN.face)


def podium():
    canvas = Canvas(480, 280)
    for place, x, top, colour, size in (("2", 108, 176, BLUE, 56), ("3", 372, 200, GREEN, 44),
                                        ("1", 240, 140, AMBER, 80)):
        canvas.box(x - 66, top, 132, 266 - top, 8, 0).fill(colour)
        canvas.box(x - 66, top, 132, 19, 8, 0).fill(darker(colour, 0.2))
        canvas.box(x - 71, top, 142, 14, 6).fill(lighter(colour, 0.25))
        canvas.text(place, SLAB, size, x, (top + 17 + 262) / 2 + size * 0.355).fill(WHITE)
    canvas.box(20, 262, 440, 14, 7).fill(CELL)
    _draw_trophy(canvas, 240, 140)
    _draw_sparkles(canvas, (146, 46, 15), (340, 66, 17), (322, 22, 8))
    for x, y, tilt, colour in ((96, 92, 30, RED), (150, 118, -35, GREEN), (56, 134, -20, GOLD),
                               (388, 106, -30, BLUE), (344, 146, 40, RED), (424, 156, 15, GOLD)):
        with canvas.at(x, y, tilt):
            canvas.box(-8, -4, 16, 8, 2).fill(colour)
    return canvas.picture()


def eye_over_tiles():
    canvas = Canvas(256)
    for x, y, letter, tilt, finish in ((47, 196, "A", -7, IVORY), (209, 196, "C", 7, IVORY),
                                       (128, 202, "B", 0, FRESH)):
        draw_tile(canvas, x, y, 70, letter, tilt=tilt, finish=finish, outlined=True)

    def eye():
        return canvas.path((28, 82), (78, 6, 178, 6, 228, 82), (178, 158, 78, 158, 28, 82))

    eye().fill_rounded(TEAL, 10)
    with eye().clipped():
        canvas.box(0, 0, 256, 164).fill(WHITE)
        canvas.oval(128, 82, 46).fill(darker(BLUE, 0.2))
        canvas.oval(128, 82, 40).fill(BLUE)
        canvas.oval(128, 82, 22).fill(NIGHT)
        canvas.oval(144, 66, 10).fill(WHITE)
    return canvas.picture()
