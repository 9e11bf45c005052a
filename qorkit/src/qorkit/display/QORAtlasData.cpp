// Reading atlas rectangles, single images and frame sequences from JSON.
#include "qorkit/display/QORAtlasData.h"

#include "qorkit/helpers/QORParseUtils.h"

#include <iostream>

namespace qorkit::display {

using helpers::QORParseUtils;

namespace {

// Cuts at the last slash and drops it, so "a/b/sheet.json" gives "a/b"; the callers put the slash
// back before the image name.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// Lets a short array stand for trailing zeros: a missing offset array reads as 0, 0.
double at(const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }

}  // namespace

Ref<QORAtlasRectData> QORAtlasData::addRect(double x, double y, double width, double height, double offsetX,
                                            double offsetY) {
    // The index is taken before the push, so it equals the rectangle's position in rects. The
    // rectangle links back to the atlas only weakly, as rects already owns it and a strong link
    // would form a cycle.
    Ref<QORAtlasRectData> r = make<QORAtlasRectData>(this, static_cast<int>(rects.size()));
    r->rect.set(x, y, width, height);
    r->offset.x = offsetX;
    r->offset.y = offsetY;
    rects.push_back(r);
    return r;
}

// emplace leaves an existing entry alone. The rectangle of a later duplicate is then not found by
// name, but stays in rects.
void QORAtlasData::addImage(const std::string& name, const Ref<QORAtlasRectData>& rect) { images.emplace(name, rect); }

Ref<QORSpriteData> QORAtlasData::addSprite(const std::string& name, const std::vector<Ref<QORAtlasRectData>>* list) {
    Ref<QORSpriteData> s = make<QORSpriteData>(name, this);
    // The assignment replaces only the map's entry; whoever holds the earlier sprite of this name
    // keeps it.
    sprites[name] = s;
    if (list)
        for (const Ref<QORAtlasRectData>& r : *list) s->addFrame(r);
    return s;
}

Ref<QORSpriteData> QORAtlasData::getSprite(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

Ref<QORAtlasData> QORAtlasData::fromTexturePackerJSON(const Dynamic& json, const std::string& path) {
    Ref<QORAtlasData> atlas = make<QORAtlasData>();
    const Dynamic frames = QORParseUtils::extractDynamicArray(json, "frames");
    const Dynamic meta = QORParseUtils::field(json, "meta");
    // A missing "image" raises inside the reader, which is why the optional is dereferenced
    // without a test.
    atlas->texturePath = directoryOf(path) + "/" + *QORParseUtils::extractString(meta, "image");
    if (!frames.isArray()) {
        std::cerr << "Warning: Attempt to initialise atlas with invalid data " << json.toString() << "\n";
        return atlas;
    }
    for (const Dynamic& entry : frames.asArray()) {
        const std::string filename = *QORParseUtils::extractString(entry, "filename");
        // The first slash splits sprite from frame, and the first underscore after it ends the
        // label: "hero/walk_01.png" adds a frame labelled "walk" to sprite "hero", and
        // "hero/idle.png" adds one without a label. A name without a slash becomes a sprite of its
        // own under the full file name.
        const std::size_t slash = filename.find('/');
        Ref<QORSpriteData> sprite;
        std::optional<std::string> label;
        if (slash == std::string::npos) {
            sprite = atlas->addSprite(filename);
        } else {
            const std::string name = filename.substr(0, slash);
            const std::string rest = filename.substr(slash + 1);
            const std::size_t underscore = rest.find('_');
            if (underscore != std::string::npos) label = rest.substr(0, underscore);
            // Looking the sprite up first matters because addSprite would replace it and lose the
            // frames gathered so far. Frames of one sprite therefore need not be adjacent in the
            // file, and they are added in file order.
            sprite = atlas->getSprite(name);
            if (!sprite) sprite = atlas->addSprite(name);
        }
        const Dynamic frame = QORParseUtils::extractDynamic(entry, "frame");
        const Dynamic source = QORParseUtils::extractDynamic(entry, "spriteSourceSize");
        // Numbers are read as optional here, so a missing coordinate or size counts as 0 instead
        // of raising.
        auto num = [](const Dynamic& o, const char* k) { return QORParseUtils::extractFloat(o, k, false, 0); };
        Ref<QORAtlasRectData> r = atlas->addRect(num(frame, "x"), num(frame, "y"), num(frame, "w"), num(frame, "h"),
                                                 num(source, "x"), num(source, "y"));
        sprite->addFrame(r, label);
    }
    return atlas;
}

Ref<QORAtlasRectData> QORAtlasData::addAtlasRectForSWFLiberatorJSONData(const Dynamic& json, QORAtlasData& atlasData) {
    // A null result is how the caller tells an element without its own rectangle, which it then
    // reads as a frame sequence. A "rect" of 0, 0, 32, 16 with no "offset" gives a 32 by 16 region
    // drawn at offset 0, 0.
    const auto rect = QORParseUtils::extractArray_Float(json, "rect", false);
    if (!rect || rect->empty()) return nullptr;
    const std::vector<double> offset = QORParseUtils::extractArray_Float(json, "offset", false).value_or(std::vector<double>{});
    return atlasData.addRect(at(*rect, 0), at(*rect, 1), at(*rect, 2), at(*rect, 3), at(offset, 0), at(offset, 1));
}

Ref<QORAtlasData> QORAtlasData::fromSWFLiberatorJSON(const Dynamic& json, const std::string& path) {
    const std::string base = directoryOf(path) + "/";
    Ref<QORAtlasData> atlas = make<QORAtlasData>();
    // Both layouts are accepted: the atlas wrapped under an "atlas" key, or the atlas object
    // itself at the root.
    const Dynamic root = json.isObject() && json.has("atlas") ? json.get("atlas") : json;
    atlas->texturePath = base + *QORParseUtils::extractString(root, "file");
    const Dynamic elements = QORParseUtils::extractDynamicArray(root, "elements");
    if (!elements.isArray()) return atlas;
    for (const Dynamic& element : elements.asArray()) {
        const std::optional<std::string> name = QORParseUtils::extractString(element, "name", false);
        if (Ref<QORAtlasRectData> r = addAtlasRectForSWFLiberatorJSONData(element, *atlas)) {
            // The rectangle is already in rects by now, so an unnamed element keeps its region and
            // is only missing from images.
            if (name) atlas->addImage(*name, r);
            continue;
        }
        const Dynamic frames = QORParseUtils::extractDynamicArray(element, "frames");
        // One such element discards the whole atlas, including everything read before it, so
        // callers must be ready for null.
        if (!frames.isArray() || frames.size() == 0) return nullptr;
        std::vector<Ref<QORAtlasRectData>> list;
        // Frames without a rectangle are skipped and later ones move up: three frames with the
        // second lacking one give a sprite of two.
        for (const Dynamic& f : frames.asArray())
            if (Ref<QORAtlasRectData> r = addAtlasRectForSWFLiberatorJSONData(f, *atlas)) list.push_back(r);
        if (name && !list.empty()) atlas->addSprite(*name, &list);
    }
    return atlas;
}

}  // namespace qorkit::display
