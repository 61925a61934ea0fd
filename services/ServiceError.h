#pragma once

#include <QString>

#include <stdexcept>

/// A failure that whoever runs the services can act on. Its text goes to the log, so it never
/// holds anything that a client sent.
class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const QString& explanation)
        : std::runtime_error(explanation.toStdString())
    {
    }
};
