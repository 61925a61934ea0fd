#pragma once

#include "platform/Service.h"

#include <QObject>
#include <QStringList>

/// An account that the device vouches for. What the provider does not tell is empty.
struct SocialAccount {
    QString userID;
    QString email;
    QString fullName;
    QString picture;
};

/// The device's Google sign-in. No other call is made unless it is supported.
class GoogleSignIn : public QObject, public Service<GoogleSignIn> {
    Q_OBJECT

public:
    struct Options {
        bool requestEmail = false;
        bool requestProfile = false;
        QString serverClientID;
        QString iosClientID;
        QStringList scopes;
    };

    virtual bool isSupported() const = 0;
    virtual bool isConfigured() const = 0;
    /// May throw, and is then tried again.
    virtual void configure(const Options& options) = 0;
    virtual void signIn() = 0;

Q_SIGNALS:
    void succeeded(const SocialAccount& account);
    void failed(const QString& type, int code, const QString& text);
};

/// The device's Sign in with Apple.
class AppleSignIn : public QObject, public Service<AppleSignIn> {
    Q_OBJECT

public:
    enum class Scope { FullName, Email };

    virtual bool isSupported() const = 0;
    virtual void signIn(const QList<Scope>& scopes) = 0;

Q_SIGNALS:
    void succeeded(const SocialAccount& account);
    void failed(int errorID, const QString& text);
};
