/*
 * Fills a book with its configured texts and balloons. The properties must be set before the book
 * is added, because added turns their balloon entries into objects held in store. The base class
 * releases those when the book closes, and calls buildBookUI when it needs a new overlay.
 */
#include "kq3/world/objects/Book.h"

#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/BalloonData.h"
#include "kq3/world/objects/BookProperties.h"
#include "kq3/world/objects/BookUI.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::objects {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Book>(Book::kClassName, BookBase::kClassName)
                          .factory()
                          .propertyClass(BookProperties::kClassName));

Book::Book() = default;
Book::~Book() = default;

void Book::setProperties(const qorkit::Dynamic& properties) {
    BookBase::setProperties(properties);
    _bookProperties = properties.isRef() ? properties.asRef<BookProperties>() : nullptr;
}

// The balloons are made here but not yet put in the world. The position each one gets is its
// destination: spawnObjects reads it, moves the balloon onto the book and flies it back there.
void Book::added() {
    BookBase::added();
    if (!_bookProperties || !_bookProperties->balloonsData) return;
    for (const qorkit::Ref<BalloonData>& d : *_bookProperties->balloonsData) {
        qorkit::Ref<Balloon> balloon = qorkit::make<Balloon>(nullptr, d->word, 1);
        balloon->setPosition(get_position().x + d->position.x, get_position().y + d->position.y);
        objectsToSummonAfterBookDropped.push_back(balloon);
    }
}

void Book::buildBookUI(BookUI& ui) {
    BookBase::buildBookUI(ui);
    Book* self = this;
    ui.addCloseButton([self] { self->closeButtonActivated(); });
    if (_bookProperties && _bookProperties->text1) ui.addLeftText(*_bookProperties->text1, 20, 0);
    if (_bookProperties && _bookProperties->text2) ui.addRightText(*_bookProperties->text2, 20, 0);
}

}  // namespace kq3::world::objects
