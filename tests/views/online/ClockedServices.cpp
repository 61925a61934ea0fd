#include "views/online/ClockedServices.h"

#include "services/game/GameServer.h"
#include "services/store/Sql.h"
#include "services/web/WebApi.h"
#include "support/Certificate.h"

struct ClockedServices::Running {
    Certificate certificate;
    QTemporaryDir folder;
    Store store{folder.path()};
    WebApi web{store, {.certificate = certificate.path(), .key = certificate.keyPath()}};
    GameServer game{store, std::bind_front(&WebApi::descriptionOf, &web), QHostAddress::LocalHost,
                    0};
};

ClockedServices::ClockedServices()
    : m_running(std::make_unique<Running>())
{
}

ClockedServices::~ClockedServices() = default;

QString ClockedServices::webRoot() const
{
    return QString("https://localhost:%1").arg(m_running->web.port());
}

QString ClockedServices::certificate() const
{
    return m_running->certificate.path();
}

quint16 ClockedServices::gamePort() const
{
    return m_running->game.port();
}

void ClockedServices::pay(const QString& nickname, int price)
{
    const auto id = m_running->store.database().transact([&](Sql& sql) {
        return sql.row("SELECT id FROM accounts WHERE nickname = ?", {nickname})->value(0).toInt();
    });
    m_running->store.charges().announce(id, price);
}
