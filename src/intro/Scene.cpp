/*
 * Drops ten tilted tiles into a tray with Box2D and reports where they are. The constructor builds
 * the walls and then the tiles through addBox(), which turns pixels and degrees into metres and
 * radians; advance() moves the world and boxes() converts back. The y axis points down in both
 * systems, so gravity is positive and angles keep their sign.
 */
#include "intro/Scene.h"

#include <QtMath>

#include <box2d/box2d.h>

#include <algorithm>
#include <random>

namespace intro {

namespace {

/// Metres per pixel.
constexpr double PHYSICS_SCALE = 1.0 / 30;
constexpr double PHYSICS_TIME_STEP = 1.0 / 30;
// A stall of 2 s counts as 0.25 s, so one call, with the time left over from the last, takes at
// most 8 steps.
constexpr double LONGEST_FRAME = 0.25;
constexpr int ITERATIONS = 20;
/// A body that strays further, in metres, is frozen.
constexpr float WORLD_BOUND = 100;

constexpr Scene::Box WALLS[Scene::WALL_COUNT] = {
    {{120, 342}, {200, 1}, 0},
    {{0, 120}, {20, 450}, qRadiansToDegrees(-0.05)},
    {{240, 180}, {20, 350}, qRadiansToDegrees(0.07)},
    {{300, -60}, {20, 180}, qRadiansToDegrees(0.6)},
};

float metres(double pixels)
{
    return static_cast<float>(pixels * PHYSICS_SCALE);
}

} // namespace

struct Scene::Material {
    /// 0 makes a static body.
    float density = 0;
    float friction = 0.5F;
    float restitution = 0.2F;
    float linearDamping = 0;
};

Scene::Scene(std::uint32_t seed)
    : m_world(std::make_unique<b2World>(b2Vec2(0, 20)))
{
    for (const Box& wall : WALLS)
        addBox(wall, {});

    std::mt19937 chance(seed);
    std::uniform_int_distribution tilt(-35, 35);
    // Tiles start 150 pixels apart in height, more than their diagonal of about 79, so none touch
    // at first. The last starts at -1600, or 53 m up, inside WORLD_BOUND.
    for (int i = 0; i < TILE_COUNT; ++i) {
        addBox({{40.0 + 20 * i, -250.0 - 150 * i}, {57, 54}, static_cast<double>(tilt(chance))},
               {.density = 1, .friction = 1, .linearDamping = 1});
    }
}

// Defined here, where b2World is complete, as unique_ptr needs to delete it.
Scene::~Scene() = default;

void Scene::advance(double seconds)
{
    m_accumulator += std::min(seconds, LONGEST_FRAME);
    while (m_accumulator >= PHYSICS_TIME_STEP) {
        m_world->Step(static_cast<float>(PHYSICS_TIME_STEP), ITERATIONS, ITERATIONS);
        m_accumulator -= PHYSICS_TIME_STEP;
    }
    for (const auto& [body, size] : std::as_const(m_bodies)) {
        const b2Vec2 distance = b2Abs(body->GetPosition());
        // A disabled body keeps its place, so boxes() still lists it.
        if (std::max(distance.x, distance.y) > WORLD_BOUND)
            body->SetEnabled(false);
    }
}

QList<Scene::Box> Scene::boxes() const
{
    QList<Box> all;
    for (const auto& [body, size] : m_bodies) {
        const QPointF centre(body->GetPosition().x, body->GetPosition().y);
        all.append({centre / PHYSICS_SCALE, size, qRadiansToDegrees(body->GetAngle())});
    }
    return all;
}

void Scene::addBox(const Box& box, const Material& material)
{
    b2BodyDef definition;
    definition.type = material.density > 0 ? b2_dynamicBody : b2_staticBody;
    definition.position = {metres(box.centre.x()), metres(box.centre.y())};
    definition.angle = static_cast<float>(qDegreesToRadians(box.degrees));
    definition.linearDamping = material.linearDamping;

    b2PolygonShape shape;
    // Box2D takes half sizes: a width of 57 pixels becomes 0.95 m.
    shape.SetAsBox(metres(box.size.width() / 2), metres(box.size.height() / 2));
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.friction = material.friction;
    fixture.restitution = material.restitution;

    b2Body* body = m_world->CreateBody(&definition);
    body->CreateFixture(&fixture);
    m_bodies.append({body, box.size});
}

} // namespace intro
