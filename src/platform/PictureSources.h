#pragma once

#include "platform/Service.h"

#include <QObject>

#include <functional>

/// Gets a picture file's bytes as they are. It is not called when the user cancels, when the
/// picture cannot be read, or when the owner of the request has gone.
using PictureHandler = std::function<void(const QByteArray& picture)>;

/// The user's own pictures.
class PhotoLibrary : public Service<PhotoLibrary> {
public:
    virtual bool isPermitted() const = 0;
    /// May throw. A refusal is not told.
    virtual void requestPermission(QObject* owner, std::function<void()> onGranted) = 0;

    virtual bool canBrowse() const = 0;
    virtual void browse(QObject* owner, PictureHandler onChosen) = 0;
};

class Camera : public Service<Camera> {
public:
    virtual bool isAvailable() const = 0;
    /// Lets the user take one still picture.
    virtual void capture(QObject* owner, PictureHandler onTaken) = 0;
};
