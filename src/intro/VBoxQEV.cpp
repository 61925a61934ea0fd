/*
 * Runs the intro by advancing a randomly seeded Scene once a frame and moving the pictures to
 * match. The pictures are made in the order of Scene::boxes(), walls before tiles, and
 * placePictures() pairs the two by position, so both orders must change together.
 */
#include "intro/VBoxQEV.h"

#include "intro/Pictures.h"

#include <QAbstractAnimation>

#include <functional>
#include <random>

namespace {

/// Tells, once for every frame of the display, the seconds since the one before.
class FrameTicker : public QAbstractAnimation {
public:
    FrameTicker(std::function<void(double)> onFrame, QObject* parent)
        : QAbstractAnimation(parent)
        , m_onFrame(std::move(onFrame))
    {
    }

    // A duration of -1 has no end, so the ticker runs until it is destroyed.
    int duration() const override { return -1; }

private:
    void updateCurrentTime(int now) override
    {
        m_onFrame((now - std::exchange(m_last, now)) / 1e3);
    }

    std::function<void(double)> m_onFrame;
    int m_last = 0;
};

} // namespace

VBoxQEV::VBoxQEV(QQuickItem* parent)
    : QQuickItem(parent)
    , m_scene(std::random_device()())
{
    setImplicitSize(240, 342);
    for (int i = 0; i < intro::Scene::WALL_COUNT; ++i)
        m_pictures.append(new intro::Wall(i == 0 ? 0.1 : 0.01, this));
    for (int i = 0; i < intro::Scene::TILE_COUNT; ++i)
        m_pictures.append(new intro::Letter(i, this));
    placePictures();

    const auto step = [this](double seconds) {
        m_scene.advance(seconds);
        placePictures();
    };
    (new FrameTicker(step, this))->start();
}

void VBoxQEV::placePictures()
{
    auto picture = m_pictures.cbegin();
    // An item turns about its centre by default, so the unturned corner is set: a 57 by 54 tile
    // centred at (40, -250) goes to (11.5, -277).
    for (const auto& [centre, size, degrees] : m_scene.boxes()) {
        (*picture)->setSize(size);
        (*picture)->setPosition(centre - QPointF(size.width(), size.height()) / 2);
        (*picture)->setRotation(degrees);
        ++picture;
    }
}
