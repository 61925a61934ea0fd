#pragma once

#include "model/ObjectList.h"
#include "model/PlayerVO.h"
#include "table/FleetingText.h"

#include <QPointer>
#include <QUrl>

/// The points of a move, which pop up over their author's card.
class PointsBadge : public QObject {
    Q_OBJECT
    OBSERVABLE(int, points, setPoints, 0)
};

/// The picture that stands for a seat: a robot's own, else the one at the seat's address, with the
/// default avatar for a free seat and the default person while it loads or if it fails.
class SeatPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlayerVO* player READ player WRITE setPlayer NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QUrl fallback READ fallback NOTIFY changed)

public:
    static const QUrl ROBOT;
    static const QUrl FREE_SEAT;
    static const QUrl PERSON;

    PlayerVO* player() const { return m_player; }
    void setPlayer(PlayerVO* player);

    QString address() const;
    QUrl fallback() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<PlayerVO> m_player;
};

/// A player's card. It counts the seconds of the player's turn down itself.
class PlayerView : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlayerVO* player READ player CONSTANT)
    Q_PROPERTY(FleetingText* baloon MEMBER m_baloon CONSTANT)
    Q_PROPERTY(int fontSize MEMBER m_fontSize CONSTANT)
    Q_PROPERTY(ObjectListModel* badges READ badges CONSTANT)
    OBSERVABLE(QString, timerText, setTimerText, {})
    OBSERVABLE(bool, timeIsShort, setTimeIsShort, false)

public:
    PlayerView(PlayerVO& player, FleetingText& baloon, int fontSize);

    PlayerVO* player() const { return m_player; }
    ObjectListModel* badges() { return &m_badges; }

    void showPoints(int points);
    void stop() { m_plrInterval.stop(); }

private:
    void tick();

    PlayerVO* m_player;
    FleetingText* m_baloon;
    int m_fontSize;
    ObjectList<PointsBadge> m_badges;
    Timers m_badgeTimers;
    Timer m_plrInterval;
};
