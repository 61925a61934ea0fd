/*
 * Reads loosely typed JSON values without ever failing: what does not fit becomes 0, false or a
 * null string. The integer and flag readers build on toNumber.
 */
#include "client/core/utils/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace Json {

double toNumber(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    const double number = value.isString() ? value.toString().toDouble() : value.toDouble();
    // The texts "inf" and "nan" convert to doubles that are not finite; they count as 0.
    return std::isfinite(number) ? number : 0;
}

quint32 toUnsigned(const QJsonValue& value)
{
    // The remainder keeps its sign and fits qint64, so both casts are defined. -1.5 becomes -1 and
    // then 4294967295, which toInt turns back into -1.
    return static_cast<quint32>(static_cast<qint64>(std::fmod(toNumber(value), 0x1p32)));
}

int toInt(const QJsonValue& value)
{
    return static_cast<int>(toUnsigned(value));
}

bool toFlag(const QJsonValue& value)
{
    // The text "0" is true here, although toNumber reads it as 0.
    if (value.isString())
        return !value.toString().isEmpty();
    return value.isArray() || value.isObject() || toNumber(value) != 0;
}

QString toText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace Json
