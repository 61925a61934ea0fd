#pragma once

#include <QObject>

/// The client of the coin balance that the web API keeps.
class IAP2 : public QObject {
    Q_OBJECT

public:
    static IAP2& getInstance();

    /// Returns at once. The reply becomes the model's balance; a failure changes nothing.
    void chargeCoins(int numCoins);

private:
    explicit IAP2(QObject* parent);
};
