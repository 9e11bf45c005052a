/*
 * Wraps the monster customisation view in a bare panel and turns its confirmation into an ordinary
 * screen event. The style argument is ignored, and the monster passed to the callback is not
 * forwarded.
 */
#include "vuz/ScreenCreateMonster.h"

#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqui/CustomiseMonster.h"
#include "kqui/Panel.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/ui/QORUIEvent.h"

using namespace qorkit;

namespace vuz {

Ref<kqui::Panel> ScreenCreateMonster::_new(const Dynamic&, const Listener& listener,
                                           const Ref<kqcore::monster::MonsterData>& monsterData,
                                           const std::vector<Ref<kqcore::monster::MonsterPartData>>& parts) {
    Ref<kqui::Panel> panel = make<kqui::Panel>(1024, 768);
    panel->shape = make<geom::QORRect>(0, 0, 1024, 768);
    Dynamic options = Dynamic::object({{"narration", true}, {"isNewMonster", true}, {"showIntroOutro", true}});
    Ref<kqui::CustomiseMonster> view = make<kqui::CustomiseMonster>(monsterData, parts, 1024, 768, options);
    view->name = CUSTOMISE_MONSTER_UI_NAME;
    view->set_zIndex(100);
    // Half of 1024 by 768, which is the centre of the panel.
    view->setPosition(512, 384);
    view->setScale(1.4, 1.4);
    panel->addObject(view.get());
    // The panel holds the view and the view holds this callback, so a strong reference would form
    // a cycle that keeps all of them alive.
    Weak<kqui::Panel> panelWeak(panel);
    view->onConfirm = [panelWeak, listener](const Ref<kqcore::monster::MonsterData>&) {
        Ref<kqui::Panel> p = panelWeak.lock();
        if (!p || !listener) return;
        // The event is held by this local reference, so a listener that wants it after returning
        // must take its own.
        Ref<ui::QORUIEvent> event = make<ui::QORUIEvent>();
        event->target = p.get();
        event->index = 1;
        listener(event.get());
    };
    return panel;
}

}  // namespace vuz
