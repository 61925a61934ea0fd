#pragma once

#include "intro/Scene.h"

#include <QQuickItem>

/// The intro animation. It needs nothing from its host, starts when it is made and runs until it
/// is destroyed. The item's area is the tray; the tiles fall in from above it.
class VBoxQEV : public QQuickItem {
    Q_OBJECT

public:
    explicit VBoxQEV(QQuickItem* parent = nullptr);

private:
    void placePictures();

    intro::Scene m_scene;
    QList<QQuickItem*> m_pictures;
};
