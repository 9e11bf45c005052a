// Dynamic::toString (the runtime's text of a value) and the stream output for logs.
#include "qorkit/runtime/Dynamic.h"

#include "qorkit/runtime/NumberFormat.h"

#include <ostream>

namespace qorkit {

namespace {

// Appends to one shared buffer while recursing, with the root at depth 0. Strings are neither
// quoted nor escaped, so the text cannot be read back reliably: an array holding "a,b" and one
// holding "a" and "b" both give [a,b].
void appendText(std::string& out, const Dynamic& v, int depth) {
    // A container that holds itself would never end.
    if (depth > 64) {
        // Cuts the text short instead of throwing as toJson() does. An array whose only element is
        // itself gives 65 opening brackets, then the dots, then the closing brackets.
        out += "...";
        return;
    }
    switch (v.kind()) {
        case Dynamic::Kind::Undefined:
        case Dynamic::Kind::Null: out += "null"; break;
        case Dynamic::Kind::Bool: out += formatBool(v.asBool()); break;
        case Dynamic::Kind::Int:
        case Dynamic::Kind::Int64: out += formatInt(v.asInt64()); break;
        case Dynamic::Kind::Float: out += formatNumber(v.asFloat()); break;
        case Dynamic::Kind::String: out += v.asString(); break;
        case Dynamic::Kind::Array: {
            out += '[';
            bool first = true;
            for (const Dynamic& e : v.asArray()) {
                if (!first) out += ',';
                first = false;
                appendText(out, e, depth + 1);
            }
            out += ']';
            break;
        }
        case Dynamic::Kind::Object: {
            if (v.size() == 0) {
                // The general path would put two spaces between the braces.
                out += "{ }";
                break;
            }
            out += "{ ";
            bool first = true;
            for (const auto& [k, e] : v.asObject()) {
                if (!first) out += ", ";
                first = false;
                out += k;
                out += " => ";
                // Undefined fields are kept here and shown as "k => null", whereas toJson() leaves
                // them out.
                appendText(out, e, depth + 1);
            }
            out += " }";
            break;
        }
        case Dynamic::Kind::Function: out += "<function>"; break;
        case Dynamic::Kind::Ref: out += "<object>"; break;
    }
}

}  // namespace

std::string Dynamic::toString() const {
    std::string out;
    appendText(out, *this, 0);
    return out;
}

// Undefined is handled first because toJson() would write it as null. Strings appear quoted, and
// nesting too deep for toJson() throws from here as well.
std::ostream& operator<<(std::ostream& out, const Dynamic& value) {
    return out << (value.isUndefined() ? std::string("undefined") : value.toJson());
}

}  // namespace qorkit
