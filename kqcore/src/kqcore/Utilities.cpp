/*
 * Swaps words that must not be shown and searches clip trees by class name. The two searches
 * differ in reach and in where the name comes from: getChildClips lists direct children and reads
 * class names from the parent's library by layer cid, while findChildClips recurses and reads each
 * child's own data. Both return plain pointers that do not keep the clips alive.
 */
#include "kqcore/Utilities.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/assets/QORAssetLibraryData.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipData.h"

namespace kqcore {

// The match is exact and case-sensitive, and null entries pass through, so the result has the same
// length and positions as the input.
Utilities::WordList Utilities::filterProblemWords(const WordList& words) {
    WordList filtered;
    filtered.reserve(words.size());
    for (const qorkit::Ref<phonics::WordData>& w : words)
        filtered.push_back(w && w->word == "orange" ? Phonics::getWord(std::string("for")) : w);
    return filtered;
}

std::vector<qorkit::display::QORClip*> Utilities::getChildClips(const qorkit::display::QORClip& clip,
                                                               const std::string& name, bool contains) {
    using qorkit::display::QORClip;
    std::vector<QORClip*> found;
    if (!clip._layers || !clip.data) return found;
    // With the library gone no class name can be read here, so a child is then listed only for a
    // match found by its own getChildClip.
    qorkit::Ref<qorkit::assets::QORAssetLibraryData> library = clip.data->library.lock();
    for (const auto& layer : *clip._layers) {
        auto* child = dynamic_cast<QORClip*>(layer->content.get());
        if (layer->cid < 0 || !child) continue;
        auto record = library ? qorkit::cast<qorkit::display::QORClipData>(library->getAsset(layer->cid)) : nullptr;
        if (record && record->className) {
            const std::string& cls = *record->className;
            if (contains ? cls.find(name) != std::string::npos : cls == name) found.push_back(child);
        }
        if (child->getChildClip(name, contains)) found.push_back(child);
    }
    return found;
}

std::vector<qorkit::display::QORClip*> Utilities::findChildClips(const qorkit::display::QORClip& clip,
                                                                const std::string& name, bool contains) {
    using qorkit::display::QORClip;
    std::vector<QORClip*> found;
    if (!clip._layers) return found;
    for (const auto& layer : *clip._layers) {
        auto* child = dynamic_cast<QORClip*>(layer->content.get());
        if (layer->cid < 0 || !child) continue;
        if (child->data && child->data->className) {
            const std::string& cls = *child->data->className;
            if (contains ? cls.find(name) != std::string::npos : cls == name) found.push_back(child);
        }
        // Inserting a child's matches right after the child itself gives the parents-first order.
        std::vector<QORClip*> below = findChildClips(*child, name, contains);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace kqcore
