// VuzUtils: validation of typed input and the error messages.
#include "vuz/VuzUtils.h"

#include "qorkit/runtime/Regex.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/runtime/UnicodeCase.h"
#include "qorkit/runtime/Utf8.h"
#include "kqcore/net/RecordValue.h"
#include "vuz/ErrorCode.h"

namespace vuz {

using qorkit::Dynamic;

namespace {

// The pattern is compiled afresh on each call. The callers below anchor theirs with ^ and $, so
// that the whole text has to fit and not just a part of it.
bool matches(const char* pattern, const std::string& text) {
    qorkit::Regex re(pattern);
    return re.match(text);
}

// The characters a player name may hold, as inclusive code-point ranges tried in order.
constexpr char32_t kNameRanges[][2] = {
    {U'0', U'9'}, {U'A', U'Z'}, {U'a', U'z'}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0xFF}, {U'-', U'-'}, {U'\'', U'\''},
};

// The text points at a string literal, so an entry owns nothing and the table can be constexpr.
struct Message {
    int code;
    const char* text;
};
constexpr Message kMessages[] = {
    {ErrorCode::OFFLINE, "You're offline. Check your internet connection and try again."},
    {ErrorCode::REQUEST_FAILED, "An error occurred. Check your internet connection or try again later."},
    {ErrorCode::GENERAL, "An error occurred. Check your internet connection or try again later."},
    {ErrorCode::PASSWORD_RULE, "Please enter a password with at least 8 characters, 1 number and no spaces."},
    {ErrorCode::EMAIL_INVALID, "Please enter a valid email address."},
    {ErrorCode::EMAIL_UNKNOWN, "Email wasn't recognised."},
    {ErrorCode::LOGIN_FAILED, "Unrecognised email or password."},
    {ErrorCode::PLAYER_NAME_CHARACTERS, "Player names can only contain letters, numbers, hyphens and apostrophes."},
    {ErrorCode::PLAYER_NAME_LENGTH, "Player names can only be up to 20 characters long."},
    {ErrorCode::PLAYER_NAME_TAKEN, "A player with this name already exists."},
    {ErrorCode::CLASS_CODE_NOT_NUMBER, "Class code should be a number."},
    {ErrorCode::PLAYER_LOGIN_FAILED, "Unrecognised player name or password."},
    {ErrorCode::TERMS_NOT_ACCEPTED, "You must accept our User Agreement and Privacy Policy to sign up"},
    {ErrorCode::ACCOUNT_EXISTS, "This account already exists. Please log in."},
    {ErrorCode::PLAYER_NOT_EDITABLE, "You can't edit this player as it has been created by another user."},
    {ErrorCode::ADD_PLAYER_FAILED, "Failed to add player. Please check your login details."},
};

}  // namespace

bool VuzUtils::validateEmail(const Text& email) {
    return email && matches("^[^\\s]+@[^\\s]+\\.[^\\s]{2,}$", *email);
}

// The pattern needs a digit with at least one other character beside it. "abcdefg1" fits the first
// branch; "1abcdefg" needs the second, since the first wants a character before its digit. The
// trailing part refuses whitespace anywhere later.
bool VuzUtils::validateUserPassword(const Text& password) {
    // Utf8::length is used rather than size(), which would count an accented letter as two bytes.
    if (!password || qorkit::Utf8::length(*password) < 8) return false;
    return matches("^([^\\s]+[0-9]|[0-9]+[^\\s])[^\\s]*$", *password);
}

// Digits alone pass, so "007" is accepted, while "-5", "1 2" and an empty code are refused.
bool VuzUtils::validateClassCodeStr(const Text& code) { return code && matches("^[0-9]+$", *code); }

bool VuzUtils::validatePlayerPassword(const Text& password) { return password && matches("^[^\\s]+$", *password); }

// An empty name passes, because the loop has nothing to refuse; validatePlayerNameAcceptable
// catches it by length.
bool VuzUtils::validatePlayerName(const std::string& name) {
    for (char32_t c : qorkit::Utf8::codePoints(name)) {
        bool allowed = false;
        for (const auto& range : kNameRanges) {
            // Both ends count. The gaps at 0xD7 and 0xF7 keep out the multiplication and division
            // signs, and a space lies in no range.
            if (c >= range[0] && c <= range[1]) {
                allowed = true;
                break;
            }
        }
        if (!allowed) return false;
    }
    return true;
}

// Compares lower-cased names, so "ZOE" clashes with "Zoe". With no name or no list there is
// nothing to clash with, and the answer is true.
bool VuzUtils::validatePlayerNameUnique(const Text& name, const Dynamic& players) {
    if (!name || !players.isArray()) return true;
    std::string lower = qorkit::UnicodeCase::toLowerCase(*name);
    for (const Dynamic& player : players.asArray()) {
        // A record without a name text is skipped.
        auto other = kqcore::net::RecordValue::textOf(player, "name");
        if (other && qorkit::UnicodeCase::toLowerCase(*other) == lower) return false;
    }
    return true;
}

// The first failed check decides the code: a single "!" reports the length, not the character.
int VuzUtils::validatePlayerNameAcceptable(const std::string& name, const Dynamic& players) {
    std::size_t length = qorkit::Utf8::length(name);
    if (length < 2 || length > 20) return ErrorCode::PLAYER_NAME_LENGTH;
    if (!validatePlayerName(name)) return ErrorCode::PLAYER_NAME_CHARACTERS;
    if (!validatePlayerNameUnique(name, players)) return ErrorCode::PLAYER_NAME_TAKEN;
    return ErrorCode::NONE;
}

int VuzUtils::validatePlayerSignInInfoAcceptable(const std::string& name, const Text& password,
                                                 const Text& classCode) {
    if (!validatePlayerName(name)) return ErrorCode::PLAYER_NAME_CHARACTERS;
    // A blank password gets past this check, but one with a space inside, such as "ab c", is
    // refused.
    if (password && !qorkit::StringUtils::trim(*password).empty() && !validatePlayerPassword(password))
        return ErrorCode::PASSWORD_RULE;
    // The class code is optional, so a missing or empty one is no error.
    if (!classCode || classCode->empty()) return ErrorCode::NONE;
    return validateClassCodeStr(classCode) ? ErrorCode::NONE : ErrorCode::CLASS_CODE_NOT_NUMBER;
}

// Just the years are subtracted: someone born in 2000 counts as 24 throughout 2024, whatever the
// birthday. The lower bound is included and the upper one is not.
bool VuzUtils::validateAdultForYearOfBirth(int yearOfBirth, std::time_t now) {
    std::tm local {};
    localtime_r(&now, &local);
    // tm_year counts from 1900, hence the addition.
    long age = static_cast<long>(local.tm_year) + 1900 - yearOfBirth;
    return age >= MIN_ADULT_AGE && age < MIN_ADULT_AGE + ADULT_AGE_SPAN;
}

// Codes without a table entry, ErrorCode::NONE among them, give nullopt, so the caller must test
// the result.
std::optional<std::string> VuzUtils::getMessageForError(int code) {
    for (const Message& m : kMessages)
        if (m.code == code) return std::string(m.text);
    return std::nullopt;
}

}  // namespace vuz
