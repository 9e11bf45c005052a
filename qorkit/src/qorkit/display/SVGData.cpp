/*
 * Turns an SVG document into styled vector outlines while the reader is being constructed. A
 * recursive walk copies the parent's attribute map, lays the element's own converted values over
 * it, then either descends with the result or builds one outline from it. Definitions with an id
 * are drawn into images of their own and remembered, so that a later reference can walk the same
 * element again under the referring element's attributes. The value readers work through one
 * shared scanner, so each has to finish before the next starts. The attribute registry is shared
 * too and must be filled before the walk looks names up.
 */
#include "qorkit/display/SVGData.h"

#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/StringUtils.h"

#include <tinyxml2.h>

#include <algorithm>
#include <iostream>
#include <numbers>

namespace qorkit::display {

namespace {

using Registry = std::unordered_map<std::string, AttribDef>;

// Both tables stay unset until the first registration; an unset byName is how registerAttribs
// knows that the built-in entries are still to be added.
struct Registries {
    std::optional<Registry> byName;
    std::optional<std::unordered_map<std::string, Registry>> byNodeType;
};

// The function-local static is built on the first call, so registration also works during the
// initialisation of other static objects.
Registries& registries() {
    static Registries r;
    return r;
}

// Scratch room for the numbers of one path command. Six is what the longest one, C with three
// pairs, needs. The array is shared by all calls, so its contents hold only until the next command
// is scanned.
double* cmdArgs() {
    static double args[6];
    return args;
}

// Null covers three cases alike: no entry, an unreadable value (monostate) and a value of another
// type. The pointer leads into the map, so it must not be used after that entry is erased.
template <class T>
const T* find(const SVGData::AttribMap& map, const char* name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : std::get_if<T>(&it->second);
}

bool hasChildElement(const tinyxml2::XMLElement& e) { return e.FirstChildElement() != nullptr; }

}  // namespace

// Text, position and error flag persist between calls, so a reader has to call init first and must
// not start another reader while it still relies on the position. With one scanner per process,
// this also rules out reading on two threads at once.
StringScanner& SVGData::_scanner() {
    static StringScanner scanner({}, 0, true);
    return scanner;
}

std::function<void(const std::string&)>& SVGData::trace() {
    static std::function<void(const std::string&)> sink = [](const std::string& m) { std::cerr << m << "\n"; };
    return sink;
}

// The sink is tested as well because calling an empty std::function throws; assigning an empty one
// to trace() therefore just silences the messages.
void SVGData::_trace(const std::string& message) const {
    if (_verbose && trace()) trace()(message);
}

// Without an element name the entry counts for every element, otherwise for that element only.
// Registering the same name again in the same table replaces its entry.
void SVGData::registerAttrib(const std::string& name, const std::optional<std::string>& element, int type,
                             int inheritType) {
    Registries& r = registries();
    if (!r.byName) r.byName.emplace();
    if (!r.byNodeType) r.byNodeType.emplace();
    if (!element) (*r.byName)[name] = AttribDef(type, inheritType);
    else (*r.byNodeType)[*element][name] = AttribDef(type, inheritType);
}

// Runs its body once, with byName as the marker. Since registerAttrib also creates byName, code
// that adds its own attributes has to call this first, or the built-in ones are never entered.
void SVGData::registerAttribs() {
    if (registries().byName) return;
    const std::nullopt_t any = std::nullopt;
    registerAttrib("id", any, AttribDef::TYPE_STRING);
    // The final 1 makes a nested value combine with the inherited one in parseNode; entries
    // without it simply replace what the parent had.
    registerAttrib("transform", any, AttribDef::TYPE_MATRIX, 1);
    registerAttrib("opacity", any, AttribDef::TYPE_FLOAT, 1);
    registerAttrib("fill", any, AttribDef::TYPE_COLOR);
    registerAttrib("fill-opacity", any, AttribDef::TYPE_FLOAT);
    registerAttrib("stroke", any, AttribDef::TYPE_COLOR);
    registerAttrib("stroke-width", any, AttribDef::TYPE_FLOAT);
    registerAttrib("width", any, AttribDef::TYPE_FLOAT);
    registerAttrib("height", any, AttribDef::TYPE_FLOAT);
    registerAttrib("d", "path", AttribDef::TYPE_PATH);
    registerAttrib("points", "polyline", AttribDef::TYPE_POINTS);
    registerAttrib("points", "polygon", AttribDef::TYPE_POINTS);
    for (const char* n : {"cx", "cy", "r"}) registerAttrib(n, "circle", AttribDef::TYPE_FLOAT);
    for (const char* n : {"cx", "cy", "rx", "ry"}) registerAttrib(n, "ellipse", AttribDef::TYPE_FLOAT);
    registerAttrib("x", any, AttribDef::TYPE_FLOAT);
    registerAttrib("y", any, AttribDef::TYPE_FLOAT);
    for (const char* n : {"x1", "y1", "x2", "y2"}) registerAttrib(n, "line", AttribDef::TYPE_FLOAT);
    registerAttrib(ATTR_XLINK, "use", AttribDef::TYPE_REFERENCE);
}

// The table for all elements is asked first, so an entry there hides one for a single element.
// Null means the name is not known for this element, such as "d" on a rect. Later registrations
// leave the returned pointer valid, as unordered_map does not move its elements.
const AttribDef* SVGData::getAttribDef(const std::string& name, const std::string& element) {
    const Registries& r = registries();
    if (r.byName) {
        auto it = r.byName->find(name);
        if (it != r.byName->end()) return &it->second;
    }
    if (r.byNodeType) {
        auto e = r.byNodeType->find(element);
        if (e != r.byNodeType->end()) {
            auto it = e->second.find(name);
            if (it != e->second.end()) return &it->second;
        }
    }
    return nullptr;
}

// With a missing or wrong root, image stays null and width and height stay NAN, so callers need to
// check the image before using it.
SVGData::SVGData(tinyxml2::XMLDocument& document, bool verbose) : _verbose(verbose) {
    registerAttribs();
    tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!root || std::string(root->Name()) != "svg") {
        _trace("Invalid SVG root element");
        return;
    }
    auto number = [](const tinyxml2::XMLElement& e, const char* name) {
        const char* v = e.Attribute(name);
        return v ? qorkit::parseFloat(v) : NAN;
    };
    width = number(*root, "width");
    height = number(*root, "height");
    image = make<VectorImage>();
    // Holds pointers into the document and is needed only during the walk. What outlives it are
    // the finished images in _imagesById.
    IdMap ids;
    parseNode(*root, nullptr, *image, ids);
}

