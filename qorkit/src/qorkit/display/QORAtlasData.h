// The rectangles of one texture atlas: all of them in creation order, the named single images and
// the named frame sequences, read from the sprite-sheet or the export JSON form.
#pragma once

#include "qorkit/display/QORAtlasRectData.h"
#include "qorkit/display/QORSpriteData.h"
#include "qorkit/runtime/Dynamic.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::display {

class QORAtlasData : public RefCounted {
public:
    Ref<QORAtlasRectData> addRect(double x, double y, double width, double height, double offsetX, double offsetY);
    // The first image of a name stays.
    void addImage(const std::string& name, const Ref<QORAtlasRectData>& rect);
    // Replaces an earlier sprite of that name.
    Ref<QORSpriteData> addSprite(const std::string& name,
                                 const std::vector<Ref<QORAtlasRectData>>* rects = nullptr);
    Ref<QORSpriteData> getSprite(const std::string& name) const;
    const std::vector<Ref<QORAtlasRectData>>& iterator() const { return rects; }

    // Missing required keys raise the field readers' errors. Without "frames" a warning is logged
    // and the data has no rectangles.
    static Ref<QORAtlasData> fromTexturePackerJSON(const Dynamic& json, const std::string& path);
    // Null when an element has neither a rectangle nor frames.
    static Ref<QORAtlasData> fromSWFLiberatorJSON(const Dynamic& json, const std::string& path);
    static Ref<QORAtlasRectData> addAtlasRectForSWFLiberatorJSONData(const Dynamic& json, QORAtlasData& atlasData);

    std::optional<std::string> texturePath;
    std::optional<std::vector<uint8_t>> textureData;
    std::map<std::string, Ref<QORAtlasRectData>> images;
    std::map<std::string, Ref<QORSpriteData>> sprites;
    std::vector<Ref<QORAtlasRectData>> rects;
};

}  // namespace qorkit::display
