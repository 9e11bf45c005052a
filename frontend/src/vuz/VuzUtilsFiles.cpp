// VuzUtils: the settings file, the user files and the service address they choose.
#include "vuz/VuzUtils.h"

#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "nme/filesystem/File.h"
#include "qorkit/runtime/ResetHooks.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/JsonTextMend.h"
#include "vuz/LocalFileWatch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace vuz {

using kqcore::Log;
using kqcore::net::RecordValue;
using qorkit::Dynamic;

namespace {

enum class Want { Text, TextOrNumber, Number, Flag, Object, List, NumberOrNull };

bool hasKind(const Dynamic& v, Want want) {
    switch (want) {
        case Want::Text: return v.isString();
        case Want::TextOrNumber: return v.isString() || v.isNumber();
        case Want::Number: return v.isNumber();
        case Want::Flag: return v.isBool() || v.isNumber();
        case Want::Object: return v.isObject();
        case Want::List: return v.isArray();
        case Want::NumberOrNull: return v.isNumber() || v.isNull();
    }
    return false;
}

// A record's key and the kind its value must have.
struct KeyKind {
    const char* key;
    Want want;
};
// The settings keys; a value of another kind is replaced.
constexpr KeyKind kSettingsKinds[] = {
    {"app_id", Want::TextOrNumber},   {"music_volume", Want::Number},
    {"last_review_request_build_hash", Want::Text},
    {"session_count", Want::Number},  {"use_staging", Want::Flag},
    {"class_mode", Want::Flag},       {"class_code", Want::Number},
    {"use_native_auth", Want::Flag},  {"server_address", Want::Text},
    {"force_test_group", Want::NumberOrNull}, {"config", Want::Object},
};

bool isMissing(const Dynamic& record, const char* key) { return record.get(key).isNullOrUndefined(); }

// A player's keys and the kind each must have when it is set. Her game id may be anything: one
// that names no edition (another version's, or no text at all) is the application's to tell, and
// her record is kept as it is.
constexpr KeyKind kPlayerKinds[] = {
    {"guid", Want::Text},  {"name", Want::Text},   {"id", Want::Number},
    {"saves", Want::List}, {"linked", Want::Flag}, {"main_guardian_guid", Want::Text},
};

bool isUsablePlayer(const Dynamic& player) {
    if (!player.isObject()) return false;
    for (const KeyKind& k : kPlayerKinds) {
        Dynamic v = player.get(k.key);
        if (!v.isNullOrUndefined() && !hasKind(v, k.want)) return false;
    }
    return true;
}

// A user record the front end can work with: lists where lists belong, a text token.
bool isUsableUser(const Dynamic& user) {
    for (const char* key : {"players", "groups", "deleted_players"}) {
        Dynamic v = user.get(key);
        if (!v.isNullOrUndefined() && !v.isArray()) return false;
    }
    Dynamic token = user.get("user_token");
    if (!token.isNullOrUndefined() && !token.isString()) return false;
    Dynamic type = user.get("user_type");
    return type.isNullOrUndefined() || type.isNumber();
}

// The files whose last read found them there but unreadable, kept for the rest of the run (tests
// start afresh at the reset).
std::set<std::string>& unreadablePaths() {
    static std::set<std::string> paths;
    static const bool hooked = qorkit::ResetHooks::add([] { paths.clear(); });
    (void)hooked;
    return paths;
}

// The files whose last write failed.
std::set<std::string>& failedWritePaths() {
    static std::set<std::string> paths;
    static const bool hooked = qorkit::ResetHooks::add([] { paths.clear(); });
    (void)hooked;
    return paths;
}

// The damaged files reads set aside and nobody has asked about yet, by path, with their copies.
std::map<std::string, VuzUtils::SetAside>& setAsidePaths() {
    static std::map<std::string, VuzUtils::SetAside> paths;
    static const bool hooked = qorkit::ResetHooks::add([] { paths.clear(); });
    (void)hooked;
    return paths;
}

// The settings files found changed by another hand at a save, with where each was kept as found,
// not yet asked about.
std::map<std::string, std::string>& changedSettingsCopies() {
    static std::map<std::string, std::string> paths;
    static const bool hooked = qorkit::ResetHooks::add([] { paths.clear(); });
    (void)hooked;
    return paths;
}

// A number's integer part, 0 for anything else (and for numbers outside the integer range).
int intOf(const Dynamic& v) {
    auto n = RecordValue::number(v);
    if (!n || !(*n > -2147483649.0 && *n < 2147483648.0)) return 0;
    return static_cast<int>(*n);
}

}  // namespace

