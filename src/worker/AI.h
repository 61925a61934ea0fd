#pragma once

#include "worker/CrossCheck.h"

#include <QStringList>

#include <stop_token>

/// A word and the square of its first letter.
struct Placement {
    int r = 0;
    int c = 0;
    QString word;
    /// Along the row; else down the column.
    bool Hpos = false;

    bool operator==(const Placement&) const = default;
};

/// Tries every word of a list at every place of the board. One solver serves one search.
class AI {
public:
    AI(const QStringList& dict, const Matrix& matrix, const QString& myLetters);

    /// The longest words first. Incomplete if `stop` was requested.
    QList<Placement> calculateResults(const std::stop_token& stop = {});

private:
    void setWorkingList(const QStringList& words);
    void dictionaryRun(const CrossCheck& line, const std::stop_token& stop);
    bool fits(const QString& word, int offset, const QString& codeword) const;

    const Matrix& m_matrix;
    QString m_rack;
    QStringList m_words;
    /// The same words, for looking up cross words.
    QSet<QString> m_wordSet;
    QList<Placement> m_results;
};
