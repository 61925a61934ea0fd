"""The game's colours, as (red, green, blue) in the range 0 to 1."""


def rgb(code):
    return tuple(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5))


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def darker(colour, amount):
    return mix(colour, BLACK, amount)


def lighter(colour, amount):
    return mix(colour, WHITE, amount)


BLACK = rgb("#000000")
WHITE = rgb("#FFFFFF")
NIGHT = rgb("#0C2023")
GLOW = rgb("#1A4A50")
CELL = rgb("#1C464C")
MUTED = rgb("#2B4145")
PALE = rgb("#9DB8B5")
TEAL = rgb("#25787A")
PAPER = rgb("#FBF6EA")
LINE = rgb("#E4DAC3")
INK = rgb("#22201B")
AMBER = rgb("#F2A93B")
BLUE = rgb("#2F7FB0")
GREEN = rgb("#2E8B5F")
RED = rgb("#C8472F")
GOLD = rgb("#E9CF5A")
BRONZE = rgb("#C98420")
