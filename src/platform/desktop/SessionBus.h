#pragma once

#include <QFile>

/// Whether the desktop has a session bus. Using one that is not there would launch it, and with it
/// services that the user never chose to run, such as a new keyring that asks for a password.
inline bool hasSessionBus()
{
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
           || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}
