/*
 * Serves pages and pictures from the Qt resources built into the program. An HTML page is its own
 * content placed into a common frame by replacing markers.
 */
#include "services/web/Pages.h"

#include "services/web/Thumbnail.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray resource(const QString& name)
{
    QFile file(":/services/" + name);
    // Turns an unknown name into "not found", which also answers requests for rules in a language
    // that has no page.
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(HttpStatus::NotFound);
    return file.readAll();
}

/// Puts a page into the frame that all share. Its heading is also its title.
HttpResponse page(const QString& name, const QString& language)
{
    // The dot does not match a line break, so a heading has to stand on one line to become the
    // title.
    static const QRegularExpression heading("<h1>(.*)</h1>");
    const QString content = QString::fromUtf8(resource("pages/" + name + ".html"));
    // The content goes in last, so markers that occur in it are not replaced.
    const QString html = QString::fromUtf8(resource("pages/frame.html"))
                             .replace("{language}", language)
                             .replace("{title}", heading.match(content).captured(1))
                             .replace("{content}", content);
    return {.type = "text/html; charset=utf-8", .body = html.toUtf8()};
}

} // namespace

HttpResponse Pages::rules(const HttpRequest& request)
{
    static const QRegularExpression fileName(R"(\ARULES_([A-Z]{2})\.html\z)");
    // "RULES_DE.html" gives "de" and thus the page "rules-de". A tail of another form captures
    // nothing and leaves "rules-".
    const QString language = fileName.match(request.tail).captured(1).toLower();
    return page("rules-" + language, language);
}

HttpResponse Pages::terms(const HttpRequest&)
{
    return page("terms", "en");
}

HttpResponse Pages::privacy(const HttpRequest&)
{
    return page("privacy", "en");
}

HttpResponse Pages::icon(const HttpRequest&)
{
    return {.type = "image/png", .body = resource("quillory.png")};
}

QByteArray Pages::defaultAvatar()
{
    // Made on the first call and kept; the initialization of a static is thread-safe, so workers
    // may call this at once.
    static const QByteArray jpeg = thumbnailOf(resource("images/defaultAvatarBig.png")).value();
    return jpeg;
}