std::optional<std::string> VuzUtils::readFileText(const std::string& path) {
    if (!nme::filesystem::File::present(path)) {
        Log::warn("No file at " + path);
        unreadablePaths().erase(path);
        LocalFileWatch::noteSeen(path);
        return std::nullopt;
    }
    // Looked at before the read: a file replaced meanwhile is taken for another again, never missed.
    LocalFileWatch::noteSeen(path);
    auto text = nme::filesystem::File::read(path);
    if (text) {
        unreadablePaths().erase(path);
    } else {
        Log::warn("Failed to read from " + path + "; it is left as it is");
        unreadablePaths().insert(path);
    }
    return text;
}

bool VuzUtils::writeFileText(const std::string& path, const std::string& text) {
    if (isUnreadable(path)) {
        Log::warn("Not written: " + path + " could not be read and is left as it is");
        return false;
    }
    if (!nme::filesystem::File::write(path, text, true)) {
        Log::warn("Failed to write to " + path);
        failedWritePaths().insert(path);
        return false;
    }
    failedWritePaths().erase(path);
    LocalFileWatch::noteSeen(path);
    return true;
}

void VuzUtils::deleteFile(const std::string& path) {
    if (isUnreadable(path)) {
        Log::warn("Not deleted: " + path + " could not be read and is left as it is");
        return;
    }
    if (nme::filesystem::File::exists(path)) nme::filesystem::File::remove(path);
    LocalFileWatch::noteSeen(path);
}

bool VuzUtils::isUnreadable(const std::string& path) { return unreadablePaths().count(path) > 0; }

bool VuzUtils::writeFailed(const std::string& path) { return failedWritePaths().count(path) > 0; }

std::optional<VuzUtils::SetAside> VuzUtils::takeSetAside(const std::string& path) {
    auto found = setAsidePaths().find(path);
    if (found == setAsidePaths().end()) return std::nullopt;
    SetAside taken = found->second;
    setAsidePaths().erase(found);
    return taken;
}

std::string VuzUtils::_badCopyPath(const std::string& path, int number) {
    return number == 0 ? path + ".bad" : path + ".bad." + std::to_string(number);
}

std::vector<int> VuzUtils::_badCopyNumbers(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".bad.";
    std::vector<int> numbers;
    if (nme::filesystem::File::present(_badCopyPath(path, 0))) numbers.push_back(0);
    std::error_code error;
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 || name.size() > prefix.size() + 9)
            continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') continue;
        numbers.push_back(std::stoi(digits));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int VuzUtils::_freeBadCopyNumber(const std::string& path) {
    // One past the latest; a copy the folder's listing missed is still never replaced.
    const std::vector<int> kept = _badCopyNumbers(path);
    int number = kept.empty() ? 0 : kept.back() + 1;
    while (nme::filesystem::File::present(_badCopyPath(path, number))) ++number;
    return number;
}

