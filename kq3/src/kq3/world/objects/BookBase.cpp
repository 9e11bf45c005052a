/*
 * Moves a floor book between lying in the room and being shown as a HUD overlay. activate hides
 * the book and flies the overlay to the centre; close flies it back, and bookClosed then restores
 * the book and releases what it stores. Setters called between QORAnimator::start and end are
 * animated, while those before start set the starting state, so their order matters.
 */
#include "kq3/world/objects/BookBase.h"

#include "kq3/world/objects/BookUI.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::objects {

using kqcore::world::WorldObject;
using qorkit::QORAnimator;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BookBase>(BookBase::kClassName, WorldObject::kClassName).factory());

namespace {

// Null when the world is missing or is not a game world; callers then skip the modal step.
kqcore::world::UIController* hudOf(qorkit::QORWorld* world) {
    auto* game = dynamic_cast<kqcore::world::GameWorldBase*>(world);
    return game ? game->ui.get() : nullptr;
}

}  // namespace

BookBase::BookBase() = default;
BookBase::~BookBase() = default;

void BookBase::init(const Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(IMAGE), "level_cache"));
    visual->set_anchor(9);
    set_autoZIndex(false);
    set_activatable(true);
}

// Without a world or camera, out keeps the value the caller gave it.
void BookBase::_screenPoint(qorkit::geom::QORVector2D& out) const {
    if (world && world->camera) world->camera->worldToViewport(get_position(), out);
}

void BookBase::activate(kqcore::monster::Monster* monster) {
    WorldObject::activate(monster);
    // Zero alpha means the book is already open or in flight, so a second activation must not
    // start it again.
    if (get_alpha() == 0) return;
    // The overlay is kept between openings unless _disposeBookUIOnClose is set, so its contents
    // are normally built once.
    if (!_bookUI) {
        _bookUI = qorkit::make<BookUI>();
        buildBookUI(*_bookUI);
    }
    set_alpha(0);
    // Makes the closed clip as wide as the book on the floor: a book 90 wide and a clip 300 wide
    // give 0.3. A clip without width falls back to 1, avoiding a division by zero.
    const double s = _bookUI->closedBounds.width > 0 ? visual->bounds.width / _bookUI->closedBounds.width : 1;
    kqcore::world::UIController* hud = hudOf(world);
    if (hud) hud->set_modal(_bookUI.get());
    qorkit::geom::QORVector2D from;
    _screenPoint(from);
    _bookUI->setScale(s, s);
    _bookUI->setPosition(from.x, from.y);
    _bookUI->setOpen(true, true);
    qorkit::QORCamera* camera = world ? world->camera.get() : nullptr;
    const double cx = camera ? camera->viewportWidth / 2 : 400, cy = camera ? camera->viewportHeight / 2 : 300;
    QORAnimator::start(0.3);
    _bookUI->setPosition(cx, cy);
    _bookUI->setScale(1, 1);
    // The captured reference keeps the book alive until the flight ends.
    QORAnimator::end([self = Ref<BookBase>(this)] { self->bookOpened(); });
}

// With no overlay this returns at once and onClosed is not called. Otherwise onClosed runs after
// bookClosed, when the stored objects have already been released.
void BookBase::close(std::function<void()> onClosed) {
    if (!_bookUI) return;
    const double s = _bookUI->closedBounds.width > 0 ? visual->assetBounds.width / _bookUI->closedBounds.width : 1;
    _bookUI->setOpen(false, true);
    qorkit::geom::QORVector2D to;
    _screenPoint(to);
    QORAnimator::start(0.3);
    _bookUI->setPosition(to.x, to.y);
    _bookUI->setScale(s, s);
    QORAnimator::end([self = Ref<BookBase>(this), onClosed] {
        self->bookClosed();
        if (onClosed) onClosed();
    });
}

void BookBase::bookClosed() {
    // Also lets the book be activated again, since activate refuses it at zero alpha.
    set_alpha(1);
    if (kqcore::world::UIController* hud = hudOf(world)) hud->set_modal(nullptr);
    if (_bookUI) {
        _bookUI->kill();
        if (_disposeBookUIOnClose) {
            _bookUI->dispose();
            _bookUI.reset();
        }
    }
    if (!objectsToSummonAfterBookDropped.empty()) {
        std::vector<Ref<WorldObject>> released;
        // Emptying the store before spawning is what makes the release happen once: reopening the
        // book finds nothing left.
        released.swap(objectsToSummonAfterBookDropped);
        spawnObjects(released);
    }
}

void BookBase::spawnObjects(const std::vector<Ref<WorldObject>>& objects) {
    kqcore::Audio::magic();
    for (const Ref<WorldObject>& o : objects) {
        if (Ref<qorkit::QORObject> flash = kqcore::Effects::magicFlashOnObject(*this, false)) flash->set_zIndex(65535);
        // Saved before the object is moved onto the book, because its position is where it must
        // land. It stays busy for the half second of flight.
        const qorkit::geom::QORVector2D target = o->get_position();
        o->busy = true;
        o->set_alpha(0);
        o->setPosition(get_position().x, get_position().y);
        if (world) world->add(o.get());
        QORAnimator::start(0.5);
        o->set_alpha(1);
        o->setPosition(target.x, target.y);
        QORAnimator::end([o] { o->busy = false; });
    }
}

void BookBase::vanish() {
    QORAnimator::start(0.2);
    setScale(0, 0);
    set_alpha(0);
    QORAnimator::end();
}

void BookBase::removed() {
    if (_bookUI && _bookUI->parent) {
        // Another overlay may have taken the modal place by now, and that one must stay.
        if (kqcore::world::UIController* hud = hudOf(world); hud && hud->get_modal() == _bookUI.get()) hud->set_modal(nullptr);
    }
    WorldObject::removed();
}

}  // namespace kq3::world::objects
