#pragma once

#include "platform/Audio.h"

#include <list>
#include <memory>

class DesktopAudio : public Audio {
public:
    Stopper play(const QUrl& sound, double volume) override;

private:
    struct Voice;

    std::shared_ptr<Voice> freeVoice(const QUrl& sound);

    /// Kept when they fall silent: a voice that has loaded its sound starts without delay.
    std::list<std::shared_ptr<Voice>> m_voices;
};
