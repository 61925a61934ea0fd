/*
 * Stands in for the platform's sign-in, picture and message services. A test sets public fields to
 * choose the answers and reads others to see what the application asked for. The permission and
 * picture callbacks run inside the call itself, while the sign-in doubles only note the request.
 */
#pragma once

#include "platform/MessageBoxes.h"
#include "platform/PictureSources.h"
#include "platform/SocialSignIn.h"

#include <QPointer>

#include <optional>

/// A test answers a sign-in by emitting the signals.
class ScriptedGoogle : public GoogleSignIn {
public:
    bool isSupported() const override { return supported; }
    bool isConfigured() const override { return !configured.isEmpty(); }
    void signIn() override { ++signIns; }

    void configure(const Options& options) override
    {
        // Throws before the options are kept, so `isConfigured` stays false after a failed
        // attempt.
        if (isBroken)
            throw std::runtime_error("no Google services");
        configured.append(options);
    }

    bool supported = false;
    bool isBroken = false;
    QList<Options> configured;
    int signIns = 0;
};

class ScriptedApple : public AppleSignIn {
public:
    bool isSupported() const override { return supported; }
    void signIn(const QList<Scope>& scopes) override { asked = scopes; }

    bool supported = false;
    QList<Scope> asked;
};

/// The user picks `picture` at once, or cancels when there is none.
class ScriptedPhotoLibrary : public PhotoLibrary {
public:
    bool isPermitted() const override { return permitted; }
    bool canBrowse() const override { return true; }

    void requestPermission(QObject*, std::function<void()> onGranted) override
    {
        // A refusal is silent: `onGranted` is not called, and `isPermitted` answers false from
        // then on.
        permitted = grantsPermission;
        if (permitted)
            onGranted();
    }

    void browse(QObject*, PictureHandler onChosen) override
    {
        if (picture)
            onChosen(*picture);
    }

    bool permitted = false;
    bool grantsPermission = true;
    // Optional, so that picking an empty picture differs from cancelling.
    std::optional<QByteArray> picture;
};

/// There is a camera when there is a `picture` for it to take.
class ScriptedCamera : public Camera {
public:
    bool isAvailable() const override { return !picture.isEmpty(); }
    // Unlike the library, this calls the handler even when the picture is empty.
    void capture(QObject*, PictureHandler onTaken) override { onTaken(picture); }

    QByteArray picture;
};

class RecordingMessageBoxes : public MessageBoxes {
public:
    void show(const QString& text) override { shown.append(text); }

    QStringList shown;
};
