#pragma once

#include <QString>

#include <memory>

/// Both services on real ports but within the test's process, so that a whole game goes by on the
/// manual clock. Their headers stay out of sight, since they share names with the game table's.
class ClockedServices {
public:
    ClockedServices();
    ~ClockedServices();

    QString webRoot() const;
    QString certificate() const;
    quint16 gamePort() const;

    /// As if the player had paid the web API that much for an extra.
    void pay(const QString& nickname, int price);

private:
    struct Running;

    std::unique_ptr<Running> m_running;
};
