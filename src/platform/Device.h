#pragma once

#include "platform/Service.h"

#include <QSize>
#include <QString>

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    virtual QString manufacturer() const = 0;
    virtual QString osName() const = 0;
    /// The application's version label; empty when it cannot be read.
    virtual QString appVersion() const = 0;

    /// The size at which screens are laid out, always in portrait.
    virtual QSize layoutSize() const = 0;

    /// Keeps the display on for the rest of the run.
    virtual void keepAwake() = 0;

    /// Hands `url` to the system's browser.
    virtual void openPage(const QString& url) = 0;
};
