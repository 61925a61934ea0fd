#pragma once

#include "client/core/utils/Observable.h"

#include <QtQml/qqmlregistration.h>

/// The overlay that sends the player's words, with the trace log, to the web API.
class ReportBugView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it")
    OBSERVABLE(bool, isOpen, setIsOpen, false)
    OBSERVABLE(bool, isSending, setIsSending, false)

public:
    /// `roomID` is 0 for a local game.
    void open(int roomID);

    Q_INVOKABLE void onSend(const QString& text);
    Q_INVOKABLE void onBack() { setIsOpen(false); }

Q_SIGNALS:
    /// The overlay stays, with its text.
    void failed();

private:
    int m_roomID = 0;
};
