#pragma once

#include "solver/newai/AI2.h"

/// What a robot must play, found the slow and obvious way: every ordering of the tiles that the
/// trie allows, for every anchor. It shares no code with the real finder but the trie.
std::optional<AIResult> plainSearch(const WordTrie& dict, const Squares& squares,
                                    const Letters& hand, int level, int easyLength);
