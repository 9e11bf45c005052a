// The overlay on which the child picks one prize before a minigame: a rainbow across the middle of
// the screen and one round button per prize, faded in with chimes. The chosen record goes to
// onComplete once; the overlay then shrinks away and removes itself.
#pragma once

#include "qorkit/QORObject.h"

#include <functional>
#include <vector>

namespace kqcore::data {
class BaseData;
}
namespace kqcore::monster {
class MonsterData;
}
namespace kqcore::ui {
class Rainbow;
class RoundButton;
}  // namespace kqcore::ui
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kq1::world {

class PrizeSelector : public qorkit::QORObject {
public:
    using Prize = qorkit::Ref<kqcore::data::BaseData>;

    bool complete = false;
    std::function<void(const Prize&)> onComplete;
    qorkit::Ref<kqcore::ui::Rainbow> _rainbow;
    std::vector<Prize> _prizes;
    std::vector<qorkit::Ref<kqcore::ui::RoundButton>> _prizeButtons;
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain

    PrizeSelector();
    ~PrizeSelector() override;
    using qorkit::QORObject::init;
    // The appearance is not shown. Null records get no button: there would be nothing to show or give.
    virtual void init(const qorkit::Ref<kqcore::monster::MonsterData>& monsterData, const std::vector<Prize>& prizes);

    void added() override;
    void layout();
    void reveal(bool animated);
    void onPrizeButtonActivate(qorkit::ui::QORUIEvent* event);
    // Reports the prize and fades out; a press during the fade-out reports nothing more.
    void dismiss(const Prize& prize);
};

}  // namespace kq1::world
