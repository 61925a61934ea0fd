#pragma once

#include "controller/server/Matrix.h"

#include <QSet>

/// One row or column of the board as the solver sees it, and the test of the words across it.
/// Its letters are lower case, like those of a word list.
class CrossCheck {
public:
    static constexpr QChar BLANK = u' ';

    CrossCheck(const Matrix& matrix, int index, bool isRow);

    int index() const { return m_index; }
    bool isRow() const { return m_isRow; }

    /// Each square's letter, or a blank.
    const QString& codeword() const { return m_codeword; }
    int tiles() const { return BOARD_SIZE - static_cast<int>(m_codeword.count(BLANK)); }

    /// No tile lies on the line or beside it.
    bool isBare() const;

    /// Whether `word`, laid from `offset` on, joins the tiles on the board, and every word that it
    /// forms across the line is in `dictionary`.
    bool crossCheck(const QString& word, int offset, const QSet<QString>& dictionary) const;

private:
    /// The runs of tiles on both sides of an empty square, across the line.
    struct CrossPattern {
        QString before;
        QString after;

        bool isEmpty() const { return before.isEmpty() && after.isEmpty(); }
    };

    int m_index;
    bool m_isRow;
    QString m_codeword;
    std::array<CrossPattern, BOARD_SIZE> m_patterns;
};