std::optional<int> VuzUtils::_copyWithBytesOf(const std::string& path, const std::string& file) {
    // Sizes first: a file too large to be read is not read whole to be compared.
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    for (int number : _badCopyNumbers(path)) {
        const std::string copy = _badCopyPath(path, number);
        if (std::filesystem::file_size(copy, error) != size || error) continue;
        std::ifstream a(file, std::ios::binary), b(copy, std::ios::binary);
        std::vector<char> bufA(1 << 16), bufB(1 << 16);
        bool same = a && b;
        while (same && a && b) {
            a.read(bufA.data(), static_cast<std::streamsize>(bufA.size()));
            b.read(bufB.data(), static_cast<std::streamsize>(bufB.size()));
            same = a.gcount() == b.gcount() && std::equal(bufA.begin(), bufA.begin() + a.gcount(), bufB.begin());
        }
        if (same) return number;
    }
    return std::nullopt;
}

std::optional<int> VuzUtils::_copyWithText(const std::string& path, const std::string& text) {
    std::error_code error;
    for (int number : _badCopyNumbers(path)) {
        const std::string copy = _badCopyPath(path, number);
        if (std::filesystem::file_size(copy, error) == text.size() && !error &&
            nme::filesystem::File::read(copy) == text)
            return number;
    }
    return std::nullopt;
}

void VuzUtils::_removeOldCopies(const std::string& path) {
    std::vector<int> numbered = _badCopyNumbers(path);
    std::erase(numbered, 0);
    if (numbered.size() <= static_cast<std::size_t>(LATEST_COPIES_KEPT)) return;
    numbered.resize(numbered.size() - LATEST_COPIES_KEPT);
    for (int number : numbered) {
        const std::string copy = _badCopyPath(path, number);
        if (nme::filesystem::File::remove(copy))
            Log::warn("Older damaged copy " + copy + " removed: the first copy and the latest " +
                      std::to_string(LATEST_COPIES_KEPT) + " are kept");
    }
}

VuzUtils::SetAside VuzUtils::_setAsideAt(const std::string& path, int number, bool partlyRead) {
    SetAside aside{_badCopyPath(path, number), partlyRead, std::nullopt};
    if (number > 0 && nme::filesystem::File::present(_badCopyPath(path, 0))) aside.firstCopy = _badCopyPath(path, 0);
    return aside;
}

void VuzUtils::_keepAside(const std::string& path, const std::string& why, bool tooLarge) {
    // The same bytes kept before are that copy: the file goes, and nothing is kept twice.
    if (auto same = _copyWithBytesOf(path, path)) {
        SetAside aside = _setAsideAt(path, *same, false);
        aside.tooLarge = tooLarge;
        if (nme::filesystem::File::remove(path)) {
            Log::warn("Damaged file " + path + " (" + why + ") is already kept aside as " + aside.copy + "; it is removed");
            setAsidePaths()[path] = aside;
        } else {
            Log::warn("Damaged file " + path + " (" + why + ") could not be removed; it is ignored");
        }
        return;
    }
    // Each copy is a new one: none is ever moved or replaced, as any may hold players.
    SetAside aside = _setAsideAt(path, _freeBadCopyNumber(path), false);
    aside.tooLarge = tooLarge;
    if (std::rename(path.c_str(), aside.copy.c_str()) == 0) {
        Log::warn("Damaged file " + path + " (" + why + ") kept aside as " + aside.copy);
        setAsidePaths()[path] = aside;
        _removeOldCopies(path);
    } else {
        Log::warn("Damaged file " + path + " (" + why + ") could not be kept aside; it is ignored");
    }
}

void VuzUtils::_keepCopyAside(const std::string& path, const std::string& text, const std::string& why, bool mended) {
    // The file stays in use until the next save: read again before then, it is a copy already
    // kept, and is not copied again.
    if (auto same = _copyWithText(path, text)) {
        SetAside aside = _setAsideAt(path, *same, !mended);
        aside.mended = mended;
        Log::warn("Damaged file " + path + " (" + why + ") is already kept aside as " + aside.copy);
        setAsidePaths()[path] = aside;
        return;
    }
    SetAside aside = _setAsideAt(path, _freeBadCopyNumber(path), !mended);
    aside.mended = mended;
    if (nme::filesystem::File::write(aside.copy, text, true)) {
        Log::warn("Damaged file " + path + " (" + why + ") copied aside as " + aside.copy);
        setAsidePaths()[path] = aside;
        _removeOldCopies(path);
    } else {
        Log::warn("Damaged file " + path + " (" + why + ") could not be copied aside");
    }
}

