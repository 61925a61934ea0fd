/*
 * Tracks how many requests show the busy indicator and folds the caller's two handlers into one
 * completion, which transfer() receives with the request. It also percent-encodes text and form
 * fields.
 */
#include "platform/Web.h"

#include "platform/UncaughtErrors.h"

#include <QUrl>

void Web::send(const WebRequest& request, QObject* owner, ReplyHandler onReply,
               FailureHandler onFailure)
{
    // A request without the indicator weighs 0, so addRunning() neither changes the count nor
    // emits.
    const int weight = request.showsBusy ? 1 : 0;
    addRunning(weight);
    const auto end = [this, weight, owner = QPointer(owner), onReply = std::move(onReply),
                      onFailure = std::move(onFailure)](const Outcome& outcome) {
        // Comes before the owner check, since the count must fall even when the owner has gone.
        addRunning(-weight);
        if (!owner)
            return;
        guarded("web reply", [&] {
            if (const auto* reply = std::get_if<WebReply>(&outcome); reply && onReply)
                onReply(*reply);
            if (const auto* failure = std::get_if<WebFailure>(&outcome); failure && onFailure)
                onFailure(*failure);
        });
    };
    transfer(request, {owner, end});
}

QString Web::encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QByteArray Web::encodeForm(const FormFields& fields)
{
    // QUrlQuery would leave "+" and "%41" as they are, and the peer would read " " and "A".
    QByteArrayList pairs;
    // A field "a" with the value "b c&d" becomes "a=b%20c%26d", so a separator inside a value
    // cannot split the pair.
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

void Web::addRunning(int change)
{
    if (change == 0)
        return;
    m_running += change;
    Q_EMIT runningChanged();
}
