// Cameras: view matrix, visible world rectangle, resizing and the main camera.
#include <gtest/gtest.h>

#include "qorkit/QORCamera.h"

using qorkit::make;
using qorkit::QORCamera;
using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

TEST(QORCamera, NewCameraShowsTheViewportRectangle) {
    QORCamera::_main() = nullptr;
    auto cam = make<QORCamera>(1024.0, 768.0);
    EXPECT_EQ(QORCamera::get_main(), cam.get());
    EXPECT_TRUE(cam->get_position().equal(QORVector2D(512, 384)));
    const auto& m = cam->get_transform();
    EXPECT_EQ(m.a, 1);
    EXPECT_EQ(m.tx, 0);
    EXPECT_TRUE(cam->get_worldViewportBounds().equal(QORRect(0, 0, 1024, 768)));
    auto second = make<QORCamera>(10.0, 10.0);
    EXPECT_EQ(QORCamera::get_main(), cam.get());
    second->makeMain();
    EXPECT_EQ(QORCamera::get_main(), second.get());
    second->dispose();
    EXPECT_EQ(QORCamera::get_main(), nullptr);
}

TEST(QORCamera, ZoomAndRoundTrip) {
    auto cam = make<QORCamera>(200.0, 100.0);
    cam->set_zoom(2);
    cam->setPosition(100, 100);
    auto v = cam->worldToViewport(QORVector2D(100, 100));
    EXPECT_EQ(v->x, 100);
    EXPECT_EQ(v->y, 50);
    EXPECT_TRUE(cam->get_worldViewportBounds().equal(QORRect(50, 75, 100, 50)));
    cam->set_rotation(0.7);
    cam->setOffset(3, -2);
    QORVector2D p(17, -4);
    auto back = cam->viewportToWorld(*cam->worldToViewport(p));
    EXPECT_NEAR(back->x, 17, 1e-9);
    EXPECT_NEAR(back->y, -4, 1e-9);
}

TEST(QORCamera, ResizeFollowsCentreUntilPositionIsSet) {
    auto cam = make<QORCamera>(100.0, 100.0);
    cam->setPosition(50, 50);  // the current position: not an explicit set
    EXPECT_FALSE(cam->_positionExplicitlySet);
    cam->setViewportSize(300, 200);
    EXPECT_TRUE(cam->get_position().equal(QORVector2D(150, 100)));
    cam->setPosition(10, 20);
    cam->setViewportSize(400, 400);
    EXPECT_TRUE(cam->get_position().equal(QORVector2D(10, 20)));
    auto v = cam->worldToViewport(QORVector2D(10, 20));
    EXPECT_EQ(v->x, 200);
    EXPECT_EQ(v->y, 200);
    cam->get_position().x = 1000;  // in place, without updateTransformPosition: no move
    EXPECT_EQ(cam->worldToViewport(QORVector2D(10, 20))->x, 200);
    cam->updateTransformPosition();
    EXPECT_EQ(cam->worldToViewport(QORVector2D(1000, 20))->x, 200);
}
