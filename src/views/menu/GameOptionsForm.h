#pragma once

#include "client/core/utils/Observable.h"

#include <QJsonObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The options that every new game has, on the device or at an online table.
class GameOptionsForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it")
    Q_PROPERTY(QStringList playerChoices READ playerChoices CONSTANT)
    Q_PROPERTY(QStringList languageChoices READ languageChoices CONSTANT)
    Q_PROPERTY(int minTiles MEMBER MIN_TILES CONSTANT)
    Q_PROPERTY(int maxTiles MEMBER MAX_TILES CONSTANT)
    Q_PROPERTY(int maxTimeUnits MEMBER MAX_TIME_UNITS CONSTANT)
    Q_PROPERTY(int numPlayers READ numPlayers NOTIFY playersIndexChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeUnitsChanged)
    EDITABLE(int, playersIndex, setPlayersIndex, 0)
    EDITABLE(int, languageIndex, setLanguageIndex, 0)
    EDITABLE(int, numTiles, setNumTiles, 7)
    /// The time to think, in units of 30 seconds.
    EDITABLE(int, timeUnits, setTimeUnits, 4)
    EDITABLE(bool, bagsEnabled, setBagsEnabled, false)
    EDITABLE(bool, swapEnabled, setSwapEnabled, true)
    EDITABLE(bool, dictionaryEnabled, setDictionaryEnabled, true)

public:
    /// Starts at the interface language.
    GameOptionsForm();

    static QStringList playerChoices();
    static QStringList languageChoices();
    int numPlayers() const;
    QString timeText() const;

    /// Takes what the last local game was started with. The language stays.
    void restore();
    void remember() const;

    /// Everything but the number of players, under the keys that hosts read.
    QJsonObject toJson() const;

private:
    static constexpr int MIN_TILES = 7;
    static constexpr int MAX_TILES = 10;
    static constexpr int MAX_TIME_UNITS = 10;

    QString lang() const;
};
