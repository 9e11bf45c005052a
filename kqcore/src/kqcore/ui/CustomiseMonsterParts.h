// The widget with which a child picks a monster's parts: a row of category buttons, and for the
// chosen category a spinner of part bubbles between two arrows, turned by dragging, tapping a
// bubble or the arrows. Each bubble that reaches the centre is reported to the owner, which puts
// the part on; the widget never changes an appearance itself.
#pragma once

#include "kqcore/ui/CustomisablePartInfo.h"
#include "kqcore/ui/CustomisePartsLayoutSettings.h"

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORVector2D.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::monster {
class MonsterData;
class MonsterPartData;
}  // namespace kqcore::monster
namespace qorkit::ui {
class QORUIEvent;
}

namespace kqcore::ui {

class ObjectSpinner;
class RoundButton;

class CustomiseMonsterParts : public qorkit::QORObject {
public:
    using Parts = std::vector<qorkit::Ref<monster::MonsterPartData>>;

    static constexpr const char* NARR_ARM = "kqcore/assets/customisation/audio/narr_Arms.mp3";
    static constexpr const char* NARR_FACE = "kqcore/assets/customisation/audio/narr_Face.mp3";
    static constexpr const char* NARR_UPPER = "kqcore/assets/customisation/audio/narr_Head.mp3";
    static constexpr const char* NARR_LOWER = "kqcore/assets/customisation/audio/narr_Body.mp3";
    static constexpr const char* NARR_LEG = "kqcore/assets/customisation/audio/narr_Legs.mp3";
    static constexpr const char* NARR_HORNS = "kqcore/assets/customisation/audio/narr_EarsAndHorns.mp3";
    static const std::vector<CustomisablePartInfo>& CORE_PARTS_INFO();

    CustomiseMonsterParts();
    ~CustomiseMonsterParts() override;
    using qorkit::QORObject::init;
    virtual void init(const Parts& parts, std::optional<CustomisePartsLayoutSettings> settings = std::nullopt);

    std::function<void(const qorkit::Ref<monster::MonsterPartData>&)> onPartSelected;
    std::function<void(const CustomisablePartInfo*)> onCategoryEnter;
    std::vector<CustomisablePartInfo> _editablePartCategories;
    std::map<std::string, qorkit::Ref<ObjectSpinner>> _spinnersByPart;
    qorkit::Ref<ObjectSpinner> _currentSpinner;
    std::vector<qorkit::Ref<RoundButton>> _categoryButtons;
    bool _draggingSpinner = false;
    qorkit::geom::QORVector2D _inputDownAt;
    std::vector<qorkit::Ref<RoundButton>> _navButtons;

    void build(const Parts& parts, const std::vector<CustomisablePartInfo>& categories,
               const CustomisePartsLayoutSettings& settings);
    void setSpinnersToMatchAppearanceOfMonster(const monster::MonsterData& data);
    void setCurrentPartForPartId(const std::string& slot, const monster::MonsterPartData* part);
    void activateCategoryButtonWithIndex(int index);
    void categoryButtonActivated(qorkit::ui::QORUIEvent* event);
    void setCurrentPartCategory(const std::string& id);
    void categoryButtonEnter(qorkit::ui::QORUIEvent* event);
    void navButtonActivated(qorkit::ui::QORUIEvent* event);
    void selectedIndexChanged(ObjectSpinner* spinner, int index);
    void update(double dt) override;
};

}  // namespace kqcore::ui