Ref<VectorImage> SVGData::getImage(const std::optional<std::string>& id) const {
    if (!id) return image;
    auto it = _imagesById.find(*id);
    return it == _imagesById.end() ? nullptr : it->second;
}

// Draws one element and what lies below it into target. The map is a copy, so values set here
// reach the descendants but never the siblings. A null parentMap starts from nothing, which is how
// definitions are read independently of their surroundings.
void SVGData::parseNode(tinyxml2::XMLElement& element, const AttribMap* parentMap, VectorImage& target, IdMap& ids) {
    // Each visit counts, including repeated ones through "use". Once the budget is spent, the
    // remaining elements are skipped without a message and the image keeps what it has.
    if (--_budget < 0) return;
    AttribMap map;
    if (parentMap) {
        map = *parentMap;
        // An id names one element only, so it is not handed down.
        map.erase("id");
    }
    std::string name = element.Name() ? element.Name() : "";
    if (namespaced) name = name.size() > 4 ? name.substr(4) : std::string();

    if (const char* style = element.Attribute("style")) {
        // Must come before the attribute loop, which then reads the properties like ordinary
        // attributes. A property replaces an attribute of the same name: fill="red" with
        // style="fill:blue" is read as blue.
        for (const auto& [property, value] : parseStyles(style)) element.SetAttribute(property.c_str(), value.c_str());
    }
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
        const std::string attrName = a->Name();
        const AttribDef* def = getAttribDef(attrName, name);
        if (!def) {
            _trace("SVG: Unknown attribute type '" + attrName + "' for node '" + name + "'");
            continue;
        }
        Value value = parseAttrib(a->Value(), def->type, ids);
        auto inherited = map.find(attrName);
        // Here the map still holds the parent's value, so combining has to happen before the
        // assignment below overwrites it. For opacity, 0.5 inside 0.5 becomes 0.25.
        if (def->inheritType == 1 && inherited != map.end()) {
            if (def->type == AttribDef::TYPE_MATRIX) {
                auto* mine = std::get_if<nme::geom::Matrix>(&value);
                auto* theirs = std::get_if<nme::geom::Matrix>(&inherited->second);
                // The element's own matrix is applied first and the inherited one second. With an
                // own scale(2,2) inside translate(10,0), x = 3 goes to 6 and then to 16.
                if (mine && theirs) mine->concat(*theirs);
            } else if (def->type == AttribDef::TYPE_FLOAT) {
                auto* mine = std::get_if<double>(&value);
                auto* theirs = std::get_if<double>(&inherited->second);
                if (mine && theirs) *mine *= *theirs;
            } else {
                _trace("SVG: Don't know how to concat data of type " + std::to_string(def->type));
            }
        }
        map[attrName] = std::move(value);
    }

    if (hasChildElement(element)) {
        if (name == "defs") {
            // Children of defs are only registered, and those without an id are dropped. Nothing
            // goes to target, because the name is neither svg nor g.
            for (tinyxml2::XMLElement* c = element.FirstChildElement(); c; c = c->NextSiblingElement())
                registerNodeWithId(*c, ids);
        } else if (name == "symbol") {
            // The new name makes every later visit treat the element as a plain group, starting
            // with the one inside registerNodeWithId; under the old name that visit would register
            // it again and recurse. The local name is still "symbol", so this visit draws nothing
            // into target.
            element.SetName(namespaced ? "svg:g" : "g");
            registerNodeWithId(element, ids);
        } else if (name == "svg") {
            convertXYToTransform(map);
        }
        if (name == "svg" || name == "g") {
            for (tinyxml2::XMLElement* c = element.FirstChildElement(); c; c = c->NextSiblingElement())
                parseNode(*c, &map, target, ids);
        }
        return;
    }
    if (name == "use") {
        // Null when the reference could not be resolved. ids holds just the elements registered so
        // far, so a definition has to be read before the "use" that names it.
        const auto* ref = find<const tinyxml2::XMLElement*>(map, ATTR_XLINK);
        if (!ref || !*ref) return;
        // A reference back into an element being expanded would never end.
        if (std::find(_expanding.begin(), _expanding.end(), *ref) != _expanding.end()) return;
        convertXYToTransform(map);
        _expanding.push_back(*ref);
        // The referenced element is read afresh with the attributes of "use" as its parent's, so
        // one definition can appear with different fills or positions. The surrounding push and
        // pop must stay paired, or a later reference to the same element would be taken for a
        // cycle.
        parseNode(const_cast<tinyxml2::XMLElement&>(**ref), &map, target, ids);
        _expanding.pop_back();
        return;
    }
    // An empty group or an unsupported element also arrives here, gets null and adds nothing.
    if (Ref<StyledPath> p = generateStyledPath(name, map)) target.add(p);
}

