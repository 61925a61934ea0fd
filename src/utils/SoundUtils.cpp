/*
 * Plays wav files from the resources: effects by id, music by its fixed name. Starting an effect
 * stores the function that stops it, for stopSound to call. The music's stopper is dropped, so
 * stopSound does not reach the music.
 */
#include "utils/SoundUtils.h"

#include "platform/AppRun.h"

#include <QPointer>

namespace {

constexpr std::pair<SoundUtils::Id, const char*> EFFECTS[] = {
    {SoundUtils::ALERT, "alertError"},     {SoundUtils::OPEN_GAME, "openGame"},
    {SoundUtils::YOUR_TURN, "yourTurn"},   {SoundUtils::NO_TIME, "noTime"},
    {SoundUtils::SWAP_TILE, "swapTile"},   {SoundUtils::WORD_SUCCESS, "wordSuccess"},
    {SoundUtils::WORD_ERROR, "wordError"}, {SoundUtils::MOVE, "move"},
    {SoundUtils::GAME_OVER, "gameOver"},
};

} // namespace

SoundUtils::SoundUtils(QObject* parent)
    : QObject(parent)
{
}

SoundUtils& SoundUtils::instance()
{
    static QPointer<SoundUtils> instance;
    if (!instance)
        instance = new SoundUtils(&AppRun::current());
    return *instance;
}

void SoundUtils::playSound(Id id)
{
    // An id without a row, such as PLACE_TILE, plays nothing and leaves the last stopper in place,
    // as does any id while muted.
    for (const auto& [effect, name] : EFFECTS) {
        if (effect == id && !m_mute)
            m_stopLastEffect = play(name);
    }
}

void SoundUtils::playMusic() const
{
    if (!m_mute)
        play("musicPlay");
}

void SoundUtils::stopSound() const
{
    // Until an effect has played, this is the field's empty function.
    m_stopLastEffect();
}

Audio::Stopper SoundUtils::play(const QString& name) const
{
    return Audio::current().play(QUrl("qrc:/assets/sounds/" + name + ".wav"), m_volume);
}
