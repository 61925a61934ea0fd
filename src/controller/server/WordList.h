#pragma once

#include "controller/server/WordIndex.h"
#include "solver/newai/WordTrie.h"

#include <QSet>

#include <functional>
#include <memory>
#include <stop_token>

class QIODevice;
class QObject;

/// The words of one language. It never changes, so any number of games can share it.
///
/// A list is UTF-8 with CR LF between its lines; a line's word ends at the first comma.
class WordList {
public:
    using Shared = std::shared_ptr<const WordList>;

    /// Null for a source that cannot be read, is empty or too large, or when `stop` is requested.
    static Shared read(QIODevice& source, const std::stop_token& stop = {});
    static Shared read(const QString& path, const std::stop_token& stop = {});

    /// Where the shipped list of a language lies.
    static QString pathOf(const QString& lang);

    /// Reads a shipped list in the background and hands it, or null, to `done` on this thread.
    /// Nothing more happens once `owner` has gone.
    static void load(const QString& lang, QObject* owner, std::function<void(const Shared&)> done);

    /// Whether the text, in lower case, is listed just so.
    bool isWordValid(const QString& text) const;

    /// Every word in upper case, for the robots.
    const WordTrie& trie() const { return m_trie; }
    const WordIndex& index() const { return m_index; }

private:
    class Reader;

    WordTrie m_trie;
    WordIndex m_index;
    /// The trie cannot tell the spelling of a word with a capital or a letter such as ß. These are
    /// those words as listed, and the trie's entries that stand for no other.
    QSet<QString> m_oddWords;
    QSet<QString> m_oddEntries;
};
