#pragma once

#include <QStringList>

#include <bitset>
#include <string>
#include <vector>

/// The lower-case words of a list in file order, for the dictionary search. They lie in one text,
/// cut into blocks. Each block knows roughly which pairs of letters it holds, so a search reads
/// only the few blocks that may match.
class WordIndex {
public:
    /// Stands before every word. A word list cannot hold it.
    static constexpr char SEPARATOR = ',';

    void reserve(std::size_t bytes) { m_text.reserve(bytes); }

    /// Adds a word given as UTF-8 and as letters, of which the first `shared` are known to be those
    /// of the word before.
    void append(std::string_view word, QStringView letters, qsizetype shared = 0);

    /// The first `limit` words that begin with `text`.
    QStringList beginningWith(const QString& text, int limit) const;
    /// The first `limit` words that hold `text`, but not at their beginning.
    QStringList holdingInside(const QString& text, int limit) const;

private:
    using Pairs = std::bitset<512>;

    struct Block {
        std::size_t start = 0;
        Pairs pairs;
    };

    static void addPairs(Pairs& pairs, QChar before, QStringView letters);
    QStringList find(const QString& text, bool atBeginning, int limit) const;

    std::string m_text;
    std::vector<Block> m_blocks;
    std::size_t m_words = 0;
};
