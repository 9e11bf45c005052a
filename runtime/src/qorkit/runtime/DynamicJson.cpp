// JSON reading and writing for Dynamic. The reader drives nlohmann-json's SAX parser so that object
// keys keep their order and integers stay apart from doubles; the writer is ours, compact.
#include "qorkit/runtime/Dynamic.h"

#include "qorkit/runtime/Error.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qorkit {

namespace {

// Shared by reader and writer, which count differently: the reader allows 512 containers open at
// once, the writer accepts depths 0 to 512 with the root at 0. A scalar inside 512 parsed
// containers sits at depth 512, so whatever was parsed can be written again.
constexpr std::size_t kMaxDepth = 512;

// Line and column (both from 1, columns counted in bytes) of a byte offset in the text.
std::string where(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, column 2: "
// (or "[json.exception.out_of_range.406] "); keep only the reason.
std::string reason(std::string what) {
    if (!what.empty() && what[0] == '[') {
        std::size_t close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    if (what.rfind("parse error", 0) == 0) {
        std::size_t colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
    }
    return what;
}

// Receives the parser's events and builds the tree. _stack holds the containers still open,
// innermost last; because containers are shared by reference, filling the one on the stack also
// fills the one already stored in its parent. Callbacks return true to go on and report failure by
// throwing, never by returning false.
class Builder {
public:
    using json = nlohmann::json;

    explicit Builder(std::string_view text) : _text(text) {}

    bool null() { return add(Dynamic()); }
    bool boolean(bool b) { return add(Dynamic(b)); }
    bool number_integer(json::number_integer_t i) { return add(Dynamic(static_cast<int64_t>(i))); }
    // The parser reports integers without a minus sign here. Dynamic's constructor then picks the
    // kind: 3 becomes Int, 3000000000 becomes Int64, and 18446744073709551615 becomes a double.
    bool number_unsigned(json::number_unsigned_t u) { return add(Dynamic(static_cast<uint64_t>(u))); }
    bool number_float(json::number_float_t d, const std::string&) { return add(Dynamic(d)); }
    bool string(json::string_t& s) { return add(Dynamic(std::move(s))); }
    bool binary(json::binary_t&) { return fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return open(Dynamic::object()); }
    bool key(json::string_t& k) {
        // One pending key is enough for any depth: add() uses it for the value or container that
        // follows, before a nested object can deliver its own keys.
        _key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Dynamic::array()); }
    bool end_array() { return close(); }
    // Position 0 is kept as it is, since subtracting 1 from the unsigned offset would wrap around.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        // nlohmann reports the offset just past the offending character.
        throw Error("Invalid JSON at " + where(_text, position == 0 ? 0 : position - 1) + ": " +
                    reason(ex.what()));
    }

    // Moves the tree out, so it is meant to be called once, after parsing has finished.
    Dynamic result() { return std::move(_root); }

private:
    bool add(Dynamic v) {
        if (_stack.empty()) {
            _root = std::move(v);
        } else if (_stack.back().isArray()) {
            _stack.back().push(std::move(v));
        } else {
            // A repeated key replaces the earlier value but keeps its place: {"a":1,"b":2,"a":3}
            // gives a = 3, then b = 2.
            _stack.back().set(_key, std::move(v));
        }
        return true;
    }
    bool open(Dynamic container) {
        if (_stack.size() >= kMaxDepth) return fail("nesting deeper than 512 levels");
        // The container must join its parent before it goes on the stack, because add() takes the
        // top of the stack as the parent; the other way round it would be put inside itself. It is
        // passed as a copy so that the handle can still be moved onto the stack.
        add(container);
        _stack.push_back(std::move(container));
        return true;
    }
    bool close() {
        _stack.pop_back();
        return true;
    }
    [[noreturn]] bool fail(const std::string& why) { throw Error("Invalid JSON: " + why); }

    std::string_view _text;
    Dynamic _root = Dynamic::undefined();
    std::vector<Dynamic> _stack;
    std::string _key;
};

void writeString(std::string& out, const std::string& s) {
    out += '"';
    for (char ch : s) {
        // Where char is signed, bytes from 0x80 up would be negative and fall into the
        // control-character branch below. As unsigned values they are copied unchanged, so UTF-8
        // text passes through unescaped.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void writeDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[32];
    // Whole numbers in the exact integer range print as integers ("3", not "3.0").
    if (d == std::trunc(d) && std::fabs(d) < 1e15) {
        // The 1e15 bound also keeps this cast within int64_t. Negative zero takes this path too
        // and is written as "0".
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(d));
        out.append(buf, r.ptr);
        return;
    }
    auto r = std::to_chars(buf, buf + sizeof buf, d);  // shortest text that reads back the same
    out.append(buf, r.ptr);
}

// A stored null is not among these: it is written as null in objects as well as in arrays.
bool skipped(const Dynamic& v) { return v.isUndefined() || v.isFunction() || v.isRef(); }

void write(std::string& out, const Dynamic& v, std::size_t depth) {
    if (depth > kMaxDepth) throw Error("Dynamic::toJson: nesting deeper than 512 levels (a cycle?)");
    switch (v.kind()) {
        case Dynamic::Kind::Bool: out += v.asBool() ? "true" : "false"; break;
        case Dynamic::Kind::Int:
        case Dynamic::Kind::Int64: out += std::to_string(v.asInt64()); break;
        case Dynamic::Kind::Float: writeDouble(out, v.asFloat()); break;
        case Dynamic::Kind::String: writeString(out, v.asString()); break;
        case Dynamic::Kind::Array: {
            out += '[';
            bool first = true;
            for (const Dynamic& e : v.asArray()) {
                if (!first) out += ',';
                first = false;
                // The placeholder keeps later elements at their index: [undefined, 1] becomes
                // [null,1].
                if (skipped(e)) out += "null";
                else write(out, e, depth + 1);
            }
            out += ']';
            break;
        }
        case Dynamic::Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [k, e] : v.asObject()) {
                // Skipping comes before the comma is written, so an omitted first field leaves no
                // stray comma: {a: undefined, b: 1} becomes {"b":1}.
                if (skipped(e)) continue;
                if (!first) out += ',';
                first = false;
                writeString(out, k);
                out += ':';
                write(out, e, depth + 1);
            }
            out += '}';
            break;
        }
        // Reached for null, and for an undefined, function or reference value that is itself the
        // root.
        default: out += "null"; break;
    }
}

}  // namespace

Dynamic Dynamic::parseJson(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, which would accept "{}\0garbage"; no
    // JSON text holds one (inside strings it must be escaped).
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw Error("Invalid JSON at " + where(text, nul) + ": a NUL byte");
    Builder builder(text);
    // The result can be ignored because Builder throws on every error. By default the parser also
    // rejects anything but whitespace after the first complete value.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.result();
}

std::string Dynamic::toJson() const {
    std::string out;
    write(out, *this, 0);
    return out;
}

}  // namespace qorkit
