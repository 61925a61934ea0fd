/*
 * Stands in for the web, the settings, the secret store and the dialler, and leaves the outcome of
 * each call to the test. A request to ScriptedWeb stays in m_open until reply() or fail() ends it,
 * while `requests` keeps its record.
 */
#include "support/Doubles.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>

QString ScriptedWeb::Call::field(const QString& name) const
{
    const auto found = std::ranges::find(fields, name, &FormFields::value_type::first);
    return found == fields.end() ? QString() : found->second;
}

void ScriptedWeb::reply(const QByteArray& body, const QString& urlPart)
{
    end(urlPart, WebReply{body});
}

void ScriptedWeb::fail(int status, const QString& urlPart)
{
    end(urlPart, WebFailure{status, "ScriptedError"});
}

void ScriptedWeb::transfer(const WebRequest& request, Completion complete)
{
    requests.append(Call{request});
    m_open.append({request.url, std::move(complete)});
}

void ScriptedWeb::end(const QString& urlPart, const Outcome& outcome)
{
    // Every address contains an empty `urlPart`, so that picks the oldest request.
    const auto open = std::ranges::find_if(
        m_open, [&](const auto& request) { return request.first.contains(urlPart); });
    ASSERT_TRUE(open != m_open.end()) << "no open request to '" << qPrintable(urlPart) << "'";
    // Taken out before it is called, so the completion can send a new request without upsetting
    // the list.
    m_open.takeAt(open - m_open.begin()).second(outcome);
}

bool MemorySettings::flush()
{
    if (!diskIsFull)
        flushed = values;
    return !diskIsFull;
}

void MemorySecretStore::read(QObject* owner, Reader done)
{
    // The secret is copied now, so a write before the answer does not change it. An owner deleted
    // meanwhile gets no answer.
    m_answers.after(0ms, [owner = QPointer(owner), done = std::move(done), found = secret] {
        if (owner)
            done(found);
    });
}

void MemorySecretStore::write(const QString& value)
{
    if (hasKeychain)
        secret = value;
}

void LoopbackDialer::dial(QTcpSocket& socket, const QString& host, quint16 askedPort)
{
    dialed.append(host + ':' + QString::number(askedPort));
    if (!isBlackHole)
        socket.connectToHost(QHostAddress::LocalHost, port != 0 ? port : askedPort);
}
