// Building a clip timeline from its library description.
#include "qorkit/display/QORClipData.h"

#include "qorkit/assets/QORAssetLibraryData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/IntMath.h"
#include "qorkit/runtime/NumberFormat.h"

#include <set>

namespace qorkit::display {

using helpers::QORParseUtils;

namespace {

// Turns one action text such as "goto:12" or "stop" into an action. Without a colon, find returns
// npos and substr then takes the whole text as the keyword. Text with another keyword, or a value
// that is not a string, gives nullopt, which the frame reader skips.
std::optional<QORClipAction> parseAction(const Dynamic& text) {
    if (!text.isString()) return std::nullopt;
    const std::string& s = text.asString();
    const std::size_t colon = s.find(':');
    const std::string keyword = s.substr(0, colon);
    if (keyword == "goto") {
        // A bare "goto" becomes frame -1, while "goto:" followed by text that parseInt cannot read
        // becomes frame 0.
        if (colon == std::string::npos) return QORClipAction::Goto(-1);
        return QORClipAction::Goto(parseInt(s.substr(colon + 1)).value_or(0));
    }
    if (keyword == "stop") return QORClipAction::Stop();
    return std::nullopt;
}

}  // namespace

void QORClipFrameUpdateData::init(const Dynamic& json) {
    layer = QORParseUtils::extractInt(json, "depth");
    cid = QORParseUtils::extractInt(json, "cid", false, 0);
    clipDepth = QORParseUtils::extractInt(json, "clip_depth", false, 0);
    const auto t = QORParseUtils::extractArray_Float(json, "transform", false);
    // Fewer than six numbers leave the matrix unset, and numbers past the sixth are ignored.
    if (t && t->size() >= 6) transform = nme::geom::Matrix((*t)[0], (*t)[1], (*t)[2], (*t)[3], (*t)[4], (*t)[5]);
    const Dynamic color = QORParseUtils::field(json, "color");
    // A "color" array takes precedence over "alpha": the early return skips alpha even when the
    // array has neither 8 nor 4 entries and so sets nothing.
    if (color.isArray()) {
        const std::vector<double> c = *QORParseUtils::extractArray_Float(json, "color", false);
        if (c.size() == 8) colorTransform = nme::geom::ColorTransform(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        else if (c.size() == 4) colorTransform = nme::geom::ColorTransform(c[0], c[1], c[2], c[3]);
        return;
    }
    const double alpha = QORParseUtils::extractFloat(json, "alpha", false, 1);
    // An alpha of 1 leaves the colour transform empty, so an update without any tint stays
    // distinguishable from one that sets it.
    if (alpha != 1) colorTransform = nme::geom::ColorTransform(1, 1, 1, alpha);
}

void QORClipFrameData::init(const Dynamic& json) {
    id = QORParseUtils::extractInt(json, "id");
    const Dynamic list = QORParseUtils::extractDynamicArray(json, "updates");
    if (list.isArray())
        for (const Dynamic& u : list.asArray()) updates.push_back(make<QORClipFrameUpdateData>(u));
    const Dynamic acts = QORParseUtils::field(json, "actions");
    if (!acts.isNullOrUndefined()) {
        // The list is created before any text is parsed, so a keyframe whose actions are all
        // unknown has an empty list, not a null one.
        actions.emplace();
        const Dynamic texts = QORParseUtils::extractDynamicArray(json, "actions");
        if (texts.isArray())
            for (const Dynamic& t : texts.asArray())
                if (auto a = parseAction(t)) actions->push_back(*a);
    }
}

void QORClipData::init(const Dynamic& json) {
    if (json.isNullOrUndefined()) return;
    className = QORParseUtils::extractString(json, "class_name", false);
    cid = QORParseUtils::extractInt(json, "cid");
    frameCount = QORParseUtils::extractInt(json, "frame_count", false, -1);
    // A frame_count from the file is kept as it is. Otherwise the count starts at -1 and grows
    // with the keyframes: ids 0, 4 and 9 take it to 1, 5 and 10.
    const bool counted = frameCount != -1;
    std::set<int> depths, ids;
    Ref<QORAnimationData> open;
    const Dynamic list = QORParseUtils::extractDynamicArray(json, "frames");
    if (list.isArray()) {
        for (const Dynamic& f : list.asArray()) {
            Ref<QORClipFrameData> frame = make<QORClipFrameData>(f);
            if (auto label = QORParseUtils::extractString(f, "label", false)) {
                frame->label = label;
                // A label's range runs up to the frame before the next label, so this relies on
                // keyframes being listed in ascending order. Labels at 0 and 5 in a clip of 12
                // frames give the ranges 0-4 and 5-11.
                if (open) open->end = isub(frame->id, 1);
                open = make<QORAnimationData>(*label, frame->id, -1);
                (*animations)[*label] = open;
            }
            frames[frame->id] = frame;
            if (!counted && frame->id >= frameCount) frameCount = iadd(frame->id, 1);
            for (const Ref<QORClipFrameUpdateData>& u : frame->updates) {
                depths.insert(u->layer);
                // Only positive ids name a character; 0 and -1 are the keep and clear markers and
                // must not become dependencies.
                if (u->cid > 0) ids.insert(u->cid);
            }
        }
    }
    if (open) open->end = isub(frameCount, 1);
    // The sets make both lists ascending and free of duplicates, however often a depth or
    // character recurs.
    layers.assign(depths.begin(), depths.end());
    if (layers.empty()) layers.push_back(0);
    dependencies.assign(ids.begin(), ids.end());
}

}  // namespace qorkit::display
