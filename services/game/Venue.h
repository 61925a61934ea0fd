#pragma once

#include "services/game/WordLists.h"
#include "services/store/Store.h"

/// What all tables share.
struct Venue {
    using Describer = std::function<QString(const QString& lang, const QString& word)>;

    Store& store;
    /// Answers the empty text for a word without a description.
    Describer describe;
    WordLists wordLists;
};
