#pragma once

#include "client/core/IConnection.h"
#include "client/core/utils/Observable.h"
#include "model/Navigation.h"
#include "model/SelfPlayerInfo.h"

#include <QJsonArray>
#include <QStringList>

#include <memory>

class Interstitial;

/// What outlives a screen: the signed-in player, the connection and the way to the next screen.
class ModelLocator : public QObject {
    Q_OBJECT

public:
    enum Mode { MULTIPLAYER, SINGLEPLAYER, PASS_TO_PLAYER };
    Q_ENUM(Mode)

    enum class ConnectionState { None, Connecting, Connected, Reconnected, Closed };
    Q_ENUM(ConnectionState)

    /// The kind of game on the game screen.
    OBSERVABLE(Mode, mode, setMode, MULTIPLAYER)
    OBSERVABLE(ConnectionState, connectionState, setConnectionState, ConnectionState::None)
    OBSERVABLE(int, myCoins, setMyCoins, 0)
    /// The account that signed in last; 0 before any did.
    OBSERVABLE(int, loggedUserID, setLoggedUserID, 0)
    OBSERVABLE(bool, loggedWithGoogle, setLoggedWithGoogle, false)
    OBSERVABLE(bool, clientDropped, setClientDropped, false)
    /// The screen last asked for, which may not be showing yet.
    OBSERVABLE(QString, currentViewClassName, setCurrentViewClassName, {})
    /// The rows of the statistics screen.
    OBSERVABLE(QJsonArray, historyGames, setHistoryGames, {})

public:
    static constexpr int minPlayers = 2;
    static constexpr int maxPlayers = 4;

    /// Where "join table response" says that the player sits: at a table that waits for players,
    /// at one whose game runs, or nowhere, as after leaving one.
    static constexpr QLatin1StringView JOIN_WAITING{"waiting"};
    static constexpr QLatin1StringView JOIN_PLAYING{"playing"};
    static constexpr QLatin1StringView JOIN_NONE{"none"};

    static ModelLocator& getInstance();

    /// The game languages' upper-case codes, in the order in which they are offered.
    static QStringList languages();
    /// The English name of such a code; any other text unchanged.
    static QString translate(const QString& key);
    /// The version label without its dots.
    static QString getClientVersion();

    /// The only way from one screen to another. `moveBack` slides the new one in from the left.
    void changeView(Screen view, const QJsonObject& data = {}, bool moveBack = false);

    /// The game-server connection, from a sign-in to the sign-out.
    IConnection* connection() const { return m_connection; }
    /// Closes the connection that it replaces. A listener of that connection may call it.
    void setConnection(std::unique_ptr<IConnection> connection);

    QPointer<Navigator> currentNavigator;
    SelfPlayerInfo selfPlayerInfo;
    /// In pass-to-play, the seat of the player who holds the device.
    QPointer<PlayerVO> player;
    /// Loaded during a game, shown after it.
    std::shared_ptr<Interstitial> adView;

private:
    explicit ModelLocator(QObject* parent);

    IConnection* m_connection = nullptr;
};
