// Sounds made by code for the tests: an Ogg Vorbis sine, PCM WAV files and a tiny tracker module.
#pragma once

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace fixtures {

inline std::vector<std::uint8_t> oggTone(double seconds, int rate = 44100, int channels = 1, double hz = 440) {
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, channels, rate, 0.3f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_packet h[3];
    vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
    for (auto& p : h) ogg_stream_packetin(&os, &p);
    ogg_page og;
    auto put = [&](const ogg_page& pg) {
        out.insert(out.end(), pg.header, pg.header + pg.header_len);
        out.insert(out.end(), pg.body, pg.body + pg.body_len);
    };
    while (ogg_stream_flush(&os, &og)) put(og);
    long total = std::lround(seconds * rate), done = 0;
    bool eos = false;
    while (!eos) {
        long n = std::min<long>(1024, total - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * double(done + i) / rate));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    put(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

inline void le(std::vector<std::uint8_t>& b, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A chunk tag's four letters, pushed one by one: inserting a braced list of them makes GCC 12's
// optimiser warn of an overflow that cannot happen (-Wstringop-overflow).
inline void tag(std::vector<std::uint8_t>& b, const char* letters) {
    for (; *letters; ++letters) b.push_back(static_cast<std::uint8_t>(*letters));
}

// 16-bit PCM holding one constant sample value in every channel.
inline std::vector<std::uint8_t> wavConstant(int frames, int rate, int channels, float value) {
    std::vector<std::uint8_t> b;
    std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
    tag(b, "RIFF");
    le(b, 36 + data, 4);
    tag(b, "WAVEfmt ");
    le(b, 16, 4);
    le(b, 1, 2);
    le(b, static_cast<std::uint32_t>(channels), 2);
    le(b, static_cast<std::uint32_t>(rate), 4);
    le(b, static_cast<std::uint32_t>(rate * channels * 2), 4);
    le(b, static_cast<std::uint32_t>(channels * 2), 2);
    le(b, 16, 2);
    tag(b, "data");
    le(b, data, 4);
    auto s = static_cast<std::int16_t>(std::lround(value * 32767));
    for (int i = 0; i < frames * channels; ++i) le(b, static_cast<std::uint16_t>(s), 2);
    return b;
}

// A four-channel "M.K." module: one pattern of 64 rows at the default speed 6 and tempo 125,
// one note at the start; 64 rows x 6 ticks x 20 ms = 7.68 s.
inline std::vector<std::uint8_t> trackerModule() {
    std::vector<std::uint8_t> b(1084, 0);
    std::memcpy(b.data(), "kqtest", 6);
    std::uint8_t* s1 = b.data() + 20;  // first sample header
    std::memcpy(s1, "square", 6);
    s1[22] = 0x01; s1[23] = 0x00;      // length 256 words
    s1[25] = 64;                        // volume
    s1[28] = 0x00; s1[29] = 0x01;      // repeat length 1 word: no loop
    b[950] = 1;                         // song length: one position
    b[951] = 127;
    b[952] = 0;                         // position 0 plays pattern 0
    std::memcpy(b.data() + 1080, "M.K.", 4);
    std::vector<std::uint8_t> pattern(1024, 0);
    pattern[0] = 0x01;                  // period 0x1AC (C-2)
    pattern[1] = 0xAC;
    pattern[2] = 0x10;                  // sample 1, no effect
    b.insert(b.end(), pattern.begin(), pattern.end());
    for (int i = 0; i < 512; ++i) b.push_back(static_cast<std::uint8_t>((i / 16) % 2 ? 0x40 : 0xC0));
    return b;
}

}  // namespace fixtures
