/*
 * Loads a language's word list when it is first asked for and hands it to everyone who asked
 * meanwhile.
 */
#include "services/game/WordLists.h"

#include <QFileInfo>

bool WordLists::exists(const QString& lang)
{
    return QFileInfo(WordList::pathOf(lang)).isReadable();
}

void WordLists::request(const QString& lang, QObject* owner, Receiver receiver)
{
    if (const WordList::Shared list = m_lists.value(lang))
        return receiver(list);

    const bool isLoading = m_waiting.contains(lang);
    m_waiting[lang].append({owner, std::move(receiver)});
    if (isLoading)
        return;
    WordList::load(lang, this, [this, lang](const WordList::Shared& list) {
        if (!list)
            qWarning("Cannot read the word list %s", qPrintable(WordList::pathOf(lang)));
        // A null list is stored too, but request() takes it for a missing one and so tries to load
        // it again.
        m_lists.insert(lang, list);
        for (const Request& request : m_waiting.take(lang)) {
            if (request.owner)
                request.receiver(list);
        }
    });
}
