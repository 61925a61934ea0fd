#pragma once

#include "platform/AppRun.h"
#include "platform/ManualClock.h"
#include "platform/Random.h"
#include "platform/ShippedFiles.h"
#include "platform/Tasks.h"
#include "platform/UncaughtErrors.h"
#include "support/Doubles.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gmock/gmock.h>

/// The fixture of all tests: a platform without an outside. An uncaught error fails the test,
/// unless the test takes it out of `uncaught`.
class PlatformTest : public testing::Test {
protected:
    PlatformTest();
    ~PlatformTest() override;

    QList<UncaughtError> uncaught;

    Installed<UncaughtErrors> errors{
        [this](const UncaughtError& error) { uncaught.append(error); }};
    Installed<ManualClock> clock;
    Installed<Random> random{1};
    Installed<ClockedTasks> tasks;
    Installed<ScriptedWeb> web;
    Installed<LoopbackDialer> dialer;
    Installed<MemorySettings> settings;
    Installed<MemorySecretStore> secrets;
    Installed<ShippedFiles> shippedFiles;
    Installed<AppRun> run;
};

/// Runs the event loop until `condition` holds, for what really takes time: sockets, threads and
/// processes. The limit only ends a test that has already failed.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, Milliseconds limit = 30s);

/// Delivers the events that are already waiting, deferred deletions included.
void processEvents();

/// Parses a JSON object in which single quotes stand for double ones.
QJsonObject json(QByteArray text);

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);
void PrintTo(const QJsonObject& object, std::ostream* out);
void PrintTo(const QJsonArray& array, std::ostream* out);

struct LetterVO;
void PrintTo(const LetterVO& letter, std::ostream* out);
