#include "render/svg_document.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "render/base64.h"

namespace zorbel::render {

namespace {

// Up to three decimals, trailing zeros dropped ("12.5", "40", "-3.125").
std::string number(double v) {
  // Whole numbers and halves (pixel centres, the most of a path) written
  // without the C library's formatting of a double, which costs far more.
  const double twice = v * 2;
  if (std::fabs(v) < 1e15 && twice == std::floor(twice)) {
    const auto halves = static_cast<long long>(twice);
    const unsigned long long magnitude = halves < 0 ? 0ull - static_cast<unsigned long long>(halves)
                                                    : static_cast<unsigned long long>(halves);
    char text[32];
    char* end = text;
    if (halves < 0) {
      *end++ = '-';
    }
    end = std::to_chars(end, text + sizeof text, magnitude / 2).ptr;
    if (magnitude % 2 != 0) {
      *end++ = '.';
      *end++ = '5';
    }
    return std::string(text, end);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  std::string out(text);
  while (out.back() == '0') {
    out.pop_back();
  }
  if (out.back() == '.') {
    out.pop_back();
  }
  return out == "-0" ? "0" : out;
}

}  // namespace

void PathData::point(double px, double py) {
  text_ += number(px);
  text_ += ' ';
  text_ += number(py);
}

PathData& PathData::move_to(double px, double py) {
  text_ += text_.empty() ? "M" : " M";
  point(px, py);
  return *this;
}

PathData& PathData::line_to(double px, double py) {
  text_ += " L";
  point(px, py);
  return *this;
}

// Sweep flag 0: the direction of decreasing angles in the y-down SVG frame,
// which is counter-clockwise as the screen shows it.
PathData& PathData::arc_to(double rx, double ry, bool large, double px, double py) {
  text_ += " A" + number(rx) + ' ' + number(ry) + " 0 " + (large ? "1" : "0") + " 0 ";
  point(px, py);
  return *this;
}

PathData& PathData::cubic_to(double ax, double ay, double bx, double by, double px, double py) {
  text_ += " C";
  point(ax, ay);
  text_ += ' ';
  point(bx, by);
  text_ += ' ';
  point(px, py);
  return *this;
}

PathData& PathData::close() {
  text_ += " Z";
  return *this;
}

PathData& PathData::square(int64_t left, int64_t top, int64_t side) {
  move_to(static_cast<double>(left), static_cast<double>(top));
  text_ += " h" + std::to_string(side) + " v" + std::to_string(side) + " h" +
           std::to_string(-side) + " Z";
  return *this;
}

std::string colour_text(int colour) {
  const bgi::Rgb c = bgi::palette()[static_cast<size_t>(colour & 15)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

SvgDocument::SvgDocument(int scale) : scale_(scale) {}

void SvgDocument::outline(const PathData& path, int colour) {
  if (path.empty()) {
    return;
  }
  body_ += "<path d=\"" + path.text() + "\" stroke=\"" + colour_text(colour) + "\"/>\n";
}

void SvgDocument::filled(const PathData& path, const FillStyle& fill) {
  if (path.empty()) {
    return;
  }
  body_ += "<path d=\"" + path.text() + "\" fill=\"" + paint_for(fill) + "\" stroke=\"none\"/>\n";
}

// A plain colour where every bit agrees, else a pattern tile of 8 x 8 pixels
// anchored at the screen's corner, defined once per pattern and colours.
std::string SvgDocument::paint_for(const FillStyle& fill) {
  bool all_set = true;
  bool all_clear = true;
  for (const uint8_t row : fill.bits) {
    all_set = all_set && row == 0xFF;
    all_clear = all_clear && row == 0;
  }
  if (all_set || all_clear) {
    return colour_text(all_set ? fill.colour : fill.background);
  }
  char id[48];
  std::snprintf(id, sizeof id, "fill-%02x%02x%02x%02x%02x%02x%02x%02x-%d-%d", fill.bits[0],
                fill.bits[1], fill.bits[2], fill.bits[3], fill.bits[4], fill.bits[5], fill.bits[6],
                fill.bits[7], fill.colour & 15, fill.background & 15);
  if (patterns_.insert(id).second) {
    PathData dots;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if ((fill.bits[static_cast<size_t>(row)] >> (7 - column)) & 1) {
          dots.square(column, row, 1);
        }
      }
    }
    defs_ += std::string("<pattern id=\"") + id +
             "\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"8\" height=\"8\">"
             "<rect width=\"8\" height=\"8\" fill=\"" +
             colour_text(fill.background) + "\"/><path d=\"" + dots.text() + "\" fill=\"" +
             colour_text(fill.colour) + "\"/></pattern>\n";
  }
  return std::string("url(#") + id + ")";
}

void SvgDocument::picture(const bgi::IndexedImage& image, int left, int top) {
  // A faster level than a PNG file's: a drawing's SVG holds a picture for
  // each of its flood fills.
  constexpr int kPictureLevel = 4;
  std::string png;
  if (!bgi::encode_png(image, &png, nullptr, kPictureLevel)) {
    return;
  }
  body_ += "<image x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(image.width) + "\" height=\"" + std::to_string(image.height) +
           "\" image-rendering=\"optimizeSpeed\" preserveAspectRatio=\"none\" "
           "xlink:href=\"data:image/png;base64," +
           base64(png) + "\"/>\n";
}

std::string SvgDocument::text() const {
  const std::string width = std::to_string(bgi::kScreenWidth * scale_);
  const std::string height = std::to_string(bgi::kScreenHeight * scale_);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "version=\"1.1\" width=\"" +
      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + std::to_string(bgi::kScreenWidth) +
      ' ' + std::to_string(bgi::kScreenHeight) + "\">\n";
  if (!defs_.empty()) {
    out += "<defs>\n" + defs_ + "</defs>\n";
  }
  out += "<rect width=\"" + std::to_string(bgi::kScreenWidth) + "\" height=\"" +
         std::to_string(bgi::kScreenHeight) + "\" fill=\"" + colour_text(bgi::getbkcolor()) +
         "\"/>\n";
  out +=
      "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"miter\" "
      "shape-rendering=\"crispEdges\">\n";
  out += body_;
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace zorbel::render
