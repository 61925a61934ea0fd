/*
 * Offers a layout the prices, the coin balance and what the bought looks revealed. Prices come
 * from Config and stay constant. Whatever depends on the balance is worked out on reading, so the
 * one signal balanceChanged is enough to refresh the flags, the text and the picture.
 */
#pragma once

#include "Config.h"
#include "model/PlayerVO.h"
#include "table/Match.h"
#include "table/Panels.h"

#include <QUrl>

/// The two looks that cost coins: into the bag, and at the other players' tiles.
class Extras : public QObject {
    Q_OBJECT
    Q_PROPERTY(int bagSneakPrice READ bagSneakPrice CONSTANT)
    Q_PROPERTY(int seeOthersPrice READ seeOthersPrice CONSTANT)
    Q_PROPERTY(int balance READ balance NOTIFY balanceChanged)
    Q_PROPERTY(bool bagSneakAffordable READ bagSneakAffordable NOTIFY balanceChanged)
    Q_PROPERTY(bool seeOthersAffordable READ seeOthersAffordable NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceChanged)
    /// A chest with coins in it while there are any.
    Q_PROPERTY(QUrl chestPicture READ chestPicture NOTIFY balanceChanged)
    OBSERVABLE(QList<LetterVO>, bagLetters, setBagLetters, {})
    /// The seats whose `letters` were shown.
    OBSERVABLE(QList<PlayerVO*>, jokerPlayerHolder, setJokerPlayerHolder, {})

public:
    Extras(TableOwner& owner, Panels& panels);

    static int bagSneakPrice() { return Config::BAG_SNEAK_CREDITS; }
    static int seeOthersPrice() { return Config::SEE_OTHERS_CREDITS; }
    static int balance();
    static bool bagSneakAffordable() { return affords(bagSneakPrice()); }
    static bool seeOthersAffordable() { return affords(seeOthersPrice()); }
    static QString balanceText();
    static QUrl chestPicture();

    static const QUrl EMPTY_CHEST;
    static const QUrl FULL_CHEST;

    Q_INVOKABLE void onBagSneak();
    Q_INVOKABLE void onSeeOthers();

Q_SIGNALS:
    void balanceChanged();

private:
    // A balance equal to the price is enough: with 5 coins, a price of 5 passes and one of 6 does
    // not.
    static bool affords(int price) { return balance() >= price; }
    void buy(int price, const QString& request);

    // Both are kept by reference and must outlive this object.
    TableOwner& m_owner;
    Panels& m_panels;
};
