"""Glyph icons, avatars and the marks on the sign-in buttons."""

from .canvas import SLAB, Canvas
from .palette import BLUE, CELL, INK, PALE, WHITE

# Code points in the Material Icons font.
ADD_CIRCLE = 0xE147
ARROW_BACK = 0xE5C4
CLOSE = 0xE5CD
GLOBE = 0xE80B
HELP = 0xE8FD
LEADERBOARD = 0xF20C
LIST = 0xE896
PEOPLE = 0xE7FB
PERSON = 0xE7FD
ROBOT = 0xF06C

TICK = (((38, 66), (56, 84), (91, 47)),)
CROSS = (((43, 43), (85, 85)), ((85, 43), (43, 85)))


def glyph(code, colour, size=128):
    canvas = Canvas(size)
    canvas.glyph(code, size / 2, size / 2, size).fill(colour)
    return canvas.picture()


def disc(lines, colour):
    canvas = Canvas(128)
    canvas.oval(64, 64, 58).fill(colour)
    for line in lines:
        canvas.path(*line).stroke(WHITE, 12)
    return canvas.picture()


def avatar(code):
    canvas = Canvas(320)
    canvas.box(0, 0, 320, 320).fill(CELL)
    canvas.glyph(code, 160, 160, 224).fill(PALE)
    return canvas.picture()


def letter_roundel(letter):
    canvas = Canvas(96)
    canvas.oval(48, 48, 44).fill(BLUE)
    canvas.text(letter, SLAB, 62, 47.5, 70).fill(WHITE)
    return canvas.picture()


def fruit():
    """A round apple with a stalk and a leaf, and a gleam cut out of its cheek."""
    canvas = Canvas(96)
    canvas.path((48, 33), (62, 22, 85, 28, 85, 54), (85, 76, 70, 94, 55, 90),
                (50, 88.5, 46, 88.5, 41, 90), (26, 94, 11, 76, 11, 54), (11, 28, 34, 22, 48, 33))
    canvas.path((33, 38), (21, 39, 17, 52, 21, 63), (22, 66, 26, 65, 26, 62),
                (25, 53, 27, 46, 34, 43), (37, 42, 36, 38, 33, 38)).fill(INK)
    canvas.path((48, 35), (49, 24, 52, 16, 58, 9)).stroke(INK, 5.5)
    canvas.path((47, 22), (34, 25, 25, 19, 22, 9), (35, 5, 45, 11, 47, 22)).fill(INK)
    return canvas.picture()
