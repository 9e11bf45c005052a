// The front end's static helpers: the settings file and the two user files (whole-file JSON in the
// documents directory), the account-service address and client configuration the settings give,
// input validation and error messages, the style record, panels and screen transitions, and the
// lookup of a screen's inputs by name.
//
// Files: every write is atomic and owner-only (the user files hold tokens, the settings the app id
// from which the anonymous account's credentials are made); no record's contents are ever logged.
// A file that is there but cannot be used (too large, not JSON, not an object, fields of the wrong
// kind) is reported and kept aside: the first copy as "<name>.bad", each later one as "<name>.bad.N",
// N one more than the latest's. The first copy and the latest LATEST_COPIES_KEPT after it are kept,
// never moved or replaced, and never two of the same bytes; older ones go, so that damaged starts
// without end cannot fill the disk. In the settings a known key of the wrong kind is replaced by
// its default instead; in a user file a player that is no player record is left out (the others
// are read), and letters that are no UTF-8 (bad bytes, a lone escaped surrogate) are replaced by
// U+FFFD, each with a copy of the file kept aside. takeSetAside answers where, so that the adult
// can be told.
// A file that is there but cannot be read at all (no permission, a read error, a folder in its
// place) is another matter: nothing of it is known, so it is left exactly as it is. Until a later
// read of it succeeds no write or removal through these helpers touches it, and isUnreadable
// answers true for it so that the adult can be told.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorkit {
class QORObject;
}
namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Panel;
}
namespace kqcore::net {
class Analytics;
class WebApi2;
}

namespace vuz {

class VuzUtils {
public:
    using Dynamic = qorkit::Dynamic;
    using Text = std::optional<std::string>;
    using QORObject = qorkit::QORObject;
    using QORUIEvent = qorkit::ui::QORUIEvent;

    // Larger local files are refused, set aside as too large.
    static constexpr std::size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    // Damaged copies of one file kept after its first copy.
    static constexpr int LATEST_COPIES_KEPT = 5;
    // The parental gate accepts ages from MIN_ADULT_AGE to MIN_ADULT_AGE + ADULT_AGE_SPAN - 1.
    static constexpr int MIN_ADULT_AGE = 18;
    static constexpr int ADULT_AGE_SPAN = 82;

    // Settings file.
    static Dynamic loadSettings(const std::string& path);
    static bool initSettingsFieldsIfNeeded(const Dynamic& settings);
    // A settings file another hand changed since the game last read or wrote it is not written
    // over unseen: the keys it holds that `settings` lacks are taken into it first, and the file
    // as found is kept beside (keepFoundCopy) when it differs.
    static bool saveSettings(const Dynamic& settings, const std::string& path);
    // Where the last such settings file of `path` was kept as found; answered once.
    static Text takeChangedSettingsCopy(const std::string& path);
    // A copy of the file at `path` as it is now, kept as a damaged file's copies are: where it is,
    // empty when none could be made.
    static Text keepFoundCopy(const std::string& path);
    static Text readFileText(const std::string& path);
    // Refused (false) for a file found unreadable.
    static bool writeFileText(const std::string& path, const std::string& text);
    static void deleteFile(const std::string& path);
    // The last read of `path` found something there that could not be read.
    static bool isUnreadable(const std::string& path);
    // The last write of `path` failed (a full disk, a folder gone); one that succeeds clears it.
    static bool writeFailed(const std::string& path);
    // A read found `path` damaged and set it aside: where its copy is, and whether the usable part
    // was still read (players that are no player records left out of a user file), and the first
    // copy of that file when it is another, kept too; whether its bad letters were mended (the
    // whole file read), or it was too large to be read at all. Answered once, for the latest such
    // read.
    struct SetAside {
        std::string copy;
        bool partlyRead = false;
        std::optional<std::string> firstCopy;
        bool mended = false;
        bool tooLarge = false;
    };
    static std::optional<SetAside> takeSetAside(const std::string& path);
    static std::string getWebApiUrlForSettings(const Dynamic& settings);
    static bool getAnalyticsIsStagingForSettings(const Dynamic& settings);
    static Dynamic getApiCfgForSettings(const Dynamic& settings, const Text& productId, const Text& baseUrl);

    // User files.
    static Dynamic loadUser(const std::string& path);
    static bool saveUser(const Dynamic& user, const std::string& path);
    static void setServicesUser(const Dynamic& user, kqcore::net::WebApi2* api, kqcore::net::Analytics* analytics);

