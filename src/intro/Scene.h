#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <cstdint>
#include <memory>

class b2Body;
class b2World;

namespace intro {

/// Ten tiles that fall into a tray of four walls. Its interface is in pixels and degrees.
class Scene {
public:
    struct Box {
        QPointF centre;
        QSizeF size;
        /// Clockwise.
        double degrees = 0;
    };

    static constexpr int WALL_COUNT = 4;
    static constexpr int TILE_COUNT = 10;

    /// The seed decides the tiles' tilts, and with them the pile.
    explicit Scene(std::uint32_t seed);
    ~Scene();

    /// Lets real time pass. The world moves in fixed steps, and never far at once.
    void advance(double seconds);

    /// The floor, the other walls, then the tiles.
    QList<Box> boxes() const;

private:
    struct Material;

    void addBox(const Box& box, const Material& material);

    std::unique_ptr<b2World> m_world;
    QList<std::pair<b2Body*, QSizeF>> m_bodies;
    double m_accumulator = 0;
};

} // namespace intro
