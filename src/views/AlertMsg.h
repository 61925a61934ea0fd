#pragma once

#include "client/core/utils/Observable.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// A pop-up with a message and one button, and in input mode a line to type in.
class AlertMsg : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens open pop-ups")
    OBSERVABLE(QString, titleText, setTitleText, {})
    OBSERVABLE(QString, contentText, setContentText, {})
    OBSERVABLE(bool, modal, setModal, true)
    OBSERVABLE(bool, isInput, setIsInput, false)
    OBSERVABLE(QString, errContentText, setErrContentText, {})
    EDITABLE(QString, inputText, setInputText, {})

public:
    AlertMsg(const QString& content, const QString& title, bool modal, bool removeOnHide);

    /// Turns on input mode. The pop-up may outlast `owner`; the callback does not.
    void askForInput(const QString& errorLine, QObject* owner,
                     std::function<void(const QString&)> callback);

    bool removeOnHide() const { return m_removeOnHide; }

    Q_INVOKABLE void onButton();
    Q_INVOKABLE void close() { Q_EMIT closed(); }

Q_SIGNALS:
    void closed();

private:
    bool m_removeOnHide;
    QPointer<QObject> m_owner;
    std::function<void(const QString&)> m_callback;
};
