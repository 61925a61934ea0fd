/*
 * Sends requests through the game's own network class and holds the test until the answers are in.
 * Single requests are a list of one: each goes through sendTogether, which starts everything with
 * sendLater and then waits for as many answers as there were requests. The helpers for accounts
 * and coins only fill in form fields on top of that.
 */
#include "services/WebClient.h"

#include "support/Support.h"

#include <QJsonDocument>
#include <QTemporaryFile>

QJsonObject WebClient::Answer::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QString WebClient::Answer::text() const
{
    return status == 200 ? QString::fromUtf8(body) : QString("HTTP %1").arg(status);
}

WebClient::WebClient(QString root, const QString& certificate)
    : m_root(std::move(root))
    , m_web(certificate)
{
}

WebClient::Answer WebClient::get(const QString& path, const FormFields& fields)
{
    return sendTogether({{WebRequest::Method::Get, path, fields}}).first();
}

WebClient::Answer WebClient::post(const QString& path, const FormFields& fields)
{
    return sendTogether({{.url = path, .fields = fields}}).first();
}

WebClient::Answer WebClient::upload(int account, const QByteArray& file)
{
    // The file is removed when this function returns. That is late enough, because sendTogether
    // waits for the answer first.
    QTemporaryFile picture;
    // The upload names the file, so bytes still in the write buffer would be missing from it
    // without the flush.
    EXPECT_TRUE(picture.open() && picture.write(file) == file.size() && picture.flush());
    const QString path = Config::UPLOAD_AVATAR_URL.path + QString::number(account);
    return sendTogether({{.url = path, .upload = picture.fileName()}}).first();
}

QList<WebClient::Answer> WebClient::sendTogether(QList<WebRequest> requests)
{
    // Should the wait time out, the owner goes with this function, and a late answer is dropped
    // instead of written to a dead list.
    QObject owner;
    QList<Answer> answers;
    // Answers are appended as they arrive, so their order need not be that of the requests.
    for (WebRequest& request : requests)
        sendLater(std::move(request), &owner, [&](Answer answer) { answers.append(answer); });
    EXPECT_TRUE(eventually([&] { return answers.size() == requests.size(); }, 120s));
    // After a timeout this fills the gaps with answers of status 0, so that first() in the callers
    // has something to return.
    answers.resize(requests.size());
    return answers;
}

void WebClient::sendLater(WebRequest request, QObject* owner, std::function<void(Answer)> answered)
{
    request.url.prepend(m_root);
    m_web.send(
        request, owner,
        [answered](const WebReply& reply) {
            answered({200, reply.body});
        },
        [answered](const WebFailure& failure) { answered({failure.status}); });
}

QString WebClient::enrol(const QString& name, const QString& password, const QString& email)
{
    return post(Config::REGISTER_URL.path,
                {{"username", name},
                 {"password", password},
                 {"password2", password},
                 {"email", email.isEmpty() ? name + "@example.org" : email}})
        .text();
}

WebClient::Answer WebClient::signIn(const QString& name, const QString& password)
{
    return get(Config::LOGIN_URL.path,
               {{"username", name}, {"password", password}, {"gameID", "quillory"}});
}

int WebClient::enter(const QString& name)
{
    // A gtest ASSERT cannot stand in a function that returns a value, so a failed registration is
    // noted and the sign-in is tried all the same.
    EXPECT_EQ(enrol(name), "9");
    return signIn(name).json().value("id").toInt();
}

QString WebClient::charge(int account, const QString& coins)
{
    return post(Config::RELOAD_COINS_URL.path,
                {{"userID", QString::number(account)}, {"productID", ""}, {"charge", coins}})
        .text();
}
