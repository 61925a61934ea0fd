#pragma once

#include "platform/Service.h"

#include <QString>

/// The system's plain message box, as opposed to the game's own pop-up.
class MessageBoxes : public Service<MessageBoxes> {
public:
    /// Returns at once.
    virtual void show(const QString& text) = 0;
};
