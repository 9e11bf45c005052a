// A recipe book's record: besides its pages ("text1": the title, then the instructions), the
// ingredient words shown as picture buttons, the ones to tap in order and what the spell summons.
#pragma once

#include "kq3/world/objects/BookProperties.h"

namespace kq3::world::objects {

class RecipeBookProperties : public BookProperties {
public:
    static constexpr const char* kClassName = "kq3.world.objects.RecipeBookProperties";
    using Words = std::vector<qorkit::Ref<kqcore::phonics::WordData>>;

    Words optionsData;
    Words correctObjectsData;
    qorkit::Ref<kqcore::phonics::WordData> summonedData;

    RecipeBookProperties();
    ~RecipeBookProperties() override;
    // A word the phonics library lacks, or a recipe that could never be cast (no ingredients, or one
    // that is not among the options), stops the reading.
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::objects
