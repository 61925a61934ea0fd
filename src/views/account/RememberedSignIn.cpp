/*
 * Keeps one account for the next sign-in. Each password goes through writePassword, which hands it
 * to the secret store, keeps a copy in memory and drops a clear-text one from the settings.
 */
#include "views/account/RememberedSignIn.h"

#include "client/core/utils/Json.h"
#include "platform/AppRun.h"
#include "platform/Settings.h"

#include <QPointer>

RememberedSignIn::RememberedSignIn(QObject* parent)
    : QObject(parent)
{
}

RememberedSignIn& RememberedSignIn::instance()
{
    // Turns null when AppRun destroys its child, so the next run gets a new instance.
    static QPointer<RememberedSignIn> instance;
    if (!instance)
        instance = new RememberedSignIn(&AppRun::current());
    return *instance;
}

QString RememberedSignIn::username()
{
    const Settings& settings = Settings::current();
    return Json::toFlag(settings.value("rememberMe")) ? Json::toText(settings.value("username"))
                                                      : QString();
}

int RememberedSignIn::id()
{
    return Json::toInt(Settings::current().value("id"));
}

void RememberedSignIn::readPassword(QObject* owner, const SecretStore::Reader& done)
{
    // A password still in the settings is moved to the secret store first; m_password then holds
    // it, and `done` is called at once.
    if (const QJsonValue inTheClear = Settings::current().value("password");
        !inTheClear.isUndefined())
        writePassword(Json::toText(inTheClear));

    if (m_password)
        done(m_password);
    else
        SecretStore::current().read(owner, done);
}

void RememberedSignIn::remember(const QString& username, const QString& password,
                                const QJsonValue& id)
{
    Settings& settings = Settings::current();
    settings.setValue("rememberMe", true);
    settings.setValue("username", username);
    settings.setValue("id", id);
    writePassword(password);
}

void RememberedSignIn::replacePassword(const QString& nickname, int accountID,
                                       const QString& password)
{
    // A registration remembers no id, and a typed name need not be spelt like the account's.
    const QString name = username();
    // With ID 0 from a registration, a remembered "ann" still matches the nickname "Ann".
    if (!name.isEmpty() && (id() == accountID || name.compare(nickname, Qt::CaseInsensitive) == 0))
        writePassword(password);
}

void RememberedSignIn::writePassword(const QString& password)
{
    m_password = password;
    SecretStore::current().write(password);

    Settings& settings = Settings::current();
    if (!settings.value("password").isUndefined()) {
        // Comes after the write, so the old copy goes only once the password has been handed to
        // the store.
        settings.remove("password");
        settings.flush();
    }
}
