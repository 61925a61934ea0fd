#pragma once

#include <QHash>

#include <optional>

/// A counted map in which a key is present exactly when it holds a value.
template <typename Key, typename Value>
class HashMap {
public:
    int size() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    /// In no defined order.
    QList<Key> keys() const { return m_entries.keys(); }

    std::optional<Value> get(const Key& key) const
    {
        const auto entry = m_entries.constFind(key);
        return entry == m_entries.cend() ? std::nullopt : std::optional(*entry);
    }

    /// Answers the key's previous value. Putting no value removes the key.
    std::optional<Value> put(const Key& key, const std::optional<Value>& value)
    {
        std::optional<Value> previous = get(key);
        if (value)
            m_entries.insert(key, *value);
        else
            m_entries.remove(key);
        return previous;
    }

private:
    QHash<Key, Value> m_entries;
};