// The id is entered before the element is read, so references inside it can already resolve to it.
// A repeated id replaces both the earlier element and its image.
void SVGData::registerNodeWithId(tinyxml2::XMLElement& element, IdMap& ids) {
    const char* id = element.Attribute("id");
    if (!id) return;
    ids[id] = &element;
    Ref<VectorImage> img = make<VectorImage>();
    parseNode(element, nullptr, *img, ids);
    _imagesById[id] = img;
}

// Turns a position into a translation, so that children do not inherit x and y as coordinates of
// their own. A missing or unreadable coordinate counts as 0: x = 10 alone gives a shift of (10,
// 0).
void SVGData::convertXYToTransform(AttribMap& map) {
    const bool hasX = map.count("x") != 0, hasY = map.count("y") != 0;
    if (!hasX && !hasY) return;
    const double* x = find<double>(map, "x");
    const double* y = find<double>(map, "y");
    // Has to be computed before the erasing, since x and y point into the entries that are removed
    // next.
    const nme::geom::Matrix translation(1, 0, 0, 1, x ? *x : 0, y ? *y : 0);
    map.erase("x");
    map.erase("y");
    map[ATTR_TRANSFORM] = translation;
}

// Builds the outline and its paint from the merged map alone. Null is returned when the name is no
// supported shape or one of the values it needs is missing or unreadable.
Ref<StyledPath> SVGData::generateStyledPath(const std::string& name, const AttribMap& map) {
    Ref<StyledPath> sp = make<StyledPath>();
    if (const uint32_t* stroke = find<uint32_t>(map, "stroke")) sp->strokeColor = *stroke;
    // Colour 0 means no stroke, and the width is then left alone. With a stroke, an absent width
    // gives 0 and a width of -1 gives 1.
    if (sp->strokeColor != 0) {
        const double* w = find<double>(map, "stroke-width");
        sp->strokeWidth = w ? (*w == -1 ? 1 : *w) : 0;
    }
    const uint32_t* fill = find<uint32_t>(map, "fill");
    sp->fillColor = fill ? *fill : 0;
    if (sp->fillColor != 0) {
        if (const double* opacity = find<double>(map, "fill-opacity")) {
            // Replaces the top byte of the colour: opacity 0.5 gives 127.5, rounded to 128, so
            // 0xFFFF0000 becomes 0x80FF0000. NaN is sorted out first because neither clamp nor the
            // integer conversion can handle it, and clamping keeps an opacity of 2 at 255.
            const double a = std::round(*opacity * 255);
            const uint32_t alpha = std::isnan(a) ? 0 : static_cast<uint32_t>(std::clamp(a, 0.0, 255.0));
            sp->fillColor = (sp->fillColor & 0xFFFFFF) | (alpha << 24);
        }
    }
    auto num = [&](const char* key) { return find<double>(map, key); };
    auto all = [&](std::initializer_list<const char*> keys) {
        return std::all_of(keys.begin(), keys.end(), [&](const char* k) { return num(k) != nullptr; });
    };
    Ref<geom::Path> outline;
    if (name == "circle" && all({"cx", "cy", "r"})) {
        outline = geom::Path::circle(*num("cx"), *num("cy"), *num("r"));
    } else if (name == "ellipse" && all({"cx", "cy", "rx", "ry"})) {
        outline = geom::Path::ellipse(*num("cx"), *num("cy"), *num("rx"), *num("ry"));
    } else if (name == "line" && all({"x1", "y1", "x2", "y2"})) {
        outline = make<geom::Path>();
        outline->moveTo(*num("x1"), *num("y1")).lineTo(*num("x2"), *num("y2"));
    } else if (name == "path") {
        if (const auto* d = find<Ref<geom::Path>>(map, "d")) outline = *d;
    } else if (name == "polygon" || name == "polyline") {
        if (const auto* pts = find<Ref<geom::Path>>(map, "points"); pts && *pts) {
            outline = *pts;
            // Adds the closing edge that a polyline lacks. This changes the path held in the map,
            // which is fine because each visit of an element parses a new one.
            if (name == "polygon") outline->lineTo(outline->get_startX(), outline->get_startY());
        }
    } else if (name == "rect" && all({"x", "y", "width", "height"})) {
        outline = geom::Path::rect(*num("x"), *num("y"), *num("width"), *num("height"));
    }
    if (!outline) return nullptr;
    // Coordinates are transformed in place, so the finished path needs no matrix. This comes last
    // so that a polygon's closing edge is transformed with the rest.
    if (const auto* m = find<nme::geom::Matrix>(map, ATTR_TRANSFORM)) outline->transform(m->a, m->b, m->c, m->d, m->tx, m->ty);
    sp->path = outline;
    return sp;
}

