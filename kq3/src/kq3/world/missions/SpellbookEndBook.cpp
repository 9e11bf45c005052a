/*
 * Lets the book open for use once: building its pages sets _used, after which activate() returns
 * before reaching the base class.
 */
#include "kq3/world/missions/SpellbookEndBook.h"

#include "kq3/world/objects/BookUI.h"
#include "qorkit/QORScript.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SpellbookEndBook>(SpellbookEndBook::kClassName,
                                                                      objects::BookBase::kClassName)
                          .factory());

SpellbookEndBook::SpellbookEndBook() = default;
SpellbookEndBook::~SpellbookEndBook() = default;

void SpellbookEndBook::activate(kqcore::monster::Monster* monster) {
    if (_used) return;
    BookBase::activate(monster);
}

void SpellbookEndBook::buildBookUI(objects::BookUI& bookUI) {
    BookBase::buildBookUI(bookUI);
    _used = true;
    // The mission fills this container before it adds the book to the world.
    if (ui) bookUI.addToCenter(ui.get());
}

void SpellbookEndBook::bookOpened() {
    if (!_bookUI) return;
    // Input stays off until the help narration ends. The script's last step holds its own
    // reference to the overlay, so it does not depend on _bookUI still being set by then.
    _bookUI->listener->set_interactionEnabled(false);
    qorkit::Ref<objects::BookUI> overlay = _bookUI;
    qorkit::Ref<qorkit::QORScript> s = qorkit::make<qorkit::QORScript>();
    s->playSound(std::string(NARR_HELP)).wait().exec([overlay] { overlay->listener->set_interactionEnabled(true); });
    run(s);
}

}  // namespace kq3::world::missions
