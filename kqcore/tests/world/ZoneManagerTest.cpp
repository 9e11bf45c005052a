/*
 * Checks when a zone manager reports objects entering and leaving zones, and which zones it holds
 * them in. Objects are registered as moving or still: moving ones are followed by
 * updateDynamicObjects, still ones need an updateObject call of their own. A recorder turns each
 * report into a short string, so the tests compare the exact order of events. The last test uses a
 * zone alone, without a manager.
 */
#include "kqcore/world/Zone.h"
#include "kqcore/world/ZoneManager.h"
#include "qorkit/QORObject.h"
#include "qorkit/geom/QORPolygon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kqcore::world::Zone;
using kqcore::world::ZoneManager;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

// Corners run round the square from (x, y), as a flat list of x, y pairs.
Ref<qorkit::geom::QORPolygon> square(double x, double y, double size) {
    return make<qorkit::geom::QORPolygon>(std::vector<double>{x, y, x + size, y, x + size, y + size, x, y + size});
}

// A manager that logs "+name:zone" and "-name:zone" for each report.
struct Recorder {
    // The callbacks set in the constructor capture this, so a Recorder must stay where it was
    // built and not be copied.
    ZoneManager manager;
    // A zone's place in this list is the number the log shows for it; a zone that is not in it
    // shows as "?".
    std::vector<Zone*> zoneList;
    std::vector<std::string> log;
    Recorder() {
        manager.onEnterZone = [this](QORObject* o, Zone* z) { log.push_back("+" + o->name + ":" + index(z)); };
        manager.onExitZone = [this](QORObject* o, Zone* z) { log.push_back("-" + o->name + ":" + index(z)); };
    }
    std::string index(Zone* z) {
        for (std::size_t i = 0; i < zoneList.size(); ++i)
            if (zoneList[i] == z) return std::to_string(i);
        return "?";
    }
    Zone* add(double x, double y, double size) { return zoneList.emplace_back(manager.addZone(square(x, y, size))); }
};

Ref<QORObject> object(const std::string& name, double x, double y) {
    Ref<QORObject> o = make<QORObject>();
    o->name = name;
    o->setPosition(x, y);
    return o;
}

}  // namespace

TEST(ZoneManager, ObjectsRegisteredBeforeZonesExist) {
    Recorder r;
    Ref<QORObject> mover = object("m", 5, 5), still = object("s", 5, 5);
    r.manager.addObject(mover.get(), true);
    r.manager.addObject(still.get(), false);
    r.add(0, 0, 10);
    // Adding the zone reported nothing by itself; the entry comes with this update, and only for
    // the moving object.
    r.manager.updateDynamicObjects();
    EXPECT_EQ(r.log, (std::vector<std::string>{"+m:0"}));
    r.manager.updateObject(still.get());
    EXPECT_EQ(r.log.back(), "+s:0");
}

// A moving object that is still inside a zone it holds is not reported for a further zone it walks
// into. That entry comes with the update in which it leaves the first zone.
TEST(ZoneManager, OverlappingZonesAndTheLateSecondEntry) {
    Recorder r;
    r.add(0, 0, 10);    // A
    r.add(5, 0, 10);    // B overlaps A on x 5..10
    r.add(100, 0, 10);  // C far away
    Ref<QORObject> m = object("m", 7, 5);
    r.manager.addObject(m.get(), true);
    EXPECT_EQ(r.log, (std::vector<std::string>{"+m:0", "+m:1"}));

    r.log.clear();
    Ref<QORObject> n = object("n", 2, 5);  // in A only
    r.manager.addObject(n.get(), true);
    n->setPosition(7, 5);  // walks into B without leaving A: no entry for B yet
    r.manager.updateDynamicObjects();
    EXPECT_EQ(r.log, (std::vector<std::string>{"+n:0"}));
    n->setPosition(12, 5);  // leaves A: exit first, then the entry it missed
    r.manager.updateDynamicObjects();
    EXPECT_EQ(r.log, (std::vector<std::string>{"+n:0", "-n:0", "+n:1"}));
    // Only B is left, at x 5..15, which holds x 12.
    EXPECT_EQ(r.manager.getZonesForDynamicObject(n.get())->length, 1);
}

TEST(ZoneManager, RemovalReportsExitsInEntryOrderOrZoneOrder) {
    Recorder r;
    // The zone further right is added first, so the 0, 1 order in the log is the order of adding
    // and not of position.
    r.add(5, 0, 10);
    r.add(0, 0, 10);
    Ref<QORObject> m = object("m", 7, 5), s = object("s", 7, 5);
    r.manager.addObject(m.get(), true);
    r.manager.addObject(s.get());
    r.log.clear();
    r.manager.removeObject(m.get());
    r.manager.removeObject(s.get());
    EXPECT_EQ(r.log, (std::vector<std::string>{"-m:0", "-m:1", "-s:0", "-s:1"}));
    // A removed object has no zone list at all, so the result is null and not an empty list.
    EXPECT_EQ(r.manager.getZonesForDynamicObject(m.get()), nullptr);
    EXPECT_FALSE(r.zoneList[0]->has(m.get()));
    // A moving object that is gone is no longer updated.
    r.log.clear();
    r.manager.updateDynamicObjects();
    EXPECT_TRUE(r.log.empty());
}

TEST(ZoneManager, AddToZoneTwiceKeepsTwoCopies) {
    Recorder r;
    Zone* z = r.add(0, 0, 10);
    Ref<QORObject> o = object("o", 50, 50);
    // The object stands at (50, 50), well outside the zone: addToZone does not look at the
    // position. Each call adds a copy and reports an entry, and each removal takes out one copy,
    // so the object stays in the zone until the second removal.
    r.manager.addToZone(o.get(), z);
    r.manager.addToZone(o.get(), z);
    EXPECT_EQ(z->objects->length, 2);
    r.manager.removeFromZone(o.get(), z);
    EXPECT_TRUE(z->has(o.get()));
    EXPECT_EQ(z->objects->length, 1);
    r.manager.removeFromZone(o.get(), z);
    r.manager.removeFromZone(o.get(), z);  // not held: no report
    EXPECT_EQ(r.log, (std::vector<std::string>{"+o:0", "+o:0", "-o:0", "-o:0"}));
}

// The square covers x 10..50 and y 20..60, so its centre is (30, 40). Moving the position from x
// 49 to 51 crosses the right edge.
TEST(Zone, CentreAndMembershipByPositionPoint) {
    Zone z(square(10, 20, 40));
    EXPECT_DOUBLE_EQ(z.center->x, 30);
    EXPECT_DOUBLE_EQ(z.center->y, 40);
    Ref<QORObject> o = object("o", 49, 59);
    EXPECT_TRUE(z.contains(*o));
    o->setPosition(51, 59);
    EXPECT_FALSE(z.contains(*o));
}
