// The front end's error codes; 0 is success everywhere. VuzUtils::getMessageForError gives the text.
#pragma once

namespace vuz {

// Names the failures as plain int constants, not an enum, so a code can be stored and compared as
// any int but a switch over them gets no completeness check. Values are grouped with gaps: the
// player name rules are 60, 61 and 65.
struct ErrorCode {
    static constexpr int NONE = 0;
    static constexpr int OFFLINE = 1;
    static constexpr int REQUEST_FAILED = 2;
    static constexpr int GENERAL = 10;
    static constexpr int PASSWORD_RULE = 20;
    static constexpr int EMAIL_INVALID = 30;
    static constexpr int EMAIL_UNKNOWN = 35;
    static constexpr int LOGIN_FAILED = 50;
    static constexpr int PLAYER_NAME_CHARACTERS = 60;
    static constexpr int PLAYER_NAME_LENGTH = 61;
    static constexpr int PLAYER_NAME_TAKEN = 65;
    static constexpr int CLASS_CODE_NOT_NUMBER = 70;
    static constexpr int PLAYER_LOGIN_FAILED = 80;
    static constexpr int TERMS_NOT_ACCEPTED = 90;
    static constexpr int ACCOUNT_EXISTS = 91;
    static constexpr int PLAYER_NOT_EDITABLE = 92;
    static constexpr int ADD_PLAYER_FAILED = 95;
};

}  // namespace vuz
