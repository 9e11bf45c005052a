// Generates an AngelCode BMFont text description and its page PNG from a TrueType font.
// Usage: kq_fontgen FONT.ttf PIXEL_SIZE CHARSET OUT.fnt
// CHARSET is "latin1" (32-126 and 160-255), optionally followed by "+" and further UTF-8 letters.
// The page is white glyphs in the alpha channel, packed in rows; the page file sits beside OUT.fnt
// with the same base name and ".png".
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Renders each character of the set with FreeType, packs the bitmaps into one page, and writes the
// page as a PNG and the metrics as text. The glyph list carries the data from step to step:
// loading fills in the code, metrics and coverage, packing sets x and y, and painting and the text
// output read them. The PNG is written before the description, so a failure there leaves the
// description untouched. Bad arguments exit with 2, later failures with 1.
struct Glyph {
    uint32_t code;
    int width, height, xoffset, yoffset, xadvance;
    std::vector<uint8_t> alpha;
    int x = 0, y = 0;
};

// The lead byte gives the length and the top bits, and each following byte adds six more. For the
// bytes C3 A9, the length is 2, C3 & 1F is 3, and (3 << 6) | 29 hex is E9, the code 233. A
// sequence cut short by the end of the string uses the bytes there are.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1f : len == 3 ? c & 0x0f : c & 0x07;
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Without the "latin1" prefix the whole text is taken as letters. "latin1+ő" gives 95 + 96 codes
// plus 337, so 192. Sorting and removing duplicates means "latin1+é" still has 233 once, and a
// character gets one glyph.
std::vector<uint32_t> charset(const std::string& spec) {
    std::vector<uint32_t> codes;
    std::string rest = spec;
    if (rest.rfind("latin1", 0) == 0) {
        for (uint32_t c = 32; c <= 126; ++c) codes.push_back(c);
        for (uint32_t c = 160; c <= 255; ++c) codes.push_back(c);
        rest = rest.substr(6);
        if (!rest.empty() && rest[0] == '+') rest = rest.substr(1);
    }
    for (uint32_t c : decodeUtf8(rest)) codes.push_back(c);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// The buffer must hold w * h * 4 bytes, row after row without padding.
bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error in the calls below by jumping back here, where setjmp then returns
    // nonzero and the file is closed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<uint8_t*>(&rgba[size_t(y) * w * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so a full disk may show up only in this result.
    return std::fclose(f) == 0;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: kq_fontgen FONT.ttf PIXEL_SIZE CHARSET OUT.fnt\n");
        return 2;
    }
    const std::string fontPath = argv[1], outPath = argv[4];
    // Text that is not a number gives 0, which the range check refuses.
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size > 512) {
        std::fprintf(stderr, "kq_fontgen: bad pixel size %s\n", argv[2]);
        return 2;
    }
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontPath.c_str(), 0, &face)) {
        std::fprintf(stderr, "kq_fontgen: cannot open font %s\n", fontPath.c_str());
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, size);
    // FreeType metrics are in 1/64 pixel, so the shift gives whole pixels: 1216 becomes 19.
    const int ascender = int(face->size->metrics.ascender >> 6);
    const int lineHeight = int(face->size->metrics.height >> 6);

    std::vector<Glyph> glyphs;
    for (uint32_t code : charset(argv[3])) {
        FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 means the font has no such character. It is skipped, so the page may hold fewer
        // glyphs than the set asks for.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot g = face->glyph;
        // bitmap_top counts up from the baseline, while yoffset counts down from the top of the
        // line: ascender 19 and top 14 give 5. A glyph that rises above the ascender gets a
        // negative offset.
        Glyph out{code, int(g->bitmap.width), int(g->bitmap.rows), g->bitmap_left, ascender - g->bitmap_top,
                  int(g->advance.x >> 6), {}};
        out.alpha.resize(size_t(out.width) * out.height);
        // Copied now because the next load reuses the glyph slot. Source rows are pitch bytes
        // apart, which can be more than the width; the copy has no gaps.
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) out.alpha[size_t(y) * out.width + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        glyphs.push_back(std::move(out));
    }

    // Row packing into the narrowest power-of-two square page that holds every glyph.
    const int spacing = 2;
    int pageSize = 64;
    // Each size packs again from the start, overwriting x and y. With glyphs 10 wide on a 64 page,
    // x runs 2, 14, 26, 38, 50; at 62 the sum 62 + 10 + 2 passes 64 and a new row begins.
    for (;; pageSize *= 2) {
        int x = spacing, y = spacing, rowHeight = 0;
        bool fits = true;
        for (Glyph& g : glyphs) {
            if (x + g.width + spacing > pageSize) {
                x = spacing;
                y += rowHeight + spacing;
                rowHeight = 0;
            }
            // The width is tested again because a glyph too wide for the page would not fit even
            // at the start of a row.
            if (g.width + 2 * spacing > pageSize || y + g.height + spacing > pageSize) {
                fits = false;
                break;
            }
            g.x = x;
            g.y = y;
            x += g.width + spacing;
            rowHeight = std::max(rowHeight, g.height);
        }
        if (fits) break;
        if (pageSize >= 4096) {
            std::fprintf(stderr, "kq_fontgen: glyphs do not fit a 4096 page\n");
            return 1;
        }
    }
    // The page keeps the packing width; its height shrinks to the power of two the rows need.
    int pageHeight = 64;
    // A lowest glyph edge at 100 needs 102 with spacing, so the height becomes 128. It cannot pass
    // pageSize, which the packing already kept to.
    for (const Glyph& g : glyphs)
        while (g.y + g.height + spacing > pageHeight) pageHeight *= 2;
    std::vector<uint8_t> rgba(size_t(pageSize) * pageHeight * 4, 0);
    for (const Glyph& g : glyphs)
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                // Four bytes a pixel: on a 64 wide page, x 14 and y 2 start at (2 * 64 + 14) * 4 =
                // 568. Pixels no glyph covers stay transparent.
                uint8_t* p = &rgba[(size_t(g.y + y) * pageSize + g.x + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = g.alpha[size_t(y) * g.width + x];
            }

    // Replaces the last four characters, so OUT must end in an extension of that length:
    // "out/ui.fnt" gives "out/ui.png".
    const std::string pagePath = outPath.substr(0, outPath.size() - 4) + ".png";
    if (!writePng(pagePath, pageSize, pageHeight, rgba)) {
        std::fprintf(stderr, "kq_fontgen: cannot write %s\n", pagePath.c_str());
        return 1;
    }

    // Collected before writing, as the count line comes ahead of the pairs. Order within a pair
    // matters, so both directions are asked for, and amounts of zero whole pixels are left out.
    std::vector<std::string> kernings;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& a : glyphs)
            for (const Glyph& b : glyphs) {
                FT_Vector k;
                FT_Get_Kerning(face, FT_Get_Char_Index(face, a.code), FT_Get_Char_Index(face, b.code),
                               FT_KERNING_DEFAULT, &k);
                if (k.x >> 6)
                    kernings.push_back("kerning first=" + std::to_string(a.code) + " second=" +
                                       std::to_string(b.code) + " amount=" + std::to_string(k.x >> 6));
            }
    }

    std::ofstream fnt(outPath, std::ios::binary);
    fnt << "info face=\"" << face->family_name << "\" size=" << size << " bold=0 italic=0 charset=\"\" unicode=1"
        << " stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << spacing << "," << spacing << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << ascender << " scaleW=" << pageSize
        << " scaleH=" << pageHeight << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << baseName(pagePath) << "\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs)
        fnt << "char id=" << g.code << " x=" << g.x << " y=" << g.y << " width=" << g.width << " height=" << g.height
            << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance
            << " page=0 chnl=15\n";
    fnt << "kernings count=" << kernings.size() << "\n";
    for (const std::string& k : kernings) fnt << k << "\n";
    // Released only here, since the kerning lookups and the family name above still read the face.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return fnt.good() ? 0 : 1;
}
