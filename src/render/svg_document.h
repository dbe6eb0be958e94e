// An SVG 1.1 document over the 640 x 480 screen: outlines and filled shapes
// in the 16 colours, fill patterns anchored to the screen as the graphics
// library anchors them, and embedded pictures. Coordinates are screen units:
// pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1).
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "platform/bgi/png.h"

namespace zorbel::render {

// Path data ("M 1 2 L 3 4 ...") built one step at a time.
class PathData {
 public:
  PathData& move_to(double px, double py);
  PathData& line_to(double px, double py);
  // An elliptic arc to (px, py), counter-clockwise on the screen.
  PathData& arc_to(double rx, double ry, bool large, double px, double py);
  PathData& cubic_to(double ax, double ay, double bx, double by, double px, double py);
  PathData& close();
  // The unit squares of pixels from (left, top), `side` pixels a side.
  PathData& square(int64_t left, int64_t top, int64_t side);
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }

 private:
  void point(double px, double py);
  std::string text_;
};

// A fill style: the pattern's rows (bit 7 leftmost), its colour and the
// background colour its clear bits show.
struct FillStyle {
  std::array<uint8_t, 8> bits{};
  int colour = 15;
  int background = 0;
};

class SvgDocument {
 public:
  // width and height are the screen's size times `scale`.
  explicit SvgDocument(int scale);

  void outline(const PathData& path, int colour);
  void filled(const PathData& path, const FillStyle& fill);
  // A picture whose top-left pixel lies at screen pixel (left, top).
  void picture(const bgi::IndexedImage& image, int left, int top);

  std::string text() const;

 private:
  std::string paint_for(const FillStyle& fill);

  int scale_;
  std::string defs_;
  std::string body_;
  std::set<std::string> patterns_;
};

// The colour as "#rrggbb".
std::string colour_text(int colour);

}  // namespace zorbel::render
