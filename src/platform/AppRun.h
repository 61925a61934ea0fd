#pragma once

#include "platform/Service.h"

#include <QObject>

/// One run of the program, and the parent of the objects that exist once per run. Install it
/// after the other services, so that those objects go before what they use.
class AppRun : public QObject, public Service<AppRun> {
public:
    AppRun() = default;

    ~AppRun() override
    {
        // Newest first: a later object may lean on an earlier one.
        while (!children().isEmpty())
            delete children().constLast();
    }
};
