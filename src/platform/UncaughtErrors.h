#pragma once

#include "platform/Service.h"

#include <QMetaObject>
#include <QString>

#include <functional>

struct UncaughtError {
    QString message;
    /// Where it surfaced: a QML location, or the kind of callback that let it escape.
    QString origin;
};

/// The one handler of errors that no other code catches. Without one they go to the console.
class UncaughtErrors : public Service<UncaughtErrors> {
public:
    using Handler = std::function<void(const UncaughtError&)>;

    explicit UncaughtErrors(Handler handler)
        : m_handler(std::move(handler))
    {
    }

    static void report(const UncaughtError& error) noexcept;

    /// Reports the exception in flight; call it from a catch block.
    static void reportCurrent(const char* origin) noexcept;

private:
    Handler m_handler;
};

/// Runs `work` at a boundary that exceptions must not cross, since Qt cannot be unwound.
template <typename Work>
void guarded(const char* origin, Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        UncaughtErrors::reportCurrent(origin);
    }
}

/// A QObject whose invokable methods are such a boundary when QML calls them.
template <typename Object>
class Guarded final : public Object {
public:
    using Object::Object;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        int rest = -1;
        guarded(Object::staticMetaObject.className(),
                [&] { rest = Object::qt_metacall(call, id, arguments); });
        return rest;
    }
};
