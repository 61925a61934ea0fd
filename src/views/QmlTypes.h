/*
 * Exposes C++ from the lower libraries to layouts: two singletons forward texts, layout size and
 * network activity, and two gadgets register existing types without any change to their headers.
 */
#pragma once

#include "client/core/model/Texts.h"
#include "intro/VBoxQEV.h"
#include "model/ObjectList.h"
#include "platform/Device.h"
#include "platform/Web.h"

#include <QtQml/qqmlregistration.h>

// What layouts see of the libraries below, which know nothing of QML.

class TextsForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON

public:
    Q_INVOKABLE QString Get(const QString& key) const { return Texts::Get(key); }
};

class PlatformForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Platform)
    QML_SINGLETON
    Q_PROPERTY(QSize layoutSize READ layoutSize CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    PlatformForQml()
    {
        connect(&Web::current(), &Web::runningChanged, this, &PlatformForQml::busyChanged);
    }

    static QSize layoutSize() { return Device::current().layoutSize(); }
    // Going from one running request to two signals a change, yet the value stays true.
    static bool busy() { return Web::current().running() > 0; }

Q_SIGNALS:
    void busyChanged();
};

// Anonymous, so layouts can use a list they are given, such as the navigator's alerts, but cannot
// create one.
struct ObjectListModelForQml {
    Q_GADGET
    QML_FOREIGN(ObjectListModel)
    QML_ANONYMOUS
};

struct VBoxQEVForQml {
    Q_GADGET
    QML_FOREIGN(VBoxQEV)
    QML_NAMED_ELEMENT(VBoxQEV)
};
