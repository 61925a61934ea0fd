/*
 * Tests the physics of the intro without a window: a scene is advanced by fixed times and the
 * centres of its boxes are compared.
 */
#include "intro/Scene.h"

#include <QRectF>

#include <gtest/gtest.h>

using intro::Scene;

namespace {

TEST(IntroScene, TheTilesFallIntoTheTray)
{
    for (const unsigned seed : {1, 2, 3}) {
        Scene scene(seed);
        EXPECT_NEAR(scene.boxes().last().centre.y(), -1600, 0.01);
        for (int frame = 0; frame < 60 * 8; ++frame)
            scene.advance(1.0 / 60);
        // The walls come first in the list, so they are skipped.
        for (const Scene::Box& tile : scene.boxes().mid(Scene::WALL_COUNT))
            EXPECT_TRUE(QRectF(0, 0, 250, 342).contains(tile.centre)) << "seed " << seed;
    }
}

TEST(IntroScene, AStalledFrameCountsAsAQuarterOfASecond)
{
    Scene stalled(1);
    Scene smooth(1);
    stalled.advance(10);
    for (int frame = 0; frame < 25; ++frame)
        smooth.advance(0.01);
    EXPECT_EQ(stalled.boxes().last().centre, smooth.boxes().last().centre);
    // Shows that the tile has moved, as two idle scenes would be equal too.
    EXPECT_GT(stalled.boxes().last().centre.y(), -1599);
}

} // namespace
