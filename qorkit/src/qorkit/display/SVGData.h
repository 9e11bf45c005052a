// The SVG reader for the supported subset: elements svg, g, defs, symbol, use, path, rect, circle,
// ellipse, line, polyline and polygon; the recognised attributes (registry below) and "style";
// transforms composed down the tree. A document becomes one VectorImage (every coordinate already
// transformed), plus a separate image for each id inside defs and each symbol. Also the value
// readers: numbers, colours, transforms, styles, point lists and path data. Everything else
// (viewBox, units, gradients, text, images, clipping) is ignored. Problems are traced only by a
// verbose reader.
#pragma once

#include "nme/geom/Matrix.h"
#include "qorkit/display/AttribDef.h"
#include "qorkit/display/StringScanner.h"
#include "qorkit/display/VectorImage.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace qorkit::display {

class SVGData : public RefCounted {
public:
    // An attribute's value as its reader gives it; monostate is an unreadable (null) value.
    using Value = std::variant<std::monostate, double, uint32_t, nme::geom::Matrix, Ref<geom::Path>, std::string,
                               const tinyxml2::XMLElement*>;
    using AttribMap = std::map<std::string, Value>;
    using IdMap = std::unordered_map<std::string, const tinyxml2::XMLElement*>;

    static constexpr const char* ATTR_XLINK = "xlink:href";
    static constexpr const char* ATTR_TRANSFORM = "transform";
    static constexpr int CODE_COLON = 58;
    static constexpr int CODE_SEMICOLON = 59;

    // Reads the document at once; the document is changed by the reading (styles become attributes,
    // symbols are renamed), so one document serves one reader.
    explicit SVGData(tinyxml2::XMLDocument& document, bool verbose = false);

    // With an id: the image registered for it, or null; without: the whole drawing.
    Ref<VectorImage> getImage(const std::optional<std::string>& id = std::nullopt) const;
    void parseNode(tinyxml2::XMLElement& element, const AttribMap* parentMap, VectorImage& target, IdMap& ids);
    void registerNodeWithId(tinyxml2::XMLElement& element, IdMap& ids);

    static void convertXYToTransform(AttribMap& map);
    static Ref<StyledPath> generateStyledPath(const std::string& name, const AttribMap& map);

    // Attribute registry.
    static void registerAttribs();
    static void registerAttrib(const std::string& name, const std::optional<std::string>& element, int type,
                               int inheritType = 0);
    static const AttribDef* getAttribDef(const std::string& name, const std::string& element);

    // Value readers; they share one strict scanner.
    Value parseAttrib(const std::string& text, int type, const IdMap& ids) const;
    static double parseFloat(const std::string& text);
    uint32_t parseColor(const std::string& text) const;
    static std::optional<nme::geom::Matrix> parseTransform(const std::string& text);
    // Property name to value text, in declaration order (a later one replaces an earlier one).
    static std::vector<std::pair<std::string, std::string>> parseStyles(const std::string& text);
    static Ref<geom::Path> parsePoints(const std::string& text);
    // Path data; null for an invalid text (never a partial path).
    Ref<geom::Path> parsePath(const std::string& text) const;
    static bool scanFloatPairs(StringScanner& scanner, int n, bool relative, double* out, double x, double y);

    static StringScanner& _scanner();
    static const std::unordered_map<std::string, uint32_t>& _colorCodesByName();
    // Where a verbose reader writes its messages (standard error unless a test replaces it).
    static std::function<void(const std::string&)>& trace();

    double height = NAN;
    double width = NAN;
    Ref<VectorImage> image;
    bool _verbose = false;
    std::unordered_map<std::string, Ref<VectorImage>> _imagesById;
    bool namespaced = false;

private:
    void _trace(const std::string& message) const;
    // Guards against reference cycles and exponential re-use: elements being expanded through "use"
    // and a budget of elements read per document.
    std::vector<const tinyxml2::XMLElement*> _expanding;
    long _budget = 200000;
};

}  // namespace qorkit::display
