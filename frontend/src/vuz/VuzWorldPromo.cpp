// VuzWorld: the maker's other apps, each opened in the store after the adult check.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqui/Panel.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORScript.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ScreenPromo.h"

namespace vuz {

using kqcore::net::RecordValue;
using qorkit::Dynamic;

namespace {

// The app pages (build settings); every address is https.
Dynamic item(const char* id, const char* wrongId, const char* name, const char* imgPath, const char* desc,
             const char* slug) {
    // A std::string copy is needed because + cannot join a literal to a plain char pointer.
    std::string s = slug;
    Dynamic d = Dynamic::object({
        {"id", id},
        {"name", name},
        {"imgPath", imgPath},
        {"desc", desc},
        {"iosUrl", "https://apps.apple.com/app/" + s + "?pt=kq123&ct=cross-promo&mt=8"},
        {"url", "https://www.kq123.app/apps/" + s},
        {"playUrl", "https://play.google.com/store/apps/details?id=app.kq123." + s},
        {"amazonUrl", "https://www.amazon.com/gp/mas/dl/android?p=app.kq123." + s},
    });
    // Left out for a null wrongId, so that the isSet test in handlePromoButton falls through to
    // the plain id.
    if (wrongId) d.set("wrongId", wrongId);
    return d;
}

}  // namespace

// Order matters: handlePromoButton finds the chosen app by its position in this array, so the
// buttons of ScreenPromo have to follow the same order.
Dynamic VuzWorld::promoItems() {
    return Dynamic::array({
        item("kq123", "kwq123", "Wisp Reading Quest", "kqoog/assets/panel_kwqrq.png",
             "Play the ground breaking game that makes learning to read fun!", "wisp-reading-quest"),
        item("bkw", nullptr, "Bookwhistle", "kqoog/assets/panel_bkw.png",
             "Whistle up a story: read along with friendly monsters.", "bookwhistle"),
        item("pq", nullptr, "Plateful Quest", "kqoog/assets/panel_pq.png",
             "Cook up a feast and learn what goes on a healthy plate.", "plateful-quest"),
        item("maths", nullptr, "Countfield", "kqoog/assets/panel_cf.png",
             "Count, add and take away on a farm full of surprises.", "countfield"),
    });
}

void VuzWorld::handlePromoActivated(Event*) {
    if (_analytics) _analytics->log("button_click", std::nullopt, Dynamic::object({{"id", "welcome-more-game"}}));
    transitionToPromo(promoItems());
}

// The listener keeps the same list the screen was built from, so a button index is looked up in
// matching data. The weak reference turns a press that comes after the world is gone into a no-op.
void VuzWorld::transitionToPromo(const Dynamic& items) {
    qorkit::Weak<VuzWorld> self(this);
    auto listener = [self, items](Event* e) {
        if (VuzWorld* w = self.get()) w->handlePromoButton(e, items);
    };
    _ui->transitionToScreen(ScreenPromo::ID, ScreenPromo::_new(_ui->style, items, _productId, listener), {}, {},
                            ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND);
}

void VuzWorld::handlePromoButton(Event* event, const Dynamic& items) {
    // The offset from the first item button is the array position: BTN_ID_FIRST_ITEM + 2 gives k =
    // 2, Plateful Quest. A missing event or target gives -1, and any k outside the list leaves
    // chosen empty.
    int k = event && event->target ? event->target->index - ScreenPromo::BTN_ID_FIRST_ITEM : -1;
    Dynamic chosen = k >= 0 && static_cast<std::size_t>(k) < items.size() ? items[static_cast<std::size_t>(k)] : Dynamic();
    // A wrongId replaces the id in analytics: the first app is logged as kwq123, the others under
    // their own id. With no item chosen there is no promoId, and both log calls are skipped.
    Text promoId = chosen.isObject() ? (RecordValue::isSet(chosen, "wrongId") ? RecordValue::textOf(chosen, "wrongId")
                                                                             : RecordValue::textOf(chosen, "id"))
                                     : std::nullopt;
    if (promoId && _analytics)
        _analytics->log("button_click", std::nullopt, Dynamic::object({{"id", "cross-promo-" + *promoId}}));
    qorkit::Weak<VuzWorld> self(this);
    // The click is logged before the adult check and the success inside its callback, so the two
    // counts differ by the visitors who did not get through.
    transitionToAdultCheck([self, promoId, chosen] {
        VuzWorld* w = self.get();
        if (!w) return;
        if (promoId && w->_analytics)
            w->_analytics->log("cross_promo_success", std::nullopt, Dynamic::object({{"id", *promoId}}));
        w->_ui->presentLoading();
        auto script = qorkit::make<qorkit::QORScript>();
        // The script outlives this callback, hence a second weak lookup before the world is
        // touched again.
        script->wait(1).exec([self, chosen] {
            VuzWorld* world = self.get();
            if (!world) return;
            world->_ui->dismissLoading();
            if (auto url = getCurrentPlatformUrlForPromoItem(chosen)) qorkit::QORGame::openURL(*url);
            // Runs with or without an address, so an empty choice also leaves the current screen.
            world->_ui->transitionBack(true);
        });
        w->run(script);
    });
}

// An iosUrl wins whenever it is set, and url is the fallback. Anything but an object yields no
// address, which the caller takes as nothing to open.
VuzWorld::Text VuzWorld::getCurrentPlatformUrlForPromoItem(const Dynamic& item) {
    if (!item.isObject()) return std::nullopt;
    if (RecordValue::isSet(item, "iosUrl")) return RecordValue::textOf(item, "iosUrl");
    return RecordValue::textOf(item, "url");
}

}  // namespace vuz
