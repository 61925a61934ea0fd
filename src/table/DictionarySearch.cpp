/*
 * Sends a dictionary query, with its state reset beforehand because a local game answers within
 * sendGame.
 */
#include "table/DictionarySearch.h"

#include "commands/TavlenCommands.h"

void DictionarySearch::searchDictionary(const QString& text)
{
    if (text.size() < 2)
        return;
    setSearchResults({});
    setIsSearching(true);
    m_owner.sendGame(TavlenCommands::OUTGOING_QUERY_DICTIONARY_REQUEST, {{"searchString", text}});
}
