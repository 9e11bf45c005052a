// A book lying in a room. Activated, it leaves the floor and its open-book overlay flies from its
// place to the middle of the HUD while opening; closed, the overlay shrinks back onto it, the book
// returns, and the objects it holds in store fly out of it into the room (once).
#pragma once

#include "kqcore/world/WorldObject.h"

#include <functional>
#include <vector>

namespace kq3::world::objects {

class BookUI;

class BookBase : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.BookBase";
    static constexpr const char* IMAGE = "kq3/assets/images/objects/spellbook-floor.png";

    qorkit::Ref<BookUI> _bookUI;
    bool _disposeBookUIOnClose = false;
    std::vector<qorkit::Ref<kqcore::world::WorldObject>> objectsToSummonAfterBookDropped;

    BookBase();
    ~BookBase() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void activate(kqcore::monster::Monster* monster) override;
    virtual void bookOpened() {}
    virtual void buildBookUI(BookUI&) {}
    void close(std::function<void()> onClosed = nullptr);
    void closeButtonActivated() { close(); }
    void bookClosed();
    void spawnObjects(const std::vector<qorkit::Ref<kqcore::world::WorldObject>>& objects);
    void vanish();
    void removed() override;

private:
    void _screenPoint(qorkit::geom::QORVector2D& out) const;
};

}  // namespace kq3::world::objects
