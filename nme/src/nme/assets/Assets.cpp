#include "nme/assets/Assets.h"

#include "nme/display/BitmapData.h"
#include "nme/filesystem/File.h"
#include "nme/media/Sound.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/ResetHooks.h"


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
    // A program in a build tree sits in a folder of its own beside the tree's bundle.
    const fs::path beside = exe.parent_path() / "bundle", above = exe.parent_path().parent_path() / "bundle";
    return (!fs::is_directory(beside, ec) && fs::is_directory(above, ec) ? above : beside).string();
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

void logOnce(const std::string& id, const char* what) {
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

const std::vector<std::string>& Assets::list() {
    State& s = state();
    if (s.files) return *s.files;
    std::vector<std::string> ids;
    std::error_code ec;
    fs::path rootPath = fs::canonical(root(), ec);
    if (!ec) {
        for (auto it = fs::recursive_directory_iterator(rootPath, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string id = it->path().lexically_relative(rootPath).generic_string();
            // The walk follows no directory links, so only a file that is a link itself may lead out
            // of the root; resolving every file would make start-up grow with the bundle's size.
            if (it->is_symlink(ec) ? resolve(id).has_value() : wellFormed(id)) ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    s.lookup = std::unordered_set<std::string>(ids.begin(), ids.end());
    s.files = std::move(ids);
    return *s.files;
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
    if (!bitmap) logOnce(id, "unreadable image");
    return bitmap;
}

qorkit::Ref<media::Sound> Assets::getSound(const std::string& id) {
    auto bytes = getBytes(id);
    if (!bytes) return nullptr;
    auto sound = media::Sound::fromBytes(bytes->data);
    if (!sound) logOnce(id, "unreadable sound");
    return sound;
}

}  // namespace nme::assets