    // Validation and messages.
    static bool validateEmail(const Text& email);
    static bool validateUserPassword(const Text& password);
    static bool validateClassCodeStr(const Text& code);
    static bool validatePlayerPassword(const Text& password);
    static bool validatePlayerName(const std::string& name);
    static bool validatePlayerNameUnique(const Text& name, const Dynamic& players);
    static int validatePlayerNameAcceptable(const std::string& name, const Dynamic& players);
    static int validatePlayerSignInInfoAcceptable(const std::string& name, const Text& password,
                                                  const Text& classCode);
    static bool validateAdultForYearOfBirth(int yearOfBirth, std::time_t now);
    static Text getMessageForError(int code);

    // Styles and transitions. A transition function gets the object, the delay and the completion.
    using Completion = std::function<void()>;
    using TransitionFunc = std::function<void(QORObject* obj, double delay, Completion done)>;
    static Dynamic createDefaultStyle(std::optional<double> baseFontSize, const Text& logoPath, const Text& cacheTag);
    static Dynamic resolveStyle(const Dynamic& base, const Dynamic& overrides);
    static qorkit::Ref<kqui::Panel> createPanel(const Dynamic& style, double width,
                                                std::optional<double> height = std::nullopt, bool showLogo = false);
    static void applyFrontEndStyleToPanel(kqui::Panel& panel, const Dynamic& style);
    // A player's name as the panel's text would show it: drawable in its font and cut to `lines`
    // lines of its column with an ellipsis, room kept for the text that follows it on its line (a
    // name read from a file may be of any length or script).
    static std::string fitNameToPanel(kqui::Panel& panel, const std::string& name, int lines,
                                      std::string_view followedBy = "");
    static void applyStyle(QORObject* obj, int style, const TransitionFunc& func, bool isIn,
                           std::function<void(QORObject*)> onComplete = nullptr,
                           std::optional<double> delay = std::nullopt);

    // Inputs by name.
    static QORObject* getObjectByNameBottomUp(QORObject* object, const std::string& name);
    static QORObject* eventGetObj(const QORUIEvent& event, const std::string& name);
    static bool eventIsButton(const QORUIEvent& event, int id);
    static Text getEventText(const QORUIEvent& event, const std::string& name);
    static Text getUIInputText(QORObject* object, const std::string& name);
    static kqui::Panel* getEventPanel(const QORUIEvent& event, bool outermost);
    static bool getEventBool(const QORUIEvent& event, const std::string& name);
    static bool getUIInputBool(QORObject* object, const std::string& name);

    static void log(const std::string& message);
    static Text getAndroidStoreName() { return std::nullopt; }

private:
    // The parsed object record of a file, or undefined: missing (warned), unreadable, or damaged
    // (reported and kept aside). `check` rejects a record whose fields are of the wrong kind. With
    // `mended` given, text that is no UTF-8 is mended rather than refused, and `mended` says so.
    static Dynamic _loadRecord(const std::string& path, const std::function<bool(const Dynamic&)>& check,
                               bool* mended = nullptr);
    static void _keepAside(const std::string& path, const std::string& why, bool tooLarge = false);
    // For a file still in use (its usable part read): a copy of its text goes aside instead.
    static void _keepCopyAside(const std::string& path, const std::string& text, const std::string& why,
                               bool mended = false);
    // Where a damaged copy of `path` is kept: "<path>.bad" for the first (number 0), "<path>.bad.N" later.
    static std::string _badCopyPath(const std::string& path, int number);
    // The numbers of the copies kept of `path`, oldest first; the number a new one takes.
    static std::vector<int> _badCopyNumbers(const std::string& path);
    static int _freeBadCopyNumber(const std::string& path);
    // The number of a kept copy holding the bytes of `file` (or `text`), if any.
    static std::optional<int> _copyWithBytesOf(const std::string& path, const std::string& file);
    static std::optional<int> _copyWithText(const std::string& path, const std::string& text);
    // Removes the numbered copies older than the latest LATEST_COPIES_KEPT (the first stays).
    static void _removeOldCopies(const std::string& path);
    static SetAside _setAsideAt(const std::string& path, int number, bool partlyRead);
    static bool _writeRecord(const Dynamic& record, const std::string& path);
    static void _takeInChangedSettings(const Dynamic& settings, const std::string& path);
};

}  // namespace vuz