Dynamic VuzUtils::_loadRecord(const std::string& path, const std::function<bool(const Dynamic&)>& check, bool* mended) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > MAX_FILE_BYTES) {
        _keepAside(path, "too large", true);
        return Dynamic::undefined();
    }
    auto text = readFileText(path);
    if (!text) return Dynamic::undefined();
    auto parsed = [](std::string_view json) -> std::optional<Dynamic> {
        try {
            return Dynamic::parseJson(json);
        } catch (const std::exception&) {
            // The parser's message may quote the file, which can hold tokens: it is not logged.
            return std::nullopt;
        }
    };
    std::optional<Dynamic> record = parsed(*text);
    if (!record && mended) {
        // A letter that is no UTF-8 costs that letter, not the file.
        if (auto fixed = JsonTextMend::mended(*text); fixed && (record = parsed(*fixed))) *mended = true;
    }
    if (!record) {
        _keepAside(path, "not JSON");
        return Dynamic::undefined();
    }
    if (!record->isObject()) {
        _keepAside(path, "not a JSON object");
        return Dynamic::undefined();
    }
    if (check && !check(*record)) {
        _keepAside(path, "fields of the wrong kind");
        return Dynamic::undefined();
    }
    return *record;
}

bool VuzUtils::_writeRecord(const Dynamic& record, const std::string& path) {
    std::string text;
    try {
        text = record.toJson();
    } catch (const std::exception&) {
        return false;
    }
    return writeFileText(path, text);
}

Dynamic VuzUtils::loadSettings(const std::string& path) {
    Dynamic settings = _loadRecord(path, nullptr);
    if (!settings.isObject()) return Dynamic();
    for (const KeyKind& k : kSettingsKinds) {
        Dynamic v = settings.get(k.key);
        if (v.isNullOrUndefined() || hasKind(v, k.want)) continue;
        Log::warn(std::string("Settings value \"") + k.key + "\" of the wrong kind is replaced by its default");
        settings.remove(k.key);
    }
    initSettingsFieldsIfNeeded(settings);
    return settings;
}

bool VuzUtils::initSettingsFieldsIfNeeded(const Dynamic& settings) {
    if (!settings.isObject()) return false;
    bool added = false;
    auto fill = [&](const char* key, Dynamic value) {
        if (!isMissing(settings, key)) return false;
        settings.set(key, std::move(value));
        added = true;
        return true;
    };
    fill("app_id", kqcore::net::WebUtils::generateUID());
    fill("music_volume", 1);
    fill("last_review_request_build_hash", "");
    fill("session_count", 0);
    fill("use_staging", false);
    if (fill("class_mode", false)) settings.set("class_code", 0);
    fill("use_native_auth", false);
    return added;
}

bool VuzUtils::saveSettings(const Dynamic& settings, const std::string& path) {
    Log::info("[VUZ] Saving settings...");
    if (!settings.isObject()) return false;
    if (LocalFileWatch::changedUnseen(path)) _takeInChangedSettings(settings, path);
    return _writeRecord(settings, path);
}

void VuzUtils::_takeInChangedSettings(const Dynamic& settings, const std::string& path) {
    // Read as at a start (a damaged one is set aside as ever). The game's own values stay: only
    // keys it lacks are taken, and the file as found is kept beside.
    Dynamic found = _loadRecord(path, nullptr);
    if (!found.isObject() || found.toJson() == settings.toJson()) return;
    Log::warn("Settings file " + path + " was changed by another hand since the game read or wrote it");
    for (const std::string& key : found.keys())
        if (settings.get(key).isNullOrUndefined()) settings.set(key, found.get(key));
    if (auto copy = keepFoundCopy(path)) changedSettingsCopies()[path] = *copy;
}

