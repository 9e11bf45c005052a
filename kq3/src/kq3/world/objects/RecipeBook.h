// A book holding a spell recipe: its left page has the recipe's title and instructions, its right
// page the ingredients as round picture buttons. Tapped in the recipe's order, each right one greys
// out; a wrong one starts the recipe over. The last ingredient casts the spell: the book closes, a
// balloon with the summoned thing's picture flies out of it and the book vanishes.
#pragma once

#include "kq3/world/objects/BookBase.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::ui {
class RoundButton;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace kq3::world::objects {

class RecipeBookProperties;

class RecipeBook : public BookBase {
public:
    static constexpr const char* kClassName = "kq3.world.objects.RecipeBook";
    static constexpr const char* RECIPE_IMAGE = "kq3/assets/images/objects/recipebook-floor.png";
    static constexpr double BUTTON_RADIUS = 40, CELL = 100, GRID_AREA = 270, SUMMONED_OFFSET_Y = 180;

    int _recipeStep = 0;
    qorkit::Ref<RecipeBookProperties> _recipeProperties;
    std::optional<std::vector<qorkit::Ref<kqcore::ui::RoundButton>>> _buttons;  // built with the first book UI
    std::optional<std::string> _title;
    std::optional<std::string> _instructions;

    RecipeBook();
    ~RecipeBook() override;
    using BookBase::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void setProperties(const qorkit::Dynamic& properties) override;
    void buildBookUI(BookUI& ui) override;
    void recipeButtonActivated(qorkit::ui::QORUIEvent* event);
    void castSpell();
    void resetSpell();
};

}  // namespace kq3::world::objects
