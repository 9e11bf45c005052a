/*
 * Turns a recipe record into a tapping puzzle on the pages of a book. `setProperties` splits the
 * page text, and `buildBookUI` lays out the texts and makes the ingredient buttons on its first
 * call. Each tap goes to `recipeButtonActivated`, which compares the tapped option with the
 * ingredient at `_recipeStep` and either advances, casts the spell or starts over. The properties
 * must be set before the first `buildBookUI`, because the buttons are kept and reused afterwards.
 */
#include "kq3/world/objects/RecipeBook.h"

#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/BookUI.h"
#include "kq3/world/objects/RecipeBookProperties.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/ui/RoundButton.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORLayoutUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/ui/QORUIEvent.h"

namespace kq3::world::objects {

using kqcore::ui::RoundButton;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RecipeBook>(RecipeBook::kClassName, BookBase::kClassName)
                          .factory()
                          .propertyClass(RecipeBookProperties::kClassName));

RecipeBook::RecipeBook() = default;
RecipeBook::~RecipeBook() = default;

// A book of its own look, so a child can tell a recipe from a message.
void RecipeBook::init(const Ref<qorkit::RefCounted>& graphic) {
    BookBase::init(graphic);
    // The graphic passed in does not last: the recipe image replaces it once the base class has
    // done its part.
    visual->setAsset(qorkit::assets::QORAssets::getGraphic(std::string(RECIPE_IMAGE), "level_cache"));
    visual->set_anchor(9);
}

void RecipeBook::setProperties(const qorkit::Dynamic& properties) {
    BookBase::setProperties(properties);
    _recipeProperties = properties.asRef<RecipeBookProperties>();
    if (!_recipeProperties || !_recipeProperties->text1) return;
    const std::string& text = *_recipeProperties->text1;
    // "Soup\nTap the leek" gives the title "Soup" and the instructions "Tap the leek"; later
    // newlines stay in the instructions. Without a newline the whole text is the title and the
    // instructions are empty.
    const std::size_t end = text.find('\n');
    _title = text.substr(0, end);
    _instructions = end == std::string::npos ? std::string() : text.substr(end + 1);
}

void RecipeBook::buildBookUI(BookUI& ui) {
    BookBase::buildBookUI(ui);
    if (_title) ui.addLeftText(*_title, 30, 2, 0);
    if (_instructions) ui.addLeftText(*_instructions, 20);
    // The button callbacks hold a plain pointer: the book owns the buttons, so a Ref in them would
    // form a cycle that keeps both alive.
    RecipeBook* self = this;
    ui.addCloseButton([self] { self->closeButtonActivated(); });
    if (!_buttons) {
        _buttons.emplace();
        if (_recipeProperties)
            for (const Ref<kqcore::phonics::WordData>& option : _recipeProperties->optionsData) {
                Ref<RoundButton> button = qorkit::make<RoundButton>(BUTTON_RADIUS, 0, option->get_image());
                // The size before the push is the option's position in `optionsData`, which
                // `recipeButtonActivated` uses to look it up.
                button->index = static_cast<int>(_buttons->size());
                button->get_onActivate().connect([self](qorkit::ui::QORUIEvent* e) { self->recipeButtonActivated(e); });
                _buttons->push_back(button);
            }
    }
    // The buttons outlive a closed book, so a half-finished recipe is cleared at each opening.
    resetSpell();
    qorkit::helpers::QORLayoutUtils::layoutGrid(*_buttons, GRID_AREA, CELL, CELL, 0, 0, true, GRID_AREA);
    for (const Ref<RoundButton>& button : *_buttons) ui.addToRightPage(button.get());
}

void RecipeBook::recipeButtonActivated(qorkit::ui::QORUIEvent* event) {
    auto* button = event ? dynamic_cast<RoundButton*>(event->target) : nullptr;
    if (!button || !_recipeProperties) return;
    const auto& options = _recipeProperties->optionsData;
    const auto& recipe = _recipeProperties->correctObjectsData;
    // A negative index turns into a huge unsigned value and fails the range test below.
    const auto at = static_cast<std::size_t>(button->index);
    const auto step = static_cast<std::size_t>(_recipeStep);
    if (at < options.size() && step < recipe.size() && options[at] == recipe[step]) {
        button->set_alpha(0.5);
        button->set_interactionEnabled(false);
        // With two ingredients, the first right tap makes the step 1 and the second makes it 2,
        // which equals the size and casts the spell.
        if (++_recipeStep == static_cast<int>(recipe.size())) castSpell();
    } else {
        resetSpell();
    }
}

void RecipeBook::castSpell() {
    busy = true;
    Ref<Balloon> balloon = qorkit::make<Balloon>(nullptr, _recipeProperties ? _recipeProperties->summonedData : nullptr, 1);
    balloon->setPosition(get_position().x, get_position().y + SUMMONED_OFFSET_Y);
    // Queued before `close`, so the balloon is in the list by the time the book is dropped.
    objectsToSummonAfterBookDropped.push_back(balloon);
    // The Ref keeps the book alive until the closing has ended and `vanish` has run.
    close([self = Ref<RecipeBook>(this)] { self->vanish(); });
}

void RecipeBook::resetSpell() {
    if (_buttons)
        for (const Ref<RoundButton>& button : *_buttons) {
            button->set_alpha(1);
            button->set_interactionEnabled(true);
        }
    _recipeStep = 0;
}

}  // namespace kq3::world::objects
