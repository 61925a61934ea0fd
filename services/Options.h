#pragma once

#include "services/web/WebOptions.h"

#include <QStringList>

/// The command line of quillory-services.
struct Options {
    QString dataFolder;
    QHostAddress address;
    quint16 gamePort = 0;
    WebOptions web;

    /// Throws a `ServiceError` that explains a bad option. --help and --version end the program.
    static Options parse(const QStringList& arguments);
};
