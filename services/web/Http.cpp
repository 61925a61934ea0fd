/*
 * Builds successful answers: each function fills the body, json() also sets the type, and the rest
 * keeps its defaults.
 */
#include "services/web/Http.h"

#include <QJsonDocument>

HttpResponse HttpResponse::text(const QString& text)
{
    return {.body = text.toUtf8()};
}

HttpResponse HttpResponse::number(int number)
{
    return {.body = QByteArray::number(number)};
}

HttpResponse HttpResponse::json(const QJsonObject& object)
{
    return {.type = "application/json",
            .body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}
