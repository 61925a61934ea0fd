#pragma once

#include <QObject>
#include <QString>

/// One letter tile. Its square means something only while it lies on the board.
struct LetterVO {
    Q_GADGET
    Q_PROPERTY(QString character MEMBER character)
    Q_PROPERTY(int points MEMBER points)

public:
    /// Upper case. A joker's is empty or one blank in a hand, and its chosen letter on the board.
    QString character;
    int points = 0;
    bool isVowel = false;
    /// The column, 0 at the left.
    int xIndex = 0;
    /// The row, 0 at the top.
    int yIndex = 0;

    bool isJoker() const { return points == 0; }

    bool operator==(const LetterVO&) const = default;
};

using Letters = QList<LetterVO>;
