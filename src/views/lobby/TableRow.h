/*
 * Wraps a JSON row as a value that QML can read by property. The row is the only data held, and
 * the getters convert from it on each call, so copies stay independent and nothing needs updating
 * when a row is replaced.
 */
#pragma once

#include "client/core/utils/Json.h"

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One table of the lobby, as the game server last described it.
class TableRow {
    // A gadget has no change signals, hence the CONSTANT properties. A changed table reaches the
    // view as a whole new value through OpenTables.
    Q_GADGET
    QML_VALUE_TYPE(tableRow)
    Q_PROPERTY(QString title READ title CONSTANT)
    /// {text, isFree} for each seat.
    Q_PROPERTY(QVariantList seats READ seats CONSTANT)
    Q_PROPERTY(bool seatsMe READ seatsMe CONSTANT)
    Q_PROPERTY(bool hasPassword READ hasPassword CONSTANT)
    Q_PROPERTY(bool vip READ vip CONSTANT)
    Q_PROPERTY(bool hasCredits READ hasCredits CONSTANT)
    Q_PROPERTY(bool bagsEnabled READ bagsEnabled CONSTANT)
    Q_PROPERTY(bool dictionaryEnabled READ dictionaryEnabled CONSTANT)
    Q_PROPERTY(bool jokerEnabled READ jokerEnabled CONSTANT)
    Q_PROPERTY(bool swapEnabled READ swapEnabled CONSTANT)
    Q_PROPERTY(QString numTiles READ numTiles CONSTANT)
    Q_PROPERTY(QString timeToThink READ timeToThink CONSTANT)

public:
    // Holds the server's keys, and "needed" as well once OpenTables has processed it.
    QJsonObject row;

    // Compares entire rows, so a change in a field that no getter reads still counts as a change.
    bool operator==(const TableRow&) const = default;

    // OpenTables matches old and new rows by this number.
    int id() const { return Json::toInt(row["id"]); }
    QString creator() const { return Json::toText(row["creatorUsername"]); }
    /// How many seats are free.
    int needed() const;

    QString title() const;
    QVariantList seats() const;
    /// Whether the signed-in player sits here.
    bool seatsMe() const;
    bool hasPassword() const { return flag("hasPassword"); }
    bool vip() const { return flag("vip"); }
    bool hasCredits() const { return Json::toNumber(row["credits"]) > 0; }
    bool bagsEnabled() const { return flag("vowelConsonantBagsEnabled"); }
    bool dictionaryEnabled() const { return flag("dictionaryUseEnabled"); }
    bool jokerEnabled() const { return flag("jokerReplacementEnabled"); }
    bool swapEnabled() const { return flag("tilesReplacementEnabled"); }
    QString numTiles() const { return Json::toText(row["numTiles"]); }
    QString timeToThink() const { return Json::toText(row["timeToThink"]); }

private:
    bool flag(const char* key) const { return Json::toFlag(row[key]); }
    // The number under the key, clamped to 0 and the most seats a table may have.
    int count(const char* key) const;
    QStringList participants() const;
};
