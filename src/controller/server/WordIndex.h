#pragma once

#include "platform/PageAllocator.h"

#include <QStringList>

#include <array>
#include <string>
#include <vector>

/// The lower-case words of a list in file order, for the dictionary search. They lie in one text,
/// cut into blocks. Each block knows roughly which runs of up to three letters it holds, so a
/// search reads only the few blocks that may match.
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
    using Runs = std::array<quint64, 16>;

    struct Block {
        std::size_t start = 0;
        Runs runs{};
    };

    static void addRuns(Runs& runs, QStringView letters, qsizetype from, bool isWordStart);
    QStringList find(const QString& text, bool atBeginning, int limit) const;

    std::basic_string<char, std::char_traits<char>, PageAllocator<char>> m_text;
    std::vector<Block, PageAllocator<Block>> m_blocks;
    std::size_t m_words = 0;
};
