// The bundle check for the phonics data set, read straight from the bundle's JSON files: every word
// splits into known GPCs the way the game splits it, every demo word and tricky word resolves, every
// GPC, word and tricky record the code names exists, every tricky part is a drawing of its rig's
// library, every GPC has enough words for the word games, and every record's picture and sound is in
// the bundle, decodes, and is its own.
#include "BundleCheckFiles.h"
#include "kqtest/AssetSources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using namespace bundlecheck;

namespace {

const char* const kImageDir = "kqcore/assets/phonics/words/images/";
const char* const kAudioDir = "kqcore/assets/phonics/words/audio/";
const char* const kPhonemePrefix = "kqcore/assets/phonics/phonemes/phoneme-vostel-";

// "q" is taught in the first edition's sequence beside "qu", and the splitter always takes "qu"
// when it can, so no real word splits into "q".
const std::set<std::string> kGpcsWithoutWords = {"q"};
const size_t kWordsPerGpc = 8;

struct Gpc {
    std::string token, grapheme, phoneme, demoWord;
    std::vector<std::string> avoid;
};

struct Tricky {
    std::string word;
    bool sighty = false;
    std::map<std::string, std::string> parts;  // record key -> drawing name
};

struct Word {
    std::string tokenised, word;
    std::vector<std::string> tags;
    bool tricky() const { return std::find(tags.begin(), tags.end(), "tricky") != tags.end(); }
};

// A record list under one key may be an array or a single object (an array of one).
std::vector<json> recordsOf(const json& doc, const std::string& key) {
    if (!doc.is_object() || !doc.contains(key)) return {};
    const json& v = doc[key];
    if (v.is_array()) return std::vector<json>(v.begin(), v.end());
    return {v};
}

// A list field may be an array of strings or one string of comma-separated entries.
std::vector<std::string> listOf(const json& rec, const std::string& key) {
    std::vector<std::string> out;
    if (!rec.contains(key)) return out;
    const json& v = rec[key];
    auto add = [&](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        out.push_back(s);
    };
    if (v.is_array()) {
        for (const json& e : v)
            if (e.is_string()) add(e.get<std::string>());
    } else if (v.is_string()) {
        std::string s = v.get<std::string>();
        for (size_t at = 0;;) {
            size_t comma = s.find(',', at);
            add(s.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A piece of text in which digits do not count: from position (negative counts non-digits from
// the end), up to length counting characters, with every digit on the way (and right after) kept.
std::string substrIgnoringNumbers(const std::string& text, int position, int length = -1) {
    if (position < 0) {
        std::vector<int> counting;
        for (int i = 0; i < int(text.size()); ++i)
            if (!isDigit(text[i])) counting.push_back(i);
        int k = -position;
        position = (k > int(counting.size()) || counting[counting.size() - k] == 0) ? 0 : counting[counting.size() - k];
    }
    std::string out;
    int counted = 0;
    for (size_t i = size_t(position); i < text.size(); ++i) {
        if (!isDigit(text[i])) {
            if (length >= 0 && counted >= length) break;
            ++counted;
        }
        out += text[i];
    }
    return out;
}

// The game's splitter: longest token first; a split digraph (a_e in make) comes before the letter
// between its two parts. Empty when the word does not split.
std::vector<std::string> splitWord(const std::string& word, const std::set<std::string>& tokens, int longest) {
    std::vector<std::string> found;
    size_t i = 0;
    while (i < word.size()) {
        bool matched = false;
        for (int n = longest; n >= 1 && !matched; --n) {
            std::string piece = substrIgnoringNumbers(word, int(i), n);
            if (tokens.count(piece)) {
                found.push_back(piece);
                i += piece.size();
                matched = true;
            } else if (n == 3) {
                std::string key = piece.substr(0, 1) + "_" + substrIgnoringNumbers(piece, -1);
                std::string middle = substrIgnoringNumbers(piece, 1, 1);
                if (tokens.count(key) && tokens.count(middle)) {
                    found.push_back(key);
                    found.push_back(middle);
                    i += piece.size();
                    matched = true;
                }
            }
        }
        if (!matched) return {};
    }
    return found;
}

std::string lowerCase(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string withoutDigits(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!isDigit(c)) out += c;
    return out;
}

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// Fully decoded pixels of a PNG, or empty when it does not decode.
std::vector<unsigned char> pngPixels(const fs::path& p) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, p.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
    png_image_free(&image);
    return pixels;
}

// Every record of the phonics data set in the bundle, as the game reads it: the GPC and word
// records under kqcore/data/phonics, the tricky records under kqcore/data/other.
struct PhonicsData {
    std::vector<Gpc> gpcs;
    std::vector<Word> words;
    std::vector<std::string> trickyWords;
    std::vector<Tricky> trickys;
    std::vector<std::string> problems;  // records that do not read

    static PhonicsData load() {
        PhonicsData d;
        for (const char* folder : {"kqcore/data/phonics", "kqcore/data/other"}) {
            fs::path root = bundleDir() / folder;
            if (!fs::is_directory(root)) continue;
            std::vector<fs::path> files;
            for (const auto& e : fs::recursive_directory_iterator(root))
                if (e.path().extension() == ".json") files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files) d.read(f);
        }
        return d;
    }

    void read(const fs::path& file) {
        json doc = json::parse(readText(file), nullptr, false);
        if (doc.is_discarded()) {
            problems.push_back(file.string() + " is not JSON");
            return;
        }
        auto str = [&](const json& rec, const char* key, bool required) -> std::string {
            if (rec.contains(key) && rec[key].is_string()) return rec[key].get<std::string>();
            if (required) problems.push_back(file.string() + ": " + rec.dump() + " has no string '" + key + "'");
            return "";
        };
        for (const json& rec : recordsOf(doc, "gpcs")) {
            Gpc g{"", str(rec, "grapheme", true), str(rec, "phoneme", true), str(rec, "demo_word", false),
                  listOf(rec, "avoid")};
            g.token = rec.contains("token") ? str(rec, "token", true) : g.grapheme;
            gpcs.push_back(g);
        }
        for (const json& rec : recordsOf(doc, "words")) {
            Word w{lowerCase(str(rec, "word", true)), "", listOf(rec, "tags")};
            w.word = withoutDigits(w.tokenised);
            words.push_back(w);
        }
        for (const char* key : {"trickys", "sightwords"}) {
            for (const json& rec : recordsOf(doc, key)) {
                Tricky t{str(rec, "word", true), rec.value("sighty", false), {}};
                for (const char* part : {"upper", "lower", "wings"}) t.parts[part] = str(rec, part, true);
                for (const char* part : {"eyes", "mouth", "hat", "under"})
                    if (rec.contains(part)) t.parts[part] = str(rec, part, true);
                trickyWords.push_back(t.word);
                trickys.push_back(t);
            }
        }
    }

    std::set<std::string> tokens() const {
        std::set<std::string> out;
        for (const Gpc& g : gpcs) out.insert(g.token);
        return out;
    }

    int longestToken() const {
        int longest = 3;
        for (const Gpc& g : gpcs) longest = std::max(longest, int(g.token.size()));
        return longest;
    }

    const Word* word(const std::string& plain) const {
        for (const Word& w : words)
            if (w.word == plain) return &w;
        return nullptr;
    }
};

class PhonicsDataCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { data = new PhonicsData(PhonicsData::load()); }
    static void TearDownTestSuite() {
        delete data;
        data = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(bundleDir())) << "no bundle at " << bundleDir() << " (build the 'bundle' target)";
        ASSERT_FALSE(data->gpcs.empty()) << "no GPC records in the bundle";
        ASSERT_FALSE(data->words.empty()) << "no word records in the bundle";
    }
    static PhonicsData* data;
};

PhonicsData* PhonicsDataCheck::data = nullptr;

TEST(PhonicsSplitter, SplitsAsTheGameDoes) {
    const std::set<std::string> tokens = {"c", "a", "t", "ch", "a1", "a2", "m", "k", "e", "a_e", "sh", "i", "p",
                                          "le2", "b", "ea", "g", "u_e", "g2", "h", "eigh2"};
    struct Case {
        const char* word;
        std::vector<std::string> gpcs;  // empty: does not split
    } cases[] = {
        {"cat", {"c", "a", "t"}},
        {"chat", {"ch", "a", "t"}},
        {"ca2t", {"c", "a2", "t"}},
        {"make", {"m", "a_e", "k"}},
        {"ship", {"sh", "i", "p"}},
        {"tab", {"t", "a", "b"}},
        {"ta2ble2", {"t", "a2", "b", "le2"}},
        {"hug2e", {"h", "u_e", "g2"}},
        {"eigh2t", {"eigh2", "t"}},
        {"cax", {}},
        {"ka3t", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitWord(c.word, tokens, 5), c.gpcs) << c.word;
    EXPECT_EQ(substrIgnoringNumbers("c1at", 0, 1), "c1");
    EXPECT_EQ(substrIgnoringNumbers("ca2t", 1, 1), "a2");
    EXPECT_EQ(substrIgnoringNumbers("ake2", -1), "e2");
    EXPECT_EQ(substrIgnoringNumbers("a", -1), "a");
}

TEST_F(PhonicsDataCheck, RecordsReadAndIdsAreUnique) {
    for (const std::string& p : data->problems) ADD_FAILURE() << p;
    std::set<std::string> tokens, words;
    for (const Gpc& g : data->gpcs) EXPECT_TRUE(tokens.insert(g.token).second) << "two GPCs with token " << g.token;
    for (const Word& w : data->words) EXPECT_TRUE(words.insert(w.word).second) << "two records of word " << w.word;
}

TEST_F(PhonicsDataCheck, EveryWordSplitsIntoKnownGpcs) {
    const std::set<std::string> tokens = data->tokens();
    for (const Word& w : data->words) {
        std::vector<std::string> gpcs = splitWord(w.tokenised, tokens, data->longestToken());
        EXPECT_FALSE(gpcs.empty()) << "'" << w.tokenised << "' contains an unrecognised grapheme";
    }
}

TEST_F(PhonicsDataCheck, EveryReferenceResolves) {
    const std::set<std::string> tokens = data->tokens();
    for (const Gpc& g : data->gpcs) {
        if (!g.demoWord.empty()) {
            EXPECT_TRUE(data->word(g.demoWord)) << "GPC " << g.token << ": no demo word " << g.demoWord;
        }
        for (const std::string& a : g.avoid)
            EXPECT_TRUE(tokens.count(a)) << "GPC " << g.token << " avoids unknown " << a;
    }
    for (const std::string& t : data->trickyWords) {
        const Word* w = data->word(t);
        ASSERT_TRUE(w) << "tricky record of unknown word '" << t << "'";
        EXPECT_TRUE(w->tricky()) << "tricky record of '" << t << "', whose word is not tagged tricky";
    }
    for (const Word& w : data->words) {
        if (!w.tricky()) continue;
        EXPECT_TRUE(std::count(data->trickyWords.begin(), data->trickyWords.end(), w.word))
            << "tricky word '" << w.word << "' has no tricky record";
    }
}

// A part the rig's library lacks is skipped without a word when the character is built.
TEST_F(PhonicsDataCheck, EveryTrickyPartIsADrawingOfItsLibrary) {
    const auto& clips = clipsInBundle(bundleDir());
    for (const Tricky& t : data->trickys) {
        const std::string family = t.sighty ? "kqcore.sightwords." : "kqcore.trickys.";
        EXPECT_TRUE(clips.count(family + (t.sighty ? "SightWord" : "Tricky"))) << "no rig for " << t.word;
        for (const auto& [key, name] : t.parts) {
            EXPECT_TRUE(name.starts_with(family) && clips.count(name))
                << "tricky " << t.word << ": " << key << " " << name << " is no drawing of " << family << "*";
        }
    }
}

TEST_F(PhonicsDataCheck, EveryRecordTheCodeNamesExists) {
    const std::set<std::string> tokens = data->tokens();
    for (const std::string& token : kqtest::assetTableLines("required-gpcs.txt"))
        EXPECT_TRUE(tokens.count(token)) << "no GPC record with token " << token;
    for (const std::string& word : kqtest::assetTableLines("required-words.txt"))
        EXPECT_TRUE(data->word(word)) << "no word record for " << word;
    for (const std::string& word : kqtest::assetTableLines("required-trickys.txt"))
        EXPECT_TRUE(std::count(data->trickyWords.begin(), data->trickyWords.end(), word))
            << "no tricky record for " << word;
}

TEST_F(PhonicsDataCheck, EveryGpcHasEnoughWordsForTheWordGames) {
    const std::set<std::string> tokens = data->tokens();
    std::map<std::string, size_t> count;
    for (const Word& w : data->words) {
        if (w.tricky()) continue;
        std::vector<std::string> gpcs = splitWord(w.tokenised, tokens, data->longestToken());
        if (gpcs.size() < 2 || gpcs.size() > 5) continue;
        for (const std::string& t : std::set<std::string>(gpcs.begin(), gpcs.end())) ++count[t];
    }
    for (const Gpc& g : data->gpcs) {
        if (kGpcsWithoutWords.count(g.token)) continue;
        EXPECT_GE(count[g.token], kWordsPerGpc) << "GPC " << g.token << " has too few words of 2 to 5 GPCs";
    }
}

TEST_F(PhonicsDataCheck, EveryPictureAndSoundIsThereDecodesAndIsItsOwn) {
    const fs::path root = bundleDir();
    // Keyed by the pixels as text: a map of byte vectors makes GCC 12's optimiser warn of an
    // over-read in the vectors' comparison (-Wstringop-overread).
    std::map<std::string, std::string> pictureOwner;
    for (const Word& w : data->words) {
        const fs::path picture = root / (kImageDir + capitalised(w.word) + ".png");
        std::vector<unsigned char> pixels = pngPixels(picture);
        if (pixels.empty()) {
            ADD_FAILURE() << w.word << ": picture " << picture << " missing or not a PNG";
        } else {
            auto [at, fresh] = pictureOwner.emplace(std::string(pixels.begin(), pixels.end()), w.word);
            EXPECT_TRUE(fresh) << w.word << " shows the same picture as " << at->second;
        }
        EXPECT_GT(oggLengthMs(root / bundleName(kAudioDir + w.word + ".wav")), 0) << w.word << ": no spoken word";
    }
    for (const Gpc& g : data->gpcs)
        EXPECT_GT(oggLengthMs(root / bundleName(kPhonemePrefix + g.phoneme + ".wav")), 0)
            << "GPC " << g.token << ": no letter sound for phoneme " << g.phoneme;
}

}  // namespace
