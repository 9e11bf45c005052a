// The game's shared content (static): the one data library, the four fonts, a few content
// constants, the JSON type keys of the shared data files, and the loader of JSON data files.
// `init` runs once the asset bundle is ready: fonts, types, the phonics files, the phonics indexes,
// the other files (tricky words look their words up while they are read).
#pragma once

#include "kqcore/data/DataLibrary.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::text {
class Font;
class QORBitmapFont;
}  // namespace qorkit::text

namespace kqcore {

class Content {
public:
    using Records = data::DataLibrary::Records;
    using Timings = std::map<std::string, double>;

    static constexpr const char* starImagePath = "kqcore/assets/objects/star.png";

    static data::DataLibrary& data();
    static qorkit::Ref<qorkit::text::QORBitmapFont>& primaryFont();
    static qorkit::Ref<qorkit::text::QORBitmapFont>& readableFont();
    static qorkit::Ref<qorkit::text::Font>& primaryFontVector();
    static qorkit::Ref<qorkit::text::Font>& readableFontVector();
    // "localised-" + the build's language code ("localised-" alone when the build sets none).
    static std::string localisedPath();
    // Seconds per file path and per record class; collected only while set.
    static std::optional<Timings>& loadTimesByFile();
    static std::optional<Timings>& loadTimesByType();

    static void init();
    // Raises an error naming the first of the four fonts that is missing or damaged: every text of
    // the game is drawn with them, so the game cannot go on without one.
    static void requireFonts();
    static void registerDataTypes();
    // Loads the data files into `data()` and links the new records. Any failure (bad JSON, a record
    // field error, a link error) names the file and the record and takes every record of this call
    // back out of the library before it is raised, so no half-linked records stay behind.
    static Records loadJSON(const std::vector<std::string>& paths);

    template <class T>
    static qorkit::Ref<T> get(const std::string& id) { return data().get<T>(id); }
    static qorkit::Ref<data::BaseData> get(const std::string& id) { return data().get(id); }
    template <class T>
    static std::optional<std::vector<qorkit::Ref<T>>> getAll() { return data().getAll<T>(); }

    // A fresh library and no fonts (the type table stays).
    static void resetForTests();
};

}  // namespace kqcore
