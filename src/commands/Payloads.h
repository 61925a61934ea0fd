#pragma once

#include "model/HistoryVO.h"
#include "model/LetterVO.h"

#include <QJsonArray>
#include <QJsonObject>

/// Letter objects and history rows, as the in-game commands carry them.
namespace Payloads {

/// {character, points, isVowel}
QJsonObject handLetter(const LetterVO& letter);
QJsonArray handLetters(const Letters& letters);

/// The same with xIndex and yIndex.
QJsonObject boardLetter(const LetterVO& letter);
QJsonArray boardLetters(const Letters& letters);

/// {username, word, points, pointsTotal}
QJsonObject historyRow(const HistoryVO& row);

LetterVO readLetter(const QJsonObject& letter);
HistoryVO readHistoryRow(const QJsonObject& row);

// Both skip entries that are no objects, such as the empty squares of a board.
Letters readLetters(const QJsonArray& letters);
QList<HistoryVO> readHistory(const QJsonArray& rows);

} // namespace Payloads