// An empty result is monostate, which find later reports as null, so a failed value looks like an
// absent one to the shape builder.
SVGData::Value SVGData::parseAttrib(const std::string& text, int type, const IdMap& ids) const {
    switch (type) {
    case AttribDef::TYPE_FLOAT:
        return parseFloat(text);
    case AttribDef::TYPE_MATRIX:
        if (auto m = parseTransform(text)) return *m;
        return {};
    case AttribDef::TYPE_COLOR:
        return parseColor(text);
    case AttribDef::TYPE_PATH:
    case AttribDef::TYPE_POINTS: {
        Ref<geom::Path> p = type == AttribDef::TYPE_PATH ? parsePath(text) : parsePoints(text);
        if (p) return p;
        return {};
    }
    case AttribDef::TYPE_STRING:
        return text;
    case AttribDef::TYPE_REFERENCE: {
        // The first character, the # of a local reference, is cut off before the lookup: "#a"
        // finds the id "a". Empty text is caught beforehand because substr(1) would throw on it.
        auto it = text.empty() ? ids.end() : ids.find(text.substr(1));
        if (it == ids.end()) return {};
        return it->second;
    }
    default:
        return {};
    }
}

// The namespace qualifier is required; an unqualified name would find this method again and
// recurse without end.
double SVGData::parseFloat(const std::string& text) { return qorkit::parseFloat(text); }

