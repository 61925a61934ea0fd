#!/usr/bin/python3
"""Draws every picture under assets/.

Usage: tools/make_pictures.py [ASSETS_DIRECTORY]

Needs the Debian packages python3-cairo, python3-numpy, python3-pil, fonts-roboto-unhinted,
fonts-roboto-slab and fonts-material-design-icons-iconfont.

Pictures are twice their size in the 540 x 960 layout; only the background is not.
"""

import sys
from pathlib import Path

from art import icons, illustrations, surfaces, tiles
from art.palette import (AMBER, BLUE, CELL, GOLD, GREEN, INK, LINE, MUTED, PAPER, RED, WHITE,
                         darker, rgb)

BUTTONS = (
    ("mainUp", "mainDown", CELL),
    ("blueUp", "blueDown", BLUE),
    ("mainUp2", "mainDown2", BLUE),
    ("mainUpRed", "mainDownRed", RED),
    ("mainUp3", "mainDown3", AMBER),
    ("mainUp4", "mainDown4", GOLD),
    ("generalUp", "generalDown", PAPER),
    ("joinUp", "joinDown", GREEN),
    ("unjoinUp", "unjoinDown", RED),
)


def pictures():
    """Every picture by its path under assets/, without the extension."""
    result = {
        "quillory": tiles.application_icon(),
        "Google_Logo": icons.letter_roundel("G"),
        "Apple_Logo": icons.fruit(),
        "images/bg2": surfaces.background(),
        "images/shadow": surfaces.panel_shadow(),
        "images/glowSuccess": surfaces.tile_glow(rgb("#35D07F")),
        "images/glowFail": surfaces.tile_glow(rgb("#F5472E")),
        "images/defaultAvatarBig": icons.avatar(icons.PERSON),
        "images/buttons/mainDisabled": surfaces.button_disabled(MUTED),
        "images/buttons/generalDisabled": surfaces.button_disabled(darker(LINE, 0.14)),
        "images/buttons/addIcon": icons.glyph(icons.ADD_CIRCLE, PAPER),
        "images/buttons/listIcon": icons.glyph(icons.LIST, INK),
        "images/icons/close": icons.glyph(icons.CLOSE, PAPER),
        "images/icons/backIcon": icons.glyph(icons.ARROW_BACK, PAPER),
        "images/icons/backIconBig": icons.glyph(icons.ARROW_BACK, PAPER, 192),
        "images/icons/statsIcon": icons.glyph(icons.LEADERBOARD, PAPER),
        "images/icons/menuOnline": icons.glyph(icons.GLOBE, INK),
        "images/icons/menuSolo": icons.glyph(icons.ROBOT, WHITE),
        "images/icons/passMenu": icons.glyph(icons.PEOPLE, INK),
        "images/icons/rulesMenu": icons.glyph(icons.HELP, PAPER),
        "images/icons/YES": icons.disc(icons.TICK, GREEN),
        "images/icons/NO": icons.disc(icons.CROSS, RED),
        "images/icons/avatarIcon": icons.avatar(icons.PERSON),
        "images/icons/coins": illustrations.coins(),
        "images/icons/chestIcon": illustrations.chest_closed(),
        "images/icons/chestOpenIcon": illustrations.chest_with_tiles(),
        "images/icons/chestGetIcon": illustrations.chest_with_coins(),
        "images/icons/quilloryLogo": tiles.logo(),
        "images/table/coinStack": illustrations.coin_stack(),
        "images/table/podium": illustrations.podium(),
        "images/table/robotAvatar": icons.avatar(icons.ROBOT),
        "images/table/seeOthers": illustrations.eye_over_tiles(),
    }
    for up, down, colour in BUTTONS:
        result[f"images/buttons/{up}"] = surfaces.button_up(colour)
        result[f"images/buttons/{down}"] = surfaces.button_down(colour)
    return result


def main():
    assets = Path(sys.argv[1]) if sys.argv[1:] else Path(__file__).resolve().parents[1] / "assets"
    for name, picture in pictures().items():
        path = assets / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        picture.save(path, optimize=True)


if __name__ == "__main__":
    main()
