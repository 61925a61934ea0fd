#pragma once

#include <QFile>

#include <array>

/// Describes English words from WordNet's database files, which are searched where they lie.
/// Safe on any thread.
class WordNet {
public:
    explicit WordNet(const QString& folder);

    bool isAvailable() const;

    /// The commonest meanings of the word, and of the words that it is a form of, one to a line.
    /// Empty when there are none.
    QString describe(const QString& word) const;

private:
    class MappedFile {
    public:
        void open(const QString& path);
        bool isEmpty() const { return m_text.isEmpty(); }

        QByteArray lineAt(qsizetype offset) const;
        /// The fields of the line whose first field is `key`, in a sorted file.
        QByteArrayList find(const QByteArray& key) const;

    private:
        QFile m_file;
        QByteArray m_text;
    };

    struct PartOfSpeech {
        const char* name;
        /// Regular inflections: an ending, and what the base form has in its place.
        QList<std::pair<QByteArray, QByteArray>> endings;
        MappedFile index;
        MappedFile data;
        MappedFile exceptions;

        QByteArrayList baseFormsOf(const QByteArray& word) const;
        QStringList meaningsOf(const QByteArray& lemma, const QByteArrayList& indexFields) const;
    };

    std::array<PartOfSpeech, 4> m_parts;
};
