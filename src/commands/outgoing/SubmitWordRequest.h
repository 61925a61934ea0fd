#pragma once

#include "commands/Payloads.h"

#include <algorithm>

/// The tiles of one move, which lie in one row or one column. None are a pass.
struct SubmitWordRequest {
    /// In reading order, whatever the order in which they were added.
    Letters word;

    void addLetter(const LetterVO& letter)
    {
        const auto square = [](const LetterVO& each) {
            return std::pair(each.xIndex, each.yIndex);
        };
        word.insert(std::ranges::upper_bound(word, square(letter), {}, square), letter);
    }

    QJsonObject toJson() const { return {{"word", Payloads::boardLetters(word)}}; }
};
