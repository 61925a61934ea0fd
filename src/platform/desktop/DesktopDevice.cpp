/*
 * Describes the machine and the app through Qt and, for the vendor, a Linux system file. It also
 * asks the session bus to hold off the screen saver and opens web pages.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QUrl>

QString DesktopDevice::manufacturer() const
{
    QFile vendor("/sys/class/dmi/id/sys_vendor");
    return vendor.open(QIODevice::ReadOnly) ? QString::fromUtf8(vendor.readAll().trimmed())
                                            : "Desktop";
}

QString DesktopDevice::osName() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::appVersion() const
{
    return QGuiApplication::applicationVersion();
}

QSize DesktopDevice::layoutSize() const
{
    const auto system = QOperatingSystemVersion::currentType();
    // Desktop systems get a fixed portrait size; only the mobile ones derive it from the screen.
    if (system != QOperatingSystemVersion::Android && system != QOperatingSystemVersion::IOS)
        return {540, 960};

    constexpr double PIXELS_PER_MILLIMETRE = 240 / 25.4;
    // Converts millimetres at 240 pixels an inch: a screen of 68 by 150 mm gives 643 by 1417.
    const QSize size =
        (QGuiApplication::primaryScreen()->physicalSize() * PIXELS_PER_MILLIMETRE).toSize();
    // The result is portrait however the screen is turned.
    return size.width() < size.height() ? size : size.transposed();
}

void DesktopDevice::keepAwake()
{
    if (!hasSessionBus())
        return;

    // The screen saver stays off until this process leaves the bus.
    auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver",
                                                  "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QGuiApplication::applicationName() << "A game is open";
    // Does not wait for a reply, so a desktop without this service causes no delay.
    QDBusConnection::sessionBus().send(inhibit);
}

void DesktopDevice::openPage(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}
