/*
 * Keeps the data library, the fonts and the optional load timings in one static state, and fills
 * them at start-up. init() creates the fonts, registers the record types and then loads the data
 * in two rounds, with the phonics indexes built in between. loadJSON() does the reading for both
 * rounds: it first reads every file into records, then links them, and undoes its own additions
 * when a step fails. The accessors return references into the shared state, which a reset replaces
 * as a whole.
 */
#include "kqcore/Content.h"

#include "kqcore/Audio.h"
#include "kqcore/BuildInfo.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/TubeEntrance.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/objects/Star.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"

#include <memory>

namespace kqcore {

using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

struct State {
    std::unique_ptr<data::DataLibrary> library = std::make_unique<data::DataLibrary>();
    Ref<qorkit::text::QORBitmapFont> primaryFont;
    Ref<qorkit::text::QORBitmapFont> readableFont;
    Ref<qorkit::text::Font> primaryFontVector;
    Ref<qorkit::text::Font> readableFontVector;
    std::optional<Content::Timings> loadTimesByFile;
    // Both timing maps are absent by default, and loadJSON() measures into them only when a caller
    // has put a map there.
    std::optional<Content::Timings> loadTimesByType;
};

State& state() {
    static State s;
    // Registered on first use of the state, so a run that never touches the content adds no hook.
    static const bool hooked = qorkit::ResetHooks::add([] { Content::resetForTests(); });
    (void)hooked;
    return s;
}

double now() { return qorkit::Clock::current().timerStamp(); }

constexpr const char* kPrimaryFontPath = "kqcore/assets/fonts/rounded.fnt";
constexpr const char* kReadableFontPath = "kqcore/assets/fonts/readable.fnt";
constexpr const char* kPrimaryFontVectorPath = "kqcore/assets/fonts/ArialRounded.ottf";
constexpr const char* kReadableFontVectorPath = "kqcore/assets/fonts/MaianInfantRom.ottf";

}  // namespace

data::DataLibrary& Content::data() { return *state().library; }
Ref<qorkit::text::QORBitmapFont>& Content::primaryFont() { return state().primaryFont; }
Ref<qorkit::text::QORBitmapFont>& Content::readableFont() { return state().readableFont; }
Ref<qorkit::text::Font>& Content::primaryFontVector() { return state().primaryFontVector; }
Ref<qorkit::text::Font>& Content::readableFontVector() { return state().readableFontVector; }
std::optional<Content::Timings>& Content::loadTimesByFile() { return state().loadTimesByFile; }
std::optional<Content::Timings>& Content::loadTimesByType() { return state().loadTimesByType; }

std::string Content::localisedPath() { return "localised-" + BuildInfo::language.value_or(""); }

void Content::registerDataTypes() {
    using data::DataLibrary;
    // Pairs the key used in the data files with the registered class name of the record. The types
    // must be known before the first loadJSON().
    DataLibrary::registerType("gpcs", "kqcore.phonics.GPCData");
    DataLibrary::registerType("words", "kqcore.phonics.WordData");
    DataLibrary::registerType("monster_parts", "kqcore.monster.MonsterPartData");
    DataLibrary::registerType("maps", "kqcore.world.map.MapData");
    DataLibrary::registerType("world_objects", "kqcore.world.WorldObjectData");
    DataLibrary::registerType("trickys", "kqcore.trickys.TrickyData");
    // Two keys share one class, so records under either key become TrickyData.
    DataLibrary::registerType("sightwords", "kqcore.trickys.TrickyData");
}