std::optional<std::string> VuzUtils::takeChangedSettingsCopy(const std::string& path) {
    auto found = changedSettingsCopies().find(path);
    if (found == changedSettingsCopies().end()) return std::nullopt;
    std::string copy = found->second;
    changedSettingsCopies().erase(found);
    return copy;
}

std::optional<std::string> VuzUtils::keepFoundCopy(const std::string& path) {
    auto text = nme::filesystem::File::read(path);
    if (!text) return std::nullopt;
    // Kept as a damaged file's copy is (never two of the same bytes), without being told as one.
    _keepCopyAside(path, *text, "changed by another hand, kept as found");
    auto aside = takeSetAside(path);
    return aside ? std::optional<std::string>(aside->copy) : std::nullopt;
}

std::string VuzUtils::getWebApiUrlForSettings(const Dynamic& settings) {
    using kqcore::net::WebApi2;
    if (!settings.isObject()) return WebApi2::PRODUCTION_URL;
    Dynamic address = settings.get("server_address");
    if (address.isString() && !address.asString().empty()) return address.asString();
    if (FrontEndOptions::truthy(settings.get("use_staging"))) return WebApi2::STAGING_URL;
    return WebApi2::PRODUCTION_URL;
}

bool VuzUtils::getAnalyticsIsStagingForSettings(const Dynamic& settings) {
    return getWebApiUrlForSettings(settings) != kqcore::net::WebApi2::PRODUCTION_URL;
}

Dynamic VuzUtils::getApiCfgForSettings(const Dynamic& settings, const Text& productId, const Text& baseUrl) {
    std::string platform = kqcore::net::WebApi2::getPlatformId();
    Dynamic urlArgs = Dynamic::object({{"platform_id", platform}});
    if (productId) urlArgs.set("product_id", *productId);
    auto appId = RecordValue::textOf(settings, "app_id");
    return Dynamic::object({
        {"baseURL", baseUrl ? *baseUrl : getWebApiUrlForSettings(settings)},
        {"appId", appId ? Dynamic(*appId) : Dynamic()},
        {"platformId", platform},
        {"urlArgs", urlArgs},
    });
}

Dynamic VuzUtils::loadUser(const std::string& path) {
    bool mended = false;
    Dynamic user = _loadRecord(path, isUsableUser, &mended);
    if (!user.isObject()) return Dynamic();
    // A player that is no player record is left out; the others stay, and the file as it was is
    // kept beside them, as it is beside a file whose bad letters were mended.
    Dynamic players = user.get("players"), kept = Dynamic::array();
    for (std::size_t i = 0; i < players.size(); ++i)
        if (isUsablePlayer(players.get(i))) kept.push(players.get(i));
    if (kept.size() != players.size()) {
        _keepCopyAside(path, readFileText(path).value_or(""), "players that are no player records, left out");
        user.set("players", kept);
    } else if (mended) {
        _keepCopyAside(path, readFileText(path).value_or(""), "letters that are no UTF-8, replaced", true);
    }
    return user;
}

bool VuzUtils::saveUser(const Dynamic& user, const std::string& path) {
    if (!user.isObject()) return false;
    return _writeRecord(user, path);
}

void VuzUtils::setServicesUser(const Dynamic& user, kqcore::net::WebApi2* api, kqcore::net::Analytics* analytics) {
    bool hasUser = user.isObject();
    if (analytics && hasUser) {
        analytics->userGuid = RecordValue::textOf(user, "guid");
        analytics->userId = intOf(user.get("id"));
        analytics->accountType = kqcore::net::Analytics::getAnalyticsUserTypeForId(intOf(user.get("user_type")));
    }
    if (api) api->token = hasUser ? RecordValue::textOf(user, "user_token") : std::nullopt;
}

void VuzUtils::log(const std::string& message) { std::printf("[oog] %s\n", message.c_str()); }

}  // namespace vuz
