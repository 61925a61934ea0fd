/*
 * Holds the options of a new game as indexes and units that suit the controls, and converts them
 * at the edges. restore() and remember() keep those raw values in the settings, while toJson() and
 * numPlayers() give hosts real seconds, language codes and player counts.
 */
#include "views/menu/GameOptionsForm.h"

#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "model/ModelLocator.h"
#include "platform/Settings.h"
#include "utils/Utils.h"

namespace {

constexpr int SECONDS_PER_UNIT = 30;

} // namespace

GameOptionsForm::GameOptionsForm()
{
    // A language missing from the list gives -1, which becomes 0, the first entry.
    setLanguageIndex(std::max<int>(0, ModelLocator::languages().indexOf(Texts::lang().toUpper())));
}

QStringList GameOptionsForm::playerChoices()
{
    QStringList choices;
    // Both ends are included, so entry i stands for minPlayers + i, as numPlayers() assumes.
    for (int count = ModelLocator::minPlayers; count <= ModelLocator::maxPlayers; ++count)
        choices.append(QString::number(count) + ' ' + Texts::Get("playersCol"));
    return choices;
}

QStringList GameOptionsForm::languageChoices()
{
    QStringList choices = ModelLocator::languages();
    // Only the words change, not the order, because languageIndex must fit both this list and
    // ModelLocator::languages().
    std::ranges::transform(choices, choices.begin(), ModelLocator::translate);
    return choices;
}

int GameOptionsForm::numPlayers() const
{
    return ModelLocator::minPlayers + playersIndex();
}

QString GameOptionsForm::timeText() const
{
    return Utils::timeText(timeUnits() * SECONDS_PER_UNIT);
}

void GameOptionsForm::restore()
{
    const Settings& settings = Settings::current();
    // The current value is the fallback, so a switch that was never stored stays as it is.
    setBagsEnabled(settings.value("vowelConsonantBagsEnabled").toBool(bagsEnabled()));
    setSwapEnabled(settings.value("tilesReplacementEnabled").toBool(swapEnabled()));
    setDictionaryEnabled(settings.value("dictionaryUseEnabled").toBool(dictionaryEnabled()));

    // The key holds the index written by remember(), not a count, so its top is the difference of
    // the two limits.
    setPlayersIndex(std::clamp(Json::toInt(settings.value("numPlayers")), 0,
                               ModelLocator::maxPlayers - ModelLocator::minPlayers));
    setNumTiles(std::clamp(Json::toInt(settings.value("numTiles")), MIN_TILES, MAX_TILES));
    // Zero is taken as nothing stored and keeps the present time; other values are brought into 1
    // to MAX_TIME_UNITS.
    if (const int units = Json::toInt(settings.value("timeToThink")))
        setTimeUnits(std::clamp(units, 1, MAX_TIME_UNITS));
}

void GameOptionsForm::remember() const
{
    Settings& settings = Settings::current();
    settings.setValue("numPlayers", playersIndex());
    settings.setValue("numTiles", numTiles());
    settings.setValue("timeToThink", timeUnits());
    settings.setValue("vowelConsonantBagsEnabled", bagsEnabled());
    settings.setValue("tilesReplacementEnabled", swapEnabled());
    settings.setValue("dictionaryUseEnabled", dictionaryEnabled());
    settings.setValue("lang", lang());
}

QJsonObject GameOptionsForm::toJson() const
{
    return {
        {"lang", lang()},
        {"boardType", "classic"},
        {"timeToThink", timeUnits() * SECONDS_PER_UNIT},
        {"numTiles", numTiles()},
        {"vowelConsonantBagsEnabled", bagsEnabled()},
        {"tilesReplacementEnabled", swapEnabled()},
        {"jokerReplacementEnabled", true},
        {"dictionaryUseEnabled", dictionaryEnabled()},
    };
}

QString GameOptionsForm::lang() const
{
    // The index must lie within the list, as at() does not accept one outside it.
    return ModelLocator::languages().at(languageIndex()).toLower();
}