void Content::init() {
    State& s = state();
    s.primaryFont = qorkit::make<qorkit::text::QORBitmapFont>(std::string(kPrimaryFontPath));
    s.readableFont = qorkit::make<qorkit::text::QORBitmapFont>(std::string(kReadableFontPath));
    s.primaryFontVector = qorkit::cast<qorkit::text::Font>(QORAssets::getFont(kPrimaryFontVectorPath));
    s.readableFontVector = qorkit::cast<qorkit::text::Font>(QORAssets::getFont(kReadableFontVectorPath));
    registerDataTypes();
    const auto phonicsPaths = QORAssets::glob("kqcore/data/phonics/**/*.json");
    const auto otherPaths = QORAssets::glob("kqcore/data/other/**/*.json");
    loadJSON(phonicsPaths);
    // Needs the GPC and word records of the first round, and has to finish before the second round
    // reads files that look words up.
    Phonics::init(data().getAll<phonics::GPCData>(), data().getAll<phonics::WordData>());
    loadJSON(otherPaths);
    // These two records come from code and not from a data file, so they are added by hand and do
    // not pass through the link step of loadJSON().
    data().add(world::objects::Star::objectData());
    data().add(world::TubeEntrance::objectData());
    Audio::init();
}

void Content::requireFonts() {
    State& s = state();
    // A bitmap font that was never created is passed over here. Before init() it is therefore the
    // check on the outline fonts below that raises the error.
    for (const auto& font : {s.primaryFont, s.readableFont})
        if (font) font->requireUsable();
    for (const auto& [font, path] : {std::pair(s.primaryFontVector, kPrimaryFontVectorPath),
                                     std::pair(s.readableFontVector, kReadableFontVectorPath)})
        if (!font)  // what is wrong with it is in the log, from where it was read
            throw qorkit::Error(std::string("Unusable font ") + path +
                                (QORAssets::exists(path) ? ": unreadable outline font" : ": missing file"));
}

// Linking waits until all files are read, so a record may refer to one in a later file of the same
// call. References to another call's records need that call to come first.
Content::Records Content::loadJSON(const std::vector<std::string>& paths) {
    State& s = state();
    Records records;
    std::vector<std::size_t> fileEnds;  // records[fileEnds[k - 1] .. fileEnds[k]) came from paths[k]
    auto takeBack = [&] {
        // Removes the newest record first, the reverse of the order in which they were added.
        for (auto it = records.rbegin(); it != records.rend(); ++it) data().remove(*it);
    };
    auto fileOf = [&](std::size_t record) {
        // Finds the first file whose end lies beyond the record. With files of 3, 0 and 2 records
        // the ends are 3, 3 and 5; record 3 is not below 3 twice, but is below 5, so it belongs to
        // the third file.
        for (std::size_t k = 0; k < fileEnds.size(); ++k)
            if (record < fileEnds[k]) return paths[k];
        return std::string();
    };

    for (const auto& path : paths) {
        const double started = now();
        const auto text = QORAssets::getText(path);
        if (!text) {
            // A file without text is skipped without an error, but still gets an end, because the
            // ends and the paths share one index.
            fileEnds.push_back(records.size());
            continue;
        }
        qorkit::Dynamic json;
        try {
            json = qorkit::Dynamic::parseJson(*text);
        } catch (const std::exception& e) {
            takeBack();
            throw qorkit::Error("Error parsing JSON:\n" + std::string(e.what()) + "\nIn file " + path);
        }
        if (!json.isObject()) {
            takeBack();
            throw qorkit::Error("Error parsing JSON:\nThe data file is not a JSON object\nIn file " + path);
        }
        try {
            // The shared list is passed in, so records added before a failure in the same file are
            // in it for takeBack() to remove.
            data().unarchive(json, records, s.loadTimesByType ? &*s.loadTimesByType : nullptr);
        } catch (const std::exception& e) {
            takeBack();
            throw qorkit::Error(std::string(e.what()) + "\nIn file " + path);
        }
        fileEnds.push_back(records.size());
        // Covers reading, parsing and building the records, but not linking. A skipped file gets
        // no entry.
        if (s.loadTimesByFile) (*s.loadTimesByFile)[path] = now() - started;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        try {
            records[i]->link(data());
        } catch (const std::exception& e) {
            const std::string message = std::string(e.what()) + "\nIn record " + records[i]->toString() +
                                        "\nIn file " + fileOf(i);
            takeBack();
            throw qorkit::Error(message);
        }
    }
    return records;
}

void Content::resetForTests() {
    State& s = state();
    // Destroys the old library, so a reference obtained earlier from data() must not be used
    // afterwards. The timing maps go too, which switches the measuring off.
    s = State();
}

}  // namespace kqcore
