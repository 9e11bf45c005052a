// Why a remote request failed. The kinds without a code compare equal whenever they are of one
// kind; Remote, Client and Redirect carry the status code they were made with.
#pragma once

#include <optional>
#include <string>

namespace kqcore::session {

class SessionError {
public:
    // In declaration order: the kind's index is its position here.
    enum class Kind { None, Unknown, NoConnection, Unauthorized, Timeout, Remote, Client, Data, NotFound, Redirect, Blocked };

    static SessionError None() { return SessionError(Kind::None); }
    static SessionError Unknown() { return SessionError(Kind::Unknown); }
    static SessionError NoConnection() { return SessionError(Kind::NoConnection); }
    static SessionError Unauthorized() { return SessionError(Kind::Unauthorized); }
    static SessionError Timeout() { return SessionError(Kind::Timeout); }
    static SessionError Remote(int code) { return SessionError(Kind::Remote, code); }
    static SessionError Client(int code) { return SessionError(Kind::Client, code); }
    static SessionError Data() { return SessionError(Kind::Data); }
    static SessionError NotFound() { return SessionError(Kind::NotFound); }
    static SessionError Redirect(int code) { return SessionError(Kind::Redirect, code); }
    static SessionError Blocked() { return SessionError(Kind::Blocked); }

    Kind kind() const noexcept { return _kind; }
    int index() const noexcept { return static_cast<int>(_kind); }
    // The status code of Remote, Client and Redirect; nothing for the other kinds.
    std::optional<int> code() const noexcept { return _code; }

    bool operator==(const SessionError& other) const noexcept = default;

private:
    explicit SessionError(Kind kind, std::optional<int> code = std::nullopt) : _kind(kind), _code(code) {}

    Kind _kind;
    std::optional<int> _code;
};

}  // namespace kqcore::session
