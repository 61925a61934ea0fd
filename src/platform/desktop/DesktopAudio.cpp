/*
 * Plays sounds through a pool of voices, reusing silent ones. play() gets a voice from
 * freeVoice(), starts it and returns a stopper that refers to it only weakly.
 */
#include "platform/desktop/DesktopAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace {

constexpr int MAX_VOICES_PER_SOUND = 4;

} // namespace

struct DesktopAudio::Voice {
    QSoundEffect effect;
    /// How often it was started, so that a stale stopper cannot cut a later playback.
    int starts = 0;
};

Audio::Stopper DesktopAudio::play(const QUrl& sound, double volume)
{
    const auto voice = QMediaDevices::defaultAudioOutput().isNull() ? nullptr : freeVoice(sound);
    if (!voice)
        return [] {};

    voice->effect.setVolume(static_cast<float>(volume));
    voice->effect.play();
    // The stopper remembers the number of its own start: one from start 1 does nothing once the
    // voice has been started again.
    return [weak = std::weak_ptr(voice), start = ++voice->starts] {
        if (const auto playing = weak.lock(); playing && playing->starts == start)
            playing->effect.stop();
    };
}

std::shared_ptr<DesktopAudio::Voice> DesktopAudio::freeVoice(const QUrl& sound)
{
    int busy = 0;
    for (const auto& voice : m_voices) {
        if (voice->effect.source() != sound)
            continue;
        if (!voice->effect.isPlaying())
            return voice;
        // Counts the voices still playing this sound. With four busy, a fifth playback gets null
        // and stays silent.
        ++busy;
    }
    if (busy == MAX_VOICES_PER_SOUND)
        return nullptr;
    m_voices.push_back(std::make_shared<Voice>());
    m_voices.back()->effect.setSource(sound);
    return m_voices.back();
}
