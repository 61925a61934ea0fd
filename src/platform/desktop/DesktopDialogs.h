#pragma once

#include "platform/MessageBoxes.h"
#include "platform/PictureSources.h"

// None of these loads anything before it is opened.

/// The system's file dialog, which needs no permission.
class DesktopPhotoLibrary : public PhotoLibrary {
public:
    bool isPermitted() const override { return true; }
    void requestPermission(QObject*, std::function<void()> onGranted) override { onGranted(); }
    bool canBrowse() const override { return true; }
    void browse(QObject* owner, PictureHandler onChosen) override;
};

/// A window with the default camera's view and a shutter.
class DesktopCamera : public Camera {
public:
    bool isAvailable() const override;
    void capture(QObject* owner, PictureHandler onTaken) override;
};

class DesktopMessageBoxes : public MessageBoxes {
public:
    void show(const QString& text) override;

private:
    QObject m_boxes;
};
