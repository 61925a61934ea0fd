/*
 * Implements Device without any state of its own, so every call works out its answer afresh.
 */
#pragma once

#include "platform/Device.h"

class DesktopDevice : public Device {
public:
    QString manufacturer() const override;
    QString osName() const override;
    QString appVersion() const override;
    QSize layoutSize() const override;
    void keepAwake() override;
    void openPage(const QString& url) override;
};