// The result is opaque except for a named entry of 0xFFFFFFFF, which returns 0, read by
// generateStyledPath as no paint. Text that cannot be read ends as opaque black, 0xFF000000.
uint32_t SVGData::parseColor(const std::string& text) const {
    StringScanner& s = _scanner();
    s.init(text);
    uint32_t value = 0;
    if (!text.empty() && text[0] == '#') {
        std::string digits = text.substr(1);
        // The short form doubles each digit, so #1af is read as 11aaff. Reading stops at the first
        // character that is not a hex digit and keeps the value so far.
        if (text.size() == 4) digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
        for (char c : digits) {
            int v;
            if (c >= '0' && c <= '9') v = c - '0';
            else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
            else break;
            value = value * 16 + static_cast<uint32_t>(v);
        }
    } else if (auto named = _colorCodesByName().find(text); named != _colorCodesByName().end()) {
        if (named->second == 0xFFFFFFFF) return 0;
        value = named->second;
    } else if (text.find('(') != std::string::npos) {
        s.skipTo("(");
        s.next();
        // Separate declarators are evaluated from left to right, which the scanner depends on; as
        // arguments of one call the order would be open. For rgb(255, 128, 0) the parts 0xFF0000,
        // 0x8000 and 0 join to 0xFF8000.
        const int r = s.scanInt(), g = s.scanInt(), b = s.scanInt();
        value = s.error ? 0
                        : (static_cast<uint32_t>(r) * 65536u) ^ (static_cast<uint32_t>(g) * 256u) ^
                              static_cast<uint32_t>(b);
    } else {
        _trace("SVG: Unknown color format '" + text + "'");
    }
    return (value & 0xFFFFFF) | 0xFF000000u;
}

