#pragma once

#include <QObject>

// NOLINTBEGIN(performance-unnecessary-value-param)
#define OBSERVABLE_MEMBERS(Type, name, setter, initial)                                            \
private:                                                                                           \
    Type m_##name = initial;                                                                       \
                                                                                                   \
public:                                                                                            \
    Type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
    void setter(Type value)                                                                        \
    {                                                                                              \
        if (m_##name == value)                                                                     \
            return;                                                                                \
        m_##name = std::move(value);                                                               \
        Q_EMIT name##Changed();                                                                    \
    }                                                                                              \
    Q_SIGNAL void name##Changed();
// NOLINTEND(performance-unnecessary-value-param)

/// A plain property that C++ writes and QML reads: a public getter, a setter and the signal
/// `<name>Changed`, which fires only when the value differs. List them right after `Q_OBJECT`.
#define OBSERVABLE(Type, name, setter, initial)                                                    \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                           \
    OBSERVABLE_MEMBERS(Type, name, setter, initial)

/// The same for the value of a control, which QML writes too.
#define EDITABLE(Type, name, setter, initial)                                                      \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                              \
    OBSERVABLE_MEMBERS(Type, name, setter, initial)
