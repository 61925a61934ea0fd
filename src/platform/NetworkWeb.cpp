/*
 * Sends GET, form and upload requests and reports how they end. transfer opens the request and
 * hands the reply to a Download, which gathers the body until the reply finishes, grows too large
 * or runs out of time. A request that cannot be opened fails through the event loop instead.
 * Requests share one network manager, and so its cookies.
 */
#include "platform/NetworkWeb.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace {

std::unique_ptr<QHttpMultiPart> multipartOf(const QString& path)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    // A child of the form, because the part reads from the file without owning it and the upload
    // goes on after this function returns.
    auto* file = new QFile(path, form.get());
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;

    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QString(R"(form-data; name="file"; filename="%1")")
                       .arg(Web::encode(QFileInfo(path).fileName())));
    part.setBodyDevice(file);
    form->append(part);
    return form;
}

// Adds to the authorities the request already trusts. With an empty path or a file that cannot be
// opened, the request stays as it was.
void alsoTrust(QNetworkRequest& request, const QString& certificatePath)
{
    QFile file(certificatePath);
    if (certificatePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    QSslConfiguration tls = request.sslConfiguration();
    tls.addCaCertificates(QSslCertificate::fromDevice(&file));
    request.setSslConfiguration(tls);
}

} // namespace

/// Collects one reply within the limits of time and size. It is the reply's child.
class NetworkWeb::Download : public QObject {
public:
    Download(QNetworkReply* reply, Completion complete)
        : QObject(reply)
        , m_reply(reply)
        , m_complete(std::move(complete))
    {
        // With a bounded buffer the network waits until read() has taken what arrived, so a huge
        // reply cannot pile up before its size is checked.
        reply->setReadBufferSize(256 * 1024);
        connect(reply, &QNetworkReply::readyRead, this, &Download::read);
        connect(reply, &QNetworkReply::finished, this, &Download::finish);
        m_deadline.start(TIME_LIMIT, [this] { end(WebFailure{0, "TimeoutError"}); });
    }

private:
    void read()
    {
        // Asks for one byte more than the limit: a body of exactly 4194304 bytes passes, and byte
        // 4194305 gives an oversized one away.
        m_body += m_reply->read(MAX_REPLY_BYTES + 1 - m_body.size());
        if (m_body.size() > MAX_REPLY_BYTES)
            end(WebFailure{0, "ReplyTooLargeError"});
    }

    void finish()
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Integer division accepts 200 to 299; without an HTTP answer the status is 0 and fails.
        if (m_reply->error() == QNetworkReply::NoError && status / 100 == 2) {
            // Stored before the completion runs, so a request made from there already carries the
            // new cookies.
            if (m_complete.owner)
                keepCookies();
            return end(WebReply{m_body});
        }
        // The error's name, not its text: that quotes the address, which may hold a password.
        end(WebFailure{status, QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(
                                   m_reply->error())});
    }

    void keepCookies()
    {
        const QVariant cookies = m_reply->header(QNetworkRequest::SetCookieHeader);
        m_reply->manager()->cookieJar()->setCookiesFromUrl(cookies.value<QList<QNetworkCookie>>(),
                                                           m_reply->url());
    }

    void end(const Outcome& outcome)
    {
        m_deadline.stop();
        // Must come before abort, which emits finished and would lead back here through finish.
        m_reply->disconnect(this);
        m_reply->abort();
        // Deferred, because this may be running inside a signal of the reply; the reply takes this
        // object with it.
        m_reply->deleteLater();
        m_complete(outcome);
    }

    QNetworkReply* m_reply;
    Completion m_complete;
    QByteArray m_body;
    Timer m_deadline;
};

NetworkWeb::NetworkWeb(QString trustedCertificate)
    : m_trustedCertificate(std::move(trustedCertificate))
{
}

NetworkWeb::~NetworkWeb()
{
    // Closing the network aborts what is still running, and nobody is left to hear of it.
    if (m_network) {
        for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>())
            reply->blockSignals(true);
    }
}

void NetworkWeb::transfer(const WebRequest& request, Completion complete)
{
    if (QNetworkReply* reply = open(request)) {
        new Download(reply, std::move(complete));
        return;
    }
    // Queued so that the caller hears of the failure only after transfer has returned. If this
    // object goes first, the call is dropped.
    QMetaObject::invokeMethod(
        this,
        [complete = std::move(complete)] {
            complete(WebFailure{0, "InvalidRequestError"});
        },
        Qt::QueuedConnection);
}

QNetworkReply* NetworkWeb::open(const WebRequest& request)
{
    QUrl url(request.url);
    // Qt would also serve file: and qrc:, and some addresses come from other players.
    if (url.scheme() != "https" && url.scheme() != "http")
        return nullptr;
    const bool isGet = request.method == WebRequest::Method::Get;
    // Replaces a query already in the address; without fields that query stays.
    if (isGet && !request.fields.isEmpty())
        url.setQuery(QString::fromLatin1(encodeForm(request.fields)));

    QNetworkRequest http(url);
    // Keeps Qt from storing cookies as they arrive; Download does so once it knows that the reply
    // is heard.
    http.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    alsoTrust(http, m_trustedCertificate);
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    if (isGet)
        return m_network->get(http);
    if (request.upload.isEmpty()) {
        http.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return m_network->post(http, encodeForm(request.fields));
    }
    auto form = multipartOf(request.upload);
    if (!form)
        return nullptr;
    QNetworkReply* reply = m_network->post(http, form.get());
    // The form must last as long as the upload that reads it, so the reply takes it over.
    form.release()->setParent(reply);
    return reply;
}
