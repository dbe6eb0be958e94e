// Build step: reads an 8 x 8 PC console font (PSF 1 or 2, gzip-compressed,
// with a Unicode table) and writes a C++ source holding the 256 glyphs of
// code page 437, eight row bytes each, the high bit leftmost.
//   font8x8_gen <font.psf.gz> <output.cpp>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Code page 437 to Unicode. The codes below 32 are the PC's graphic
// characters (smileys, card suits, arrows), not control codes.
constexpr std::uint16_t kCp437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Second choices for characters some fonts file under a look-alike.
const std::map<std::uint32_t, std::uint32_t> kAlternatives = {
    {0x00DF, 0x03B2}, {0x00B5, 0x03BC}, {0x03B5, 0x2208}, {0x2219, 0x00B7}, {0x00A0, 0x0020},
    {0x03A9, 0x2126}, {0x03C6, 0x0278}, {0x25BA, 0x25B6}, {0x25C4, 0x25C0},
};

// Our own drawings, which take the place of the console font's for their
// codes: the PC console's 8-pixel faces have no glyph for some of these and
// file box-drawing shapes under most of the Greek letters.
struct OwnGlyph {
  int code;
  std::uint8_t rows[8];
};
constexpr OwnGlyph kOwnGlyphs[] = {
    {158, {0xF0, 0xD8, 0xDA, 0xF7, 0xC2, 0xC2, 0xC1, 0x00}},  // U+20A7 peseta sign
    {169, {0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00}},  // U+2310 reversed not sign
    {224, {0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00}},  // U+03B1 alpha
    {226, {0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},  // U+0393 capital gamma
    {227, {0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},  // U+03C0 pi
    {228, {0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}},  // U+03A3 capital sigma
    {229, {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}},  // U+03C3 sigma
    {231, {0x00, 0x00, 0x7E, 0xD8, 0x18, 0x18, 0x1C, 0x00}},  // U+03C4 tau
    {232, {0xFC, 0x30, 0x78, 0xCC, 0xCC, 0x78, 0x30, 0xFC}},  // U+03A6 capital phi
    {233, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},  // U+0398 capital theta
    {234, {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},  // U+03A9 capital omega
    {235, {0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},  // U+03B4 delta
    {236, {0x00, 0x00, 0x66, 0xDB, 0xDB, 0x66, 0x00, 0x00}},  // U+221E infinity
    {237, {0x18, 0x18, 0x7E, 0xDB, 0xDB, 0x7E, 0x18, 0x18}},  // U+03C6 phi
    {238, {0x38, 0x60, 0xC0, 0xF8, 0xC0, 0x60, 0x38, 0x00}},  // U+03B5 epsilon
    {239, {0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}},  // U+2229 intersection
    {240, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // U+2261 identical to
};

bool read_gzip(const char* path, std::vector<std::uint8_t>* data) {
  gzFile in = gzopen(path, "rb");
  if (in == nullptr) {
    return false;
  }
  std::uint8_t buffer[4096];
  int n = 0;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) {
    data->insert(data->end(), buffer, buffer + n);
  }
  const bool ok = n == 0;
  gzclose(in);
  return ok;
}

struct Psf {
  std::size_t glyphs = 0, height = 0, bytes_per_glyph = 0, offset = 0;
  std::map<std::uint32_t, std::size_t> glyph_of;  // Unicode -> glyph index
};

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) |
         (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

// A PSF 1 table: per glyph, 16-bit code points up to 0xFFFF; 0xFFFE starts
// combining sequences, which are skipped.
bool parse_psf1(const std::vector<std::uint8_t>& d, Psf* psf) {
  const int mode = d[2];
  psf->height = d[3];
  psf->bytes_per_glyph = psf->height;
  psf->glyphs = (mode & 1) ? 512 : 256;
  psf->offset = 4;
  std::size_t at = psf->offset + psf->glyphs * psf->bytes_per_glyph;
  if (!(mode & 2) || at > d.size()) {
    return false;
  }
  for (std::size_t glyph = 0; glyph < psf->glyphs && at + 1 < d.size(); ++glyph) {
    bool in_sequence = false;
    while (at + 1 < d.size()) {
      const std::uint32_t u = d[at] | (d[at + 1] << 8);
      at += 2;
      if (u == 0xFFFF) {
        break;
      }
      if (u == 0xFFFE) {
        in_sequence = true;
      } else if (!in_sequence) {
        psf->glyph_of.emplace(u, glyph);
      }
    }
  }
  return true;
}

// A PSF 2 table: per glyph, UTF-8 characters up to 0xFF; 0xFE starts
// combining sequences.
bool parse_psf2(const std::vector<std::uint8_t>& d, Psf* psf) {
  if (d.size() < 32) {
    return false;
  }
  psf->offset = le32(d, 8);
  const std::uint32_t flags = le32(d, 12);
  psf->glyphs = le32(d, 16);
  psf->bytes_per_glyph = le32(d, 20);
  psf->height = le32(d, 24);
  const std::uint32_t width = le32(d, 28);
  if (!(flags & 1) || width != 8 || psf->bytes_per_glyph != psf->height) {
    return false;
  }
  std::size_t at = psf->offset + psf->glyphs * psf->bytes_per_glyph;
  if (at > d.size()) {
    return false;
  }
  for (std::size_t glyph = 0; glyph < psf->glyphs && at < d.size(); ++glyph) {
    bool in_sequence = false;
    while (at < d.size()) {
      const std::uint8_t b = d[at];
      if (b == 0xFF) {
        ++at;
        break;
      }
      if (b == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      std::uint32_t u = b;
      std::size_t extra = 0;
      if (b >= 0xF0) {
        u = b & 0x07, extra = 3;
      } else if (b >= 0xE0) {
        u = b & 0x0F, extra = 2;
      } else if (b >= 0xC0) {
        u = b & 0x1F, extra = 1;
      }
      ++at;
      for (std::size_t i = 0; i < extra && at < d.size(); ++i, ++at) {
        u = (u << 6) | (d[at] & 0x3F);
      }
      if (!in_sequence) {
        psf->glyph_of.emplace(u, glyph);
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <font.psf.gz> <output.cpp>\n", argv[0]);
    return 2;
  }
  std::vector<std::uint8_t> data;
  if (!read_gzip(argv[1], &data) || data.size() < 4) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  Psf psf;
  bool parsed = false;
  if (data[0] == 0x36 && data[1] == 0x04) {
    parsed = parse_psf1(data, &psf);
  } else if (data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A && data[3] == 0x86) {
    parsed = parse_psf2(data, &psf);
  }
  if (!parsed || psf.height != 8) {
    std::fprintf(stderr, "%s: %s is not an 8 x 8 PSF font with a Unicode table\n", argv[0],
                 argv[1]);
    return 1;
  }
  std::string blank;
  std::string out =
      "// Generated from the console font at build time; do not edit.\n"
      "#include <cstdint>\n\n"
      "namespace bgi::detail {\n\n"
      "extern const std::uint8_t kFont8x8[256][8];\n"
      "const std::uint8_t kFont8x8[256][8] = {\n";
  for (int code = 0; code < 256; ++code) {
    const std::uint32_t u = kCp437[code];
    const OwnGlyph* own = nullptr;
    for (const OwnGlyph& g : kOwnGlyphs) {
      if (g.code == code) {
        own = &g;
      }
    }
    auto found = psf.glyph_of.find(u);
    if (found == psf.glyph_of.end()) {
      auto alternative = kAlternatives.find(u);
      if (alternative != kAlternatives.end()) {
        found = psf.glyph_of.find(alternative->second);
      }
    }
    char line[128];
    std::snprintf(line, sizeof line, "    {");
    out += line;
    for (int row = 0; row < 8; ++row) {
      unsigned bits = 0;
      if (own != nullptr) {
        bits = own->rows[row];
      } else if (found != psf.glyph_of.end()) {
        bits =
            data[psf.offset + found->second * psf.bytes_per_glyph + static_cast<std::size_t>(row)];
      }
      std::snprintf(line, sizeof line, "0x%02X%s", bits, row < 7 ? ", " : "");
      out += line;
    }
    std::snprintf(line, sizeof line, "},  // %d U+%04X\n", code, static_cast<unsigned>(u));
    out += line;
    if (own == nullptr && found == psf.glyph_of.end() && code != 0) {
      blank += ' ';
      blank += std::to_string(code);
    }
  }
  out += "};\n\n}  // namespace bgi::detail\n";
  if (!blank.empty()) {
    std::fprintf(stderr, "%s: no glyph in the font, left blank:%s\n", argv[0], blank.c_str());
  }
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size()) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    if (file) {
      std::fclose(file);
    }
    return 1;
  }
  return std::fclose(file) == 0 ? 0 : 1;
}
