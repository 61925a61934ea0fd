/*
 * Runs the tests without a display, drawing in software, and turns any logged message above debug
 * and info level into a test failure.
 */
#include "Config.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Has to precede the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationVersion(Config::VERSION);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
