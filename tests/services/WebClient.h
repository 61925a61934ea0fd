#pragma once

#include "Config.h"
#include "platform/NetworkWeb.h"

#include <QJsonObject>

/// One device: the game's own HTTP client with its cookies, waiting for each answer.
class WebClient {
public:
    struct Answer {
        int status = 0;
        QByteArray body;

        QJsonObject json() const;
        /// The body of a reply, or "HTTP 403" for a failure.
        QString text() const;
    };

    WebClient(QString root, const QString& certificate);

    Answer get(const QString& path, const FormFields& fields = {});
    Answer post(const QString& path, const FormFields& fields = {});
    Answer upload(int account, const QByteArray& file);
    /// Sends them all at once.
    QList<Answer> sendTogether(QList<WebRequest> requests);
    /// Returns at once. `answered` has the answer when it comes, unless `owner` has gone by then.
    void sendLater(WebRequest request, QObject* owner, std::function<void(Answer)> answered);

    /// The address is the name + "@example.org" unless one is given.
    QString enrol(const QString& name, const QString& password = "secret",
                  const QString& email = {});
    Answer signIn(const QString& name, const QString& password = "secret");
    /// Registers and signs in. Returns the account's id.
    int enter(const QString& name);
    QString charge(int account, const QString& coins);

private:
    QString m_root;
    NetworkWeb m_web;
};
