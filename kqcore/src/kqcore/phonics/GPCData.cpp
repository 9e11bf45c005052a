/*
 * Loads a grapheme-phoneme record in two steps and answers which others it may appear with.
 * Unarchiving reads the record's own fields and keeps the raw data; linking then resolves names to
 * other records and fills the avoidance lists. Linking looks records up by id and compares their
 * letters and sounds, so every record must be unarchived and in the library before the first one
 * is linked. The combination checks rely on the finished lists.
 */
#include "kqcore/phonics/GPCData.h"

#include "kqcore/data/DataLibrary.h"
#include "kqcore/phonics/WordData.h"

#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/helpers/QORParseUtils.h"

#include <algorithm>

namespace kqcore::phonics {

using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GPCData>("kqcore.phonics.GPCData",
                                                            "kqcore.phonics.BaseLearningData")
                          .factory());

void GPCData::unarchive(const Dynamic& data) {
    _raw = data;
    grapheme = *QORParseUtils::extractString(data, "grapheme");
    phoneme = *QORParseUtils::extractString(data, "phoneme");
    // The grapheme stands in for a missing token, so it has to be read before this.
    token = *QORParseUtils::extractString(data, "token", false, grapheme);
    long_ = QORParseUtils::extractBool(data, "long", false, false);
    // A token "a_e" gives the id "gpc_a_e", and its underscore marks it as a split digraph.
    id = kIdPrefix + token;
    isSplitDigraph = token.find('_') != std::string::npos;
}

// Throws if the data names an avoided grapheme or a demo word that the library does not have. A
// record without either entry links normally.
void GPCData::link(data::DataLibrary& library) {
    Dynamic avoid = QORParseUtils::extractArray_String(_raw, "avoid", false);
    if (avoid.isArray()) {
        for (std::size_t i = 0; i < avoid.size(); ++i) {
            const Dynamic entry = avoid.get(i);
            const std::string name = entry.isString() ? entry.asString() : entry.toString();
            Ref<GPCData> other = library.get<GPCData>(kIdPrefix + name);
            if (!other)
                throw qorkit::Error("Grapheme " + token + " says that it shouldn't be combined with unknown grapheme " +
                                    name);
            addMutalAvoidanceWithGPC(other.get());
        }
    }
    // Two GPCs that sound the same, or are written the same, are never combined. Both fields are
    // required, so they are always present.
    if (const auto* all = library.getAllForType(className())) {
        for (const auto& record : *all) {
            auto* other = dynamic_cast<GPCData*>(record.get());
            if (!other || other == this) continue;
            if (other->phoneme == phoneme || other->grapheme == grapheme) addMutalAvoidanceWithGPC(other);
        }
    }
    if (auto demo = QORParseUtils::extractString(_raw, "demo_word", false)) {
        Ref<WordData> word = library.get<WordData>(WordData::idForWord(*demo));
        demoWord = word;
        if (!word) throw qorkit::Error("Cannot find demo word '" + *demo + "' for GPC '" + token + "'");
    }
    // The raw data was kept only for linking and is released here.
    _raw = Dynamic();
}

// Looking at this record's own list is enough, because avoidance is entered on both sides. A GPC
// never combines with itself.
bool GPCData::canCombineWith(const GPCData* gpc) const {
    if (gpc == this) return false;
    return std::none_of(avoidCombiningWith.begin(), avoidCombiningWith.end(),
                        [gpc](const qorkit::Weak<GPCData>& a) { return a.get() == gpc; });
}

// Tests this GPC against each member, not the members against one another. An empty set gives
// true.
bool GPCData::canCombineWithSet(const std::vector<Ref<GPCData>>& set) const {
    return std::all_of(set.begin(), set.end(), [this](const Ref<GPCData>& g) { return canCombineWith(g.get()); });
}

// Each direction is checked on its own, so repeated calls add no duplicates. Repeats do occur: two
// GPCs with the same phoneme find each other once when each of them is linked.
void GPCData::addMutalAvoidanceWithGPC(GPCData* gpc) {
    if (!gpc || gpc == this) return;
    auto listed = [](const std::vector<qorkit::Weak<GPCData>>& list, const GPCData* g) {
        return std::any_of(list.begin(), list.end(), [g](const qorkit::Weak<GPCData>& a) { return a.get() == g; });
    };
    if (!listed(avoidCombiningWith, gpc)) avoidCombiningWith.emplace_back(gpc);
    if (!listed(gpc->avoidCombiningWith, this)) gpc->avoidCombiningWith.emplace_back(this);
}

// The picture is borrowed from the demo word; without one the result is null.
Ref<qorkit::RefCounted> GPCData::get_image() const {
    auto* word = demoWord.get();
    return word ? word->get_image() : nullptr;
}

// Named by phoneme, so GPCs that differ only in spelling share one recording.
std::string GPCData::soundPath() const { return "kqcore/assets/phonics/phonemes/phoneme-vostel-" + phoneme + ".wav"; }

Ref<nme::media::Sound> GPCData::get_sound() const {
    return qorkit::assets::QORAssets::getSound(soundPath(), std::string("level_cache"));
}

}  // namespace kqcore::phonics
