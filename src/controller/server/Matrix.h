#pragma once

#include "solver/newai/Squares.h"

class LetterSet;
struct AIResult;

/// The board. It judges where tiles lie, not what they spell.
///
/// A `move` is the tiles placed in one turn, in ascending order along their line. A word mixes
/// such tiles with the board's, in reading order.
class Matrix {
public:
    /// Null for an empty square and outside the board.
    const LetterVO* getLetterAt(int xIndex, int yIndex) const;
    const Squares& getMatrix() const { return m_squares; }
    /// Takes the squares over as the whole board.
    void setMatrix(Squares squares) { m_squares = std::move(squares); }
    /// Every square, column by column from the left and each from the top: (x, y) is at 15x + y.
    QList<std::optional<LetterVO>> getAllLetters() const;
    bool isEmpty() const;

    /// Lays each tile on its own square, if that is on the board.
    void submitWord(const Letters& move);
    /// False for an empty square.
    bool replaceJoker(int xIndex, int yIndex, const LetterVO& replacement);

    /// Some tile lies on an occupied square.
    bool checkWordForCollision(const Letters& move) const;
    /// All tiles lie in one row or in one column.
    static bool checkWordForAxis(const Letters& move);
    /// The move and the board between them fill every square from end to end.
    bool checkForCompleteness(const Letters& move) const;
    static bool checkCenterWord(const Letters& move);
    /// Some tile has a board tile for a neighbour.
    bool checkForConnectivity(const Letters& move) const;

    /// The word along a move that is not on the board yet, then the words across it. A lone tile
    /// is a word only in the first round. None for a move that collides, bends or has a gap.
    QList<Letters> generateAllWords(const Letters& move, bool isFirstRound) const;

    /// The tiles that have to be placed to spell a robot's word.
    Letters resultToWord(const LetterSet& alphabet, const AIResult& result) const;

    static QString wordToString(const Letters& word);
    /// The alphabet's tile of the letter, in either case, without a square. Nothing for a letter
    /// that the alphabet lacks.
    static std::optional<LetterVO> getAlphabetLetterByChar(const LetterSet& alphabet, QChar c);

private:
    /// The unbroken run through `tile` over the board's tiles and those of `move`.
    Letters wordThrough(const LetterVO& tile, bool isHorizontal, const Letters& move) const;

    Squares m_squares;
};
