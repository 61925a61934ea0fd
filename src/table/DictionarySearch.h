/*
 * Holds the results of a word search and whether one is under way, for a layout to bind to;
 * queries go out through the table's owner.
 */
#pragma once

#include "table/Match.h"

#include <QStringList>

class DictionarySearch : public QObject {
    Q_OBJECT
    OBSERVABLE(QStringList, searchResults, setSearchResults, {})
    OBSERVABLE(bool, isSearching, setIsSearching, false)

public:
    explicit DictionarySearch(TableOwner& owner)
        : m_owner(owner)
    {
    }

    /// Does nothing for fewer than two characters.
    Q_INVOKABLE void searchDictionary(const QString& text);

private:
    TableOwner& m_owner;
};
