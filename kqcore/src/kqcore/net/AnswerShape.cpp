#include "kqcore/net/AnswerShape.h"

#include "kqcore/net/RecordValue.h"

namespace kqcore::net {

using qorkit::Dynamic;

namespace {

using Fault = std::optional<std::string>;

Fault tokenFault(const Dynamic& record, const char* key) {
    Dynamic token = RecordValue::get(record, key);
    if (token.isNullOrUndefined()) return std::nullopt;
    if (!token.isString()) return "The answer's " + std::string(key) + " is not a text";
    if (RecordValue::holdsControlCharacter(token)) return std::string("Token in the answer holds a control character");
    return std::nullopt;
}

Fault recordFault(const Dynamic& record, int depth);

// A list the flows walk entry by entry: unset, or a list of records.
Fault listFault(const Dynamic& record, const char* key, int depth) {
    Dynamic list = RecordValue::get(record, key);
    if (list.isNullOrUndefined()) return std::nullopt;
    if (!list.isArray()) return "The answer's " + std::string(key) + " is not a list";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list.get(i).isObject()) return "The answer's " + std::string(key) + " holds an entry that is not a record";
        if (Fault f = recordFault(list.get(i), depth + 1)) return f;
    }
    return std::nullopt;
}

// The common rules, for the record and the records nested under the keys the flows read.
Fault recordFault(const Dynamic& record, int depth) {
    if (depth > 4) return std::nullopt;  // the flows read no deeper
    for (const char* key : {"user_token", "player_token"})
        if (Fault f = tokenFault(record, key)) return f;
    for (const char* key : {"players", "saves"})
        if (Fault f = listFault(record, key, depth)) return f;
    for (const char* key : {"groups", "deleted_players"}) {
        Dynamic list = RecordValue::get(record, key);
        if (!list.isNullOrUndefined() && !list.isArray()) return "The answer's " + std::string(key) + " is not a list";
    }
    for (const char* key : {"data", "user", "player"}) {
        Dynamic inner = RecordValue::get(record, key);
        if (inner.isObject())
            if (Fault f = recordFault(inner, depth + 1)) return f;
    }
    return std::nullopt;
}

// A text the call needs: set and not empty.
Fault lacksText(const Dynamic& record, const char* key) {
    Dynamic token = RecordValue::get(record, key);
    if (token.isString() && !token.asString().empty()) return std::nullopt;
    return "The answer holds no " + std::string(key);
}

// A field the readers take as text, number or record: unset, or of that kind.
Fault kindFault(const Dynamic& record, const char* key, bool (Dynamic::*isKind)() const, const char* kind) {
    Dynamic value = RecordValue::get(record, key);
    if (value.isNullOrUndefined() || (value.*isKind)()) return std::nullopt;
    return "The answer's " + std::string(key) + " is not " + kind;
}

Fault playerRecordFault(const Dynamic& record) {
    if (Fault f = lacksText(record, "guid")) return f;
    for (const char* key : {"name", "current_game_id"})
        if (Fault f = kindFault(record, key, &Dynamic::isString, "a text")) return f;
    return std::nullopt;
}

Fault saveRecordFault(const Dynamic& record) {
    if (Fault f = lacksText(record, "game_id")) return f;
    for (const char* key : {"raw_data", "updated_at"})
        if (Fault f = kindFault(record, key, &Dynamic::isString, "a text")) return f;
    for (const char* key : {"progress", "data_type_version"})
        if (Fault f = kindFault(record, key, &Dynamic::isNumber, "a number")) return f;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AnswerShape::fault(const Dynamic& answer, Expect expect) {
    if (!answer.isObject()) return std::string("The answer is not a record");
    if (Fault f = recordFault(answer, 0)) return f;
    switch (expect) {
        case Expect::Any: return std::nullopt;
        case Expect::User: return lacksText(answer, "user_token");
        case Expect::Player: return lacksText(answer, "player_token");
        case Expect::PlayerRecord: return playerRecordFault(answer);
        case Expect::SaveRecord: return saveRecordFault(answer);
        case Expect::UserInData: {
            Dynamic data = RecordValue::get(answer, "data");
            if (!data.isObject()) return std::string("The answer holds no user record");
            return lacksText(data, "user_token");
        }
    }
    return std::nullopt;
}

}  // namespace kqcore::net
