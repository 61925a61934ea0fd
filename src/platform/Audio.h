#pragma once

#include "platform/Service.h"

#include <QUrl>

#include <functional>

/// Plays embedded sounds. They overlap, and one that cannot be played is silently skipped.
class Audio : public Service<Audio> {
public:
    /// Stops one playback. Harmless once that has ended.
    using Stopper = std::function<void()>;

    /// Plays `sound` once from its start, at a volume from 0 to 1.
    virtual Stopper play(const QUrl& sound, double volume) = 0;
};
