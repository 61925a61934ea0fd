#pragma once

#include <QtGlobal>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

/// Base of every door to the outside. Code asks for `Clock::current()`; whoever owns the
/// process (main, or a test fixture) decides what stands behind it with `Installed`.
template <typename Interface>
class Service {
public:
    virtual ~Service() = default;

    static bool isInstalled() { return s_current != nullptr; }

    static Interface& current()
    {
        if (!s_current)
            throw std::logic_error(std::string("No service installed: ")
                                   + typeid(Interface).name());
        return *s_current;
    }

protected:
    Service() = default;

    static Interface* install(Interface* service) { return std::exchange(s_current, service); }

    using ServiceInterface = Interface;

private:
    Q_DISABLE_COPY_MOVE(Service)

    static inline Interface* s_current = nullptr;
};

/// An implementation that is the current one of its service for as long as it lives.
template <typename Implementation>
class Installed final : public Implementation {
public:
    using Implementation::Implementation;

    ~Installed() override { Implementation::install(m_previous); }

private:
    typename Implementation::ServiceInterface* m_previous = Implementation::install(this);
};
