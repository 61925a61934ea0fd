#pragma once

#include "table/GameTable.h"
#include "views/MobileView.h"
#include "views/game/ReportBugView.h"

class SinglePlayerController;

/// The screen of every game. It sets its table up with a local host or the game server, carries
/// the table's commands there, and leads out again.
class TavlenGameView : public MobileView, private TableOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    Q_PROPERTY(GameTable* table READ table CONSTANT)
    Q_PROPERTY(ReportBugView* bugReport READ bugReport CONSTANT)

public:
    TavlenGameView();
    ~TavlenGameView() override;

    GameTable* table() { return &m_table; }
    ReportBugView* bugReport() { return &m_bugReport; }
    /// Null in an online game.
    const SinglePlayerController* localHost() const { return m_singlePlayerController.get(); }

    /// Leaves the game. A local one is saved.
    Q_INVOKABLE void quit();
    /// Leaves from the game-over panel.
    Q_INVOKABLE void onLobbyClick();
    Q_INVOKABLE void onBug() { m_bugReport.open(m_roomID); }

    void onViewActivate() override;
    bool onBackPressed() override;
    bool onCloseRequested() override;

private:
    void onShow(const QJsonObject& params) override;
    void onRemove() override;

    void sendGame(const QString& cmdName, const QJsonObject& data) override;
    void showAlert(const QString& content, const QString& title) override;
    void restoreFailed() override;

    void robotGameReady(const QJsonObject& params);
    void onlineGameReady(const QJsonObject& params);
    void passTo(int playerID);
    /// Stops the local host, and tells whether its game is safe.
    bool leaveLocalGame();
    void alertFailure();

    GameTable m_table{*this};
    Guarded<ReportBugView> m_bugReport;
    std::unique_ptr<SinglePlayerController> m_singlePlayerController;
    /// The host could not run its game, which therefore must not replace the stored one.
    bool m_hostHasFailed = false;
    int m_roomID = 0;
};
