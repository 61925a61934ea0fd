/*
 * Holds what tests share: a fixture that turns leftover uncaught errors into failures, two ways to
 * run the event loop, a short notation for JSON, and printers that make GoogleTest's messages
 * readable.
 */
#include "support/Support.h"

#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "commands/Payloads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTimer>

PlatformTest::PlatformTest()
{
    // The language outlives a test, so one that changes it would otherwise affect the next.
    Texts::setLang("en");
}

PlatformTest::~PlatformTest()
{
    for (const UncaughtError& error : std::as_const(uncaught))
        ADD_FAILURE() << "uncaught in " << qPrintable(error.origin + ": " + error.message);
}

bool eventually(const std::function<bool()>& condition, Milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    QTimer wakeUp; // For conditions that come true without an event on this thread.
    wakeUp.start(2ms);
    // The condition is checked before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside a running event loop, processEvents() leaves objects given to deleteLater()
        // alive, so their deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QJsonObject json(QByteArray text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.replace('\'', '"'));
    EXPECT_TRUE(document.isObject()) << "not a JSON object: " << text.constData();
    return document.object();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

// Inside an array an undefined value would become null, so it is printed apart.
void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << (value.isUndefined() ? "undefined" : Json::toText(QJsonArray{value}).toStdString());
}

void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << Json::toText(object).toStdString();
}

void PrintTo(const QJsonArray& array, std::ostream* out)
{
    *out << Json::toText(array).toStdString();
}

void PrintTo(const LetterVO& letter, std::ostream* out)
{
    PrintTo(Payloads::boardLetter(letter), out);
}
