#pragma once

#include "views/lobby/LobbyScreen.h"

/// A lobby screen with a line that tells why the server refused its last request.
class ErrorLineScreen : public LobbyScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    /// Kept for a refusal whose code has no text of its own.
    OBSERVABLE(QString, errorText, setErrorText, {})
    OBSERVABLE(bool, showsError, setShowsError, false)

protected:
    ErrorLineScreen();

    /// Shows the error line exactly for a refused join, and tells whether it was one.
    bool showJoinError(const QJsonObject& response);
};