// Reads the first function in the text and ignores whatever follows its numbers.
std::optional<nme::geom::Matrix> SVGData::parseTransform(const std::string& text) {
    StringScanner& s = _scanner();
    // Names are told apart by their first five characters, so the search for the parenthesis can
    // start at index 5, exactly where it stands in "scale(". Shorter text begins past its end and
    // fails at once.
    s.init(text, 5);
    if (!s.skipTo("(")) return std::nullopt;
    s.next();
    const std::string fn = text.substr(0, 5);
    constexpr double toRadians = std::numbers::pi / 180;
    std::optional<nme::geom::Matrix> m;
    if (fn == "matri") {
        double v[6];
        for (double& x : v) x = s.scanFloat();
        m = nme::geom::Matrix(v[0], v[1], v[2], v[3], v[4], v[5]);
    } else if (fn == "trans") {
        const double tx = s.scanFloat(), ty = s.scanFloat();
        m = nme::geom::Matrix(1, 0, 0, 1, tx, ty);
    } else if (fn == "scale") {
        const double sx = s.scanFloat(), sy = s.scanFloat();
        m = nme::geom::Matrix(sx, 0, 0, sy, 0, 0);
    } else if (fn == "rotat") {
        const double t = s.scanFloat() * toRadians;
        // The angle is given in degrees. rotate(90) yields about a = 0, b = 1, c = -1, d = 0,
        // which takes the point (1, 0) to (0, 1).
        m = nme::geom::Matrix(std::cos(t), std::sin(t), -std::sin(t), std::cos(t), 0, 0);
    } else if (fn == "skewX") {
        m = nme::geom::Matrix(1, 0, std::tan(s.scanFloat() * toRadians), 1, 0, 0);
    } else if (fn == "skewY") {
        m = nme::geom::Matrix(1, std::tan(s.scanFloat() * toRadians), 0, 1, 0, 0);
    } else {
        return std::nullopt;
    }
    // One check is enough for all branches: the flag stays set after any failed number, and the
    // matrix built from its negative infinity is thrown away.
    if (s.error) return std::nullopt;
    return m;
}

// For "fill: red;stroke:blue" the name runs to the colon, the blanks are skipped, and the value
// runs to the semicolon, giving fill = red and stroke = blue. A tail without a colon ends the
// reading and keeps the earlier pairs.
std::vector<std::pair<std::string, std::string>> SVGData::parseStyles(const std::string& text) {
    StringScanner& s = _scanner();
    s.init(text);
    std::vector<std::pair<std::string, std::string>> out;
    while (!s.get_complete()) {
        s.skipToNextNonDivider();
        if (s.get_complete()) break;
        const std::optional<std::string> name = s.scanToCharCode(CODE_COLON);
        if (!name) break;
        s.next();
        s.skipToNextNonDivider();
        const int start = s.currentPos;
        std::optional<std::string> value = s.scanToCharCode(CODE_SEMICOLON);
        // The last declaration may lack its semicolon. The failed scan has moved to the end by
        // then, so the value is cut from the remembered start.
        if (!value) value = start < s.length ? text.substr(static_cast<std::size_t>(start)) : std::string();
        s.next();
        const std::string key = StringUtils::trim(*name);
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == key; });
        if (it != out.end()) it->second = *value;
        else out.emplace_back(key, *value);
    }
    return out;
}

// Never null; text without a complete pair gives a path with no nodes.
Ref<geom::Path> SVGData::parsePoints(const std::string& text) {
    Ref<geom::Path> path = make<geom::Path>();
    StringScanner& s = _scanner();
    s.init(text);
    while (!s.get_complete() && !s.error) {
        const double x = s.scanFloat(), y = s.scanFloat();
        // Also the normal way out after trailing blanks. A lone last number is dropped: "1,2 3"
        // leaves just the point (1, 2).
        if (s.error) break;
        if (path->nodeCount == 0) path->moveTo(x, y);
        else path->lineTo(x, y);
    }
    return path;
}

