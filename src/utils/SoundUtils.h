#pragma once

#include "platform/Audio.h"

#include <QObject>

/// The game's effects and its music.
class SoundUtils : public QObject {
    Q_OBJECT

public:
    enum Id {
        ALERT,
        OPEN_GAME,
        YOUR_TURN,
        NO_TIME,
        SWAP_TILE,
        WORD_SUCCESS,
        WORD_ERROR,
        MOVE,
        GAME_OVER,
        /// Has no sound.
        PLACE_TILE,
    };

    static SoundUtils& instance();

    void playSound(Id id);
    /// Once, without repeating.
    void playMusic() const;
    /// Stops the effect started last.
    void stopSound() const;

    // Both concern only the sounds started from now on.
    void setVolume(double volume) { m_volume = volume; }
    void mute(bool mute) { m_mute = mute; }

private:
    explicit SoundUtils(QObject* parent);

    Audio::Stopper play(const QString& name) const;

    double m_volume = 0.8;
    bool m_mute = false;
    Audio::Stopper m_stopLastEffect = [] {};
};
