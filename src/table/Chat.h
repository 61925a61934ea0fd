#pragma once

#include "table/Match.h"

#include <QStringList>

/// The table's chat: the line being typed, and the latest of what was said.
class Chat : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canSend READ canSend NOTIFY chatInputChanged)
    Q_PROPERTY(QString log READ log NOTIFY logChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    EDITABLE(QString, chatInput, setChatInput, {})

public:
    explicit Chat(TableOwner& owner)
        : m_owner(owner)
    {
    }

    bool canSend() const;
    static QString title();
    Q_INVOKABLE void send();

    QString log() const { return m_lines.join(QString()); }
    void append(const QString& name, const QString& message);

Q_SIGNALS:
    void logChanged();

private:
    TableOwner& m_owner;
    QStringList m_lines;
};
