/*
 * Reads a recipe's word lists from its record and refuses a recipe that cannot be completed.
 * `textsOf` pulls the strings out, `wordsOf` turns them into library words, and `unarchive` then
 * checks the ingredients against the options, throwing an error that ends the reading.
 */
#include "kq3/world/objects/RecipeBookProperties.h"

#include "kqcore/Content.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

#include <algorithm>

namespace kq3::world::objects {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RecipeBookProperties>(RecipeBookProperties::kClassName,
                                                                          BookProperties::kClassName)
                          .factory());

namespace {

RecipeBookProperties::Words wordsOf(const std::vector<std::string>& texts) {
    return kqcore::Content::data().getMany<kqcore::phonics::WordData>(texts, std::string("word_"), true);
}

// A missing list gives an empty result, not an error. An entry that is not a string is kept as an
// empty string, so the others hold their positions.
std::vector<std::string> textsOf(const Dynamic& data, const char* key) {
    std::vector<std::string> out;
    Dynamic list = QORParseUtils::extractArray_String(data, key, false);
    if (list.isArray())
        for (const Dynamic& e : list.asArray()) out.push_back(e.isString() ? e.asString() : std::string());
    return out;
}

}  // namespace

RecipeBookProperties::RecipeBookProperties() = default;
RecipeBookProperties::~RecipeBookProperties() = default;

void RecipeBookProperties::unarchive(const Dynamic& data) {
    BookProperties::unarchive(data);
    optionsData = wordsOf(textsOf(data, "options"));
    correctObjectsData = wordsOf(textsOf(data, "correct"));
    // "summoned" is optional: without it `summonedData` is left as it was. The single text goes
    // through the same lookup as the lists, as a list of one.
    if (auto summoned = QORParseUtils::extractString(data, "summoned", false)) summonedData = wordsOf({*summoned})[0];
    // Without an ingredient the first tap would be compared with nothing and the spell never cast.
    if (correctObjectsData.empty()) throw qorkit::Error("A recipe book needs a \"correct\" list of ingredients");
    // An ingredient outside the options would have no button, and the recipe would stall at that
    // step. With options A and B, a recipe of A then C is refused at C.
    for (const auto& ingredient : correctObjectsData)
        if (std::find(optionsData.begin(), optionsData.end(), ingredient) == optionsData.end())
            throw qorkit::Error("A recipe book's ingredient " + ingredient->get_text().value_or("") +
                                " is not among its \"options\"");
}

}  // namespace kq3::world::objects
