#pragma once

#include "client/core/utils/Observable.h"
#include "platform/Timer.h"

/// A text that empties itself a while after it was last set: the status line, a chat balloon.
class FleetingText : public QObject {
    Q_OBJECT
    OBSERVABLE(QString, text, setText, {})
    /// Stays when the text empties, so that a layout can fade it out.
    OBSERVABLE(QString, lastText, setLastText, {})

public:
    void show(const QString& text, Milliseconds time)
    {
        setLastText(text);
        setText(text);
        m_timer.start(time, [this] { setText({}); });
    }

private:
    Timer m_timer;
};
