#pragma once

#include <QString>

/// One move of the history. A pass has no word and scores 0.
struct HistoryVO {
    QString username;
    QString word;
    int scores = 0;
    /// The author's total after the move.
    int totalScores = 0;

    bool operator==(const HistoryVO&) const = default;
};
