#include "nme/assets/Assets.h"

#include "nme/display/BitmapData.h"
#include "nme/filesystem/File.h"
#include "nme/image/ImageDecoder.h"
#include "nme/media/Sound.h"
#include "nme/media/SoundDecoder.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/ResetHooks.h"


#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unordered_set>

namespace nme::assets {

namespace fs = std::filesystem;

namespace {
struct State {
    std::string root;
    bool rootSet = false;
    std::optional<std::vector<std::string>> files;
    std::unordered_set<std::string> lookup;
    std::set<std::string> logged;
};

State& state() {
    static State s;
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { state() = State(); });
    return s;
}

std::string defaultRoot() {
    if (const char* env = std::getenv("KQ_BUNDLE_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "bundle";
    // A program in a build tree sits in a folder of its own beside the tree's bundle; an installed
    // one finds it in the data folder of its prefix.
    const fs::path dir = exe.parent_path();
    const fs::path beside = dir / "bundle";
    for (const fs::path& p : {beside, dir.parent_path() / "bundle", dir / KQ_INSTALLED_BUNDLE})
        if (fs::is_directory(p, ec)) return p.lexically_normal().string();
    return beside.string();
}

bool wellFormed(const std::string& id) {
    if (id.empty() || id.front() == '/' || id.find('\0') != std::string::npos || id.find('\\') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= id.size()) {
        std::size_t end = id.find('/', start);
        if (end == std::string::npos) end = id.size();
        std::string_view seg(id.data() + start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

bool inside(const fs::path& path, const fs::path& root) {
    auto r = root.native(), p = path.native();
    return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}

void logOnce(const std::string& id, const std::string& what) {
    State& s = state();
    if (s.logged.insert(id).second) utils::SystemLog::write(std::string("[nme] ") + what + ": " + id);
}
}  // namespace

void Assets::setRoot(const std::string& directory) {
    State& s = state();
    s.root = directory;
    s.rootSet = true;
    clearCache();
}

std::string Assets::root() {
    State& s = state();
    if (!s.rootSet) {
        s.root = defaultRoot();
        s.rootSet = true;
    }
    return s.root;
}

std::optional<std::string> Assets::resolve(const std::string& id) {
    if (!wellFormed(id)) return std::nullopt;
    std::error_code ec;
    fs::path rootPath = fs::canonical(root(), ec);
    if (ec) return std::nullopt;
    fs::path path = rootPath / id;
    // Links may point anywhere: follow what exists and require it to stay under the root.
    fs::path real = fs::weakly_canonical(path, ec);
    if (ec || !inside(real, rootPath)) return std::nullopt;
    return path.string();
}

namespace {
bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// Adds the id of every file under the open directory `dir` (whose id is `prefix`, "" or ending in
// "/") that ends with `ending`, in directory order. Plain directory reads: the walk costs a few
// hundred instructions per entry, so reading a folder stays cheap however many files it holds.
void walk(int dir, const std::string& prefix, std::string_view ending, std::vector<std::string>& ids) {
    DIR* stream = fdopendir(dir);
    if (!stream) {
        close(dir);
        return;
    }
    while (const dirent* entry = readdir(stream)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        unsigned char type = entry->d_type;
        struct stat info {};
        if (type == DT_UNKNOWN) {
            if (fstatat(dirfd(stream), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            // Directory links are not followed: they come as DT_LNK and list nothing below them.
            const int sub = openat(dirfd(stream), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) walk(sub, prefix + std::string(name) + "/", ending, ids);
            continue;
        }
        if (!endsWith(name, ending)) continue;
        std::string id = prefix + std::string(name);
        if (type == DT_REG) {
            if (wellFormed(id)) ids.push_back(std::move(id));
        } else if (type == DT_LNK) {
            // Only a file that is a link itself may lead out of the root; it counts when it leads to
            // a file inside. Resolving every file would make a walk grow with the bundle's size.
            if (fstatat(dirfd(stream), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode) &&
                Assets::resolve(id).has_value())
                ids.push_back(std::move(id));
        }
    }
    closedir(stream);
}

// The sorted ids of every file under `folder` ("" for the whole bundle) that ends with `ending`.
std::vector<std::string> walkFolder(const std::string& folder, std::string_view ending) {
    std::vector<std::string> ids;
    std::error_code ec;
    const fs::path rootPath = fs::canonical(Assets::root(), ec);
    if (ec) return ids;
    const fs::path start = folder.empty() ? rootPath : rootPath / folder;
    // The walk follows no directory links; a folder reached through one is not listed either.
    const fs::path real = fs::canonical(start, ec);
    if (ec || real != start) return ids;
    const int dir = open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return ids;
    walk(dir, folder.empty() ? folder : folder + "/", ending, ids);
    std::sort(ids.begin(), ids.end());
    return ids;
}
}  // namespace

const std::vector<std::string>& Assets::list() {
    State& s = state();
    if (s.files) return *s.files;
    std::vector<std::string> ids = walkFolder("", "");
    s.lookup = std::unordered_set<std::string>(ids.begin(), ids.end());
    s.files = std::move(ids);
    return *s.files;
}

std::vector<std::string> Assets::listUnder(const std::string& folder, std::string_view ending) {
    State& s = state();
    if (s.files || folder.empty()) {
        const std::string prefix = folder.empty() ? folder : folder + "/";
        std::vector<std::string> ids;
        for (const std::string& id : list())
            if (id.compare(0, prefix.size(), prefix) == 0 && endsWith(id, ending)) ids.push_back(id);
        return ids;
    }
    return wellFormed(folder) ? walkFolder(folder, ending) : std::vector<std::string>();
}

void Assets::clearCache() {
    State& s = state();
    s.files.reset();
    s.lookup.clear();
}

bool Assets::exists(const std::string& id) {
    list();
    return state().lookup.count(id) > 0;
}

qorkit::Ref<utils::ByteArray> Assets::getBytes(const std::string& id) {
    auto text = getText(id);
    if (!text) return nullptr;
    return utils::ByteArray::fromString(*text);
}

std::optional<std::string> Assets::getText(const std::string& id) {
    auto path = resolve(id);
    if (!path) {
        logOnce(id, "refused asset id");
        return std::nullopt;
    }
    auto data = filesystem::File::read(*path);
    if (!data) logOnce(id, "missing asset");
    return data;
}

qorkit::Ref<display::BitmapData> Assets::getBitmapData(const std::string& id) {
    auto bytes = getBytes(id);
    if (!bytes) return nullptr;
    auto bitmap = display::BitmapData::loadFromBytes(std::span<const std::uint8_t>(bytes->data));
    if (!bitmap) {
        const char* format = image::ImageDecoder::formatOf(bytes->data);
        logOnce(id, format ? std::string("unreadable image (damaged ") + format + " data, or over the size cap)"
                           : std::string("unreadable image (not a PNG or JPEG file)"));
    }
    return bitmap;
}

qorkit::Ref<media::Sound> Assets::getSound(const std::string& id) {
    auto bytes = getBytes(id);
    if (!bytes) return nullptr;
    auto sound = media::Sound::fromBytes(bytes->data);
    if (!sound) {
        const char* format = media::SoundDecoder::formatOf(bytes->data);
        logOnce(id, format ? std::string("unreadable sound (damaged ") + format + " data)"
                           : std::string("unreadable sound (not an Ogg Vorbis, WAV or tracker module file)"));
    }
    return sound;
}

}  // namespace nme::assets
