#pragma once

#include "controller/server/WordList.h"

#include <QHash>
#include <QObject>
#include <QPointer>

/// One word list for each language, read when it is first asked for and shared by all tables.
class WordLists : public QObject {
public:
    using Receiver = std::function<void(const WordList::Shared&)>;

    static bool exists(const QString& lang);

    /// Hands over the list, perhaps before it returns, or null if it cannot be read. Not if `owner`
    /// has gone by then.
    void request(const QString& lang, QObject* owner, Receiver receiver);

private:
    struct Request {
        QPointer<QObject> owner;
        Receiver receiver;
    };

    QHash<QString, WordList::Shared> m_lists;
    QHash<QString, QList<Request>> m_waiting;
};
