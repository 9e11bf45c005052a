#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"

#include <gtest/gtest.h>

using namespace qorkit;
using qorkit::display::QORVisual;
using qorkit::sys::flash::Bitmap;

TEST(QORVisualOnObjects, SharingChainsAndWorldMembership) {
    Ref<QORObject> o = make<QORObject>(Ref<RefCounted>(make<Bitmap>(100, 50)));
    QORVisual* first = o->visual;
    ASSERT_TRUE(first);
    // Alone on a childless object the visual draws with the object's transform; the anchor moved there.
    EXPECT_TRUE(first->shareOwnerTransform);
    EXPECT_EQ(&first->get_currentTransform(), o->transform.get());
    EXPECT_EQ(o->transform->anchor->x, 50);
    EXPECT_DOUBLE_EQ(first->bounds.x, -50);
    EXPECT_DOUBLE_EQ(first->bounds.y, -25);

    // A second visual ends the sharing and joins the chain once.
    QORVisual* second = o->addVisual(Ref<RefCounted>(make<Bitmap>(10, 10)));
    EXPECT_FALSE(first->shareOwnerTransform);
    EXPECT_EQ(o->transform->anchor->x, 0);
    EXPECT_EQ(first->_transform->anchor->x, 50);
    EXPECT_EQ(first->nextVisual, second);
    second->set_owner(o.get());
    EXPECT_EQ(first->nextVisual, second);
    EXPECT_EQ(second->nextVisual, nullptr);

    // A transform setter stops sharing before it acts.
    Ref<QORObject> solo = make<QORObject>(Ref<RefCounted>(make<Bitmap>(20, 20)));
    solo->visual->setPosition(5, 0);
    EXPECT_FALSE(solo->visual->shareOwnerTransform);
    EXPECT_DOUBLE_EQ(solo->visual->bounds.x, -5);

    // Entering a world puts the visuals in its render list; a z change flags it for sorting.
    Ref<QORWorld> world = make<QORWorld>();
    world->addObject(o.get());
    EXPECT_EQ(world->renderList->indexOf(first), 0);
    EXPECT_EQ(world->renderList->indexOf(second), 0);
    world->renderList->_needsSort = false;
    second->set_zIndex(second->get_zIndex());
    EXPECT_FALSE(world->renderList->_needsSort);
    second->set_zIndex(3);
    EXPECT_TRUE(world->renderList->_needsSort);
    o->kill();
    EXPECT_EQ(world->renderList->get_length(), 0);
}

TEST(QORVisualOnObjects, NamedPropertiesForTweens) {
    Ref<QORVisual> v = make<QORVisual>(Ref<RefCounted>(make<Bitmap>(10, 10)));
    const PropertyTable* table = ClassRegistry::instance().propertyTable("qorkit.display.QORVisual");
    ASSERT_TRUE(table);
    table->find("alpha")->set(*v, 2);  // limited like the setter
    EXPECT_EQ(v->get_alpha(), 1);
    table->find("scaleFactor")->set(*v, 3);
    EXPECT_EQ(table->get(*v, "scaleFactor"), 3);
    EXPECT_DOUBLE_EQ(v->bounds.width, 30);
}

TEST(QORVisualOnObjects, CoordinatesAndRotatedHitTests) {
    Ref<QORObject> a = make<QORObject>(Ref<RefCounted>(make<Bitmap>(20, 10)));
    a->setPosition(100, 50);
    Ref<QORObject> b = make<QORObject>(Ref<RefCounted>(make<Bitmap>(10, 10)));
    b->setPosition(30, 40);
    QORVisual& va = *a->visual;
    // a's visual shares its object's transform, anchored at the bitmap's centre (10, 5).
    Ref<geom::QORVector2D> world = va.convertLocalToWorld(geom::QORVector2D(10, 5));
    EXPECT_DOUBLE_EQ(world->x, 100);
    EXPECT_DOUBLE_EQ(world->y, 50);
    Ref<geom::QORVector2D> local = va.convertWorldToLocal(geom::QORVector2D(100, 50));
    EXPECT_DOUBLE_EQ(local->x, 10);
    // In b's space the answer does not depend on b's visual sharing b's transform.
    Ref<geom::QORVector2D> inB = va.convertLocalToOther(geom::QORVector2D(10, 5), *b);
    EXPECT_DOUBLE_EQ(inB->x, 70);
    EXPECT_DOUBLE_EQ(inB->y, 10);

    a->set_rotation(3.14159265358979 / 2);  // the 20 × 10 box now stands upright around (100, 50)
    EXPECT_TRUE(va.hitTest(geom::QORVector2D(101, 58)));
    EXPECT_FALSE(va.hitTest(geom::QORVector2D(108, 51)));
}

TEST(QORVisualOnObjects, ItsNodeTakesTheOwnersNameForListingsOfTheScreen) {
    Ref<QORObject> o = make<QORObject>();
    o->name = "crate";
    QORVisual* v = o->addVisual(Ref<RefCounted>(make<Bitmap>(10, 10)));
    EXPECT_EQ(v->node->get_name(), "crate");
    v->setAsset(Ref<RefCounted>(make<sys::flash::Node>()));  // a new node is named too
    EXPECT_EQ(v->node->get_name(), "crate");
    // A name given after the visual is taken once the object enters a world.
    Ref<QORObject> late = make<QORObject>(Ref<RefCounted>(make<Bitmap>(10, 10)));
    late->name = "pad";
    Ref<QORWorld> world = make<QORWorld>();
    world->addObject(late.get());
    EXPECT_EQ(late->visual->node->get_name(), "pad");
    // Without an owner's name the node keeps its own.
    Ref<QORVisual> loose = make<QORVisual>(Ref<RefCounted>(make<Bitmap>(10, 10)));
    EXPECT_EQ(loose->node->get_name().rfind("instance", 0), 0u);
}
