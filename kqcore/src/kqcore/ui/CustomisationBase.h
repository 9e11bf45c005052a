// Base of the screens on which a child changes the monster: shows it large, from the front,
// standing, and makes part buttons and a back button whose presses subclasses handle.
#pragma once

#include "qorkit/QORObject.h"

#include <vector>

namespace kqcore::monster {
class MonsterData;
class MonsterPartData;
class MonsterVisual;
}  // namespace kqcore::monster
namespace qorkit::ui {
class QORUIEvent;
}

namespace kqcore::ui {

class RoundButton;

class CustomisationBase : public qorkit::QORObject {
public:
    static constexpr const char* ICON_BACK = "kqcore/assets/ui/images/icon-back.svg";

    CustomisationBase();
    ~CustomisationBase() override;
    using qorkit::QORObject::init;
    virtual void init(const qorkit::Ref<monster::MonsterData>& data);

    qorkit::Ref<qorkit::QORObject> _monster;
    qorkit::Ref<monster::MonsterVisual> _monsterVisual;
    qorkit::Ref<monster::MonsterData> _monsterData;
    qorkit::Ref<RoundButton> _backButton;

    virtual void onPartButtonActivate(qorkit::ui::QORUIEvent* event);
    virtual void onBackButtonActivate(qorkit::ui::QORUIEvent* event);
    void onPartButtonEnter(qorkit::ui::QORUIEvent*) {}
    void onPartButtonExit(qorkit::ui::QORUIEvent*) {}

    std::vector<qorkit::Ref<RoundButton>> createButtonsForParts(const std::vector<qorkit::Ref<monster::MonsterPartData>>& parts);
    qorkit::Ref<RoundButton> createButtonForPart(const qorkit::Ref<monster::MonsterPartData>& part);
    void addBackButton();
};

}  // namespace kqcore::ui
