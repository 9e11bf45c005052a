// The bundle check for the letter sounds: each one sounds for as long as its kind of sound is said
// by a phonics teacher. A continuant or vowel is held long enough to hear ("mmm", "sss", not a
// click); an unvoiced stop is a short burst with no vowel after it ("t", not "tuh"); a voiced stop
// or glide carries only the little vowel the voice needs to release it. The sounding length is the
// part of the file within 30 dB of its loudest sample, read from the decoded Ogg Vorbis.
#include "BundleCheckFiles.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace bundlecheck;

namespace {

const char* const kLetterSoundDir = "kqcore/assets/phonics/phonemes";
const char* const kLetterSoundPrefix = "phoneme-vostel-";

struct LetterSoundKind {
    const char* name;
    double minSeconds, maxSeconds;
    std::vector<std::string> phonemes;
};

// Every letter sound in the bundle must be listed here, so a new one is measured too.
const LetterSoundKind kLetterSoundKinds[] = {
    {"held (a continuant or vowel)", 0.35, 0.8,
     {"s", "sh", "f", "th", "dh", "v", "z", "m", "n", "ng", "nk", "l", "r", "ul", "a", "e", "i", "o",
      "u", "oo2", "er", "ai", "ee", "igh", "oa", "oo", "ar", "or", "ur", "ow", "oi", "ear", "air", "ure", "yoo"}},
    {"unvoiced (no vowel after it)", 0.01, 0.16, {"t", "p", "k", "h", "ch", "ks"}},
    {"voiced release (the least vowel)", 0.01, 0.22, {"b", "d", "g", "j", "w", "y", "kw"}},
};

// Seconds from the first to the last sample within 30 dB of the loudest, or -1 when the file does
// not decode or is silent.
double soundingSeconds(const fs::path& p) {
    OggVorbis_File vf;
    if (ov_fopen(p.c_str(), &vf) != 0) return -1;
    const double rate = double(ov_info(&vf, -1)->rate);
    std::vector<float> samples;
    float** pcm = nullptr;
    int section = 0;
    for (long n; (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0;)
        samples.insert(samples.end(), pcm[0], pcm[0] + n);  // the first channel: letter sounds are mono
    ov_clear(&vf);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 0) return -1;
    const float floor = peak * std::pow(10.0f, -30.0f / 20.0f);
    auto loud = [floor](float s) { return std::fabs(s) >= floor; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    return double(std::distance(first, last.base())) / rate;
}

TEST(LetterSoundCheck, EachSoundsForAsLongAsItsKindIsSaid) {
    const fs::path dir = bundleDir() / kLetterSoundDir;
    ASSERT_TRUE(fs::is_directory(dir)) << "no letter sounds at " << dir << " (build the 'bundle' target)";
    std::set<std::string> listed;
    for (const LetterSoundKind& kind : kLetterSoundKinds) {
        for (const std::string& phoneme : kind.phonemes) {
            listed.insert(phoneme);
            const double seconds = soundingSeconds(dir / (kLetterSoundPrefix + phoneme + ".ogg"));
            EXPECT_GE(seconds, kind.minSeconds) << phoneme << ", " << kind.name;
            EXPECT_LE(seconds, kind.maxSeconds) << phoneme << ", " << kind.name;
        }
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().stem().string();
        if (name.rfind(kLetterSoundPrefix, 0) != 0) continue;
        EXPECT_TRUE(listed.count(name.substr(std::string(kLetterSoundPrefix).size())))
            << entry.path() << " has no kind in this check";
    }
}

}  // namespace
