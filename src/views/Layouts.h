/*
 * Loads a QML file from the resources and hands its root object to the caller as the C++ type
 * asked for.
 */
#pragma once

#include <QQmlComponent>

#include <memory>
#include <stdexcept>

/// Instantiates the layout at `path` below src/views/. Throws when it does not load.
template <typename Root>
std::unique_ptr<Root> createLayout(QQmlEngine& engine, const QString& path,
                                   const QVariantMap& properties)
{
    // A qrc address loads synchronously, so the component is ready or has failed by the next line.
    QQmlComponent component(&engine, QUrl("qrc:/qml/Quillory/" + path));
    std::unique_ptr<QObject> root(
        component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    // A null root and a root of another type both end here; the latter is still owned, so the
    // throw deletes it.
    if (!qobject_cast<Root*>(root.get()))
        throw std::runtime_error(
            (path + " did not load: " + component.errorString()).toStdString());
    return std::unique_ptr<Root>(static_cast<Root*>(root.release()));
}
