#pragma once

#include "platform/Web.h"
#include "views/MobileView.h"

/// One player's record and latest games.
class StatsView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

public:
    enum State { Loading, Shown, NoStats, Failed };
    Q_ENUM(State)

    enum CalloutTarget { Nothing, Elo, Rank };
    Q_ENUM(CalloutTarget)

    OBSERVABLE(QString, nickname, setNickname, {})
    OBSERVABLE(State, state, setState, Loading)
    OBSERVABLE(QString, heading, setHeading, {})
    OBSERVABLE(QString, winsText, setWinsText, {})
    OBSERVABLE(QString, losesText, setLosesText, {})
    OBSERVABLE(QString, eloText, setEloText, {})
    OBSERVABLE(QString, icon, setIcon, {})
    OBSERVABLE(int, rank, setRank, 0)
    /// {date, others, duration, won, broken} for each game.
    OBSERVABLE(QVariantList, history, setHistory, {})
    /// What the explanation of the ELO points points at, while it is open.
    EDITABLE(CalloutTarget, calloutTarget, setCalloutTarget, Nothing)

public:
    Q_INVOKABLE bool hasStats(const QString& name) const { return !name.contains("Robot"); }
    Q_INVOKABLE void onName(const QString& name);
    Q_INVOKABLE void onBack() { model().changeView(Screen::ProfileView); }

    bool onBackPressed() override;

private:
    void onShow(const QJsonObject& data) override;
    void onRemove() override { setCalloutTarget(Nothing); }

    void onStatsResult(const WebReply& reply);
    void showEntry(const QJsonObject& entry);
    void showHistory();
};
