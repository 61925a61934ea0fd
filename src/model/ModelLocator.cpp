/*
 * Holds the one shared state object of a run and carries out its screen changes and connection
 * swaps. changeView() works through currentNavigator, which has to be set from outside first.
 */
#include "model/ModelLocator.h"

#include "Config.h"
#include "platform/AppRun.h"

#include <QMetaEnum>

namespace {

constexpr std::pair<const char*, const char*> LANGUAGES[] = {
    {"EN", "English"}, {"FR", "French"},  {"RU", "Russian"}, {"BG", "Bulgarian"},
    {"DE", "German"},  {"ES", "Spanish"}, {"IT", "Italian"},
};

} // namespace

ModelLocator::ModelLocator(QObject* parent)
    : QObject(parent)
{
}

ModelLocator& ModelLocator::getInstance()
{
    // The AppRun is its parent and deletes it, which clears the QPointer; a later call then makes
    // a new one.
    static QPointer<ModelLocator> instance;
    if (!instance)
        instance = new ModelLocator(&AppRun::current());
    return *instance;
}

QStringList ModelLocator::languages()
{
    QStringList codes;
    for (const auto& [code, name] : LANGUAGES)
        codes.append(code);
    return codes;
}

QString ModelLocator::translate(const QString& key)
{
    for (const auto& [code, name] : LANGUAGES) {
        if (key == code)
            return name;
    }
    return key;
}

QString ModelLocator::getClientVersion()
{
    return QString(Config::VERSION).remove('.');
}

void ModelLocator::changeView(Screen view, const QJsonObject& data, bool moveBack)
{
    if (!currentNavigator)
        throw std::logic_error("changeView before the first screen was shown");
    currentNavigator->pushView(view, data,
                               moveBack ? Navigator::Slide::Right : Navigator::Slide::Left);
    // Stores the enumerator's name, such as "StatsView".
    setCurrentViewClassName(QMetaEnum::fromType<Screen>().valueToKey(static_cast<int>(view)));
}

void ModelLocator::setConnection(std::unique_ptr<IConnection> connection)
{
    if (m_connection) {
        // During close(), connection() still gives the old one. deleteLater() keeps it alive for a
        // listener that is still running. A null argument leaves no connection.
        m_connection->close();
        m_connection->deleteLater();
    }
    m_connection = connection.release();
    if (m_connection)
        m_connection->setParent(this);
}
