#pragma once

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <optional>

/// A counted map in which a key is present exactly when it holds a value.
template <typename Key, typename Value>
class HashMap {
public:
    int size() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    /// In no defined order, but in the same one as `values`.
    QList<Key> keys() const { return m_entries.keys(); }
    QList<Value> values() const { return m_entries.values(); }

    bool containsKey(const Key& key) const { return m_entries.contains(key); }
    bool containsValue(const Value& value) const { return getKey(value).has_value(); }

    std::optional<Value> get(const Key& key) const
    {
        const auto entry = m_entries.constFind(key);
        return entry == m_entries.cend() ? std::nullopt : std::optional(*entry);
    }

    std::optional<Key> getKey(const Value& value) const
    {
        const auto entry = std::find(m_entries.cbegin(), m_entries.cend(), value);
        return entry == m_entries.cend() ? std::nullopt : std::optional(entry.key());
    }

    /// Answers the key's previous value. Putting no value removes the key.
    std::optional<Value> put(const Key& key, const std::optional<Value>& value)
    {
        std::optional<Value> previous = remove(key);
        if (value)
            m_entries.insert(key, *value);
        return previous;
    }

    std::optional<Value> remove(const Key& key)
    {
        return containsKey(key) ? std::optional(m_entries.take(key)) : std::nullopt;
    }

    void clear() { m_entries.clear(); }

    QString toString() const
    {
        QString text = "HashMap Content:\n";
        for (const auto& [key, value] : m_entries.asKeyValueRange())
            QDebug(&text).nospace().noquote() << key << " -> " << value << '\n';
        return text;
    }

private:
    QHash<Key, Value> m_entries;
};
