#pragma once

#include <QJsonValue>
#include <QString>

/// How a value from outside is read, whatever type it came as. Peers are loose: a number may
/// arrive as text and a flag as a number.
namespace Json {

/// A number, the number in a text, or 1 for true; anything else is 0.
double toNumber(const QJsonValue& value);

/// `toNumber` cut toward zero and wrapped to 32 bits.
quint32 toUnsigned(const QJsonValue& value);
int toInt(const QJsonValue& value);

/// False for absent, null, false, 0 and the empty text.
bool toFlag(const QJsonValue& value);

/// A null string for absent and null; a number in decimal; a list or an object as compact JSON.
QString toText(const QJsonValue& value);

} // namespace Json
