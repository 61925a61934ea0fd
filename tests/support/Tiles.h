#pragma once

#include "controller/server/LetterSet.h"

/// English tiles. "?" is a joker in a hand, and a small letter is a joker that stands for it.
inline Letters tilesOf(const QString& text)
{
    Letters tiles;
    for (const QChar letter : text) {
        const LetterVO joker{letter == '?' ? QString("") : QString(letter.toUpper())};
        tiles.append(LetterSet::of("en").letter(letter).value_or(joker));
    }
    return tiles;
}

/// From (x, y) on in steps of (dx, dy). A dot skips its square.
inline Letters laid(int x, int y, int dx, int dy, const QString& text)
{
    Letters tiles;
    for (int i = 0; i < text.size(); ++i) {
        LetterVO tile = tilesOf(text[i]).first();
        tile.xIndex = x + i * dx;
        tile.yIndex = y + i * dy;
        if (text[i] != '.')
            tiles.append(tile);
    }
    return tiles;
}

inline Letters across(int x, int y, const QString& text)
{
    return laid(x, y, 1, 0, text);
}

inline Letters down(int x, int y, const QString& text)
{
    return laid(x, y, 0, 1, text);
}