// Every pair is offset from the same x and y, not from the pair before it: at (10, 10), relative 1
// 1 2 2 gives (11, 11) and (12, 12). out must have room for 2 * n numbers, and they are usable
// only if true is returned.
bool SVGData::scanFloatPairs(StringScanner& scanner, int n, bool relative, double* out, double x, double y) {
    for (int i = 0; i < n; ++i) {
        out[2 * i] = (relative ? x : 0) + scanner.scanFloat();
        out[2 * i + 1] = (relative ? y : 0) + scanner.scanFloat();
    }
    return !scanner.error;
}

Ref<geom::Path> SVGData::parsePath(const std::string& text) const {
    Ref<geom::Path> path = make<geom::Path>();
    StringScanner& s = _scanner();
    s.init(text);
    s.skipToNextNonDivider();
    // Text that is empty or holds only dividers counts as a valid, empty path rather than an
    // error.
    if (s.get_complete()) return path;
    s.reset(0);
    double* a = cmdArgs();
    bool hasLast = false;
    double lastX = 0, lastY = 0, startX = 0, startY = 0;
    while (true) {
        const std::optional<std::string> letter = s.scanLetter();
        if (!letter) return nullptr;
        const char c = (*letter)[0];
        const bool rel = StringScanner::isLowercase(c);
        // The current point is taken before the command adds anything, since relative numbers and
        // the S reflection are measured from it.
        const double cx = path->get_endX(), cy = path->get_endY();
        switch (c) {
        case 'M':
        case 'm':
            if (scanFloatPairs(s, 1, rel, a, cx, cy)) {
                path->moveTo(a[0], a[1]);
                // Remembered for Z, which draws back to the start of the current subpath.
                startX = a[0], startY = a[1];
            }
            hasLast = false;
            break;
        case 'L':
        case 'l':
            if (scanFloatPairs(s, 1, rel, a, cx, cy)) path->lineTo(a[0], a[1]);
            hasLast = false;
            break;
        case 'H':
        case 'h': {
            const double n = s.scanFloat();
            if (!s.error) path->lineTo(rel ? cx + n : n, cy);
            hasLast = false;
            break;
        }
        case 'V':
        case 'v': {
            const double n = s.scanFloat();
            if (!s.error) path->lineTo(cx, rel ? cy + n : n);
            hasLast = false;
            break;
        }
        case 'C':
        case 'c':
            if (scanFloatPairs(s, 3, rel, a, cx, cy)) {
                path->curveTo(a[0], a[1], a[2], a[3], a[4], a[5]);
                // The second control point is kept for a following S or s. Commands other than the
                // curves clear hasLast, because there is nothing to reflect after them.
                lastX = a[2], lastY = a[3], hasLast = true;
            }
            break;
        case 'S':
        case 's':
            if (scanFloatPairs(s, 2, rel, a, cx, cy)) {
                // Mirrors the last control point about the current point so the curves join
                // smoothly: with (8, 2) before and the current point at (10, 0), the new one is
                // (12, -2). Without a preceding curve it is the current point itself.
                const double c1x = hasLast ? 2 * cx - lastX : cx, c1y = hasLast ? 2 * cy - lastY : cy;
                path->curveTo(c1x, c1y, a[0], a[1], a[2], a[3]);
                lastX = a[0], lastY = a[1], hasLast = true;
            }
            break;
        case 'Z':
        case 'z':
            path->lineTo(startX, startY);
            hasLast = false;
            break;
        default:
            _trace(std::string("SVG: Unknown path command ") + c);
            return nullptr;
        }
        if (s.error) {
            _trace("SVG: Failed to parse path '" + text + "'");
            return nullptr;
        }
        // Without this, a trailing blank would keep the loop going and scanLetter would reject an
        // otherwise valid path.
        s.skipToNextNonDivider();
        if (s.get_complete()) return path;
    }
}

}  // namespace qorkit::display
